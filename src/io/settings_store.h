// The player's choices in the platform's settings store (QSettings under the program's name).
#pragma once

#include <QString>

#include "game/preferences.h"

class SettingsPreferenceStore : public PreferenceStore {
 public:
  // With no file, the platform's file of the application's organisation and name
  // (~/.config/<organisation>/<name>.conf); else that INI file.
  explicit SettingsPreferenceStore(QString ini_file = {});
  // The file is looked at before it is read: a FIFO would hold the read for ever, a folder reads
  // as nothing and a huge file holds the program up; each of them, and a file larger than
  // max_bytes, is left as it is and the run starts on the first-start choices.
  Preferences load() override;
  StoreTrouble trouble() const override { return trouble_; }
  bool save(const Preferences& p) override;

  static constexpr qint64 max_bytes = qint64(1) << 20;

 private:
  QString file_;  // the file the store reads and writes
  StoreTrouble trouble_;
};
