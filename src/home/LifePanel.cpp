/*
 * Draws the lives popup from ComputeState: RefreshUI rebuilds the layout when the state differs
 * from the remembered one and rewrites the running time on each RefreshPerSecond event. OnOpen
 * clears that memory, draws, then fills the shop strip and moves the content to fit. A refill goes
 * through OnClickBuy, which may detour through the coin shop and call itself again. Level starts
 * leave as the LifeToStartGame event, and are held back while GameLosePanel is open.
 */
#include "home/LifePanel.h"

#include <memory>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureSeason.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "home/MainWindow.h"
#include "hud/GameLosePanel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/TreasureManager.h"
#include "shop/ActivityManager.h"
#include "shop/LifePanelData.h"
#include "shop/PurchasingScroll.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/CanvasMask.h"
#include "ui/MultiTextAlignment.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
const char* kMore = "Content/life_more/";
int RefillPrice() {
    const auto* row = GlobalConfig::GetData(Global_Key::Life_FillUpCoin);
    return row ? row->value_int : 0;
}
bool LosePanelOpen() {
    return UIManager::Instance().IsOpen<GameLosePanel>();
}
}  // namespace

void LifePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LifePanel.prefab";
    m_HasOpenAnim = true;
    m_IsOpenAudio = true;
}

void LifePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/life_full/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, std::string(kMore) + "close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/life_full/start_btn", [this] { OnStartGame(); });
    viewparts::OnClick(*this, std::string(kMore) + "start_btn", [this] { OnStartGame(); });
    viewparts::OnClick(*this, std::string(kMore) + "buy_btn", [this] { OnClickBuy(); });
}

void LifePanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &LifePanel::OnSecond);
}
void LifePanel::RemoveListener() {
    UnRegisterAll();
}

// Unlimited time is tested first and so wins over a full count: 5 of 5 lives with 600 left on the
// unlimited time gives 1, not 2. The count is compared with >=, so lives above the cap also read
// as full.
int LifePanel::ComputeState() {
    const AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    if (lives.GetSurplusUnlimitedTime() >= 1) return 1;
    if (lives.count() >= lives.GetMaxCount()) return 2;
    return 0;
}

void LifePanel::OnOpen() {
    // No real state equals -1, so the RefreshUI below rebuilds the whole layout even when the
    // state is the same as at the last opening. It also has to run before the content is placed,
    // because the offset depends on the new state.
    state = -1;
    RefreshUI();
    std::vector<QVOPSItem> offers;
    if (auto item = QuvaneSDK::GetOPSItem(std::string(QVCName(QVCOPSNode::ps_life)))) offers.push_back(*item);
    int shown = 0;
    if (plat::GameObject* s = GetGameObject("Content/PurchasingScroll")) {
        // The strip is switched on before it is filled and off again when its OnOpen reports
        // nothing to show. The component is added on the first opening and reused afterwards.
        s->SetActive(true);
        auto* scroll = s->GetComponent<PurchasingScroll>();
        if (!scroll) scroll = s->AddComponent<PurchasingScroll>();
        // The battle-pass page joins while a season runs and the premium pass is not owned.
        const bool pass = TreasureSeason::IsShowTreasure() && !TreasureManager::Instance().GlodMapIsOwned();
        shown = scroll->OnOpen(offers, pass, FailType::NoStep, PurchasingOpenType::Life, std::nullopt);
        s->SetActive(shown > 0);
    }
    // The strip decides first: with one item shown the content sits at -30 in every state. Without
    // it, full lives give -170 and the other two states -220.
    if (auto* c = GetComponent<plat::RectTransform>("Content"))
        c->SetAnchoredPosition({0, shown > 0 ? -30.0f : (state == 2 ? -170.0f : -220.0f)});
}

