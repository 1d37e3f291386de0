/*
 * Keeps the preferences in one INI file, which is checked with stat before QSettings is allowed to
 * read it. load() comes first: it records the result of that check in trouble_, and save()
 * consults it, so a file refused at loading is not written later by the same store. Both go
 * through the same keys and the same table of flags.
 */
#include "io/settings_store.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

// Each choice with its key, so that reading and writing name the same ones.
struct Flag {
  const char* key;
  bool Preferences::*member;
};
constexpr Flag kFlags[] = {
    {"options/protectClues", &Preferences::protect_clues},
    {"options/checkAsTyped", &Preferences::verify_on_the_fly},
    {"options/showCandidates", &Preferences::show_candidates},
    {"options/cleanMarks", &Preferences::auto_clean},
    {"highlight/units", &Preferences::highlight_units},
    {"highlight/digits", &Preferences::highlight_digits},
    {"highlight/conflictSign", &Preferences::conflict_sign},
    {"clock/shown", &Preferences::clock_shown},
};
constexpr char kLanguage[] = "language";
constexpr char kLevel[] = "level";
constexpr char kGeometry[] = "window/geometry";

// Where the platform keeps the application's settings, known without reading them: QSettings
// reads its file as soon as it is made.
QString default_file() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QCoreApplication::organizationName() + QLatin1Char('/') +
                QCoreApplication::applicationName() + QStringLiteral(".conf"));
}

std::unique_ptr<QSettings> open_settings(const QString& file) {
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// A stat that fails, as for a file not there yet, is no trouble, so a first start goes on to load
// and save. The bound itself is allowed: 1048576 bytes pass, 1048577 are too large.
StoreTrouble::Kind look_at(const QString& file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0) return StoreTrouble::none;
  if (!S_ISREG(st.st_mode)) return StoreTrouble::not_regular;
  return st.st_size > SettingsPreferenceStore::max_bytes ? StoreTrouble::too_large
                                                         : StoreTrouble::none;
}

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore(QString ini_file)
    : file_(ini_file.isEmpty() ? default_file() : std::move(ini_file)) {}

Preferences SettingsPreferenceStore::load() {
  Preferences p;
  trouble_ = {look_at(file_), file_.toStdString()};
  if (trouble_.kind != StoreTrouble::none) return p;
  const auto settings = open_settings(file_);
  const QString language = settings->value(kLanguage).toString();
  // Any other text, or a missing key, leaves the language that Preferences starts with.
  if (language == QLatin1String("Fr") || language == QLatin1String("En")) {
    p.language = language.toStdString();
  }
  bool ok = false;
  const int level = settings->value(kLevel).toInt(&ok);
  // A missing or non-numeric value clears ok, and a number such as 7 is out of range: both keep
  // the starting level.
  if (ok && level >= 0 && level <= 4) p.chosen_level = level;
  // The flag's present value is the fallback, so a key missing from the file keeps its default.
  for (const Flag& f : kFlags) p.*f.member = settings->value(f.key, p.*f.member).toBool();
  p.geometry = settings->value(kGeometry).toByteArray().toStdString();
  return p;
}

bool SettingsPreferenceStore::save(const Preferences& p) {
  if (trouble_.kind != StoreTrouble::none) return true;  // left as it is, as told at the start
  // Looked at again because the name may have come to stand for something else since load(), and
  // making the QSettings would read it.
  if (look_at(file_) != StoreTrouble::none) return false;
  const auto settings = open_settings(file_);
  settings->setValue(kLanguage, QString::fromStdString(p.language));
  settings->setValue(kLevel, p.chosen_level);
  for (const Flag& f : kFlags) settings->setValue(f.key, p.*f.member);
  settings->setValue(kGeometry, QByteArray::fromStdString(p.geometry));
  // Written out now, as setValue only changes memory and status() would otherwise be asked before
  // the file is touched.
  settings->sync();
  return settings->status() == QSettings::NoError;
}
