/*
 * Maps a table name to its asset and returns the text, passing an empty result through.
 */
#include "app/ConfigSource.h"

#include "platform/store/Resources.h"

namespace ConfigSource {

std::string AssetName(const std::string& table) {
    return "Configs/" + table;
}

std::optional<std::string> Read(const std::string& table) {
    return plat::Resources::LoadText(AssetName(table));
}

}  // namespace ConfigSource
