/*
 * Recolours the effect by index: SetType picks a picture from the list that Deserialize reads,
 * then tints the materials from the matching row of a fixed colour table. The list has to be
 * filled first, since with an empty one SetType only logs and returns.
 */
#include "fx/Effect_XuanWo.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Tool.h"
#include "platform/ui/JsonProps.h"

namespace {
plat::Color Html(const char* s) {
    return Tool::ParseHtmlString(s);
}
// The rows below are filled by position, so the field order here must match them.
struct Scheme {
    const char *xuanwo, *wai, *liang, *liang2, *lz;
};
constexpr std::array<Scheme, 4> kSchemes{{
    {"#FFE3A7", "#FFEEAE", "#BCBCBC", "#FFFFFF80", "#D4FF6D"},
    {"#FFE3A7C8", "#A4A4A4", "#ADADAD", "#B7B7B780", "#FFC66D"},
    {"#429EFF", "#A4A4A4", "#7F8184", "#B7B7B780", "#6DBFFF"},
    {"#BE0019A6", "#A4A4A4", "#676767", "#B7B7B780", "#FF3D00"},
}};
}  // namespace

void Effect_XuanWo::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("diTextures"); it != j.end() && it->is_array()) {
        diTextures.clear();
        for (const auto& t : *it)
            if (t.is_string()) diTextures.push_back(t.get<std::string>());
    }
}

void Effect_XuanWo::SetType(int type_) {
    type = type_;
    if (type < 0 || type >= static_cast<int>(diTextures.size())) {
        Log::E("漩涡特效没有第", type, "张贴图");
        return;
    }
    di.mainTexture = diTextures[static_cast<size_t>(type)];
    // With five pictures, type 4 gets its picture but keeps the tints set before.
    if (type >= static_cast<int>(kSchemes.size())) return;
    const Scheme& s = kSchemes[static_cast<size_t>(type)];
    xuanwo.SetColor(kTint, Html(s.xuanwo));
    wai.SetColor(kTint, Html(s.wai));
    liang.SetColor(kTint, Html(s.liang));
    liang2.SetColor(kTint, Html(s.liang2));
    lz.SetColor(kTint, Html(s.lz));
    // Type 1 matches neither branch and leaves xz untouched.
    if (type == 0)
        xzColorOverLifetime = {{0.0f, plat::Color::white()},
                               {42.1f, plat::Color{0.40392157f, 1, 0.5568628f, 1}},
                               {92.0f, plat::Color::white()}};
    else if (type >= 2)
        xz.SetColor(kTint, Html("#78787880"));
}
