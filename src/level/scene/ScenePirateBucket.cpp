/*
 * Collects knives in a barrel, decides at a landing whether it opens, and plays the opening by
 * logic frames. ClearBallCallback sends a knife; KnifeFlyEnd books its arrival, rolls the chance
 * and starts the opening once no other knife is in the air. UpdateLogic then runs the three timed
 * steps and EndOpening. isPlayAnim marks that whole span and makes IsFlySkillKnife refuse new
 * knives, while m_BucketCount holds the openings left before the barrel goes.
 */
#include "level/scene/ScenePirateBucket.h"

#include <algorithm>

#include "core/EngineRandom.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/AdornmentSkeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
}  // namespace

std::array<int, ScenePirateBucket::KnifeSlots> ScenePirateBucket::ProbabilityFor(int difficulty) {
    switch (difficulty) {
        case 0:
            return {10, 20, 50, 70, 100};
        case 2:
            return {5, 10, 25, 50, 100};
        case 3:
            return {5, 10, 20, 40, 100};
        default:
            return {5, 10, 35, 70, 100};
    }
}

// The list can be shorter than KnifeSlots, or empty without a KnifeList child, while m_IsKnifeOn
// still covers five slots. Code that indexes m_KnifeList by slot must check its size.
void ScenePirateBucket::BindKnives() {
    m_KnifeList.clear();
    plat::GameObject* list = Child("KnifeList");
    if (!list) return;
    plat::Transform* t = list->transform();
    for (int i = 0; i < t->childCount() && static_cast<int>(m_KnifeList.size()) < KnifeSlots; ++i) {
        const int index = static_cast<int>(m_KnifeList.size());
        m_KnifeList.emplace_back();
        m_KnifeList.back().InitData(t->GetChild(i)->gameObject(), index);
        EffectManager::Instance().Play(10630 + index, plat::Vector3{10000, 10000, 10000});
    }
}

void ScenePirateBucket::InitData() {
    m_OpeningReg = TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &ScenePirateBucket::OpeningStageChange);
    // The larger count wins: param1 = 2 with 3 pirates to collect gives 3 openings.
    m_BucketCount = param1;
    if (m_PlayerData && m_PlayerData->m_ResultElement)
        m_BucketCount =
            std::max(m_BucketCount, m_PlayerData->m_ResultElement->CollectBallCount(BallStyle::Pirate));
    m_Probability = ProbabilityFor(static_cast<int>(LevelManager::Instance().difficulty));
    m_IsKnifeOn.fill(false);
    m_KnifeCount = 0;
    m_IsClear = false;
    isPlayAnim = false;
    m_OpenStep = 0;
    BindKnives();
}

void ScenePirateBucket::Draw() {
    if (plat::GameObject* model = Child("model"))
        if (auto* skeleton = model->GetComponent<plat::SkeletonAnimation>())
            skeleton->initialSkinName = "pirate";
    PlayAnim("idle", false);
    for (PirateBucketKnife& k : m_KnifeList) k.ResetKnife();
}

// A plain idle is told apart by its first letter, so a new name starting with i would be treated
// like it. m_Anim keeps the bare pointer, so the name must outlive its use, as the literals passed
// here do.
void ScenePirateBucket::PlayAnim(const char* name, bool thenIdle) {
    m_Anim = name;
    AdornmentSkeleton::Play(Child("model"), name, !thenIdle && name[0] == 'i', thenIdle ? "idle" : nullptr);
}

int ScenePirateBucket::KnivesInFlight() const {
    const SkillObjectElement* skills = m_PlayerData ? m_PlayerData->m_SkillObjectElement.get() : nullptr;
    return skills ? skills->HasSkillObjectCount(SkillObjectType::KnifeFly) : 0;
}

// Knives in the air already hold a slot: two flying and two stuck make 4, so a fifth may go and
// the next is refused.
bool ScenePirateBucket::IsFlySkillKnife() const {
    return m_PlayerData && m_BucketCount != 0 && KnivesInFlight() + m_KnifeCount <= 4 && !isPlayAnim;
}

// True during an opening whatever the counts, because its last step sets m_KnifeCount back to 0.
bool ScenePirateBucket::IsContinue(int count) const {
    return count + KnivesInFlight() + m_KnifeCount < KnifeSlots || isPlayAnim;
}

void ScenePirateBucket::ClearBallCallback(const EventType::ClearBall& e) {
    if (!m_PlayerData) return;
    const plat::Vector3 start{e.position.x, e.position.y, 0};
    // The knee lies halfway across and 200 below the smaller y: heights of 300 and 100 put it at
    // -100.
    const plat::Vector2 knee{(logicPosition.x + e.position.x) / 2,
                             std::min(e.position.y, logicPosition.y) - 200};
    m_PlayerData->m_SkillObjectElement->Create(SkillObjectType::KnifeFly,
                                               {start, logicPosition, e.ballStyle, e.spriteIndex, 0, knee});
}

