// The player's choices in the platform's settings store (QSettings under the program's name).
#pragma once

#include <QString>

#include "game/preferences.h"

class SettingsPreferenceStore : public PreferenceStore {
 public:
  // With no file, the store of the application's organisation and name; else that INI file.
  explicit SettingsPreferenceStore(QString ini_file = {});
  Preferences load() const override;
  void save(const Preferences& p) override;

 private:
  QString ini_file_;
};
