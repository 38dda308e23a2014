/*
 * Shows one kind of asset in a bar and opens the matching panel when the bar is clicked. Awake
 * registers for events, OnEnable binds the children and draws, and later events lead back to
 * RefreshUI, which rewrites the whole display from the asset's data. Bind does its work once, so
 * OnEnable, RefreshUI and GetCoinAnim can each call it first. Child handles are tested at each
 * use, so a bar laid out without some part still shows the others.
 */
#include "ui/ResPanel.h"

#include <nlohmann/json.hpp>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetLoader.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/FlyCoinAnimation.h"
#include "home/LifePanel.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/LifePanelData.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/UIManager.h"
#include "ui/UtilsUI.h"

void ResPanel::Deserialize(const nlohmann::json& j) {
    // Each field hands in its present value as the fallback, so the class's own defaults remain
    // the single source of defaults.
    assetType = static_cast<AssetType>(plat::ReadInt(j, "assetType", static_cast<int>(assetType)));
    isShowAdd = plat::ReadBool(j, "isShowAdd", isShowAdd);
    dotName = static_cast<QVCString>(plat::ReadInt(j, "dotName", static_cast<int>(dotName)));
    m_Paths.count = plat::ReadString(j, "resCountTxMP", m_Paths.count);
    m_Paths.lifeCount = plat::ReadString(j, "lifeCountTxMP", m_Paths.lifeCount);
    m_Paths.icon = plat::ReadString(j, "resIcon", m_Paths.icon);
    m_Paths.unlimited = plat::ReadString(j, "unlimied_Img", m_Paths.unlimited);
    m_Paths.add = plat::ReadString(j, "addImg", m_Paths.add);
}

void ResPanel::Awake() {
    // Only the lives display contains a running time, which changes with no asset event, so only
    // that bar listens every second.
    if (assetType == AssetType::Life)
        m_SecondReg =
            TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &ResPanel::RefreshUIBySecond);
    m_AssetReg = TypeEventSystem::Register<EventType::AssetChange>(this, &ResPanel::AssetChangeCallFunc);
    // A coin bar flies its granted coins with a flight next to itself.
    if (assetType == AssetType::Coin && !GetComponent<FlyCoinAnimation>())
        gameObject()->AddComponent<FlyCoinAnimation>();
}

