// The record of finished games in the player's data folder.
#pragma once

#include <QString>

#include "game/records.h"

QString records_path();
// A missing or unreadable file is an empty record.
GameRecords load_records(const QString& path);
// An empty text when written, else why not.
QString save_records(const QString& path, const GameRecords& records);
