/*
 * Creates a text label for the player's name and fills it from RankingDataInfoMgr, both at
 * creation and whenever the component is enabled.
 */
#include "app/widgets/SpecialName.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/TMPSmooth.h"

using namespace plat;

SpecialName* SpecialName::Create(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta({400, 60});
    auto* text = go->AddComponent<Text>();
    text->fontSize = 40;
    text->raycastTarget = false;
    auto* special = go->AddComponent<SpecialName>();
    go->AddComponent<TMPSmooth>();
    special->nameTMP = MakeHandle(text);
    // Needed although OnEnable does the same: an enable that happened before nameTMP was set found
    // no text to fill. TMPSmooth is already attached here, so its speed is set as well.
    special->UpdateUI();
    return special;
}

void SpecialName::UpdateUI() {
    if (Text* t = nameTMP.Get()) {
        t->SetText(RankingDataInfoMgr::Instance()->UseName);
        // The glint's sweep follows the new text's width.
        if (auto* smooth = t->gameObject()->GetComponent<TMPSmooth>()) smooth->UpdateSmoothSpeed();
    }
}