void LifePanel::RefreshUI() {
    const AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    const int s = ComputeState();
    // The per-second call gets past this block cheaply while the state holds. When the last
    // unlimited second runs out, s goes from 1 to 0 or 2 and the right branch is swapped in on
    // that same tick.
    if (s != state) {
        state = s;
        viewparts::SetActive(*this, "Content/life_full", s == 2);
        viewparts::SetActive(*this, "Content/life_more", s != 2);
        viewparts::SetActive(*this, std::string(kMore) + "life_img", s == 0);
        viewparts::SetActive(*this, std::string(kMore) + "full_text", s == 0);
        viewparts::SetActive(*this, std::string(kMore) + "buy_btn", s == 0);
        viewparts::SetActive(*this, std::string(kMore) + "Unlimitedlife_img", s == 1);
        viewparts::SetActive(*this, std::string(kMore) + "start_btn", s == 1);
        if (s == 2) viewparts::SetText(*this, "Content/life_full/life_text", std::to_string(lives.count()));
        if (s != 2) {
            viewparts::SetText(*this, std::string(kMore) + "title_text",
                               UtilsString::LanguageText(s == 1 ? Language_Key::UnlimitedLife_Title
                                                                : Language_Key::MoreLife_Title));
            if (auto* t = GetComponent<plat::RectTransform>(std::string(kMore) + "TimeContent"))
                t->SetAnchoredPosition({16, s == 1 ? -30.0f : -60.0f});
        }
        if (s == 0) {
            viewparts::SetText(*this, std::string(kMore) + "buy_btn/buy_text",
                               UtilsString::LanguageText(Language_Key::MoreLife_Refill));
            viewparts::SetText(*this, std::string(kMore) + "buy_btn/price_text",
                               std::to_string(RefillPrice()));
            viewparts::SetText(*this, std::string(kMore) + "life_img/life_text",
                               std::to_string(lives.count()));
            // Runs after both button texts are written, so that the row is aligned with their new
            // content.
            if (plat::GameObject* buy = GetGameObject(std::string(kMore) + "buy_btn"))
                if (auto* row = buy->GetComponent<MultiTextAlignment>()) row->HorAlignment();
        }
    }
    if (s == 0)
        viewparts::SetText(*this, std::string(kMore) + "TimeContent/time",
                           UtilsTime::GetTimeStr(lives.GetFreeSurplusTime()));
    else if (s == 1)
        viewparts::SetText(*this, std::string(kMore) + "TimeContent/time",
                           UtilsTime::GetTimeStr(lives.GetSurplusUnlimitedTime()));
}

void LifePanel::OnClickBuy() {
    const int price = RefillPrice();
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    // A balance equal to the price is enough: with a price of 900, 900 coins go on to the purchase
    // and 899 open the shop.
    if (coins.count() < price) {
        auto shop = std::make_shared<ShopPanelData>();
        shop->assetType = AssetType::Coin;
        shop->dotName = std::string(QVCName(QVCString::storeNode_live));
        shop->needCoin = price;
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        // A successful shop purchase starts the refill over from the top, so price and balance are
        // read afresh, and a balance that is still short opens the shop again. The handle is
        // checked first because this panel may be destroyed while the shop is up.
        shop->buySuccessFunc = [this, alive] {
            if (alive) OnClickBuy();
        };
        Log::I("金币不足，打开商店");
        UIManager::Instance().OpenUI<ShopPanel>(shop);
        return;
    }
    RefreshUI();
    if (!coins.Cost(price, QVCResUseTo::buyLife)) return;
    if (DifficultyControl* dc = DifficultyControl::Instance()) dc->UseAsset(AssetType::Coin, price);
    // Taken before the panel closes; the shared pointer keeps the data alive for the code below.
    // Opening arguments that are absent or of another type give null, which simply means no
    // automatic start.
    auto data = std::dynamic_pointer_cast<LifePanelData>(m_OpenArgs);
    UIManager::Instance().CloseUI<LifePanel>();
    AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    const int cap = lives.GetMaxCount();
    const bool autoStart = data && data->autoStartGame;
    if (UIManager::Instance().IsOpen<MainWindow>()) {
        lives.Add(10000, QVCResGetFrom::coin);
        Tool_Animation::PlayGetPropAnimation({static_cast<int>(AssetType::Life), 0, cap}, [autoStart] {
            // Captures only the flag, since the panel is already closed when the animation ends.
            // The lose panel is tested here, at the end, and not when the animation begins.
            if (!autoStart || LosePanelOpen()) return;
            // The mask stays up between the end of the animation and the start event, so taps
            // cannot slip in during the delay. It is lifted before the event is sent.
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
            TimerManager::Instance()
                .Delay(300,
                       [] {
                           UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
                           TypeEventSystem::Send(EventType::LifeToStartGame{false});
                       })
                .Detach();
        });
        return;
    }
    lives.Add(10000, QVCResGetFrom::coin);
    if (!autoStart) return;
    // data cannot be null here, as autoStart is true only when it is set. With the lose panel
    // open, the opener's callback takes over in place of the start event.
    if (!LosePanelOpen())
        TypeEventSystem::Send(EventType::LifeToStartGame{false});
    else if (data->buyCompleteFunc)
        data->buyCompleteFunc();
}

void LifePanel::OnStartGame() {
    UIManager::Instance().CloseUI<LifePanel>();
    if (!LosePanelOpen()) TypeEventSystem::Send(EventType::LifeToStartGame{false});
}

void LifePanel::OnClickClose() {
    UIManager::Instance().CloseUI<LifePanel>();
    ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeBuyLiveWindow);
}
