/*
 * Handles a fired ball that chimes until it hits something and then clears a circle of balls. Init
 * starts the chime, and OnShooted, OnClear and Release each end it, so it stops whichever way the
 * ball goes. The subscription state is read at each draw and each hit, and picks the colours, the
 * effect and the radius.
 */
#include "level/balls/kinds/EnergyBall.h"

#include "app/PlayerDataMgr.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
constexpr const char* kChime = "PowerChimes";
}

void EnergyBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void EnergyBall::Awake() {
    if (plat::Transform* t = transform.Get()) {
        // A missing child gives an empty handle, which DrawBall skips.
        auto particles = [t](const char* path) {
            plat::Transform* p = t->Find(path);
            return plat::MakeHandle(p ? p->gameObject()->GetComponent<plat::ParticleSystem>() : nullptr);
        };
        m_effect1 = particles("effect_energy_qiu/4");
        m_effect2 = particles("effect_energy_qiu/5");
        m_effect3 = particles("effect_energy_qiu/6");
    }
    BaseBall::Awake();
}

bool EnergyBall::Subscribed() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    return player && player->SDK_sub_state >= 1;
}

void EnergyBall::Init() {
    // No chime once the level is decided (a ball made for the end sweep).
    if (playerData && playerData->Result().has_value()) return;
    audioSource = plat::MakeHandle(SoundManager::PlayAudioEffect(kChime, true));
}

void EnergyBall::DrawBall() {
    const bool gold = Subscribed();
    const plat::Color colours[3] = {gold ? goldColor : purpleColor1, gold ? goldColor : purpleColor2,
                                    gold ? goldColor : purpleColor3};
    plat::ParticleSystem* effects[3] = {m_effect1.Get(), m_effect2.Get(), m_effect3.Get()};
    // All three systems turn gold for a subscriber; otherwise each gets its own purple. startColor
    // is what changes, so particles already emitted keep their colour.
    for (int i = 0; i < 3; ++i)
        if (effects[i]) effects[i]->startColor = colours[i];
}

void EnergyBall::StopChime() {
    // The name is checked so that an item now playing another clip is left running; the handle is
    // dropped either way.
    if (SoundItem* s = audioSource.Get(); s && s->clipName == kChime) s->Stop(false);
    audioSource.Reset();
}

void EnergyBall::OnShooted(ICollision*) {
    StopChime();
    SoundManager::PlayAudioEffect("PowerBlowup");
    const bool gold = Subscribed();
    EffectManager::Instance().Play(gold ? kSubscribedBlastEffect : kBlastEffect, m_LogicPosition);
    GameData* data = playerData;
    const plat::Vector2 at{m_LogicPosition.x, m_LogicPosition.y};
    if (data && data->m_ClearElement)
        data->m_ClearElement->CircleClear(at, gold ? kSubscribedBlastRadius : kBlastRadius, ClearType::Prop,
                                          ClearAudioType::None, BallStyle::None, true);
    // The ball ends its own life here, after the blast, and does so even without level data.
    TransitionState("died");
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
}

void EnergyBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // Stops the chime by clip name, so it works even if the handle is already empty.
    SoundManager::StopLoopAudio(kChime);
    audioSource.Reset();
    BaseBall::OnClear(clearType, index, audioType);
}

void EnergyBall::Release() {
    SoundManager::StopLoopAudio(kChime);
    audioSource.Reset();
    BaseBall::Release();
    // Handing the ball to the pool comes last, as it may be reused from then on.
    ObjectPool<EnergyBall>::Release(this);
}
