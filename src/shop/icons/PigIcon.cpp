/*
 * Shows the pot's coins and plays the count-up after coins are added. The pending coins in
 * SavingPotManager's SacingPotAddCoin link the steps: UpdateUI leaves them out of the amount,
 * PlayAnimationAdd counts them in, and PlayFullAni clears them and redraws. If the pot is then
 * full, PlayFullAni goes on to open the panel through FullOnClick. The panel also opens on a tap
 * or on a SavingPotShow event.
 */
#include "shop/icons/PigIcon.h"

#include <cmath>

#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/EffectMgr.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shop/SavingPotManager.h"
#include "shop/piggy/SavingPotPanel.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr const char* kIcons = "Assets/Arts/Textures/Single/PromotionIcon/";
}

void PigIcon::Initialize(std::optional<QVOPSItem> item) {
    SavingPotManager& pot = SavingPotManager::Instance();
    // The manager takes its copy before the item is moved into the base class on the next line.
    if (item) pot.qvopsItem = item;
    PromotionIconItem::Initialize(std::move(item));
    if (qVOPSItem) pot.isOpenSavingPot = true;
}

void PigIcon::OnEnable() {
    PromotionIconItem::OnEnable();
    m_ShowReg = TypeEventSystem::Register<EventType::SavingPotShow>(this, &PigIcon::SavingPotOneShow);
}
void PigIcon::OnDisable() {
    PromotionIconItem::OnDisable();
    m_ShowReg.Dispose();
    // A fill animation cut short rests at its first frame.
    if (plat::Transform* t = transform()->Find("addCoin"))
        if (auto* an = t->gameObject()->GetComponent<plat::Animator>(); an && an->enabled()) {
            an->Play("pig_goldfly_In", -1, 0);
            an->Evaluate(0);
            an->SetEnabled(false);
        }
}
void PigIcon::OnDestroy() {
    PromotionIconItem::OnDestroy();
    m_ShowReg.Dispose();
}

bool PigIcon::IsFull() const {
    // Counts pending coins too, unlike UpdateUI: with a maximum of 1000, progress of 1000 and 50
    // pending, this is true while the icon still shows 950.
    return PlayerDataMgr::Instance()->SavingPotProgress() >= SavingPotManager::Instance().SavingPotMax();
}

void PigIcon::ShowAmount(int v) {
    SetText("time_text", std::to_string(v));
}

void PigIcon::UpdateUI() {
    if (!qVOPSItem) return;
    SavingPotManager& pot = SavingPotManager::Instance();
    // Coins not yet animated are held back, so the icon shows the old amount until the count-up
    // adds them.
    const int v = PlayerDataMgr::Instance()->SavingPotProgress() - pot.SacingPotAddCoin;
    const bool full = v >= pot.SavingPotMax();
    if (plat::Transform* t = transform()->Find("img"))
        if (auto* img = t->gameObject()->GetComponent<plat::Image>())
            img->SetSprite(std::string(kIcons) + (full ? "pigIcon_full.png" : "pigIcon.png"));
    ShowPart("img/effect_piggy_coins", full);
    if (plat::Transform* t = transform()->Find("img"))
        if (auto* an = t->gameObject()->GetComponent<plat::Animator>()) {
            // The animator runs only for the full look; otherwise it is switched off.
            an->SetEnabled(full);
            if (full) an->Play("piggyicon_full", -1, 0);
        }
    if (full)
        SetText("time_text", UtilsString::LanguageText(Language_Key::Home_Fulllife));
    else
        ShowAmount(v);
}

void PigIcon::PlayAnimationAdd() {
    SavingPotManager& pot = SavingPotManager::Instance();
    const int add = pot.SacingPotAddCoin;
    SetText("addCoin/addCoin_text", "+" + std::to_string(add));
    if (plat::Transform* t = transform()->Find("addCoin"))
        if (auto* an = t->gameObject()->GetComponent<plat::Animator>()) {
            an->SetEnabled(true);
            an->Play("pig_goldfly_In", -1, 0);
        }
    PlayAddCoinAudio();
    const int to = PlayerDataMgr::Instance()->SavingPotProgress();
    // With 120 in the pot and 20 just added, the text runs from 100 to 120 and reads 110 halfway.
    const int from = to - add;
    // The callbacks run up to 1.5 s later, when the icon may be gone, so they hold a handle and
    // test it rather than capture this.
    plat::Handle<PigIcon> self = plat::MakeHandle(this);
    TimerManager::Instance()
        .Delay(1000,
               [self, from, to] {
                   if (!self) return;
                   plat::Tween::Value(0.0f, 1.0f, 0.5f, [self, from, to](float t) {
                       if (PigIcon* icon = self.Get())
                           icon->ShowAmount(static_cast<int>(std::nearbyint(
                               from + std::clamp(t, 0.0f, 1.0f) * static_cast<float>(to - from))));
                   }).OnComplete([self] {
                       if (PigIcon* icon = self.Get()) icon->PlayFullAni();
                   });
               })
        .Detach();
}

void PigIcon::PlayAddCoinAudio() {
    SoundManager::PlayAudioEffect("PiggyCoin");
}

void PigIcon::PlayFullAni() {
    // Must come before UpdateUI, which subtracts this value and would otherwise put the old amount
    // back.
    SavingPotManager::Instance().SacingPotAddCoin = 0;
    UpdateUI();
    if (!IsFull()) return;
    SoundManager::PlayAudioEffect("GoldPiggy");
    EffectMgr::PlayForView("MainWindow", 10600, transform()->position(), {0, 0, 0}, transform());
    FullOnClick();
}

void PigIcon::FullOnClick() {
    // Tested again because this method is public and can be called without PlayFullAni's check.
    if (!IsFull()) return;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
    OnClick();
}

void PigIcon::OnClick() {
    UIManager::Instance().OpenUI<SavingPotPanel>(std::make_shared<SavingPotPanelData>(qVOPSItem));
}

void PigIcon::SavingPotOneShow(const EventType::SavingPotShow& e) {
    if (!qVOPSItem) return;
    // Opens when the event asks for it, or as long as the player's savingPotOneShow flag is unset.
    // The flag is only read here.
    if (e.m_open || !PlayerDataMgr::Instance()->savingPotOneShow) OnClick();
}
