/*
 * Shows the league win streak as a badge on the button and animates its changes. UpdateWinning
 * plays the old badge out, waits for that clip, then lets GetWinningSprite set the picture and
 * text before playing the badge in. The streak comes from LevelDataMgr and counts as 0 when there
 * is none. The methods that change the badge call Awake first, so they also work before the
 * component has woken.
 */
#include "home/RankBtn.h"

#include "app/LevelDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/GM.h"
#include "home/MainWindow.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kBadgePics = "Assets/UI3.0/pic/";
plat::GameObject* ChildOf(plat::Transform* t, const char* path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}
int Streak() {
    LevelDataMgr* levels = LevelDataMgr::Instance();
    return levels ? levels->winningCount : 0;
}
}  // namespace

// The m_Bound guard makes repeated calls cheap and harmless. Children that are not found leave
// their handles empty.
void RankBtn::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    maxLevelGObj = plat::MakeHandle(ChildOf(t, "maxLevel"));
    plat::GameObject* badge = ChildOf(t, "ranking2_4");
    ranking2_4 = plat::MakeHandle(badge);
    if (plat::GameObject* g = ChildOf(t, "ranking2_4/ranking2_4Text"))
        ranking2_4Text = plat::MakeHandle(g->GetComponent<plat::Text>());
    if (plat::GameObject* g = ChildOf(t, "ranking2_4/m_RankingWinningImage"))
        m_RankingWinningImage = plat::MakeHandle(g->GetComponent<plat::Image>());
    if (badge) cupWinningAnimatoer = plat::MakeHandle(badge->GetComponent<plat::Animator>());
}

void RankBtn::OnEnable() {
    Awake();
    if (plat::GameObject* g = maxLevelGObj.Get()) g->SetActive(false);
    // Registers a GM command under MainWindow that reads and writes RoundLevel; the setter sends
    // RefreshMainWindow so that listeners pick up the new value.
    GM::AddCommand<MainWindow>(
        "联赛关卡", [] { return std::to_string(LevelDataMgr::Instance()->RoundLevel); },
        [](int n) {
            LevelDataMgr::Instance()->RoundLevel = n;
            TypeEventSystem::Send(EventType::RefreshMainWindow{});
        });
}

// Streaks 1 and 2 share the first picture and show "*2" and "*3". Streak 3 has its own picture, 4
// and above use the third, and both clear the text. At 0 or below the badge is only hidden and
// keeps its old content.
void RankBtn::GetWinningSprite(int winning) {
    Awake();
    plat::GameObject* badge = ranking2_4.Get();
    if (badge) badge->SetActive(winning > 0);
    if (winning <= 0) return;
    const char* pic =
        winning <= 2 ? "doubl_rewards_01_01" : (winning == 3 ? "doubl_rewards_02_01" : "doubl_rewards_03_01");
    if (plat::Image* img = m_RankingWinningImage.Get())
        img->SetSprite(std::string(kBadgePics) + pic + ".png");
    if (plat::Text* t = ranking2_4Text.Get())
        t->SetText(winning <= 2 ? "*" + std::to_string(winning + 1) : std::string());
}

void RankBtn::UpdateWinning() {
    Awake();
    const int streak = Streak();
    // From 4 upwards the picture no longer changes, so a streak of 5 or more plays no animation.
    if (streak > 4) return;
    // A first win has no earlier badge to play out, so it goes straight to the in animation.
    if (streak == 1) {
        GetWinningSprite(1);
        Play("Winning_icon_In");
        return;
    }
    Play("Winning_icon_Out");
    plat::Animator* a = cupWinningAnimatoer.Get();
    // A missing animator or state gives a wait of 0, and the badge then changes without a delay.
    const float out = a && a->HasState("Winning_icon_Out") ? a->GetClipLength("Winning_icon_Out") : 0.0f;
    // The handle and the wait are parameters, not captures: a coroutine copies its parameters into
    // its own frame, whereas captures would die with this temporary lambda.
    plat::Routines::Start(this, [](plat::Handle<RankBtn> self, float wait) -> plat::Routine {
        if (wait > 0) co_await plat::WaitSeconds(wait);
        RankBtn* b = self.Get();
        if (!b) co_return;
        // The streak is read again after the wait, so a change made meanwhile is the one
        // displayed.
        b->GetWinningSprite(Streak());
        b->Play("Winning_icon_In");
    }(plat::MakeHandle(this), out));
}

// The state is recorded even when the animator is missing or does not know it, so LastState tells
// what was requested.
void RankBtn::Play(const char* state) {
    m_LastState = state;
    plat::Animator* a = cupWinningAnimatoer.Get();
    if (!a || !a->HasState(state)) return;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
}

bool RankBtn::BadgeShown() const {
    plat::GameObject* g = ranking2_4.Get();
    return g && g->activeSelf();
}
std::string RankBtn::BadgeText() const {
    plat::Text* t = ranking2_4Text.Get();
    return t ? t->text() : std::string();
}
std::string RankBtn::BadgePicture() const {
    plat::Image* img = m_RankingWinningImage.Get();
    return img ? img->sprite() : std::string();
}
