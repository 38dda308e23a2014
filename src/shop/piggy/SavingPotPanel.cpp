/*
 * Shows how full the piggy bank is and sells its content once it is full. OnOpen fills the view
 * from the progress, the last gain and the capacity, and picks the full or the unfilled half; a
 * tick each second then refreshes the time left. Buying goes through OfferGrant::Pay, whose
 * callback settles the bank and shows the coins, either by the breaking pig at home or by the
 * reward panel elsewhere. Closing a full bank whose window is over asks first, and giving up runs
 * Lose.
 */
#include "shop/piggy/SavingPotPanel.h"

#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/RewardPannel.h"
#include "hud/SecondSurePanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/OfferGrant.h"
#include "shop/SavingPotManager.h"
#include "shop/piggy/PigbrokePanel.h"
#include "ui/ProgressBar.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kPigFolder = "Assets/Arts/Textures/Single/Other/";

// Looks at the direct children only, in order, and returns the first text found. A missing object
// or one without such a child gives null, which the callers test.
plat::Text* FirstText(plat::GameObject* go) {
    if (!go) return nullptr;
    for (plat::Transform* c : go->transform()->children())
        if (auto* t = c->gameObject()->GetComponent<plat::Text>()) return t;
    return nullptr;
}
}  // namespace

void SavingPotPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SavingPotPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void SavingPotPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClosePanel(); });
    viewparts::OnClick(*this, "Content/Full/Btn_Buy", [this] { BuySavingPot(); });
}

void SavingPotPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &SavingPotPanel::RefreshPerSecond);
}

void SavingPotPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<SavingPotPanelData>(m_OpenArgs);
    if (!data) return;
    if (auto* an = GetComponent<plat::Animator>("Content/Pig/Content"))
        an->Play("Img_pig_bubble_Idle", -1, 0);
    qvopsItem = data->qvopsItem;
    if (qvopsItem) qvopsItem->ActionShow();
    const std::string price =
        qvopsItem ? QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price : std::string();
    viewparts::SetText(*this, "Content/Full/BlackBackground/TMP_Money", price);
    viewparts::SetText(*this, "Content/NoFull/Gray_btn/start_text", price);

    SavingPotManager& pot = SavingPotManager::Instance();
    const int p = PlayerDataMgr::Instance()->SavingPotProgress();
    const int add = pot.SacingPotAddCoin;
    const int cap = pot.SavingPotMax();
    if (plat::Text* t = FirstText(GetGameObject("Content/NoFull")))
        t->SetText(UtilsString::LanguageText(Language_Key::PigBank_Text, cap));
    if (plat::Text* t = FirstText(GetGameObject("Content/Pig/Content"))) t->SetText(std::to_string(p));
    // Reaching the capacity exactly counts as full: 1000 of 1000 shows the buy half, 999 the
    // progress bar.
    const bool full = p >= cap;
    if (auto* img = GetComponent<plat::Image>("Content/Pig/CoinsBox/CoinsBoxAn/Image"))
        img->SetSprite(std::string(kPigFolder) + (full ? "pig" : "pig_0") + ".png");
    viewparts::SetActive(*this, "Content/Full", full);
    viewparts::SetActive(*this, "Content/NoFull", !full);
    // Must come after the two switches above, because RefreshTime does nothing while the full half
    // is inactive.
    RefreshTime();
    if (!full) {
        SoundManager::PlayAudioEffect("PiggyNotFull");
    } else {
        // The coin bubble is hidden while the full animation starts and comes back by a timer,
        // which uses a handle as the panel may be closed by then.
        viewparts::SetActive(*this, "Content/Pig/Content", false);
        if (auto* an = GetComponent<plat::Animator>("Content/Pig/CoinsBox")) an->Play("CoinsBox_Full", -1, 0);
        SoundManager::PlayAudioEffect("PiggyFull");
        plat::Handle<SavingPotPanel> self = plat::MakeHandle(this);
        TimerManager::Instance()
            .Delay(600,
                   [self] {
                       if (SavingPotPanel* v = self.Get())
                           viewparts::SetActive(*v, "Content/Pig/Content", true);
                   })
            .Detach();
    }
    viewparts::SetText(*this, "Content/NoFull/Progress/Item/Gift2/Count", std::to_string(cap));
    // A bank without a capacity shows a full bar rather than dividing by zero.
    auto fraction = [cap](int v) { return cap > 0 ? static_cast<float>(v) / static_cast<float>(cap) : 1.0f; };
    if (auto* bar = GetComponent<ProgressBar>("Content/NoFull/Progress/Progress_Img")) {
        // The bar starts at the value before the last gain and then moves on to the present one.
        // With 500 coins, a gain of 120 and a capacity of 1000 it is set to 0.38 first and then to
        // 0.5; without a gain the first value is already the final one.
        bar->SetValue(fraction(p - add));
        if (add > 0) bar->SetValue(fraction(p), 0.5f);
    }
    // The gain is used up here, so opening the panel again does not replay it.
    pot.SacingPotAddCoin = 0;
}

