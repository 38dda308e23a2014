#include "home/StartPanelColorBG.h"

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

namespace {
std::vector<std::string> ReadList(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}
}  // namespace

void StartPanelColorBG::Deserialize(const nlohmann::json& j) {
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
    if (plat::Image* p = popupImage.Get(); p && i < listColorPopupBackground.size())
        p->SetSprite(listColorPopupBackground[i]);
    if (plat::Image* t = titleImage.Get(); t && i < listColorPopupTitleBackground.size())
        t->SetSprite(listColorPopupTitleBackground[i]);
    // TODO(Text): font materials are not modelled by the text stand-in; the choice is kept.
    if (titletext.Get() && i < listColorMaterial.size()) m_Material = listColorMaterial[i];
}

void StartPanelColorBG::Update(float) {
    if (m_Started) return;
    m_Started = true;
    WantUpdate(false);
    Apply();
}
