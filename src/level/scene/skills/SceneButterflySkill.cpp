/*
 * Keeps a stock of butterflies still to launch and a count of those in the scene, and on a logic
 * step turns stock into skill objects aimed at marked chain balls. UpdateLogic checks stock, cap
 * and due frame, then asks SelectTargetBall for a target per launch. Two events feed back into it:
 * one lowers the scene count, the other reloads the stock for a new wave. InitData has to run
 * first, since it registers both handlers.
 */
#include "level/scene/skills/SceneButterflySkill.h"

#include "core/UtilsTime.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/SceneButterFly.h"

SceneButterflySkill::SceneButterflySkill(int num) : butterflyCount(static_cast<float>(num)) {
    m_Candidates.reserve(BallElement::MaxWalkSteps);
}

void SceneButterflySkill::InitData() {
    // Zero marks the opening launch, which UpdateLogic makes as a batch without waiting.
    nextFlyFrame = 0;
    m_ValueChange = TypeEventSystem::Register<EventType::ButterflyValueChange>(
        this, &SceneButterflySkill::ClearBallCallback);
    m_Multiwave = TypeEventSystem::Register<EventType::ButterflyMultiwaveChange>(
        this, &SceneButterflySkill::MultiwaveCallback);
}

void SceneButterflySkill::Release() {
    butterflyCount = 0;
    seceneButterfly = 0;
    m_ValueChange = {};
    m_Multiwave = {};
}

void SceneButterflySkill::ClearBallCallback(const EventType::ButterflyValueChange&) {
    --seceneButterfly;
}

void SceneButterflySkill::MultiwaveCallback(const EventType::ButterflyMultiwaveChange&) {
    LevelManager& lm = LevelManager::Instance();
    if (lm.targetType != TargetType::Multiwave || !playerData) return;
    const int wave = playerData->m_BallElement->generateIndex;
    // Waves count from 1, so wave 2 reads entry 1 of a track's list; a track with fewer waves adds
    // nothing.
    if (wave < 1) return;
    int sum = 0;
    if (const LevelInfo* level = lm.PlayingLevelConfig())
        for (const PathInfo& path : level->pathInfos) {
            if (static_cast<int>(path.ballInfoList.size()) < wave) continue;
            for (const ExtraObstacleInfo& e :
                 path.ballInfoList[static_cast<size_t>(wave - 1)].extraObstacleInfos)
                if (e.type == static_cast<int>(ExtraObstacleType::Butterfly)) sum += e.count;
        }
    // Replaces what was left from the previous wave instead of adding to it. The due frame set
    // next is no longer 0, so this wave launches one at a time after the last drawn gap.
    butterflyCount = static_cast<float>(sum);
    nextFlyFrame = GameController::g_CurLogicFrame + UtilsTime::Seconds2Frame(gapTime);
}

bool SceneButterflySkill::IsCandidate(const BaseBall* b) {
    return !b->isButterflySelect && !b->isSpriteSelect && b->StateEquals("going") &&
           !b->MoveStateEquals("generate") && b->IsCanCollision() && b->IsButterflyNormal(false);
}

BaseBall* SceneButterflySkill::SelectTargetBall() {
    if (!playerData) return nullptr;
    // The candidates in the reverse of the walk order.
    m_Candidates.clear();
    playerData->m_BallElement->AccessAllBalls([this](BaseBall* b, int) {
        if (IsCandidate(b)) m_Candidates.push_back(b);
        return false;
    });
    if (m_Candidates.empty()) return nullptr;
    const int n = static_cast<int>(m_Candidates.size());
    // Drawn before the cap check, so a call at the cap still advances the shared generator;
    // swapping the two would shift the random results that follow.
    const int index = GameData::g_Random.Range(0, n);
    if (seceneButterfly >= butterflyMax) return nullptr;
    // Maps the draw onto reverse walk order: with 5 candidates, index 0 takes the ball walked last
    // and index 4 the first.
    BaseBall* ball = m_Candidates[static_cast<size_t>(n - 1 - index)];
    ball->isButterflySelect = true;
    return ball;
}

void SceneButterflySkill::UpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (butterflyCount <= 0 || seceneButterfly >= butterflyMax || now < nextFlyFrame || !playerData) return;
    const int batch = nextFlyFrame != 0 ? 1 : GameData::g_Random.Range(2, 4);
    // Drawn once per attempt, even if no target turns up. In that case nextFlyFrame stays as it
    // was, so the next logic step tries again.
    gapTime = GameData::g_Random.Range(5, 16);
    for (int i = 0; i < batch; ++i) {
        // The opening batch may be larger than the stock, so the stock is checked again for each
        // launch.
        if (butterflyCount <= 0) continue;
        BaseBall* target = SelectTargetBall();
        if (!target) continue;
        nextFlyFrame = now + UtilsTime::Seconds2Frame(gapTime);
        butterflyCount -= 1;
        ++seceneButterfly;
        const float x = static_cast<float>(GameData::g_Random.Range(-200, 200));
        const float h = SceneButterFly::ScreenHalfSize().y * 2;
        // Starts 41 units below the bottom edge: a half height of 640 gives y = -681.
        playerData->m_SkillObjectElement->Create(SkillObjectType::Butterfly,
                                                 {plat::Vector3{x, -h / 2 - 41, 0}, target, 0, 0.0f});
    }
}
