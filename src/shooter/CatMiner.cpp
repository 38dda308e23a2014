/*
 * Fills in the cat's side of the claw that MinerBase runs: which balls it catches, how fast they
 * come back, where they hang, and what is heard or left behind. MinerBase calls these hooks from
 * its grab, pull and cash-in steps. The octopus ball is the special case in nearly all of them.
 */
#include "shooter/CatMiner.h"

#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/FishMinerBall.h"
#include "level/balls/kinds/OctopusBall.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/Tower.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void CatMiner::OnInit() {
    SetAssetAddress("Scene/Tower/CatMiner");
}

bool CatMiner::Catches(BallStyle style) const {
    switch (style) {
        case BallStyle::Stone:
        case BallStyle::GoldBall:
        case BallStyle::ChristmasBox:
        case BallStyle::FishBall:
        case BallStyle::OctopusBall:
            return true;
        default:
            return false;
    }
}

// The factor scales the rope speed on the way back: at 16 units per logic frame a stone or an
// octopus returns at 3.2, other catches at the full 16.
float CatMiner::PullFactor(BallStyle style) const {
    return style == BallStyle::Stone || style == BallStyle::OctopusBall ? 0.2f : 1.0f;
}

void CatMiner::PlayGrabSound(BaseBall* ball) {
    // A null ball becomes style None and so falls through to the plain clip sound.
    const BallStyle style = ball ? ball->Style() : BallStyle::None;
    if (style == BallStyle::FishBall) {
        if (auto* fish = dynamic_cast<FishMinerBall*>(ball)) fish->SetGrabAnimation();
        SoundManager::PlayAudioEffect("GetFish");
    } else if (style == BallStyle::OctopusBall) {
        if (auto* octopus = dynamic_cast<OctopusBall*>(ball)) octopus->SetGrabAnimation();
        SoundManager::PlayAudioEffect("Match_Octopus");
    } else {
        SoundManager::PlayAudioEffect("Clip");
    }
}

plat::Vector3 CatMiner::PullInTarget(BallStyle style) const {
    return style == BallStyle::OctopusBall ? plat::Vector3{0, -60, 0} : plat::Vector3{0, -50, 0};
}

void CatMiner::CashInExtras(BaseBall* ball) {
    // Runs while the ball is still held, before CashIn lets it die, so its style can still be read
    // here.
    if (!ball || ball->Style() != BallStyle::OctopusBall || !tower) return;
    SoundManager::PlayAudioEffect("Match_Octopus_Hit");
    // The caught octopus squirts ink over the shooter.
    if (GameData* data = tower->PlayerData(); data && data->m_SkillObjectElement)
        data->m_SkillObjectElement->Create(SkillObjectType::OctopusInk, SkillArgs{tower->m_LogicPosition});
}
