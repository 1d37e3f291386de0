// Writes that really fail, for root as for any user: a file size limit of a few bytes on the
// test process, and a small file system filled to the last byte.
#pragma once

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

// While it lives, no file of the process grows past `bytes`: a write beyond fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : old_signal_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_signal_)(int);
};

// A 64 KiB tmpfs mounted on an empty folder, with `keep` written to the file `kept_name` in it
// and the rest filled but for `room` bytes, as a full disk is.  Mounting needs root: `why_not`
// says when it failed.
class FullDisk {
 public:
  FullDisk(const std::string& folder, const std::string& kept_name, const std::string& keep,
           std::size_t room = 0)
      : folder_(folder) {
    if (geteuid() != 0) {
      why_not = "mounting a small file system needs root";
      return;
    }
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      why_not = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
    std::ofstream(folder + "/" + kept_name, std::ios::binary) << keep;
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    filler.close();
    const std::string filled = folder + "/filler";
    struct stat st {};
    if (room > 0 && ::stat(filled.c_str(), &st) == 0) {
      ::truncate(filled.c_str(), st.st_size > off_t(room) ? st.st_size - off_t(room) : 0);
    }
  }
  ~FullDisk() {
    if (mounted_) umount(folder_.c_str());
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  std::string why_not;  // empty when the disk is there and full

 private:
  std::string folder_;
  bool mounted_ = false;
};
