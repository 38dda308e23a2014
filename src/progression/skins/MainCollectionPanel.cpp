/*
 * Drives the skin grid and the three fragment chests. The free chest rests on two values: the
 * saved freeTime, the UTC second at which it is ready (negative when no countdown has been
 * started), and m_UpdateTime, the seconds left on screen. OnOpen derives the second from the
 * first, and each per-second event then counts it down locally. Awake must run before OnOpen,
 * since it loads the prices, counts and refill time. Each chest draws its fragments through
 * DebrisWeight and shows them in a TowerBoxRewardPanel.
 */
#include "progression/skins/MainCollectionPanel.h"

#include <memory>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/TowerSkinConfig.h"
#include "hud/TowerBoxRewardPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TowerSkinItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/PublicLableTips.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* Part(plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void Show(plat::Component* c, const char* path, bool on) {
    if (plat::GameObject* g = Part(c, path)) g->SetActive(on);
}
bool Shown(plat::Component* c, const char* path) {
    plat::GameObject* g = Part(c, path);
    return g && g->activeSelf();
}
void SetText(plat::Component* c, const char* path, const std::string& s) {
    if (plat::GameObject* g = Part(c, path))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(s);
}
int Setting(Global_Key key, int def) {
    const GlobalConfigData* row = GlobalConfig::GetData(key);
    return row ? row->value_int : def;
}
}  // namespace

void MainCollectionPanel::Awake() {
    // Guards against adding the listeners twice, which would make one click act twice. A copied
    // panel starts with false and binds its own buttons.
    if (!m_Bound) {
        m_Bound = true;
        auto bind = [this](const char* path, void (MainCollectionPanel::*fn)()) {
            if (plat::GameObject* g = Part(this, path))
                if (auto* b = g->GetComponent<plat::Button>())
                    b->onClick().AddListener([this, fn] { (this->*fn)(); });
        };
        bind("Chests/FreeBox/info_btn", &MainCollectionPanel::OnClickFreeBoxIcon);
        bind("Chests/CoinBox/info_btn", &MainCollectionPanel::OnClickCoinBoxIcon);
        bind("Chests/FreeBox", &MainCollectionPanel::OnClickFreeBox);
        bind("Chests/CoinBox", &MainCollectionPanel::OnClickCoinBox);
        bind("Chests/AdsBox", &MainCollectionPanel::OnClickAdsBox);
    }
    // Held until OnDestroy, not until the window closes, so the countdown does not depend on
    // OnOpen to register it.
    m_SecondReg =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &MainCollectionPanel::OnSecond);
    // A missing row keeps the present price, 1000 unless it was changed.
    CoinBoxPrice = Setting(Global_Key::SkinCoinPrice, CoinBoxPrice);
    // The setting is in hours: 6 gives 21600 seconds. Widening before the multiplication keeps a
    // large setting from overflowing int.
    FreeBoxTime = static_cast<int64_t>(Setting(Global_Key::SkinFreeBoxTime, 6)) * 3600;
    FreeBoxDebrisCount = Setting(Global_Key::SkinFreeDebris, 0);
    CoinBoxDebrisCount = Setting(Global_Key::SkinCoinDebris, 0);
}

void MainCollectionPanel::OnDestroy() {
    m_SecondReg.Dispose();
}

