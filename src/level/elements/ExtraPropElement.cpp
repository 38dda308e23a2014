/*
 * Turns play time into energy and spends a full gauge on one prop for a ball of the chain.
 * UpdateLogic drives it: it steps the fading badges, advances the gauge and calls RandomProp,
 * which refills the candidate and weight lists on each call. The level's config supplies the gauge
 * size and the prop list, so the gauge is set up again when a level loads.
 */
#include "level/elements/ExtraPropElement.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsMath.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/props/ExtraProp.h"
#include "level/elements/BallElement.h"

ExtraPropElement::ExtraPropElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Candidates.reserve(256);
    m_Weights.reserve(8);
    m_Fading.reserve(16);
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &ExtraPropElement::LevelLoadedCallback));
}

void ExtraPropElement::Release() {
    energy = 0;
    for (ExtraProp* badge : m_Fading) badge->Release();
    m_Fading.clear();
}

void ExtraPropElement::Fade(ExtraProp* badge) {
    // A badge listed twice would be stepped twice per frame, so repeats and null are ignored.
    if (badge && std::find(m_Fading.begin(), m_Fading.end(), badge) == m_Fading.end())
        m_Fading.push_back(badge);
}

void ExtraPropElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    maxEnergy = level ? level->ExtraPropFull() : 150;
    // The gauge and its second counter start with the level, so a replay gains on the same
    // frames as the recorded run whatever the process played before.
    energy = 0;
    timeCount = 0;
}

void ExtraPropElement::UpdateLogic() {
    // Walks backwards, so an erase shifts only entries that were already stepped.
    for (size_t i = m_Fading.size(); i-- > 0;)
        if (m_Fading[i]->StepHide()) m_Fading.erase(m_Fading.begin() + static_cast<std::ptrdiff_t>(i));
    if (timeCount >= 1.0f) {
        energy = std::min(energy + 10, maxEnergy);
        timeCount -= 1.0f;
    }
    timeCount += 0.02f;
    if (energy >= maxEnergy) {
        // Emptied before the draw, so a draw that finds no ball or no prop still costs the whole
        // gauge. At 150 that is fifteen gains of 10.
        energy = 0;
        RandomProp();
    }
}

BaseBall* ExtraPropElement::RandomProp() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level || level->extraPropInfos.empty()) return nullptr;
    m_Candidates.clear();
    playerData->m_BallElement->AccessAllBalls([this](BaseBall* b, int) {
        if (b->IsCanAddProp()) m_Candidates.push_back(b);
        return false;
    });
    if (m_Candidates.empty()) return nullptr;
    // The ball is drawn before the kind, and the returns above draw nothing. Changing either
    // shifts the generator's sequence and breaks replays.
    const int index = GameData::g_Random.Next(static_cast<int32_t>(m_Candidates.size()));
    BaseBall* ball = m_Candidates[static_cast<size_t>(index)];
    m_Weights.clear();
    for (const ExtraPropInfo& info : level->extraPropInfos) m_Weights.push_back(info.count);
    const int pick = UtilsMath::RandomArray(m_Weights, GameData::g_Random);
    if (pick < 0 || pick >= static_cast<int>(level->extraPropInfos.size())) {
        Log::E("附加道具权重无效");
        return nullptr;
    }
    const int type = level->extraPropInfos[static_cast<size_t>(pick)].type;
    if (type < static_cast<int>(ExtraPropType::Slow) || type > static_cast<int>(ExtraPropType::Bomb)) {
        Log::E("未知的附加道具类型：", type);
        return nullptr;
    }
    ball->SetExtraProp(static_cast<ExtraPropType>(type));
    return ball;
}
