/*
 * Fills the small streak bar and plays its step up after a win or its run back after a loss.
 * OnEnable starts FillNextFrame, which waits a frame, binds the parts, hides the block if the
 * streak is closed, and otherwise hands the panel's colour and the source to SetInfo. SetInfo sets
 * the starting picture at once and schedules the rest through delays and tween callbacks. Those
 * callbacks hold a handle to the component and look it up again each time, as it may be gone
 * before they run.
 */
#include "events/streak/WinningBottom.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/TimerManager.h"
#include "events/streak/WinningPopPanel.h"
#include "fx/SoundManager.h"
#include "hud/GameDiffictBackground.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kIcons = "Assets/Arts/Textures/Single/Winning/";

template <class T>
plat::Handle<T> PartAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    T* p = c ? c->gameObject()->GetComponent<T>() : nullptr;
    return p ? plat::MakeHandle(p) : plat::Handle<T>{};
}
plat::Handle<plat::GameObject> NodeAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}
int Streak() {
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    return d ? d->winningCount : 0;
}
int LostStreak() {
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    return d ? d->winningLose : 0;
}
// Enables the animator even when it lacks the state; the check only keeps an unknown state from
// being played.
void PlayOn(const plat::Handle<plat::Animator>& h, const char* state) {
    if (plat::Animator* a = h.Get()) {
        a->SetEnabled(true);
        if (a->HasState(state)) a->Play(state, 0, 0);
    }
}
}  // namespace

void WinningBottom::Deserialize(const nlohmann::json& props) {
    const int s = props.value("source", 0);
    // A missing source or a number other than 1 and 2 falls back to the level start.
    source = s == 1 ? WinningPanel::GameLose : s == 2 ? WinningPanel::GameWin : WinningPanel::GameStart;
}

void WinningBottom::OnEnable() {
    m_Fill = plat::Routines::Start(this, FillNextFrame());
}

plat::Routine WinningBottom::FillNextFrame() {
    // The panel colours itself by the level's difficulty as it opens, after this was shown.
    co_await plat::WaitFrames(1);
    Bind();
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    const bool open = d && d->WinningIsOpen();
    if (plat::GameObject* t = trans.Get()) t->SetActive(open);
    // Leaves before SetInfo, so a closed streak starts no animation, sound or timer.
    if (!open) co_return;
    int background = 0;
    // Climbs from this object to the nearest ancestor with a difficulty skin. A negative value is
    // raised to 0, and 0 also stands when no skin is found.
    for (plat::Transform* t = transform(); t; t = t->parent())
        if (auto* skin = t->gameObject()->GetComponent<GameDiffictBackground>()) {
            background = std::max(skin->Applied(), 0);
            break;
        }
    SetInfo(background, source);
}

void WinningBottom::Bind() {
    // The template adds this component before it builds the children: bind once they are there.
    if (m_Bound || transform()->childCount() == 0) return;
    // Set only once the children exist, so a call that came too early leaves the next one free to
    // bind. A copy takes over only `source`, so it starts unbound and finds its own parts.
    m_Bound = true;
    plat::Transform* t = transform();
    trans = NodeAt(t, "trans");
    m_BgImg = PartAt<plat::Image>(t, "trans/bg");
    m_IconImg = PartAt<plat::Image>(t, "trans/icon");
    m_IconAnimator = PartAt<plat::Animator>(t, "trans/icon");
    progressTxMP = PartAt<plat::Text>(t, "trans/progress/num");
    progressRTrans = PartAt<plat::RectTransform>(t, "trans/progress/bar");
    effObj = NodeAt(t, "trans/effect");
    effObj1 = NodeAt(t, "trans/effect1");
    m_Animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    if (bgSps.empty())
        for (int i = 0; i < 3; ++i)
            bgSps.push_back(std::string(kIcons) + "bottom_bg_" + std::to_string(i) + ".png");
    if (auto b = PartAt<plat::Button>(t, "trans/bg"); b.Get())
        b.Get()->onClick().AddListener([this] { OpenPopPanel(); });
}

