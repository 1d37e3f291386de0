#include "game/system_reason.h"

#include <cerrno>
#include <cstring>

namespace {

struct Reason {
  int error;
  TextKey text;
};

constexpr Reason reasons[] = {
    {ENOSPC, TextKey::reason_no_space},         {EDQUOT, TextKey::reason_no_space},
    {ENOENT, TextKey::reason_not_found},        {EACCES, TextKey::reason_permission},
    {EPERM, TextKey::reason_permission},        {EROFS, TextKey::reason_read_only},
    {ENOTDIR, TextKey::reason_not_a_directory}, {EISDIR, TextKey::reason_is_a_directory},
};

}  // namespace

// The reason is matched against the system's own text for each error, in whatever language the
// locale gives it, and against the C locale's, which Qt's texts may keep.
std::string system_reason(std::string_view why, const Messages& messages) {
  for (const Reason& r : reasons) {
    if (why == std::strerror(r.error)) return messages[r.text];
  }
  Messages english;
  english.set_language(Language::en);
  for (const Reason& r : reasons) {
    if (why == english[r.text]) return messages[r.text];
  }
  return std::string(why);
}