// Children are bound on first use: a component wakes before its object's children exist.
void ResPanel::Bind() {
    // A second pass would add another click listener, and one click would then act twice.
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    // The parts below the bar: the count, the life count, the icon, the badge and "+".
    auto find = [t](const std::string& path) -> plat::GameObject* {
        // An empty path means the bar has no such part, and its handle stays empty.
        plat::Transform* c = path.empty() ? nullptr : t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    if (auto* go = find(m_Paths.count)) resCountTxMP = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (auto* go = find(m_Paths.lifeCount)) lifeCountTxMP = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (auto* go = find(m_Paths.icon)) resIcon = plat::MakeHandle(go->GetComponent<plat::Image>());
    if (auto* go = find(m_Paths.unlimited)) unlimied_Img = go->handle();
    if (auto* go = find(m_Paths.add)) addImg = go->handle();
    // The bar itself is the button (the coins open the shop, the lives the lives panel).
    if (auto* button = GetComponent<plat::Button>())
        button->onClick().AddListener([this] { onClickAsset(); });
    Init();
}

// The life icon is enlarged relative to its present size, 100 becoming 110, so a second run would
// enlarge it again. Bind's one-time flag keeps its call here to a single run.
void ResPanel::Init() {
    bool life = assetType == AssetType::Life;
    if (plat::Text* lc = lifeCountTxMP.Get()) lc->gameObject()->SetActive(life);
    plat::Image* icon = resIcon.Get();
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    // The callback keeps a handle and not the bar itself, so an icon that arrives after the image
    // is gone is dropped by the null test.
    plat::Handle<plat::Image> h = resIcon;
    AssetLoader::LoadAssetIcon(
        static_cast<int>(assetType),
        [h, life](SpriteRef sprite) {
            plat::Image* img = h.Get();
            if (!img || !sprite) return;
            img->SetSprite(sprite->path);
            if (life)
                if (auto* r = img->GetComponent<plat::RectTransform>())
                    r->SetSizeDelta({r->sizeDelta().x * 1.1f, r->sizeDelta().y * 1.1f});
        },
        assetType == AssetType::TowerMiner ? 3 : 0);
}

void ResPanel::OnEnable() {
    Bind();
    RefreshUI();
}

// Both registrations point at this object, so they end with it; otherwise an event could call into
// a destroyed bar.
void ResPanel::OnDestroy() {
    m_SecondReg.Dispose();
    m_AssetReg.Dispose();
}

bool ResPanel::AddShown() const {
    plat::GameObject* a = addImg.Get();
    return a && a->activeSelf();
}

bool ResPanel::UnlimitedShown() const {
    plat::GameObject* u = unlimied_Img.Get();
    return u && u->activeSelf();
}

void ResPanel::SetAddImgVisible(bool bl) {
    if (plat::GameObject* a = addImg.Get()) a->SetActive(bl);
}

void ResPanel::RefreshUI() {
    // While the flag is off the bar keeps its last display. Events still arrive, but they change
    // nothing until a refresh runs with the flag on again.
    if (!isUpdateUI) return;
    Bind();
    AssetData& data = AssetDataMgr::GetAssetData(assetType);
    plat::Text* count = resCountTxMP.Get();
    plat::GameObject* badge = unlimied_Img.Get();
    plat::Text* lives = lifeCountTxMP.Get();
    // Everything except lives is a plain number. Stars do not get the plus sign even when
    // isShowAdd is set.
    if (assetType != AssetType::Life) {
        if (count) count->SetText(std::to_string(data.count()));
        SetAddImgVisible(isShowAdd && assetType != AssetType::Star);
        return;
    }
    // The three life states are tested in order: unlimited, full, then refilling. Unlimited comes
    // first, so it wins even when the count is also at its maximum; the number is blanked and the
    // main text shows the time left.
    if (int64_t unlimited = data.GetSurplusUnlimitedTime(); unlimited > 0) {
        SetAddImgVisible(false);
        if (badge) badge->SetActive(true);
        if (lives) lives->SetText("");
        if (count) count->SetText(UtilsTime::GetTimeStr(unlimited));
        return;
    }
    // An earlier refresh may have left the badge on, so it is switched off once the unlimited time
    // has run out.
    if (badge) badge->SetActive(false);
    if (lives) lives->SetText(std::to_string(data.count()));
    if (data.IsMax()) {
        SetAddImgVisible(false);
        if (count) count->SetText(UtilsString::LanguageText(Language_Key::Home_Fulllife));
        return;
    }
    // Below the maximum the main text carries a time, while the number of lives stands in
    // lifeCountTxMP.
    if (count) count->SetText(UtilsTime::GetTimeStr(data.GetFreeSurplusTime()));
    SetAddImgVisible(isShowAdd);
}

void ResPanel::RefreshUIBySecond(const EventType::RefreshPerSecond&) {
    RefreshUI();
}

void ResPanel::AssetChangeCallFunc(const EventType::AssetChange& e) {
    // A hidden bar can skip the change, because OnEnable redraws it from the current data when it
    // is shown again.
    if (gameObject() && gameObject()->activeInHierarchy() && e.type == assetType) RefreshUI();
}

std::shared_ptr<ShopPanelData> ResPanel::MakeShopRequest() const {
    auto data = std::make_shared<ShopPanelData>();
    // The coin bar's "+" leads to the coin page of the shop.
    data->assetType = AssetType::Coin;
    data->dotName = std::string(QVCName(dotName));
    data->needCoin = 0;
    return data;
}

// Only coin and life bars react to a click; for other types the method ends without doing
// anything.
void ResPanel::onClickAsset() {
    if (assetType == AssetType::Coin) {
        // With the main window on top the shop is reached by an event, and the store report is
        // sent here with a fixed source name. Elsewhere the shop opens as its own panel, and the
        // bar's dotName travels in the request.
        if (UIManager::Instance().TopIsView("MainWindow")) {
            TypeEventSystem::Send(EventType::GoShopUI{});
            QuvaneSDK::onStoreShow(std::string(QVCName(QVCString::storeNode_other)));
            return;
        }
        auto request = MakeShopRequest();
        Log::I("打开商店：", request->dotName);
        UIManager::Instance().OpenUI<ShopPanel>(request);
        return;
    }
    if (assetType == AssetType::Life) {
        TypeEventSystem::Send(EventType::HideExplorePanelEffect{});
        auto data = std::make_shared<LifePanelData>();
        data->curTheme = LevelManager::CurrentTheme();
        // Capped at the theme's level count so the lookup stays within the theme: with 30 levels,
        // a pass level of 31 asks for level 30.
        int level = std::min(LevelManager::CurrentPassLevel(), LevelManager::CurrentThemeMaxLevelCount());
        data->levelInfo = LevelManager::Instance().GetThemeLevelConfig(data->curTheme, level);
        Log::I("打开体力面板");
        UIManager::Instance().OpenUI<LifePanel>(data);
    }
}

void ResPanel::GetCoinAnim(int coinCount, plat::Vector3 startPos, std::function<void()> completeFunc) {
    // Only an active coin bar with its coin flight flies coins; a hidden bar does not call back.
    auto* fly = GetComponent<FlyCoinAnimation>();
    if (!fly || !CanFlyCoins()) return;
    // The flight receives this bar, whose child handles are empty until they are bound.
    Bind();
    fly->Fly(startPos, this, coinCount, std::move(completeFunc));
}

bool ResPanel::CanFlyCoins() const {
    // An inactive ancestor also makes this false. Code that waits for the completion callback of
    // GetCoinAnim can ask here first, since a refused flight drops the callback.
    return assetType == AssetType::Coin && GetComponent<FlyCoinAnimation>() &&
           gameObject()->activeInHierarchy();
}
