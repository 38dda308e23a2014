/*
 * Throws elite balls into track 0 on a repeating timer. UpdateSkill takes a skill row and wakes
 * the figure; UpdateLogic then alternates between wind-up and throw, with attack telling which of
 * the two is due at nextFrame. GuideSkill books a separate throw on m_GuideTimer. The model stays
 * hidden until the opening event arrives, and the throw timer does not wait for that.
 */
#include "level/scene/DiglettAdornment.h"

#include "app/configs/DiglettSkillConfig.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/DiglettEliteBall.h"
#include "level/chain/Chain.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/AdornmentSkeleton.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/GameObject.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
int FramesOf(int seconds) {
    return static_cast<int>(static_cast<float>(seconds) / 0.02f);
}
constexpr int GuideDelayFrames = 20;  // the tutorial throw lands 400 ms after its wind-up
}  // namespace

void DiglettAdornment::InitData() {
    // Dormant until UpdateSkill finds a row; with no positive id it is not even asked here.
    m_IsKilled = true;
    attack = false;
    m_Anim = "idle";
    m_GuideTimer = -1;
    if (!skill && m_PlayerData && m_PlayerData->m_AdornmentElement) {
        // A level played from its own file (no ranking draw named a skill) uses its own id.
        int id = m_PlayerData->m_AdornmentElement->MoleSkillId;
        if (id <= 0) id = param1;
        if (id > 0) UpdateSkill(id, true);
    }
    m_OpeningReg = TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &DiglettAdornment::OpeningIsOverCallback);
}

void DiglettAdornment::Draw() {
    if (plat::GameObject* model = Child("model")) model->SetActive(false);
}

// The lookup result replaces skill even when it is null, and UpdateLogic then stops throwing.
// Without isOne the pending nextFrame stands, and the new frequency counts from the next throw.
void DiglettAdornment::UpdateSkill(int skillID, bool isOne) {
    param1 = skillID;
    skill = DiglettSkillConfig::GetData(skillID);
    if (!skill) return;
    if (isOne) nextFrame = Now() + FramesOf(skill->firstArise);
    m_IsKilled = false;
    speed = skill->speed;
}

void DiglettAdornment::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    if (e.stage != OpeningStage::UI) return;
    if (plat::GameObject* model = Child("model")) model->SetActive(true);
    PlayAnim("In", true);
}

void DiglettAdornment::PlayAnim(const char* name, bool thenIdle) {
    m_Anim = name;
    AdornmentSkeleton::Play(Child("model"), name, false, thenIdle ? "idle" : nullptr);
}

BaseBall* DiglettAdornment::ReferenceBall(int steps) const {
    if (!m_PlayerData || !m_PlayerData->m_PathElement) return nullptr;
    const auto& paths = m_PlayerData->m_PathElement->Paths();
    if (paths.empty() || !paths[0]) return nullptr;
    BaseBall* ball = paths[0]->GetChain()->Head();
    // A chain of three balls with steps 4 gives the third ball.
    for (int i = 0; ball && i < steps && ball->next; ++i) ball = ball->next;
    return ball;
}

// A null reference, as from an empty track, makes no ball and no sound. A changed speed gets a new
// list instead of an edit, so balls already thrown keep their values.
void DiglettAdornment::Throw(BaseBall* reference) {
    if (!reference) return;
    SoundManager::PlayAudioEffect("MouseUp");
    // The parameter list is shared by the balls of one throw row; the balls only read it.
    if (!m_Params || (*m_Params)[1] != speed)
        m_Params = std::make_shared<std::vector<int>>(std::vector<int>{1, speed});
    m_PlayerData->m_PathElement->Paths()[0]->GenerateAndInsert(
        BallStyle::DiglettEliteBall, BallStyle::DiglettEliteBall, m_Params, reference, 1);
}

void DiglettAdornment::UpdateLogic() {
    const int now = Now();
    if (m_GuideTimer >= 0 && now >= m_GuideTimer) {
        m_GuideTimer = -1;
        if (!m_IsKilled && skill)
            if (BaseBall* ref = ReferenceBall(4)) {
                Throw(ref);
                nextFrame = now + FramesOf(skill->frequency);
            }
    }
    if (m_IsKilled || !skill || now < nextFrame) return;
    // With nextFrame at 1000 and a frequency of 10, the wind-up starts at frame 1000, the throw
    // comes at 1025 and the next wind-up at 1525.
    if (!attack) {
        attack = true;
        nextFrame = now + WindUpFrames;
        PlayAnim("shoot", true);
        return;
    }
    attack = false;
    nextFrame = now + FramesOf(skill->frequency);
    scope = DiglettEliteBall::ThrowScope(skill->scope);
    // Scope 1 is the head itself, scope 4 the fourth ball. With no ball on the track the turn is
    // lost, as the timer has already moved on.
    Throw(ReferenceBall(scope - 1));
}

void DiglettAdornment::GuideSkill() {
    PlayAnim("shoot", true);
    m_GuideTimer = Now() + GuideDelayFrames;
}

void DiglettAdornment::Release() {
    AdornmentSkeleton::Clear(Child("model"));
    m_Anim = "idle";
    m_OpeningReg.Dispose();
    // Cleared so that the next InitData looks up an id again.
    skill = nullptr;
    attack = false;
    m_GuideTimer = -1;
    nextFrame = speed = scope = 0;
    BaseAdornment::Release();
}
