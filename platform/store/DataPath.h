#pragma once
// Maps names from tables, level files and remote items to files under the data folder.
// A name that could reach outside it (absolute, "..", drive letters, NUL) is refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

class DataPath {
public:
    // True when the name is a relative path that stays inside the data folder.
    static bool IsSafe(std::string_view name);
    // dataPath()/name, or nullopt (with a logged error naming `who`) when the name is unsafe.
    static std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view who);
    // True when path is an existing regular file (symlinks followed).
    static bool IsFile(const std::filesystem::path& path);
};

}  // namespace plat
