/*
 * Reads a colour choice, three lists and three child paths from a template, then dresses the popup
 * on the first update. Deserialize stores only paths and lists; FindTargets turns the paths into
 * handles when Apply runs. The numeric value of bgColor is the index into all three lists, so
 * their order must follow the enum.
 */
#include "home/StartPanelColorBG.h"

#include <string_view>

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

namespace {
// An entry that is not a string becomes an empty string instead of being dropped, so later entries
// keep the index of their colour. A missing key or a value that is not an array gives an empty
// list.
std::vector<std::string> ReadList(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}
// The title font materials, drawn as a vertical tint of the title text (no font shaders here).
struct MaterialTint {
    const char* suffix;
    plat::Color top, bottom;
};
constexpr MaterialTint kTints[] = {{"blue", {0.9f, 0.97f, 1, 1}, {0.55f, 0.78f, 1, 1}},
                                   {"green", {0.93f, 1, 0.88f, 1}, {0.55f, 0.9f, 0.45f, 1}},
                                   {"red", {1, 0.93f, 0.88f, 1}, {1, 0.6f, 0.5f, 1}}};
// The length test comes first, because the subtraction would wrap round for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string_view x(suffix);
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}
}  // namespace

void StartPanelColorBG::Deserialize(const nlohmann::json& j) {
    // The present colour is the default, so a template without "bgColor" keeps it. A number
    // outside 0 to 2 is logged and also leaves it unchanged.
    const int c = plat::ReadInt(j, "bgColor", static_cast<int>(bgColor));
    if (c >= 0 && c <= 2)
        bgColor = static_cast<BGColor>(c);
    else
        Log::E("StartPanelColorBG: unknown colour ", c);
    listColorPopupBackground = ReadList(j, "listColorPopupBackground");
    listColorPopupTitleBackground = ReadList(j, "listColorPopupTitleBackground");
    listColorMaterial = ReadList(j, "listColorMaterial");
    popupImagePath = plat::ReadString(j, "popupImage", popupImagePath);
    titleImagePath = plat::ReadString(j, "titleImage", titleImagePath);
    titletextPath = plat::ReadString(j, "titletext", titletextPath);
}

// Only empty handles are looked up, so targets assigned in code take precedence over the paths.
void StartPanelColorBG::FindTargets() {
    auto find = [this](const std::string& path) -> plat::GameObject* {
        if (path.empty() || !gameObject()) return nullptr;
        plat::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (!popupImage.Get())
        if (plat::GameObject* g = find(popupImagePath))
            popupImage = plat::MakeHandle(g->GetComponent<plat::Image>());
    if (!titleImage.Get())
        if (plat::GameObject* g = find(titleImagePath))
            titleImage = plat::MakeHandle(g->GetComponent<plat::Image>());
    if (!titletext.Get())
        if (plat::GameObject* g = find(titletextPath))
            titletext = plat::MakeHandle(g->GetComponent<plat::Text>());
}

void StartPanelColorBG::Apply() {
    FindTargets();
    const size_t i = static_cast<size_t>(bgColor);
    // A list too short for the colour leaves its target as it was; with two entries, Red (2)
    // changes nothing here.
    if (plat::Image* p = popupImage.Get(); p && i < listColorPopupBackground.size())
        p->SetSprite(listColorPopupBackground[i]);
    if (plat::Image* t = titleImage.Get(); t && i < listColorPopupTitleBackground.size())
        t->SetSprite(listColorPopupTitleBackground[i]);
    plat::Text* title = titletext.Get();
    if (!title || i >= listColorMaterial.size()) return;
    m_Material = listColorMaterial[i];
    // The tint is chosen by the end of the material's name. A name with none of the three endings
    // is still recorded in m_Material, but the title keeps its gradient.
    for (const MaterialTint& t : kTints)
        if (EndsWith(m_Material, t.suffix)) title->SetColorGradient(t.top, t.bottom);
}

// Runs Apply once and then asks for no more updates; m_Started also covers an update that still
// arrives.
void StartPanelColorBG::Update(float) {
    if (m_Started) return;
    m_Started = true;
    WantUpdate(false);
    Apply();
}
