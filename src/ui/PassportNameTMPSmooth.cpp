/*
 * Colours a name text by style index and animates the material of the non-plain styles. SetIndex
 * picks the style, colours the text and sets a width-based speed; Update then drives the glint
 * through TMPSmooth. Styles come from the template or, failing that, from EnsureConfigs, and
 * curSmoothMaterial decides which material is written to.
 */
#include "ui/PassportNameTMPSmooth.h"

#include <nlohmann/json.hpp>

#include "app/TreasureDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"
#include "ui/TMPSmooth.h"

void PassportNameTMPSmooth::Deserialize(const nlohmann::json& j) {
    speedX = plat::ReadFloat(j, "speedX", speedX);
    // A list in the template replaces the present styles; without one they are kept.
    if (auto it = j.find("fontConfigs"); it != j.end() && it->is_array()) {
        fontConfigs.clear();
        for (const auto& c : *it) {
            FontConfig f;
            f.color = plat::ReadColor(c, "color", f.color);
            f.material.name = plat::ReadString(c, "material", "name");
            fontConfigs.push_back(f);
        }
    }
}

void PassportNameTMPSmooth::Awake() {
    if (!tmp) tmp = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
    EnsureConfigs();
    WantUpdate(true);
}

void PassportNameTMPSmooth::EnsureConfigs() {
    if (!fontConfigs.empty()) return;
    plat::Text* t = tmp.Get();
    // The text's own colour is captured here, so this has to run before SetColor changes it.
    fontConfigs.push_back({t ? t->color() : plat::Color::white(), MaterialProps{"name_plain"}});
    fontConfigs.push_back({{0.1f, 0.35f, 0.85f, 1}, MaterialProps{"name_blue"}});
    fontConfigs.push_back({{0.6f, 0.15f, 0.75f, 1}, MaterialProps{"name_purple"}});
}

MaterialProps* PassportNameTMPSmooth::curSmoothMaterial() {
    EnsureConfigs();
    if (index == 0) return &fontConfigs[0].material;
    auto it = materialDict.find(index);
    // The style's material is copied on first use and reused later, so its animated values survive
    // a change of style and back. SetIndex keeps index within fontConfigs, which this lookup
    // relies on.
    if (it == materialDict.end())
        it = materialDict.emplace(index, fontConfigs[static_cast<size_t>(index)].material).first;
    return &it->second;
}

void PassportNameTMPSmooth::SetIndex(int i) {
    // SetIndex may run before Awake, so it finds the text itself; otherwise the plain style would
    // fall back to white.
    if (!tmp && gameObject()) tmp = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
    EnsureConfigs();
    // With three styles, 2 is kept while 3 and -1 become 0.
    index = i >= 0 && i < static_cast<int>(fontConfigs.size()) ? i : 0;
    if (plat::Text* t = tmp.Get()) t->SetColor(fontConfigs[static_cast<size_t>(index)].color);
    UpdateSmoothSpeed();
}

void PassportNameTMPSmooth::UpdateSmoothSpeed() {
    plat::Text* t = tmp.Get();
    MaterialProps* m = curSmoothMaterial();
    // The speed grows with the text's width: 300 wide gives 1.5. It is not refreshed when the text
    // changes, so call this again then.
    if (t && m) m->SetFloat("_FaceUVSpeedY", t->preferredWidth() / 200);
}

void PassportNameTMPSmooth::Update(float dt) {
    if (index == 0) return;
    if (MaterialProps* m = curSmoothMaterial()) TMPSmooth::Glint(*m, speedX, dt);
}

void PassportNameTMPSmooth::ShowStyle(plat::Text* name, int index) {
    if (!name) return;
    auto* smooth = name->gameObject()->GetComponent<PassportNameTMPSmooth>();
    if (!smooth) smooth = name->gameObject()->AddComponent<PassportNameTMPSmooth>();
    smooth->SetIndex(index);
}

// The listed index is ignored for the player's own row, which falls back to 0 when there is no
// pass manager.
int PassportNameTMPSmooth::RowIndex(bool isMe, int listedIndex) {
    if (!isMe) return listedIndex;
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    return pass ? pass->GetNameColorIndex() : 0;
}
