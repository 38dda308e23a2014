/*
 * Fills a skin card from its id and count and plays its flip animations. SetId draws the icon, tag
 * and name from the player's skin data and the config table, SetCount writes the amount, and
 * SetAnimatorState turns a state into an animation name. Child looks tolerate absent parts, so a
 * prefab may leave some out, but SetId needs the card's own object.
 */
#include "progression/skins/TowerCard.h"

#include "app/configs/TowerSkinConfig.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"

namespace {
template <class T>
T* Child(plat::GameObject* go, const char* path) {
    plat::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void TowerCard::SetId(int value) {
    m_Id = value;
    plat::GameObject* go = gameObject();
    if (auto* img = Child<plat::Image>(go, "Content/iconImg")) {
        img->SetSprite("Assets/Arts/Textures/UI/Collection/Tower_" + std::to_string(value) + ".png");
    }
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const TowerSkin* skin = skins ? skins->GetTowerSkin(value) : nullptr;
    // The tag shows only for a skin the manager knows with debrisCount below 1: 0 shows it, 1
    // hides it, and an unknown id hides it too.
    if (plat::Transform* tag = go->transform()->Find("Content/tagContent"))
        tag->gameObject()->SetActive(skin && skin->debrisCount < 1);
    if (auto* name = Child<plat::Text>(go, "Content/nameTMP"))
        if (const TowerSkinConfigData* row = TowerSkinConfig::GetData(value))
            name->SetText(UtilsString::LanguageText(row->name));
}

void TowerCard::SetCount(int value) {
    m_Count = value;
    if (auto* t = Child<plat::Text>(gameObject(), "Content/countTMP")) t->SetText(viewparts::CountX(value));
}

const char* TowerCard::StateName(AnimatorState state) {
    switch (state) {
        case AnimatorState::Front:
            return "CardFlip";
        case AnimatorState::FrontNormal:
            return "Card_OpenNormal";
        case AnimatorState::CardScale:
            return "CardScale";
        // Back shares the final return with any value outside the enum, so the result is never
        // null.
        case AnimatorState::Back:
            break;
    }
    return "CardNormal";
}

void TowerCard::SetAnimatorState(AnimatorState state) {
    // Stored even when there is no animator to play it.
    m_State = state;
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) a->Play(StateName(state), 0, 0);
}
