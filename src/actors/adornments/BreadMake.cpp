/*
 * Turns collected balls into a three-stage bake that ends in one thrown food ball. AwaitAnimIndex
 * is the stage the shown count allows and AnimIndex the stage reached; UpdateLogic moves the
 * second towards the first, one stage at a time, once nextAnimFrame has passed. The stage lengths
 * come from a table in logic frames, so the skeleton's animation shows the bake but does not time
 * it.
 */
#include "actors/adornments/BreadMake.h"

#include <string>

#include "actors/bosses/skills/SequencedSkill.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void BreadMake::InitData() {
    needStyle = static_cast<BallStyle>(param2);
    FlyStyle = static_cast<BallStyle>(param1);
    // The half is cut to a whole number: a param3 of 25 gives a goal of 12.
    BallCount = static_cast<int>(param3) / 2;
    m_Candidates.reserve(128);
    StartCollecting();
    ShowModel(false);
}

void BreadMake::PlayStage() {
    // The stage animation GetAnimName() + "_" + stage on the oven's skeleton (which stands in for
    // the flat picture), advanced by 0 at once so that an event at its start comes now.
    plat::GameObject* model = Child("model");
    auto* s = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!s) return;
    if (auto* flat = model->GetComponent<plat::SpriteRenderer>()) flat->SetEnabled(false);
    s->skeleton().SetSkin(GetAnimName());
    s->Initialize(true);
    // UpdateLogic has raised AnimIndex before this call, so a donut's first stage plays "donut_1".
    m_Stage.assign(GetAnimName()).append("_").append(std::to_string(AnimIndex));
    if (plat::TrackEntryRef e = s->state().SetAnimation(0, m_Stage, false))
        e->Event.Add([this](plat::TrackEntry&, const plat::SpineEvent&) { StageEffect(); });
    // The listener has to be attached before this call, or an event at time 0 would reach nobody.
    s->Evaluate(0);
}

void BreadMake::StageEffect() {
    // The puff of each stage event, by the food and the stage.
    static const int kEffects[3][3] = {{10097, 10098, 0}, {10097, 10098, 10098}, {10097, 0, 0}};
    // Rows count from DonutBall and columns from stage 1; a 0 in the table means that the stage
    // has no puff.
    const int food = static_cast<int>(FlyStyle) - static_cast<int>(BallStyle::DonutBall);
    const int stage = AnimIndex - 1;
    if (food < 0 || food >= 3 || stage < 0 || stage >= 3 || !kEffects[food][stage]) return;
    EffectManager::Instance().Play(kEffects[food][stage], ModelPosition());
}

void BreadMake::ShowModel(bool on) {
    if (plat::GameObject* model = Child("model")) model->SetActive(on);
}

const char* BreadMake::GetAnimName() const {
    if (FlyStyle == BallStyle::DonutBall) return "donut";
    if (FlyStyle == BallStyle::CakeBall) return "cake";
    return "bread";
}

int BreadMake::GetAnimFrame() const {
    static const int frames[3][3] = {{43, 26, 41}, {43, 26, 26}, {43, 65, 28}};
    const int food = static_cast<int>(FlyStyle) - static_cast<int>(BallStyle::DonutBall);
    const int stage = AnimIndex - 1;
    const int d = food >= 0 && food < 3 && stage >= 0 && stage < 3 ? frames[food][stage] : 43;
    // A cake's second stage started at frame 500 ends at 526; the strict test in UpdateLogic lets
    // the next step come at 527. A food or stage outside the table takes 43 frames.
    return Now() + d;
}

bool BreadMake::SelectTargetBall(BaseBallInfo& spot) {
    SequencedSkill::Candidates(m_PlayerData, 20, false, m_Candidates);
    if (m_Candidates.empty()) return false;
    const int n = static_cast<int>(m_Candidates.size());
    int k = GameData::g_Random.Range(0, n);
    // Index 0 is moved to 1 instead of being drawn again, so each pick uses exactly one number of
    // the seeded generator. Among five balls, the second is thus twice as likely as each later
    // one.
    if (k == 0 && n >= 2) k = 1;
    spot = m_Candidates[static_cast<size_t>(k)];
    // On one tutorial level the oven aims at the guide's ball (the last one met in the same walk);
    // the draw above is made all the same.
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType == LevelType::Theme && lm.PlayingPlusLevel() == 1301) {
        int track = -1, taken = 0;
        m_PlayerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int pathIndex) {
            // The count starts again whenever the track changes, which relies on the balls of one
            // track coming in a row.
            if (pathIndex != track) {
                track = pathIndex;
                taken = 0;
            }
            if (taken >= 20) return false;
            ++taken;
            if (b->Vo().name.find("GuideBall_10") != std::string::npos)
                spot = SequencedSkill::SpotOf(b, pathIndex);
            return false;
        });
    }
    return true;
}

void BreadMake::UpdateLogic() {
    const int now = Now();
    if (ShowCount < RealityCount && ShowCount < BallCount && nextTextFrame < now) {
        ShowCount += 1;
        RefreshText();
        nextTextFrame = now + 2;
        const int third = BallCount / 3;
        // With a goal of 12 a third is 4, so counts 4, 8 and 12 allow stages 1, 2 and 3. A goal
        // below 3 makes the third 0; the test avoids dividing by it, and no stage starts until the
        // goal is full.
        AwaitAnimIndex = ShowCount == BallCount ? 3 : third == 0 ? 0 : ShowCount / third;
    }
    // Equality is let through for the end of stage 3, where both are 3; at a lower equal stage
    // neither branch below applies and the oven waits for more balls.
    if (AwaitAnimIndex >= 1 && AnimIndex <= AwaitAnimIndex && nextAnimFrame < now) {
        if (AnimIndex == 3) {
            SoundManager::PlayAudioEffect("FoodDone");
            // The round is reset before a target is looked for, so the food is used up even when
            // no ball is there to receive it.
            RealityCount -= ShowCount;
            ShowCount = 0;
            AnimIndex = 0;
            AwaitAnimIndex = 0;
            RefreshText();
            ShowModel(false);
            BaseBallInfo spot;
            if (SelectTargetBall(spot) && m_PlayerData && m_PlayerData->m_SkillObjectElement)
                m_PlayerData->m_SkillObjectElement->Create(SkillObjectType::FoodFly,
                                                           {spot, ModelPosition(), FlyStyle});
        } else if (AnimIndex < AwaitAnimIndex) {
            AnimIndex += 1;
            nextAnimFrame = GetAnimFrame();
            ShowModel(true);
            PlayStage();
        }
    }
}