void MainCollectionPanel::OnOpen() {
    // Scrolls the grid back to the top while keeping its horizontal position.
    if (plat::GameObject* c = Part(this, "ScrollView/Viewport/Content"))
        if (auto* r = c->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({r->anchoredPosition().x, 0});
    SetText(this, "Chests/CoinBox/price_text", std::to_string(CoinBoxPrice));
    // Cells are created on the first open and only refreshed later. If the template or the grid is
    // missing the list stays empty, so the next open tries again.
    if (m_TowerItemList.empty()) {
        plat::GameObject* tpl = Part(this, "SkinItem");
        plat::GameObject* grid = Part(this, "ScrollView/Viewport/Content");
        // The row is bound by reference so that the address given to InitData points into the
        // table; a copied loop variable would leave a dangling pointer.
        for (const TowerSkinConfigData& row : TowerSkinConfig::Instance().dataArray) {
            if (!tpl || !grid) break;
            plat::GameObject* cell = plat::GameObject::Instantiate(*tpl, grid->transform());
            cell->SetName("SkinItem_" + std::to_string(row.id));
            // Shows the copy even if the template itself is kept inactive.
            cell->SetActive(true);
            auto* item = cell->GetComponent<TowerSkinItem>();
            if (!item) item = cell->AddComponent<TowerSkinItem>();
            item->InitData(&row);
            m_TowerItemList.push_back(plat::MakeHandle(item));
        }
    } else {
        for (auto& h : m_TowerItemList)
            if (TowerSkinItem* item = h.Get()) item->UpdateInfo();
    }
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // Without a valid clock or the data manager, m_UpdateTime keeps its last value instead of
    // being worked out from a wrong time.
    if (skins && now > 0) {
        // A negative freeTime means the countdown could not start earlier for lack of a clock. It
        // starts now and is saved, so later opens continue it.
        if (skins->freeTime < 0) {
            skins->freeTime = now + FreeBoxTime;
            skins->Save();
            m_UpdateTime = RefillSeconds();
        } else {
            // With freeTime 5000 and now 4400, 600 seconds are left; once now has passed freeTime
            // the result is negative, which counts as ready.
            m_UpdateTime = skins->freeTime - now;
        }
        if (skins->freeTime == 0) m_UpdateTime = 0;
    }
    if (UIRoot* root = UIRoot::Instance())
        if (plat::RectTransform* r = root->ViewRootRect())
            if (plat::GameObject* top = Part(this, "TopBackground")) {
                // The background is scaled against a 1080-wide layout: a root 1620 wide gives 1.5
                // on both axes.
                const float s = r->rect().width / 1080;
                top->transform()->SetLocalScale({s, s, 1});
            }
    ShowFree(m_UpdateTime < 1);
    ShowTime();
}

void MainCollectionPanel::ShowTime() {
    if (plat::GameObject* g = Part(this, "Chests/AdsTime/time"))
        if (auto* t = g->GetComponent<TimeTxMP>()) t->SetTimeStr(std::max<int64_t>(m_UpdateTime, 0));
}

void MainCollectionPanel::ShowFree(bool ready) {
    // Must be read before Show changes the chest. The comparison below then refreshes the red
    // point only when readiness flips, not on each tick.
    const bool was = Shown(this, "Chests/FreeBox");
    Show(this, "Chests/FreeBox", ready);
    // The video chest and its count-down show exactly while the free chest counts down.
    Show(this, "Chests/AdsBox", !ready);
    Show(this, "Chests/AdsTime", !ready);
    if (was != ready)
        if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) skins->RefreshRedPoint();
}

void MainCollectionPanel::RefreshPerSecond() {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // Covers a clock that becomes available while the page is already open, so the countdown need
    // not wait for the next OnOpen.
    if (skins && skins->freeTime < 0 && now > 0) {
        skins->freeTime = now + FreeBoxTime;
        skins->Save();
        m_UpdateTime = RefillSeconds();
    }
    // From 1, this tick shows 0 and still counts as waiting; the following tick brings out the
    // free chest.
    if (m_UpdateTime >= 1) {
        --m_UpdateTime;
        ShowTime();
        ShowFree(false);
    } else {
        ShowFree(true);
    }
}

// The chest's own active flag serves as the ready state, so ShowFree decides what this returns.
// The cast is needed because Shown takes a non-const pointer, though it changes nothing.
bool MainCollectionPanel::GetRedBtn() const {
    return Shown(const_cast<MainCollectionPanel*>(this), "Chests/FreeBox");
}

