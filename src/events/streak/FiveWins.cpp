/*
 * Drives the chests, bar, points and glow of the streak strip from one call, Initialized, which
 * takes the difficulty, the occasion and the streak. It first puts all parts into a resting state,
 * then either leaves them there or starts a routine: IE_Win opens the newest chest, IE_Lose closes
 * the chests one by one. SetSlider writes the bar, points and number at once, and TweenBar moves
 * only the bar, so the routines use SetSlider to settle the strip around a tween. Streak counts
 * start at one, chest and point indexes at zero.
 */
#include "events/streak/FiveWins.h"

#include <algorithm>

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "fx/EffectManager.h"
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
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
constexpr int kChests = 5;
// Where the glow sits on the newest chest: its raise above the chest and its scale.
struct GlowPlace {
    float raise;
    plat::Vector3 scale;
};
// Indexed by streak minus one; the raise is added to the chest's local y, as the glow is placed by
// local position.
constexpr GlowPlace kGlow[kChests] = {{83, {100, 106, 100}},
                                      {86, {110, 116, 110}},
                                      {80, {120, 126, 120}},
                                      {100, {120, 128, 120}},
                                      {98, {130, 136, 130}}};

template <class T>
plat::Handle<T> PartAt(plat::Transform* t, const std::string& path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    T* p = c ? c->gameObject()->GetComponent<T>() : nullptr;
    return p ? plat::MakeHandle(p) : plat::Handle<T>{};
}
}  // namespace

// The steps are uneven, so the width comes from a table instead of a multiplication. The clamp
// keeps the index in range: a count of 7 gives 1050 and -1 gives 0.
int FiveWins::GetSliderW(int count) {
    static constexpr int kWidths[] = {0, 190, 385, 595, 813, 1050};
    return kWidths[std::clamp(count, 0, kChests)];
}

void FiveWins::Awake() {
    Bind();
}

// Runs from Awake and again from Initialized, whichever comes first. The flag keeps the second
// call from adding the click listeners and filling the vectors twice.
void FiveWins::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    if (auto* bg = gameObject()->GetComponent<GameDiffictBackground>())
        gameDiffictBackground = plat::MakeHandle(bg);
    if (plat::Transform* glow = t->Find("effect")) effectTrans = glow->gameObject()->handle();
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    for (int i = 1; i <= kChests; ++i) {
        auto a = PartAt<plat::Animator>(t, "chests/chest_" + std::to_string(i));
        // Added even when the chest was not found, so that index i keeps meaning chest i + 1.
        chestAnimators.push_back(a);
        if (auto b = PartAt<plat::Button>(t, "chests/chest_" + std::to_string(i)); b.Get()) {
            // The listener holds a handle, not a pointer, so a chest that is gone arrives as null
            // and OnClick_Tips ignores it.
            plat::Handle<plat::GameObject> chest = b.Get()->gameObject()->handle();
            b.Get()->onClick().AddListener([this, chest] { OnClick_Tips(chest.Get()); });
        }
    }
    if (plat::Transform* points = t->Find("slider/points"))
        for (plat::Transform* p : points->children())
            if (auto* img = p->gameObject()->GetComponent<plat::Image>())
                sliderPonitImage.push_back(plat::MakeHandle(img));
    sliderNumText = PartAt<plat::Text>(t, "slider/num");
    sliderImage = PartAt<plat::RectTransform>(t, "slider/bar");
    if (auto b = PartAt<plat::Button>(t, "tips"); b.Get()) {
        plat::Handle<plat::GameObject> tips = b.Get()->gameObject()->handle();
        b.Get()->onClick().AddListener([this, tips] { OnClick_Tips(tips.Get()); });
    }
}

// Ignores an index outside the list, so callers may pass count - 1 unchecked: a streak of 0 gives
// -1 and one of 6 gives 5, and neither plays anything.
void FiveWins::PlayChest(int i, const char* state) {
    if (i < 0 || i >= static_cast<int>(chestAnimators.size())) return;
    if (plat::Animator* a = chestAnimators[static_cast<size_t>(i)].Get()) {
        a->SetEnabled(true);
        a->Play(state, 0, 0);
    }
}

