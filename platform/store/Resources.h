#pragma once
// Files under the data folder by name: tables, level texts, word lists. A name is tried as
// given, then with ".json", ".txt" and ".bytes". Names that would leave the data folder are
// refused with a logged error.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);
    // Parsed JSON; a file that is not valid JSON logs an error and gives nullopt.
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
    static bool Exists(std::string_view name);
    // The file a name resolves to, or nullopt.
    static std::optional<std::filesystem::path> Find(std::string_view name);
};

}  // namespace plat