void MainCollectionPanel::OnClickFreeBox() {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    if (!skins || !GetRedBtn()) return;
    // The countdown restarts and the chest is hidden before the fragments are drawn, so a second
    // click fails the ready test above.
    m_UpdateTime = RefillSeconds();
    ShowTime();
    ShowFree(false);
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // Without a valid clock, -1 marks the countdown as not started; RefreshPerSecond or OnOpen
    // sets the real time once a clock is there.
    skins->freeTime = now > 0 ? now + FreeBoxTime : -1;
    auto clips = skins->DebrisWeight(FreeBoxDebrisCount, QVCResGetFrom::BoxTurret_ftee);
    UIManager::Instance().OpenUI<TowerBoxRewardPanel>(
        std::make_shared<TowerBoxRewardPanelData>(TowerBoxRewardPanel::ChestType::Yellow, clips));
    QuvaneSDK::AdNgsShow("n_freeResource");
}

void MainCollectionPanel::OnClickCoinBox() {
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    // Cost both tests and takes the coins. On failure the shop opens with the price needed, and a
    // successful purchase there runs this method again, which may lead back to the shop if the
    // coins still fall short.
    if (!coins.Cost(CoinBoxPrice, QVCResUseTo::buyTurretBox)) {
        auto shop = std::make_shared<ShopPanelData>();
        shop->assetType = AssetType::Coin;
        shop->dotName = std::string(QVCName(QVCString::storeNode_turretBox));
        shop->needCoin = CoinBoxPrice;
        // The shop can outlive this panel, so the callback tests the handle before it touches
        // this.
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        shop->buySuccessFunc = [this, alive] {
            if (alive) OnClickCoinBox();
        };
        UIManager::Instance().OpenUI<ShopPanel>(shop);
        return;
    }
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    auto clips = skins ? skins->DebrisWeight(CoinBoxDebrisCount, QVCResGetFrom::BoxTurret_coin)
                       : std::vector<TowerClipInfo>{};
    UIManager::Instance().OpenUI<TowerBoxRewardPanel>(
        std::make_shared<TowerBoxRewardPanelData>(TowerBoxRewardPanel::ChestType::Purple, clips));
}

void MainCollectionPanel::OnClickAdsBox() {
    // Copied so that the video callback does not depend on the panel still existing. The video
    // chest gives the free chest's fragment count and leaves the free countdown alone; a false
    // result gives nothing.
    const int count = FreeBoxDebrisCount;
    QuvaneSDK::AdVideoShow("v_turretChest", [count](bool ok) {
        if (!ok) return;
        TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
        auto clips =
            skins ? skins->DebrisWeight(count, QVCResGetFrom::BoxTurret_ftee) : std::vector<TowerClipInfo>{};
        UIManager::Instance().OpenUI<TowerBoxRewardPanel>(
            std::make_shared<TowerBoxRewardPanelData>(TowerBoxRewardPanel::ChestType::Yellow, clips));
    });
}

void MainCollectionPanel::OnClickFreeBoxIcon() {
    if (UIRoot* root = UIRoot::Instance())
        if (plat::GameObject* icon = Part(this, "Chests/FreeBox/info_btn"))
            root->ShowTips(std::vector<int>{100, 0, FreeBoxDebrisCount}, icon->transform()->position(),
                           {-40, 28}, 0, static_cast<int>(PublicLableTips::E_Color::Blur));
}

// Shows the coin chest's fragment count in a tip placed relative to the info button; nothing
// appears when the root or the button is missing.
void MainCollectionPanel::OnClickCoinBoxIcon() {
    if (UIRoot* root = UIRoot::Instance())
        if (plat::GameObject* icon = Part(this, "Chests/CoinBox/info_btn"))
            root->ShowTips(std::vector<int>{100, 0, CoinBoxDebrisCount}, icon->transform()->position(),
                           {-30, 50}, 0, static_cast<int>(PublicLableTips::E_Color::Blur));
}
