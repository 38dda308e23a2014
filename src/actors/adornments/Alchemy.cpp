/*
 * Runs the cauldron's cycle on logic frames: the shown count climbs to the goal, a pause follows,
 * and Throw picks three spots and creates a DiamondsFly object for each. The base class raises
 * RealityCount as balls land; UpdateLogic lets ShowCount follow it and sets AwaitAnimIndex to 1
 * while a throw is pending. nextTextFrame times both the count steps and the pause before the
 * throw.
 */
#include "actors/adornments/Alchemy.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

#include "actors/bosses/skills/SequencedSkill.h"
#include "core/EngineRandom.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"

// The colour and the goal have to be set before StartCollecting, which writes the goal into the
// text and turns on handlers that compare against needStyle.
void Alchemy::InitData() {
    needStyle = static_cast<BallStyle>(param1);
    FlyStyle = BallStyle::Diamonds;
    BallCount = param2;
    infoList.clear();
    infoList.reserve(3);
    m_Candidates.reserve(128);
    StartCollecting();
}

void Alchemy::Draw() {
    // The skin GetAnimName() on the cauldron's skeleton (its brew), which stands in for the flat
    // picture, and the bubbles' colour by needStyle.
    if (plat::GameObject* model = Child("model"))
        if (auto* s = model->GetComponent<plat::SkeletonAnimation>()) {
            if (auto* flat = model->GetComponent<plat::SpriteRenderer>()) flat->SetEnabled(false);
            s->skeleton().SetSkin(GetAnimName());
            s->Initialize(true);
        }
    static const plat::Color kBubbles[7][2] = {
        {{0.9137f, 0.396f, 0, 1}, {0.9905f, 0.7709f, 0.7709f, 0.7529f}},
        {{0.9215f, 0.8549f, 0.0784f, 1}, {0.9905f, 0.7709f, 0.7709f, 0.4941f}},
        {{0.0196f, 0.5645f, 0.8863f, 1}, {0.9717f, 0.5179f, 0.5179f, 0.4941f}},
        {{0.9905f, 0.2009f, 0.2009f, 1}, {0.9717f, 0.5179f, 0.5179f, 0.4941f}},
        {{0.2823f, 0.8235f, 0.0392f, 1}, {0.9905f, 0.7709f, 0.7709f, 0.7529f}},
        {{0.7686f, 0.2823f, 0.9568f, 1}, {0.9905f, 0.7709f, 0.7709f, 0.7529f}},
        {{0.5647f, 0.6f, 0.6705f, 1}, {0.9905f, 0.7709f, 0.7709f, 0.3255f}},
    };
    const int s = static_cast<int>(needStyle);
    if (s < 0 || s >= 7) return;  // other styles change no colour
    for (int i = 0; i < 2; ++i)
        if (plat::GameObject* bubble = Child(i == 0 ? "effect_1" : "effect_2"))
            if (auto* r = bubble->GetComponent<plat::SpriteRenderer>()) r->color = kBubbles[s][i];
}

const char* Alchemy::GetAnimName() const {
    static const char* const names[] = {"orange", "yellow", "blue", "red", "green", "purple", "grey"};
    const int s = static_cast<int>(needStyle);
    return s >= 0 && s < 7 ? names[s] : "bread";
}

void Alchemy::UpdateLogic() {
    const int now = Now();
    // The comparison is strict, so `now + 2` means three frames: a step at frame 100 lets the next
    // one come at 103.
    if (ShowCount < RealityCount && ShowCount < BallCount && nextTextFrame < now) {
        ShowCount += 1;
        RefreshText();
        if (ShowCount < BallCount) {
            nextTextFrame = now + 2;
            AwaitAnimIndex = 0;
        } else {
            AwaitAnimIndex = 1;
            EffectManager::Instance().Play(10517, logicPosition);
            SoundManager::PlayAudioEffect("MagicCauldron");
            nextTextFrame = now + 10;
        }
    }
    if (AwaitAnimIndex > 0 && nextTextFrame < now) {
        // While the level clears all its balls the throw is put off by another 51 frames at a
        // time. ShowCount stays at the goal meanwhile, so no new round starts counting.
        if (m_PlayerData && m_PlayerData->m_BallElement && m_PlayerData->m_BallElement->IsClearAll()) {
            nextTextFrame = now + 50;
            return;
        }
        // Subtracting instead of zeroing keeps the surplus: 14 landings against a goal of 12 leave
        // 2, which the next round shows at once as its first steps.
        RealityCount -= ShowCount;
        ShowCount = 0;
        AnimIndex = 0;
        AwaitAnimIndex = 0;
        RefreshText();
        Throw();
    }
}

void Alchemy::Throw() {
    infoList.clear();
    SequencedSkill::Candidates(m_PlayerData, 30, true, m_Candidates);
    const int n = static_cast<int>(m_Candidates.size());
    if (n >= 3) {
        // The three draws are independent, so one ball can be picked more than once.
        for (int i = 0; i < 3; ++i)
            infoList.push_back(m_Candidates[static_cast<size_t>(EngineRandom::Range(0, n))]);
    } else if (n > 0) {
        const BaseBallInfo& first = m_Candidates[0];
        const float length = first.path ? first.path->TotalDistance() : 0;
        for (int i = 0; i < 3; ++i) {
            // On a track of length 1000 the point is drawn between 200 and 600. Without a path
            // both bounds are 0 and nothing is drawn, which avoids an empty range.
            const int lo = static_cast<int>(length * 0.2f), hi = static_cast<int>(length * 0.6f);
            const int d = hi > lo ? EngineRandom::Range(lo, hi) : lo;
            BaseBallInfo spot = first;
            spot.progress = static_cast<float>(d);
            if (first.path) spot.position = first.path->GetPositionAtDis(spot.progress);
            infoList.push_back(spot);
        }
        EffectManager::Instance().Play(10517, logicPosition);
    }
    // Left to right; the insertion keeps equal positions in draw order.
    for (size_t i = 1; i < infoList.size(); ++i)
        for (size_t j = i; j > 0 && infoList[j].position.x < infoList[j - 1].position.x; --j)
            std::swap(infoList[j], infoList[j - 1]);
    // With no candidates infoList is empty and the loop below throws nothing, though UpdateLogic
    // has already used up the count.
    if (!m_PlayerData || !m_PlayerData->m_SkillObjectElement) return;
    const plat::Vector3 from = ModelPosition();
    for (const BaseBallInfo& spot : infoList) {
        FlyStyle = BallStyle::Orange;
        // Each ball gets its own colour draw, with orange when the draw yields none; FlyStyle
        // keeps the colour of the last ball thrown.
        if (m_PlayerData->m_BallElement)
            FlyStyle = m_PlayerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange);
        m_PlayerData->m_SkillObjectElement->Create(SkillObjectType::DiamondsFly, {spot, from, FlyStyle});
    }
}

void Alchemy::Release() {
    infoList.clear();
    BallCollector::Release();
}
