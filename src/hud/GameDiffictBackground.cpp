/*
 * Dresses a panel by difficulty: Deserialize fills lists of child paths and of sprites or colours
 * from JSON, and Initialize uses the difficulty as an index into them. Each image has its own
 * sprite list, while the texts of tmps share fontMaterial and those of colorTMPs share colors.
 * Paths are looked up again on every Initialize, so it can be called repeatedly with different
 * difficulties.
 */
#include "hud/GameDiffictBackground.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

namespace {
std::vector<std::string> ReadStrings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}
// Each array element yields one colour, so positions keep matching difficulties. ReadColor looks
// up a key, hence the small wrapper object around each bare value.
std::vector<plat::Color> ReadColors(const nlohmann::json& j, const char* key) {
    std::vector<plat::Color> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        out.push_back(plat::ReadColor(nlohmann::json{{"c", v}}, "c", plat::Color::white()));
    return out;
}
}  // namespace

void GameDiffictBackground::Deserialize(const nlohmann::json& j) {
    backgroundInfos.clear();
    if (auto it = j.find("backgroundInfos"); it != j.end() && it->is_array())
        for (const auto& b : *it) {
            if (!b.is_object()) continue;
            backgroundInfos.push_back(
                {plat::ReadString(b, "backgroundImg", ""), ReadStrings(b, "backgroundSps")});
        }
    fontMaterial = ReadColors(j, "fontMaterial");
    tmps = ReadStrings(j, "tmps");
    colorTMPs = ReadStrings(j, "colorTMPs");
    colors = ReadColors(j, "colors");
}

void GameDiffictBackground::Initialize(int d) {
    m_Applied = d;
    plat::Transform* self = transform();
    if (!self) return;
    // An empty path means this component's own object; an unknown path is logged and the caller
    // skips that entry.
    auto find = [self](const std::string& path) -> plat::GameObject* {
        if (path.empty()) return self->gameObject();
        plat::Transform* t = self->Find(path);
        if (!t) Log::E("GameDiffictBackground: no child ", path);
        return t ? t->gameObject() : nullptr;
    };
    // Guards the indexing below: with two entries, d = 2 or d = -1 fails and the sprite or colour
    // stays as it was.
    auto at = [d](const auto& list) { return d >= 0 && d < static_cast<int>(list.size()); };
    for (const BackgroundInfo& b : backgroundInfos) {
        plat::GameObject* go = find(b.backgroundImg);
        auto* img = go ? go->GetComponent<plat::Image>() : nullptr;
        if (img && at(b.backgroundSps)) img->SetSprite(b.backgroundSps[static_cast<size_t>(d)]);
    }
    if (at(fontMaterial))
        for (const std::string& p : tmps)
            if (plat::GameObject* go = find(p))
                if (auto* t = go->GetComponent<plat::Text>())
                    t->SetColor(fontMaterial[static_cast<size_t>(d)]);
    if (at(colors))
        for (const std::string& p : colorTMPs)
            if (plat::GameObject* go = find(p))
                if (auto* t = go->GetComponent<plat::Text>()) t->SetColor(colors[static_cast<size_t>(d)]);
}