std::string FiveWins::ChestState(int i) const {
    if (i < 0 || i >= static_cast<int>(chestAnimators.size())) return "";
    plat::Animator* a = chestAnimators[static_cast<size_t>(i)].Get();
    return a ? a->currentStateName(0) : std::string();
}

float FiveWins::SliderWidth() const {
    plat::RectTransform* bar = sliderImage.Get();
    return bar ? bar->sizeDelta().x : -1;
}

void FiveWins::Initialized(int difficulty, E_WinningPanelState state, int count) {
    Bind();
    // The two point sprites are taken from the strip itself: point 0 supplies the green one, point
    // 1 the black one. This has to happen before the first SetSlider, which repaints the points;
    // once both are known, later calls keep them.
    if ((greenImage.empty() || blackImage.empty()) && sliderPonitImage.size() >= 2) {
        if (plat::Image* a = sliderPonitImage[0].Get()) greenImage = a->sprite();
        if (plat::Image* b = sliderPonitImage[1].Get()) blackImage = b->sprite();
    }
    // A sequence left from an earlier call would go on changing chests and bar over the new state.
    plat::Routines::Stop(m_Lose);
    plat::Routines::Stop(m_Win);
    for (int i = 0; i < kChests; ++i) {
        // After a win with a streak of 3, chests 0 and 1 start open and chest 2 stays closed until
        // IE_Win opens it. With a streak of 7 no index matches, so all five start open.
        const bool newest = state == E_WinningPanelState::GameWin && i == count - 1;
        PlayChest(i,
                  i < count && !newest ? "winningstreakChest_openNormal" : "winningstreakChest_closeNormal");
    }
    if (GameDiffictBackground* bg = gameDiffictBackground.Get()) bg->Initialize(difficulty);
    PlayInAnimation();
    plat::GameObject* glowObj = effectTrans.Get();
    plat::Transform* glow = glowObj ? glowObj->transform() : nullptr;
    if (glowObj) glowObj->SetActive(count > 0);
    // Up to five wins the glow waits for IE_Win, which shows it together with the opening chest;
    // beyond five it stays on.
    if (state == E_WinningPanelState::GameWin && count <= kChests && glowObj) glowObj->SetActive(false);
    if (state == E_WinningPanelState::GameLose) {
        if (glowObj) glowObj->SetActive(false);
        if (count < 1) {
            SetSlider(0);
            return;
        }
        SetSlider(count);
        // SetSlider limits the count itself, but IE_Lose counts down from what it gets, so it is
        // capped to start at the fifth chest at most.
        m_Lose = plat::Routines::Start(this, IE_Lose(std::min(count, kChests)));
        return;
    }
    if (count > 0 && glow) {
        // A streak of 3 gives k = 2: the glow sits 80 above the third chest at scale 120, 126,
        // 120. Streaks above five stay on the fifth chest.
        const int k = std::min(count, kChests) - 1;
        if (plat::Animator* chest = chestAnimators[static_cast<size_t>(k)].Get()) {
            const plat::Vector3 at = chest->transform()->localPosition();
            glow->SetLocalPosition({at.x, at.y + kGlow[k].raise, at.z});
        }
        glow->SetLocalScale(kGlow[k].scale);
    }
    if (state != E_WinningPanelState::GameWin) {
        SetSlider(count);
        return;
    }
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    // Past five there is no further chest to open, so the full strip is shown without the win
    // sequence.
    if (d && d->winningCount > kChests) {
        SetSlider(count);
        return;
    }
    // Starts one step short, so that IE_Win has the last step to grow: a streak of 3 begins at 385
    // and ends at 595.
    SetSlider(count - 1);
    m_Win = plat::Routines::Start(this, IE_Win(count));
}

