/*
 * Turns names into paths under the data folder and finds that folder. Resolve has IsSafe judge the
 * text of a name, without a look at the disk, before joining it to the folder. Locate tries its
 * candidates in order of preference and returns the first one IsDataFolder accepts; a folder named
 * by the environment and the final fallback are returned without that test.
 */
#include "platform/store/DataPath.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace plat {

bool DataPath::IsSafe(std::string_view name) {
    if (name.empty()) return false;
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." on a Windows-made table
    size_t start = 0;
    // Whole parts are compared: "a/../b" is refused, "a..b" passes. A trailing slash only gives an
    // empty last part.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> DataPath::Resolve(std::string_view name, std::string_view who) {
    // Must come before the join: operator/ drops its left side when the right one is absolute.
    if (!IsSafe(name)) {
        Debug::LogError(std::string(who) + ": refused name outside the data folder: \"" + std::string(name) +
                        "\"");
        return std::nullopt;
    }
    return std::filesystem::path(Application::dataPath()) / std::filesystem::path(std::string(name));
}

bool DataPath::IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DataPath::IsDataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "Configs", ec);
}

std::filesystem::path DataPath::Locate() {
    namespace fs = std::filesystem;
    // A variable set to an empty text counts as unset.
    for (const char* name : {"BALLCHAIN_DATA", "GAME_DATA_DIR"})
        if (const char* env = std::getenv(name); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        if (IsDataFolder(dir / "data")) return dir / "data";
        if (IsDataFolder(dir / ".." / "share" / "ballchain" / "data"))
            return (dir / ".." / "share" / "ballchain" / "data").lexically_normal();
        // A build folder lies a level or two inside the source tree (build/release/game).
        fs::path up = dir;
        // For /src/build/release/game, dir is /src/build/release and the second step up tries
        // /src/data.
        for (int level = 0; level < 3 && up.has_parent_path() && up != up.root_path(); ++level) {
            up = up.parent_path();
            if (IsDataFolder(up / "data")) return up / "data";
        }
    }
#ifdef BALLCHAIN_CONFIGURED_DATA
    // The source tree's data folder the build was configured with, for a build folder kept
    // outside the checkout.
    if (IsDataFolder(BALLCHAIN_CONFIGURED_DATA)) return BALLCHAIN_CONFIGURED_DATA;
#endif
    return "data";
}

}  // namespace plat