void WinningBottom::SetInfo(int background, WinningPanel source) {
    Bind();
    m_Step = TimerHandle();
    m_Icon = TimerHandle();
    // Stays off until PlayOn enables it again for the win or loss animation.
    if (plat::Animator* a = m_IconAnimator.Get()) a->SetEnabled(false);
    if (plat::GameObject* e = effObj.Get()) e->SetActive(false);
    if (plat::GameObject* e = effObj1.Get()) e->SetActive(false);
    if (plat::GameObject* t = trans.Get())
        if (auto* r = t->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, -330});
    PlayOn(m_Animator, "Winning_In");
    // An index outside the three backgrounds falls back to the first.
    if (plat::Image* bg = m_BgImg.Get(); bg && !bgSps.empty())
        bg->SetSprite(bgSps[background >= 0 && background < static_cast<int>(bgSps.size()) ? background : 0]);

    int progress = std::min(Streak(), 3);
    plat::Handle<WinningBottom> self = plat::MakeHandle(this);
    switch (source) {
        case WinningPanel::GameWin:
            // Above three the bar was already full before this win, so it has no step to play; at
            // exactly three it still grows from two.
            if (Streak() > 3) {
                SetProgress(progress);
                SetIcon(progress);
                break;
            }
            // A streak of 2 starts at "1/3" with win_1.png. After the delay the bar grows from 157
            // to 314, then the count turns to "2/3", the icon animates and win_2.png follows. A
            // streak of 0 passes -1, which both setters raise to 0.
            SetProgress(progress - 1);
            SetIcon(progress - 1);
            m_Step = TimerManager::Instance().Delay(250, [self, progress] {
                WinningBottom* b = self.Get();
                if (!b) return;
                b->TweenBar(progress, 0.35f, [self, progress] {
                    WinningBottom* w = self.Get();
                    if (!w) return;
                    SoundManager::PlayAudioEffect("TreasureFull");
                    // The count changes only here, when the bar has arrived, together with the
                    // sound and the icon animation.
                    w->SetProgress(progress);
                    PlayOn(w->m_IconAnimator, "WinIcon_An");
                    w->m_Icon = TimerManager::Instance().Delay(250, [self, progress] {
                        if (WinningBottom* x = self.Get()) x->SetIcon(progress);
                    });
                });
            });
            break;
        case WinningPanel::GameStart:
            SetProgress(progress);
            SetIcon(progress);
            break;
        case WinningPanel::GameLose:
            // Takes the lost streak, not the current one, as the bar has to start from what the
            // loss ended.
            progress = std::min(LostStreak(), 3);
            SetProgress(progress);
            SetIcon(progress);
            m_Step = TimerManager::Instance().Delay(250, [self, progress] {
                WinningBottom* b = self.Get();
                // With no lost streak there is nothing to run back, so neither sound nor animation
                // plays.
                if (!b || progress <= 0) return;
                PlayOn(b->m_IconAnimator, "WinIcon_back");
                SoundManager::PlayAudioEffect("WinningStreakClose");
                // The steps down start together; each sets its count as it ends, the one to
                // nothing last, so the bar and the count end empty.
                for (int j = progress - 1; j >= 0; --j)
                    b->TweenBar(j, 0.35f, [self, j] {
                        // A lost streak of three aims at widths 314, 157 and 0, and the callbacks
                        // write 2, 1 and 0. Each keeps its own copy of j, as the loop is over long
                        // before they run.
                        if (WinningBottom* w = self.Get()) w->SetProgress(j);
                    });
                b->m_Icon = TimerManager::Instance().Delay(250, [self] {
                    if (WinningBottom* w = self.Get()) w->SetIcon(0);
                });
            });
            break;
    }
}

// Without a bar the callback runs at once, so the steps that hang on it still happen. No earlier
// tween is ended here, because the loss case starts several on the same bar together.
void WinningBottom::TweenBar(int n, float seconds, std::function<void()> done) {
    plat::RectTransform* bar = progressRTrans.Get();
    if (!bar) {
        if (done) done();
        return;
    }
    plat::Tween::SizeDelta(bar, {static_cast<float>(n) / 3 * kBarWidth, kBarHeight}, seconds)
        .SetEase(plat::Ease::Linear)
        .OnComplete(std::move(done));
}

void WinningBottom::SetProgress(int n) {
    // Only the lower end is limited here; SetInfo caps its values at three before they arrive.
    n = std::max(n, 0);
    if (plat::Text* t = progressTxMP.Get()) t->SetText(std::to_string(n) + "/3");
    // The cast comes before the division, because whole numbers would turn 2 / 3 into 0; as
    // floats, 2 gives 314 of 471.
    if (plat::RectTransform* bar = progressRTrans.Get())
        bar->SetSizeDelta({static_cast<float>(n) / 3 * kBarWidth, kBarHeight});
}

void WinningBottom::SetIcon(int n) {
    // Keeps the file name within win_0.png to win_3.png.
    n = std::clamp(n, 0, 3);
    if (plat::Image* icon = m_IconImg.Get())
        icon->SetSprite(std::string(kIcons) + "win_" + std::to_string(n) + ".png");
}

// Sets bar, count and icon together without animation.
void WinningBottom::SetNumber(int n) {
    SetProgress(n);
    SetIcon(n);
}

void WinningBottom::OpenPopPanel() {
    UIManager::Instance().OpenUI<WinningPopPanel>();
}

// Returns -1 without a bar, which differs from the 0 of an empty one.
float WinningBottom::BarWidth() const {
    plat::RectTransform* bar = progressRTrans.Get();
    return bar ? bar->sizeDelta().x : -1;
}

std::string WinningBottom::Icon() const {
    plat::Image* icon = m_IconImg.Get();
    return icon ? icon->sprite() : std::string();
}
