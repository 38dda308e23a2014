/*
 * Shows a reward's picture with a duration under it. InitData sets the picture and stores the
 * seconds, and SetCountTx turns the stored seconds into text. The language event registered in
 * Awake runs SetCountTx again, so a new language needs no second InitData.
 */
#include "ui/Res_1.h"

#include "app/AssetType.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Whole division drops the remainder: 90 seconds read as 1 minute and 7199 as 1 hour. A negative
// duration counts as 0 seconds.
std::string Res_1::CountText(int second) {
    const int s = second < 0 ? 0 : second;
    if (s < 60) return std::to_string(s) + UtilsString::LanguageText(Language_Key::Time_Capsec);
    if (s < 3600) return std::to_string(s / 60) + UtilsString::LanguageText(Language_Key::Time_Capmin);
    if (s < 86400) return std::to_string(s / 3600) + UtilsString::LanguageText(Language_Key::Time_Caphour);
    return std::to_string(s / 86400) + UtilsString::LanguageText(Language_Key::Time_Capday);
}

void Res_1::Awake() {
    m_Lang = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &Res_1::OnLanguage);
}

// Ends the registration made in Awake, so that no language event reaches a destroyed slot.
void Res_1::OnDestroy() {
    m_Lang.Dispose();
}

void Res_1::InitData(int assetType, int second) {
    plat::Transform* icon = transform()->Find("icon");
    if (!icon) {
        plat::GameObject* go = plat::GameObject::Create("icon", transform());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({110, 110});
        go->AddComponent<plat::Image>();
        icon = go->transform();
    }
    if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
        img->SetSprite("Assets/Arts/ResIcon/1/" + std::to_string(assetType) + ".png");
    const bool lives = assetType == static_cast<int>(AssetType::Life);
    if (plat::Transform* mark = transform()->Find("unlimited")) mark->gameObject()->SetActive(!lives);
    if (lives)
        if (auto* r = icon->gameObject()->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({0, -3.3f});
    // Stored before SetCountTx, which takes its value from the member and not from an argument.
    m_second = second;
    SetCountTx();
}

void Res_1::SetCountTx() {
    plat::Transform* t = transform()->Find("count");
    // The label is created on first need and found by name afterwards, so repeated language
    // changes do not add more labels.
    if (!t) {
        plat::GameObject* go = plat::GameObject::Create("count", transform());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({150, 50});
        go->AddComponent<plat::Text>();
        t = go->transform();
    }
    t->gameObject()->SetActive(true);
    if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(CountText(m_second));
}
