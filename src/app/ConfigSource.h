#pragma once
// Where table files come from: the asset "Configs/<TableClass>", a JSON file under the data folder.
#include <optional>
#include <string>

namespace ConfigSource {

// "Configs/" followed by the table class name.
std::string AssetName(const std::string& table);
// The file's text, or nothing when the table file does not exist or cannot be read.
std::optional<std::string> Read(const std::string& table);

}  // namespace ConfigSource
