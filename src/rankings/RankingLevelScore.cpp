/*
 * Turns the collect events of a running level into a score and hands it to the race the level
 * belongs to. Starting a level zeroes the shared score and renews the listener; after that each
 * counted event raises the score and passes on the running total, not the step. The circus race
 * ignores collect events and gets its time in one go when the level is settled.
 */
#include "rankings/RankingLevelScore.h"

#include "core/BallVo.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/ResultElement.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"

void RankingLevelScore::OnLevelStart() {
    s_Score = 0;
    // The handle holds the registration; a new one replaces the last level's. It lives for the
    // process (never destroyed, so no exit-time removal from an event bus already gone).
    static auto* s_Handle = new TypeEventUnregister<EventType::TargetValueChange>();
    *s_Handle =
        TypeEventSystem::Register<EventType::TargetValueChange>(&RankingLevelScore::OnTargetValueChange);
}

void RankingLevelScore::OnTargetValueChange(const EventType::TargetValueChange& e) {
    // Events that arrive once the game is over add nothing.
    if (GameController::g_GameState == GameState::Over) return;
    const BallStyle kind = static_cast<BallStyle>(e.subType);
    switch (LevelManager::Instance().playingLevelType) {
        case LevelType::Christmas:
            if (!UtilsCore::IsFlyTarget(kind)) return;
            s_Score += 10;
            if (ChristmasRankingDataMgr* m = ChristmasRankingDataMgr::Instance()) m->SaveMoleCount(s_Score);
            return;
        case LevelType::MinerChallenge:
            if (!UtilsCore::IsFlyTarget(kind)) return;
            s_Score += 1;
            // Only a new best is passed on: with 12 stored, the first 12 pieces change nothing and
            // the 13th sets 13.
            if (MinerRankingDataMgr* m = MinerRankingDataMgr::Instance(); m && m->goldCount() < s_Score)
                m->SetGoldCount(s_Score);
            return;
        case LevelType::Mole:
            // Two DiglettBall events and one Mole event make 10 + 10 + 30 = 50. Any other kind
            // returns before the total is sent on.
            if (kind == BallStyle::DiglettBall)
                s_Score += 10;
            else if (kind == BallStyle::Mole || kind == BallStyle::DiglettEliteBall)
                s_Score += 30;
            else
                return;
            if (MoleRankingDataMgr* m = MoleRankingDataMgr::Instance()) m->SaveMoleCount(s_Score);
            return;
        default:
            return;
    }
}

void RankingLevelScore::Settle() {
    if (LevelManager::Instance().playingLevelType != LevelType::Clown || !GameData::HasMyGameData()) return;
    GameData* data = GameData::MyGameData();
    if (!data || !data->m_ResultElement) return;
    // The cast drops the fraction, so 47.9 is reported as 47.
    s_Score = static_cast<int>(data->m_ResultElement->playingTime);
    if (ClownRankingDataMgr* m = ClownRankingDataMgr::Instance()) m->UpdateTimeSpeed(s_Score);
}
