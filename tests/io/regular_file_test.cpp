/*
 * Checks that reading a file by path under a byte bound yields either the whole contents or a
 * named problem with no bytes. One table drives a nine-byte file, a FIFO, a folder, devices and
 * absent paths through the same call with bound 4.
 */
#include "io/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

TEST(RegularFileTest, OnlyRegularFilesAreRead) {
  const std::string base = ::testing::TempDir() + "regular_file_" + std::to_string(getpid());
  const std::string file = base + ".sdk", fifo = base + ".fifo";
  std::ofstream(file) << "123456789";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    FileProblem problem;
    std::string bytes;
  } cases[] = {
      {file, FileProblem::too_large, ""},  // never cut to the bound
      {base + ".missing", FileProblem::missing, ""},
      {file + "/below", FileProblem::missing, ""},
      {fifo, FileProblem::not_regular, ""},
      {::testing::TempDir(), FileProblem::not_regular, ""},
      {"/dev/zero", FileProblem::not_regular, ""},
      {"/dev/null", FileProblem::not_regular, ""},
  };
  for (const auto& c : cases) {
    const FileBytes read = read_regular_file(c.path, 4);
    EXPECT_EQ(read.problem, c.problem) << c.path;
    EXPECT_EQ(read.bytes, c.bytes) << c.path;
  }
  // The true size is still reported on refusal, and the bound is inclusive: nine bytes pass with
  // bound 9.
  EXPECT_EQ(read_regular_file(file, 4).size, 9u);
  EXPECT_EQ(read_regular_file(file, 9).bytes, "123456789");
  std::remove(file.c_str());
  std::remove(fifo.c_str());
}
