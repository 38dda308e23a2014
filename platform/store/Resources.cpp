/*
 * Finds a data file by name and returns its text or parsed JSON. The other methods build on Find,
 * and each call goes to the disk again, since nothing is cached.
 */
#include "platform/store/Resources.h"

#include "platform/engine/Debug.h"
#include "platform/store/DataPath.h"
#include "platform/store/FileIO.h"

namespace plat {

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    auto base = DataPath::Resolve(name, "Resources");
    if (!base) return std::nullopt;
    if (DataPath::IsFile(*base)) return base;
    // The ending is added, not swapped: "a.b" is tried as "a.b.json".
    for (const char* ext : {".json", ".txt", ".bytes"}) {
        std::filesystem::path p = *base;
        p += ext;
        if (DataPath::IsFile(p)) return p;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view name) {
    return Find(name).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto path = Find(name);
    // A name without a file is no error here; only a file that was found but cannot be read is
    // logged below.
    if (!path) return std::nullopt;
    std::string error;
    auto text = FileIO::ReadAll(*path, &error);
    if (!text) Debug::LogError("Resources: " + error);
    return text;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Resources: \"" + std::string(name) + "\" is not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace plat
