#pragma once
// Built-in rows of the tables without which no main level can start (GlobalConfig, ThemeConfig):
// when such a table file is missing, broken or has rows of the wrong shape, the rows it lacks are
// taken from here (with a logged error) instead of leaving the game without levels.
#include <string>

namespace ConfigDefaults {

// The table's built-in rows as the JSON text of a table file, or nullptr when it has none.
const char* RowsOf(const std::string& table);

}  // namespace ConfigDefaults
