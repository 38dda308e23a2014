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

    // The game's data folder wherever it is started from: the folder named by the environment
    // variable BALLCHAIN_DATA (or GAME_DATA_DIR), else one found from the executable's own
    // location (beside it, an install's ../share/ballchain/data, or data/ in a folder above it,
    // as for a build folder inside the source tree), else the source tree's data folder the build
    // was configured with, else "data" in the working folder.
    static std::filesystem::path Locate();
    // A folder that holds the game's data (it has the tables' folder "Configs").
    static bool IsDataFolder(const std::filesystem::path& dir);
};

}  // namespace plat
