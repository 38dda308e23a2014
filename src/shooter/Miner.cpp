#include "shooter/Miner.h"

#include "fx/SoundManager.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/FishMinerBall.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void Miner::OnInit() {
    SetAssetAddress("Scene/Tower/Miner");
}

void Miner::InitData(Tower* tower_) {
    MinerBase::InitData(tower_);
    // The figure's skin: "christmas" in Christmas levels and theme 15, else "normal".
    const LevelManager& lm = LevelManager::Instance();
    SetFigureSkin(lm.playingLevelType == LevelType::Christmas || lm.playingTheme == 15 ? "christmas" : "normal");
}

bool Miner::Catches(BallStyle style) const {
    switch (style) {
        case BallStyle::Stone:
        case BallStyle::GoldBall:
        case BallStyle::ChristmasBox:
        case BallStyle::FishBall:
            return true;
        default:
            return false;
    }
}

float Miner::PullFactor(BallStyle style) const {
    // A stone is heavy; gold, a box and anything else the hook holds come back at the normal
    // speed, so no catch can leave the rope stuck out.
    return style == BallStyle::Stone ? 0.2f : 1.0f;
}

void Miner::PlayGrabSound(BaseBall* ball) {
    if (ball && ball->Style() == BallStyle::FishBall)
        if (auto* fish = dynamic_cast<FishMinerBall*>(ball)) fish->SetGrabAnimation();
    SoundManager::PlayAudioEffect("Clip");
}

void Miner::OnHookAnim(bool grab) {
    if (!IsLoaded()) return;
    plat::Transform* hook = GetTransform()->Find("rope/gouzhua");
    auto* anim = hook ? hook->gameObject()->GetComponent<plat::Animator>() : nullptr;
    const char* name = grab ? "gouzhua_An" : "gouzhua_songkai";
    if (anim && anim->HasState(name)) anim->Play(name);
}
