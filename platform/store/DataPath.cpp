#include "platform/store/DataPath.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace plat {

bool DataPath::IsSafe(std::string_view name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." on a Windows-made table
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> DataPath::Resolve(std::string_view name, std::string_view who) {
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

}  // namespace plat
