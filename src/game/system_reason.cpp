#include "game/system_reason.h"

#include <cerrno>
#include <cstring>

namespace {

struct Reason {
  int error;
  Texte text;
};

constexpr Reason reasons[] = {
    {ENOSPC, Texte::raison_plus_de_place},   {EDQUOT, Texte::raison_plus_de_place},
    {ENOENT, Texte::raison_introuvable},     {EACCES, Texte::raison_permission},
    {EPERM, Texte::raison_permission},       {EROFS, Texte::raison_lecture_seule},
    {ENOTDIR, Texte::raison_pas_un_dossier}, {EISDIR, Texte::raison_est_un_dossier},
};

}  // namespace

// The reason is matched against the system's own text for each error, in whatever language the
// locale gives it, and against the C locale's, which Qt's texts may keep.
std::string system_reason(std::string_view why, const Messages& messages) {
  for (const Reason& r : reasons) {
    if (why == std::strerror(r.error)) return messages[r.text];
  }
  Messages english;
  english.langage(Langue::en);
  for (const Reason& r : reasons) {
    if (why == english[r.text]) return messages[r.text];
  }
  return std::string(why);
}