void SavingPotPanel::OnClose() {
    SavingPotManager::Instance().SacingPotAddCoin = 0;
}

void SavingPotPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    RefreshTime();
}

void SavingPotPanel::RefreshTime() {
    if (!viewparts::IsActive(*this, "Content/Full")) return;
    // Without an item the time is 0, which shows the finished text, as does anything below 1.
    const int64_t s = qvopsItem ? qvopsItem->GetEndTime() : 0;
    viewparts::SetText(
        *this, "Content/Full/Btn_Buy/Timer/Time",
        s < 1 ? UtilsString::LanguageText(Language_Key::Goldmap_Timefinish) : UtilsTime::GetTimeStr(s));
}

void SavingPotPanel::OnClosePanel() {
    SavingPotManager& pot = SavingPotManager::Instance();
    const bool full = pot.IsBuySavingPot();
    // A bank that is not full, or one with time left, closes at once. The time comes from the
    // manager's item, not from the panel's copy.
    if (!full || (pot.qvopsItem && pot.qvopsItem->GetEndTime() > 0)) {
        UIManager::Instance().CloseUI<SavingPotPanel>();
        return;
    }
    // Giving up closes the confirmation and this panel, then runs the loss.
    UIManager::Instance().OpenUI<SecondSurePanel>(
        std::make_shared<SecondSurePanelData>([] { SavingPotManager::Instance().Lose(); }, true));
}

void SavingPotPanel::BuySavingPot() {
    SavingPotManager& pot = SavingPotManager::Instance();
    if (!pot.IsBuySavingPot() || !qvopsItem) return;
    OfferGrant::Booking booking;
    booking.rule = OfferGrant::Rule::Pot;
    booking.reason = QVCResGetFrom::iap;
    // Read before paying, since the same number is booked and later shown to the player.
    booking.coins = PlayerDataMgr::Instance()->SavingPotProgress();
    const bool home = UIManager::Instance().IsOpen<MainWindow>();
    // At home the coin bar holds still while the coins are booked; the flight counts it up.
    ResPanel* bar = home ? MainExplorePanel::MainCoinResPanel : nullptr;
    const bool wasUpdating = bar ? bar->isUpdateUI : true;
    const bool started = OfferGrant::Pay(
        *qvopsItem, booking, [coins = booking.coins, home, wasUpdating](bool ok, const std::vector<int>&) {
            if (!ok) {
                if (ResPanel* b = MainExplorePanel::MainCoinResPanel; b && home) b->isUpdateUI = wasUpdating;
                return;
            }
            SavingPotManager::Instance().OnBought();
            // Home is tested again because the player may have left it during the payment, and the
            // coin flight needs it.
            if (home && UIManager::Instance().IsOpen<MainWindow>()) {
                UIManager::Instance().CloseUI<SavingPotPanel>();
                UIManager::Instance().OpenUI<PigbrokePanel>(
                    std::make_shared<PigbrokePanelData>(coins, [] {}));
                if (ResPanel* b = MainExplorePanel::MainCoinResPanel) b->isUpdateUI = wasUpdating;
                return;
            }
            RewardPannel::Open({static_cast<int>(AssetType::Coin), 0, coins},
                               RewardPannelData::E_RewardType::Purchase, QVCResGetFrom::iap,
                               [] { UIManager::Instance().CloseUI<SavingPotPanel>(); });
        });
    // Only a payment that has started holds the bar, so a refused one leaves it as it was.
    if (bar && started) bar->isUpdateUI = false;
}
