/*
 * Maps the preferences to keys of a settings store, opened afresh for each load and each save and
 * closed at its end. Loading starts from the default preferences and replaces what the store holds
 * in usable form, so a new or damaged store still gives a complete set. A table pairs each Boolean
 * key with its member and drives both directions.
 */
#include "io/settings_store.h"

#include <QSettings>
#include <memory>

namespace {

// Each choice with its key, so that reading and writing name the same ones.
struct Flag {
  const char* key;
  // A pointer to member, applied to whichever Preferences object is being read or written.
  bool Preferences::*member;
};
// A new Boolean choice needs only a row here. Renaming a key makes the value stored under the old
// one go unread.
constexpr Flag kFlags[] = {
    {"options/protectClues", &Preferences::protege_grille},
    {"options/checkAsTyped", &Preferences::verif_continue},
    {"options/showCandidates", &Preferences::montre_possibles},
    {"options/cleanMarks", &Preferences::nettoyage_auto},
    {"highlight/units", &Preferences::highlight_units},
    {"highlight/digits", &Preferences::highlight_digits},
    {"highlight/conflictSign", &Preferences::conflict_sign},
    {"clock/shown", &Preferences::clock_shown},
};
constexpr char kLanguage[] = "language";
constexpr char kLevel[] = "level";
constexpr char kGeometry[] = "window/geometry";

std::unique_ptr<QSettings> open_settings(const QString& ini_file) {
  if (ini_file.isEmpty()) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(ini_file, QSettings::IniFormat);
}

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore(QString ini_file)
    : ini_file_(std::move(ini_file)) {}

Preferences SettingsPreferenceStore::load() const {
  const auto settings = open_settings(ini_file_);
  Preferences p;
  const QString language = settings->value(kLanguage).toString();
  // Only these two exact spellings are taken; a missing or different value keeps the default
  // language.
  if (language == QLatin1String("Fr") || language == QLatin1String("En")) {
    p.langue = language.toStdString();
  }
  bool ok = false;
  // A missing or non-numeric level converts to 0, which is itself a valid level; `ok` tells them
  // apart.
  const int level = settings->value(kLevel).toInt(&ok);
  if (ok && level >= 0 && level <= 4) p.num_niveau = level;
  // The member's current value is the fallback, so an absent key keeps its default.
  for (const Flag& f : kFlags) p.*f.member = settings->value(f.key, p.*f.member).toBool();
  p.geometry = settings->value(kGeometry).toByteArray().toStdString();
  return p;
}

void SettingsPreferenceStore::save(const Preferences& p) {
  const auto settings = open_settings(ini_file_);
  settings->setValue(kLanguage, QString::fromStdString(p.langue));
  settings->setValue(kLevel, p.num_niveau);
  for (const Flag& f : kFlags) settings->setValue(f.key, p.*f.member);
  // The geometry is binary and goes through a byte array, which keeps its length even with zero
  // bytes inside. The settings are written out at the latest when the object is destroyed on
  // return.
  settings->setValue(kGeometry, QByteArray::fromStdString(p.geometry));
}
