#pragma once
#include <vector>

#include "core/ConfigTable.h"

// Reads, from the engine's resources folder, every table cell and every text
// key that the game's rules read, and checks the limits those rules rely on;
// every resource path the game can show needs a picture in the picture table.
// Each problem names the table, the row and the column; none means clean.
std::vector<ConfigError> CheckTables();
