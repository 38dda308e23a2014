/*
 * Draws a survival countdown from ResultElement's playingTime: the clock text, the head and bar
 * fill, the hold-on banner and the finish effect. OnOpen resets this state for a new total, and
 * Update then reads the elapsed time on each call instead of adding up its own. BallFlyTarget
 * events received between OnEnable and OnDisable start a flight to the clock, or to the transform
 * given to SetFlyTargetOut.
 */
#include "hud/GameWindow_Time.h"

#include <algorithm>
#include <climits>

#include "core/EventType.h"
#include "core/Tool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "hud/TargetItem.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
template <typename T>
T* Find(plat::GameObject* go, const char* path) {
    plat::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

std::array<int, 4> GameWindow_Time::MarkSeconds(int total) {
    std::array<int, 4> out{};
    // Marks stay multiples of five: the first is a quarter of the total rounded down, and each
    // later step shares out what is left, rounded down again. For 90 the first mark is 20; then 70
    // / 3 = 23 becomes 20, 50 / 2 gives 25 and 25 / 1 gives 25, so the marks are 20, 40, 65, 90.
    int p = (total / 20) * 5;
    for (int i = 0; i < 4; ++i) {
        const int n = 3 - i;
        out[i] = p;
        if (n == 0) break;
        const int d = (total - p) / n;
        p = p + d - (d % 5);
    }
    return out;
}

float GameWindow_Time::Progress(float playingTime, int total) {
    if (total <= 0) return 1;
    return std::clamp(playingTime / static_cast<float>(total), 0.0f, 1.0f);
}

void GameWindow_Time::BindChildren() {
    // OnEnable and OnOpen both need the handles and either may come first; the flag spares the
    // later call the search.
    if (m_Bound) return;
    m_Bound = true;
    headRTrans = plat::MakeHandle(Find<plat::RectTransform>(gameObject(), "head"));
    progressRTrans = plat::MakeHandle(Find<plat::RectTransform>(gameObject(), "progress"));
    holdOnRTrans = plat::MakeHandle(Find<plat::RectTransform>(gameObject(), "holdon"));
    clockText = plat::MakeHandle(Find<plat::Text>(gameObject(), "clock_text"));
    headIcon = plat::MakeHandle(Find<plat::Image>(gameObject(), "head/icon"));
}

void GameWindow_Time::OnEnable() {
    BindChildren();
    m_OnEye = TypeEventSystem::Register<EventType::BallFlyTarget>(this, &GameWindow_Time::BallFlyTargetTrans);
    if (plat::Image* icon = headIcon.Get())
        if (RankingDataInfoMgr* r = RankingDataInfoMgr::Instance())
            icon->SetSprite(Tool::GetHeadIcon(std::to_string(r->headIconId)));
}

void GameWindow_Time::OnDisable() {
    m_OnEye.Dispose();
    if (plat::RectTransform* b = holdOnRTrans.Get()) b->gameObject()->SetActive(false);
}

void GameWindow_Time::SetFlyTargetOut(plat::Transform* t) {
    flyTargetOutTrans = t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}

void GameWindow_Time::BallFlyTargetTrans(const EventType::BallFlyTarget& e) {
    plat::Transform* target = flyTargetOutTrans.Get() ? flyTargetOutTrans.Get()->transform() : nullptr;
    TargetItem::FlyDragonEye(e, GameWindow::flyTargetAnimation.Get(), target ? target : transform());
}

void GameWindow_Time::OnOpen(int totalSeconds) {
    BindChildren();
    isWin = false;
    isHoldOn = true;
    totalTime = totalSeconds;
    // No real remainder equals INT_MIN, so the first Update writes the text even when it matches
    // the last one shown.
    m_ShownLeft = INT_MIN;
    if (plat::RectTransform* h = headRTrans.Get()) h->SetAnchoredPosition({kBarLeft, 16});
    if (plat::RectTransform* b = holdOnRTrans.Get()) {
        b->gameObject()->SetActive(false);
        b->SetAnchoredPosition({0, -115});
    }
    SetProgress(0);
    WantUpdate(true);
}

float GameWindow_Time::HeadX() const {
    plat::RectTransform* h = headRTrans.Get();
    return h ? h->anchoredPosition().x : kBarLeft;
}

// The head may travel the full bar, while the fill stops at kFillMax. At p = 0.5 the head is at
// 390.5 - 371 = 19.5; from about p = 0.89 the fill stays at 698 and the head moves on.
void GameWindow_Time::SetProgress(float p) {
    if (plat::RectTransform* h = headRTrans.Get())
        h->SetAnchoredPosition({std::clamp(p, 0.0f, 1.0f) * kBarWidth + kBarLeft, 14});
    if (plat::RectTransform* f = progressRTrans.Get())
        f->SetSizeDelta({std::clamp(p * kBarWidth, 0.0f, kFillMax), 11});
}

void GameWindow_Time::Update(float) {
    ResultElement* r = GameData::HasMyGameData() ? GameData::MyGameData()->m_ResultElement.get() : nullptr;
    if (!r) return;
    const float playing = r->playingTime;
    // isHoldOn is cleared at the first hit, so the banner is placed once per OnOpen: for a 60 s
    // target, once playingTime passes 48.
    if (isHoldOn && static_cast<float>(totalTime) - playing < 12) {
        isHoldOn = false;
        if (plat::RectTransform* b = holdOnRTrans.Get()) {
            b->gameObject()->SetActive(true);
            b->SetAnchoredPosition({0, -258});
        }
    }
    if (plat::Text* t = clockText.Get()) {
        const int left = totalTime - static_cast<int>(playing);
        if (left != m_ShownLeft) t->SetText(TargetItem::ClockText(left));
        m_ShownLeft = left;
    }
    // Past the finish the text still updates, but the effect and the sound must not repeat on each
    // later call.
    if (isWin) return;
    const float progress = Progress(playing, totalTime);
    SetProgress(progress);
    if (progress >= 1) {
        if (plat::RectTransform* h = headRTrans.Get())
            EffectManager::Instance().PlayByWorldPos(10506, h->transform()->position(), {});
        SoundManager::PlayAudioEffect("OverTake2");
        isWin = true;
    }
}
