/*
 * Runs the steps of a win celebration as the listened animator raises its events: OnEvent matches
 * an event's function name to a step and calls it. The reward items and the coin count then go on
 * by themselves as tweens, kept in members so that a repeated step or the destructor can stop
 * them. The badge step can also halt the celebration by setting its animator's speed to 0.
 */
#include "hud/WinAnimatorFunc.h"

#include <algorithm>
#include <cmath>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kBadgeEffect = 10508;
}

WinAnimatorFunc::~WinAnimatorFunc() {
    // The listener holds a raw pointer to this object, so it has to be removed before the object
    // goes.
    if (plat::Animator* a = m_Listened.Get()) a->RemoveEventListener(m_Listener);
    m_Res.Kill();
    m_Coin.Kill();
}

void WinAnimatorFunc::Listen(plat::Animator* a, std::string state) {
    // Without this removal the earlier callback would stay, and one event could run a step twice.
    if (plat::Animator* old = m_Listened.Get()) old->RemoveEventListener(m_Listener);
    m_Listened = plat::MakeHandle(a);
    m_State = std::move(state);
    m_Listener = a ? a->AddEventListener([this](const plat::AnimationEvent& e) { OnEvent(e); }) : -1;
}

void WinAnimatorFunc::OnEvent(const plat::AnimationEvent& e) {
    if (plat::Animator* a = m_Listened.Get();
        a && !m_State.empty() && !a->GetCurrentAnimatorStateInfo().IsName(m_State))
        return;
    const std::string& f = e.functionName;
    if (f == "PlayGirlAni_1")
        PlayGirlAni_1();
    else if (f == "ShowRes_1")
        ShowRes_1();
    else if (f == "AddCoin")
        AddCoin();
    else if (f == "SoundAudio")
        SoundAudio();
    else if (f == WinningStep())
        Winning();
}

void WinAnimatorFunc::PlayGirlAni_1() {
    StartGirl();
}

void WinAnimatorFunc::ShowRes_1() {
    m_Res.Kill();
    m_Res = plat::Sequence::Create();
    for (const auto& h : animators) {
        plat::Animator* a = h.Get();
        if (!a || !a->gameObject()->activeInHierarchy()) continue;
        plat::Handle<plat::Animator> keep = h;
        m_Res.AppendCallback([keep] {
            if (plat::Animator* x = keep.Get()) x->speed = 1;
        });
        // The gap follows only an item that was active, so the third active one starts 0.1 s after
        // the first, however many hidden ones lie between.
        m_Res.AppendInterval(0.05f);
    }
    m_Res.SetTarget(this);
}

int WinAnimatorFunc::CoinAt(float progress, int total) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // With a total of 15, halfway gives 12.5 and shows 12; a total of 4 counts down from 10.
    return static_cast<int>(std::nearbyint(10.0f + p * static_cast<float>(total - 10)));
}

void WinAnimatorFunc::AddCoin() {
    const int total = MainExplorePanel::coinLevelAddCoinCount;
    plat::Handle<plat::Text> text = coinTMP;
    m_Coin.Kill();
    m_Coin = plat::Tween::Value(0.0f, 1.0f, 1.0f, [text, total](float p) {
        if (plat::Text* t = text.Get()) t->SetText(std::to_string(CoinAt(p, total)));
    });
    m_Coin.SetTarget(this);
}

// A count of 1 still shows its text and badge but halts the animation here, as a missing badge
// text does.
void WinAnimatorFunc::Winning() {
    plat::Text* text = badgeText.Get();
    if (!text) {
        if (plat::Animator* a = animator.Get()) a->speed = 0;
        return;
    }
    const int n = Count();
    if (n == 1)
        if (plat::Animator* a = animator.Get()) a->speed = 0;
    std::string shown = "*";
    shown += std::to_string(n);
    text->SetText(shown);
    for (int i = 0; i < 4; ++i)
        if (plat::GameObject* b = badges[i].Get()) b->SetActive(BadgeShows(i, n));
    if (n > 1) {
        EffectManager::Instance().PlayByWorldPos(kBadgeEffect, text->transform()->position(), {0, 0});
        SoundManager::PlayAudioEffect("GetEnergy");
    }
}

void WinAnimatorFunc::SoundAudio() {
    if (badgeText.Get() && Count() > 1) SoundManager::PlayAudioEffect("TreasureGain");
}