void FiveWins::PlayInAnimation() {
    plat::Animator* a = animator.Get();
    if (!a || !a->HasState("Winning_In")) return;
    a->SetEnabled(true);
    a->Play("Winning_In", 0, 0);
    // Speed 0 holds the animation on its first frame until IE_In lets it run one frame later.
    a->speed = 0;
    m_In = plat::Routines::Start(this, IE_In());
}

plat::Routine FiveWins::IE_In() {
    co_await plat::WaitFrames(1);
    if (plat::Animator* a = animator.Get()) a->speed = 1;
}

void FiveWins::TweenBar(int count, float seconds, bool linear) {
    plat::RectTransform* bar = sliderImage.Get();
    if (!bar) return;
    // Ends the running tween first, since two tweens on the same bar would both write its size.
    plat::Tweens::Kill(bar);
    auto tween =
        plat::Tween::SizeDelta(bar, {static_cast<float>(GetSliderW(count)), bar->sizeDelta().y}, seconds);
    if (linear) tween.SetEase(plat::Ease::Linear);
}

// Waits in real time, so a changed time scale does not stretch or stall the sequence. The number
// text still shows the previous count until the closing SetSlider.
plat::Routine FiveWins::IE_Win(int count) {
    co_await plat::WaitSecondsRealtime(1.0f);
    PlayChest(count - 1, "winningstreakChest_win");
    if (plat::GameObject* glow = effectTrans.Get()) {
        EffectManager::Instance().Play(10501, transform(), glow->transform()->localPosition(), false);
        glow->SetActive(true);
    }
    SoundManager::PlayAudioEffect("TreasureFull");
    // The point before the newest chest turns green: a streak of 3 colours index 1, the same one
    // SetSlider counts as reached. A streak of 1 has no such point.
    if (count > 1 && count - 2 < static_cast<int>(sliderPonitImage.size()))
        if (plat::Image* p = sliderPonitImage[static_cast<size_t>(count - 2)].Get()) p->SetSprite(greenImage);
    TweenBar(count, 0.5f, false);
    co_await plat::WaitSecondsRealtime(0.5f);
    // Settles the bar on its exact width and brings the number and the point sizes up to date.
    if (sliderImage.Get()) SetSlider(count);
}

plat::Routine FiveWins::IE_Lose(int count) {
    while (count >= 1) {
        PlayChest(count - 1, "winningstreakChest_close");
        co_await plat::WaitSecondsRealtime(0.2f);
        // The previous step's tween lasts as long as this wait and may not have finished; it is
        // ended so that SetSlider's width holds before the next step starts.
        if (plat::RectTransform* bar = sliderImage.Get()) plat::Tweens::Kill(bar);
        SetSlider(count);
        --count;
        TweenBar(count, 0.2f, true);
    }
}

void FiveWins::SetSlider(int count) {
    const int n = count < 0 ? 0 : count > 4 ? kChests : count;
    if (plat::RectTransform* bar = sliderImage.Get())
        bar->SetSizeDelta({static_cast<float>(GetSliderW(n)), bar->sizeDelta().y});
    for (size_t i = 0; i < sliderPonitImage.size(); ++i)
        if (plat::Image* p = sliderPonitImage[i].Get()) {
            // With n = 3 the points 0 and 1 are reached, green and 42 high, and the rest are black
            // and 34 high.
            const bool reached = static_cast<int>(i) + 1 < n;
            p->SetSprite(reached ? greenImage : blackImage);
            if (auto* r = p->gameObject()->GetComponent<plat::RectTransform>())
                r->SetSizeDelta({15, reached ? 42.0f : 34.0f});
        }
    if (plat::Text* t = sliderNumText.Get()) t->SetText(std::to_string(n) + "/5");
}

void FiveWins::OnClick_Tips(plat::GameObject* clicked) {
    UIRoot* root = UIRoot::Ensure();
    if (!root || !clicked) return;
    root->ShowTips(UtilsString::LanguageText(Language_Key::WinningStreak_Text),
                   clicked->transform()->position(), {0, 40}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), clicked, -1);
}