void ScenePirateBucket::KnifeFlyEnd(bool byLiveFlight) {
    if (!m_PlayerData || m_IsKilled) return;
    ++m_KnifeCount;
    // m_IsClear stays set until the opening's last step, so later knives don't roll again. The
    // count is 1 to 4 at the roll, which keeps the index within 0 to 3; a threshold of 5 opens on
    // rolls 0 to 5.
    if (!m_IsClear) {
        if (m_KnifeCount >= KnifeSlots)
            m_IsClear = true;
        else if (EngineRandom::Range(0, 101) <= m_Probability[static_cast<size_t>(m_KnifeCount - 1)])
            m_IsClear = true;
    }
    EffectManager::Instance().Play(10636, plat::Vector3{logicPosition.x, logicPosition.y + 42, 0});
    // A live caller is still among the flights, hence the subtraction: with two in the air the
    // first sees 1 other and waits, the second sees 0 and may open.
    const int others = KnivesInFlight() - (byLiveFlight ? 1 : 0);
    const bool open = m_IsClear && others <= 0 && !isPlayAnim;
    int free = 0;
    for (bool on : m_IsKnifeOn)
        if (!on) ++free;
    if (free == 0) return;
    // Picks among the free slots only: with slots 0 and 2 taken and k = 1, slot 1 is passed over
    // and slot 3 gets the knife.
    int k = EngineRandom::Range(0, free);
    for (int slot = 0; slot < KnifeSlots; ++slot) {
        if (m_IsKnifeOn[static_cast<size_t>(slot)]) continue;
        if (k-- > 0) continue;
        m_IsKnifeOn[static_cast<size_t>(slot)] = true;
        if (slot < static_cast<int>(m_KnifeList.size())) m_KnifeList[static_cast<size_t>(slot)].PlayAnim();
        break;
    }
    if (open)
        StartOpening();
    else {
        PlayAnim("hit_nothing", true);
        SoundManager::PlayAudioEffect("PirateLaugh");
    }
}

void ScenePirateBucket::StartOpening() {
    ResultElement* result = m_PlayerData->m_ResultElement.get();
    result->m_AnimTime = std::max(result->m_AnimTime, Now() + ResultHoldFrames);
    isPlayAnim = true;
    m_OpenFinal = result->CollectBallCount(BallStyle::Pirate) == 1;
    PlayAnim(m_OpenFinal ? "hit_down_final" : "hit_down", false);
    m_OpenStart = Now();
    m_OpenStep = 0;
}

void ScenePirateBucket::OpeningStep(int index) {
    if (index == 0) {
        SoundManager::PlayAudioEffect("PirateOuch");
        return;
    }
    if (index == 1) {
        for (int slot = 0; slot < KnifeSlots; ++slot)
            if (m_IsKnifeOn[static_cast<size_t>(slot)])
                EffectManager::Instance().Play(10630 + slot, logicPosition);
        for (PirateBucketKnife& k : m_KnifeList) k.ResetKnife();
        m_IsKnifeOn.fill(false);
        return;
    }
    // The counters are reset before the event goes out, so its listeners see the new round's
    // state. isPlayAnim still blocks knives until EndOpening.
    m_KnifeCount = 0;
    m_IsClear = false;
    --m_BucketCount;
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Pirate, BallStyle::Pirate,
                                               plat::Vector2{logicPosition.x, logicPosition.y + 59}, 0, 0});
}

void ScenePirateBucket::EndOpening() {
    isPlayAnim = false;
    if (m_BucketCount != 0) {
        PlayAnim("idle", false);
        return;
    }
    EffectManager::Instance().Play(10635, logicPosition);
    if (m_OpenFinal) {
        SoundManager::PlayAudioEffect("BoxBreak");
        SoundManager::PlayAudioEffect("BoxBreak");
    }
    if (m_PlayerData && m_PlayerData->m_AdornmentElement)
        m_PlayerData->m_AdornmentElement->DeleteAdornment(this);
    Release();
}

// The loop catches up if frames were passed over: t = 35 with no step done runs steps 0 and 1. The
// steps come before the end check, so the target is counted before EndOpening.
void ScenePirateBucket::UpdateLogic() {
    if (m_IsKilled || !isPlayAnim) return;
    const int t = Now() - m_OpenStart;
    while (m_OpenStep < 3 && t >= OpenEventFrames[m_OpenStep]) OpeningStep(m_OpenStep++);
    if (t >= OpenEndFrames) EndOpening();
}

void ScenePirateBucket::Release() {
    m_OpeningReg.Dispose();
    m_KnifeList.clear();
    isPlayAnim = false;
    m_OpenStep = 0;
    // The element's pointer is cleared only if it names this barrel, so another barrel's entry
    // survives.
    if (m_PlayerData && m_PlayerData->m_AdornmentElement &&
        m_PlayerData->m_AdornmentElement->m_PrirateBucket == this)
        m_PlayerData->m_AdornmentElement->m_PrirateBucket = nullptr;
    BaseAdornment::Release();
}
