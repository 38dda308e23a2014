/*
 * Plays the breaking pig and then sends its coins on their way. OnOpen freezes the animator,
 * starts it one frame later, and after a longer delay, also counted from OnOpen, hands over to
 * FlyCoins, which either starts the coin flight or, away from the home window, just closes. The
 * coin count and the closing callback are copied out of the open arguments at the start, so the
 * later steps need only a handle to the panel.
 */
#include "shop/piggy/PigbrokePanel.h"

#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/MainWindow.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

void PigbrokePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PigbrokePanel.prefab";
    m_IsCache = false;
    m_IsBackGroundHide = true;
    m_IsBackGroundClose = false;
}

void PigbrokePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<PigbrokePanelData>(m_OpenArgs);
    // Missing or foreign arguments give a count of 0 and no callback, and the popup still runs.
    const int coins = data ? data->coinCount : 0;
    std::function<void()> closeFunc = data ? data->closeFunc : nullptr;
    auto* an = GetComponent<plat::Animator>("pigbrokeAn");
    if (an) an->speed = 0;
    viewparts::SetText(*this, "pigbrokeAn/Main/pig_An/coins/Text", std::to_string(coins));
    plat::Handle<PigbrokePanel> self = plat::MakeHandle(this);
    TimerManager::Instance()
        .DelayFrame(1,
                    [self] {
                        PigbrokePanel* p = self.Get();
                        if (!p) return;
                        if (auto* a = p->GetComponent<plat::Animator>("pigbrokeAn")) a->speed = 1;
                        viewparts::SetActive(*p, "pigbrokeAn/Main/pig_An", true);
                        SoundManager::PlayAudioEffect("PiggyBreak");
                    })
        .Detach();
    TimerManager::Instance()
        .Delay(1500,
               [self, coins, closeFunc] {
                   if (PigbrokePanel* p = self.Get()) p->FlyCoins(coins, closeFunc);
               })
        .Detach();
}

void PigbrokePanel::FlyCoins(int coins, std::function<void()> closeFunc) {
    if (auto* bg = GetComponent<plat::Image>("Background"))
        plat::Tween::Fade(bg, 0, 0.15f).SetEase(plat::Ease::OutSine);
    plat::Handle<PigbrokePanel> self = plat::MakeHandle(this);
    // The coins fly only while the home window is open; the panel then closes from the animation's
    // callback instead of below.
    if (UIManager::Instance().IsOpen<MainWindow>()) {
        plat::GameObject* from = GetGameObject("pigbrokeAn");
        Tool_Animation::PlayGetPropAnimation(
            from ? from->transform() : nullptr, AssetType::Coin, coins,
            [self, coins] {
                if (self) UIManager::Instance().CloseUI<PigbrokePanel>();
                // Sent even when the panel has gone, as only the close depends on the handle.
                TypeEventSystem::Send(EventType::FlySavingPotCoinAnimation{coins});
            },
            from ? from->transform() : nullptr);
        // Called once the flight has been started, not from inside its callback.
        if (closeFunc) closeFunc();
        return;
    }
    if (closeFunc) closeFunc();
    UIManager::Instance().CloseUI<PigbrokePanel>();
}
