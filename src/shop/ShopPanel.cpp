/*
 * Wraps MainShopPanel as a popup and decides when it closes. OnOpen works out the missing coins,
 * hands them to the page and installs Watch, which the page calls back. Reopen and OnClickClose
 * only leave flags; Watch acts on them once this panel is on top. OnClose then calls the opener
 * back if the price can be paid.
 */
#include "shop/ShopPanel.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "shop/ActivityManager.h"
#include "shop/MainShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kNeedCoins = "MainShopPanel/Scroll View/Viewport/Content/NeedCoins";
}

void ShopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ShopPanel.prefab";
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

void ShopPanel::OnAwake() {
    if (plat::GameObject* page = GetGameObject("MainShopPanel")) {
        auto* c = page->GetComponent<MainShopPanel>();
        if (!c) c = page->AddComponent<MainShopPanel>();
        m_MainShopPanel = plat::MakeHandle(c);
        c->Create();
        c->SetOrigin(1);
    }
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
}

std::shared_ptr<ShopPanelData> ShopPanel::Data() const {
    return std::dynamic_pointer_cast<ShopPanelData>(m_OpenArgs);
}

// Zero or negative once the wallet covers the price: a need of 900 with 650 coins gives 250, with
// 1000 coins -100.
int ShopPanel::MissingCoins() const {
    auto data = Data();
    return data ? data->needCoin - AssetDataMgr::GetAssetData(AssetType::Coin).count() : 0;
}

// Either enough coins or one unit of the wanted asset will do, since the player may have gained
// the asset itself in the meantime.
bool ShopPanel::IsCanCost() const {
    auto data = Data();
    if (!data) return false;
    if (AssetDataMgr::GetAssetData(AssetType::Coin).count() >= data->needCoin) return true;
    return AssetDataMgr::GetAssetData(data->assetType).IsCanCost(1);
}

void ShopPanel::OnOpen() {
    // isClose is static and outlives the panel, so a close asked for in an earlier opening must be
    // cleared here or Watch would act on it.
    isCloseCheck = false;
    isClose = false;
    MainShopPanel* page = m_MainShopPanel.Get();
    if (!page) return;
    plat::Handle<ShopPanel> self = plat::MakeHandle(this);
    // The page holds this function, so it captures a handle; once the panel is gone the watch
    // returns false.
    page->watch = [self] {
        ShopPanel* s = self.Get();
        return s && s->Watch();
    };
    viewparts::SetActive(*this, kNeedCoins, false);
    if (auto data = Data()) {
        QuvaneSDK::onStoreShow(data->dotName);
        if (data->needCoin < 1) {
            page->needCoin = 0;
        } else {
            const int missing = MissingCoins();
            viewparts::SetText(*this, std::string(kNeedCoins) + "/Content/TMP_CoinCount",
                               std::to_string(missing));
            page->needCoin = missing;
        }
    } else {
        QuvaneSDK::onStoreShow(std::string(QVCName(QVCString::storeNode_other)));
        page->needCoin = 0;
    }
    page->OnOpen();
}

bool ShopPanel::Watch() {
    if (!IsOpen()) return false;
    // Idle frames end here; the checks below run only after Reopen has set the flag, which is
    // cleared again at the end.
    if (!isCloseCheck) return true;
    bool keep = true;
    if (UIManager::Instance().TopView() == this) {
        if (isClose) {
            UIManager::Instance().CloseUI<ShopPanel>(false, true);
            keep = false;
        } else if (IsCanCost()) {
            UIManager::Instance().CloseUI<ShopPanel>(false, true);
        } else if (auto data = Data(); data && data->needCoin > 0) {
            // Still short of coins, so the remaining gap is shown and the page is opened again
            // with the smaller need.
            const int missing = MissingCoins();
            viewparts::SetText(*this, std::string(kNeedCoins) + "/Content/TMP_CoinCount",
                               std::to_string(missing));
            if (MainShopPanel* page = m_MainShopPanel.Get()) {
                page->needCoin = missing;
                page->OnOpen();
            }
        }
    }
    isCloseCheck = false;
    return keep;
}

void ShopPanel::Reopen() {
    if (m_OpenArgs) isCloseCheck = true;
}

void ShopPanel::OnClose() {
    // Drops the watch first, so the page stops polling a closed store.
    if (MainShopPanel* page = m_MainShopPanel.Get()) page->watch = nullptr;
    auto data = Data();
    if (data && data->buySuccessFunc && IsCanCost()) data->buySuccessFunc();
}

void ShopPanel::OnClickClose() {
    // Set before the offer can open. If the offer covers the store, the TopView test below fails
    // and the store stays until Reopen lets Watch see this flag; otherwise it closes at once.
    isClose = true;
    if (m_OpenArgs)
        if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_closeSwiftStoreWindow))
            ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeSwiftStoreWindow, *item);
    if (UIManager::Instance().TopView() == this) UIManager::Instance().CloseUI<ShopPanel>(false, true);
}
