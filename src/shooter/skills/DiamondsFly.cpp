/*
 * Supplies the diamond's picture, trail, sound and landing effect to the shared ball flight.
 */
#include "shooter/skills/DiamondsFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/NormalBall.h"
#include "platform/engine/GameObject.h"
#include "shooter/skills/SocksFly.h"

void DiamondsFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/DiamondsFly");
}

void DiamondsFly::ToPool() {
    ObjectPool<DiamondsFly>::Release(this);
}

void DiamondsFly::DressLook() {
    const int c = static_cast<int>(m_ColorStyle);
    // A reused flight may still show another colour's trail, so all seven are hidden before one is
    // chosen; a colour outside 0 to 6 gets none.
    for (auto& slot : m_tuowei)
        if (plat::GameObject* go = slot.Get()) go->SetActive(false);
    plat::GameObject* trail =
        c >= 0 && c < 7 ? TrailObject(m_tuowei[c], SocksFly::GetEffStr(m_ColorStyle)) : nullptr;
    ShowLook("Assets/Arts/Textures/Scene/Ball/Kinds/DiamondsBall.png", NormalBall::StyleColor(m_ColorStyle),
             trail);
}

void DiamondsFly::Landed(BaseBall* made) {
    SoundManager::PlayAudioEffect("MagicDiamondIn");
    const int c = static_cast<int>(m_ColorStyle);
    // Colour 2 plays effect 10522; with no ball made, just the sound is heard.
    if (made && c >= 0 && c < 7) EffectManager::Instance().Play(10520 + c, made->m_LogicPosition);
}
