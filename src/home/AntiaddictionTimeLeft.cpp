/*
 * Shows remaining play time from a local countdown seeded by ServerManager. RefreshUI copies the
 * seconds left and starts a repeating timer that lowers the copy and redraws the text; at zero it
 * asks ServerManager again. A tap reads fresh values instead of the countdown's copy.
 */
#include "home/AntiaddictionTimeLeft.h"

#include <memory>

#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/PromptPanel.h"
#include "ui/UIManager.h"

void AntiaddictionTimeLeft::Awake() {
    if (auto* b = gameObject()->GetComponent<plat::Button>()) {
        // The listener holds a handle, not this, so a click after the component is gone does
        // nothing.
        plat::Handle<AntiaddictionTimeLeft> self = plat::MakeHandle(this);
        b->onClick().AddListener([self] {
            if (AntiaddictionTimeLeft* w = self.Get()) w->OnClickTimeLeft();
        });
    }
}

std::string AntiaddictionTimeLeft::LeftText(int64_t left) {
    return "剩余" + std::to_string(Tool::GetMinuteBySecond_U(left)) + "分钟";
}

std::string AntiaddictionTimeLeft::PromptText(int64_t max, int64_t left) {
    return "已累计游玩时长:" + std::to_string(Tool::GetMinuteBySecond_B(max - left)) +
           "分钟\n剩余游玩时长:" + std::to_string(Tool::GetMinuteBySecond_U(left)) + "分钟\n";
}

void AntiaddictionTimeLeft::OnClickTimeLeft() {
    const int64_t max = QuvaneSDK::ANTIGetMaxTime();
    const int64_t left = ServerManager::HasInstance() ? ServerManager::Instance().ANTIGetLeftTime() : -1;
    UIManager::Instance().OpenUI<PromptPanel>(std::make_shared<PromptPanelData>(PromptText(max, left)));
}

void AntiaddictionTimeLeft::OnEnable() {
    // The text is a child, there once the template has built it.
    if (!m_TimeLeft) m_TimeLeft = plat::MakeHandle(gameObject()->GetComponentInChildren<plat::Text>(true));
}

void AntiaddictionTimeLeft::RefreshUI() {
    const int64_t left = ServerManager::HasInstance() ? ServerManager::Instance().ANTIGetLeftTime() : -1;
    // Returns before ReleaseTime, so a countdown already running carries on.
    if (left < 1) return;
    m_Left = left;
    ReleaseTime();
    plat::Handle<AntiaddictionTimeLeft> self = plat::MakeHandle(this);
    m_Timer = TimerManager::Instance().Repeat(0, 1000, [self] {
        AntiaddictionTimeLeft* w = self.Get();
        if (!w) return;
        // Lowered before drawing: from 61, the first tick draws 60 seconds, one minute.
        --w->m_Left;
        if (plat::Text* t = w->m_TimeLeft.Get()) t->SetText(LeftText(w->m_Left));
        if (w->m_Left < 1) {
            // Must precede RefreshUI, whose early return would otherwise leave this timer ticking
            // below zero.
            w->ReleaseTime();
            w->RefreshUI();
        }
    });
}

void AntiaddictionTimeLeft::ReleaseTime() {
    m_Timer.Release();
}
