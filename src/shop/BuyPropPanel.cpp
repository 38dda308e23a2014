/*
 * Runs the coin purchase of one booster while the level is paused. OnOpen pauses the game and
 * reads price and amount from the asset table; CloseAndResume undoes the pause, so each way of
 * closing has to end there. OnClickBuy either pays and closes, or opens the store with a callback
 * that leads back to it. OnClickClose may first offer a promotion through ActivityManager, leaving
 * the panel open beneath it. The tables choose the store node names by level type or event group.
 */
#include "shop/BuyPropPanel.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetLoader.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "app/QuvaneSDK.h"
#include "app/configs/AssetConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "shop/ActivityManager.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
// Ties a booster to the reason its coin cost is booked under and to the letter that ends its offer
// key in PopCloseBuyProps.
struct Booster {
    AssetType type;
    QVCResUseTo reason;
    const char* letter;
};
constexpr Booster kBoosters[] = {
    {AssetType::PaintBucket, QVCResUseTo::buyPaintBucket, "F"},
    {AssetType::ColorBomb, QVCResUseTo::buyColorBomb, "H"},
    {AssetType::Hammer, QVCResUseTo::buyHammer, "G"},
    {AssetType::Drill, QVCResUseTo::buyDrill, "I"},
    {AssetType::AimLine, QVCResUseTo::buyAimLine, "C"},
    {AssetType::Landmine, QVCResUseTo::buyLandmine, "D"},
    {AssetType::ThreeBombs, QVCResUseTo::buyThreeBombs, "E"},
};
// Null for a type outside the table. Callers rely on that: such a type has an empty letter and
// closes without looking for an offer.
const Booster* BoosterOf(AssetType t) {
    for (const Booster& b : kBoosters)
        if (b.type == t) return &b;
    return nullptr;
}
// With PreLevel this splits the seven boosters of the table in two; a new booster needs a place in
// one of them, or ShortStoreNode gives storeNode_other.
bool InLevel(AssetType t) {
    return t == AssetType::PaintBucket || t == AssetType::ColorBomb || t == AssetType::Hammer ||
           t == AssetType::Drill;
}
bool PreLevel(AssetType t) {
    return t == AssetType::AimLine || t == AssetType::Landmine || t == AssetType::ThreeBombs;
}
// The group of the event behind the event level being played, or none.
const EventData* PlayingEvent() {
    // Null outside event levels, without an event manager, or when the theme has no event.
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Event) return nullptr;
    EventManager* em = EventManager::Instance();
    return em ? em->GetEvent(lm.playingTheme) : nullptr;
}
}  // namespace

void BuyPropPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BuyPropPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void BuyPropPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/buy_btn", [this] { OnClickBuy(); });
}

void BuyPropPanel::OnOpen() {
    GameController::GamePause();
    // Without data of this type the panel keeps its current booster, and the one-time offer on
    // closing is not armed again.
    if (auto data = std::dynamic_pointer_cast<BuyPropPanelData>(m_OpenArgs)) {
        type = data->assetType;
        oneOpen = true;
        isShow = true;
    }
    // A type without a row still opens the panel, with price and amount 0 and blank texts.
    const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(type));
    price = row ? row->price : 0;
    count = row ? row->quickBuyCount : 0;
    if (!row) Log::E("资产表没有该道具: ", static_cast<int>(type));
    viewparts::SetText(*this, "Content/tips_text",
                       row ? UtilsString::LanguageText(std::string_view(row->desc)) : "");
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       row ? UtilsString::LanguageText(std::string_view(row->name)) : "");
    Refresh();
}

namespace {
// The store nodes of an in-level prop and a pre-level tool bought in a level of a kind of its
// own, or in an event level of an event group of its own; other levels have the plain nodes,
// other event groups the birds' nodes.
struct LevelNodes {
    LevelType type;
    QVCString prop, tool;
};
constexpr LevelNodes kLevelNodes[] = {
    {LevelType::MinerChallenge, QVCString::storeNode_propMiner, QVCString::storeNode_tool},
    {LevelType::Clown, QVCString::storeNode_propClown, QVCString::storeNode_toolClown},
    {LevelType::Mole, QVCString::storeNode_propMole, QVCString::storeNode_toolMole},
    {LevelType::Christmas, QVCString::storeNode_propChristmas, QVCString::storeNode_toolChristmas},
};
struct GroupNodes {
    const char* group;
    QVCString prop, tool;
};
constexpr GroupNodes kGroupNodes[] = {
    {"Boss", QVCString::storeNode_propBOSS, QVCString::storeNode_toolBOSS},
    {"temple", QVCString::storeNode_propTemple, QVCString::storeNode_toolTemple},
    {"snow", QVCString::storeNode_propSnow, QVCString::storeNode_toolSnow},
    {"pyramid", QVCString::storeNode_propPyramid, QVCString::storeNode_toolPyramid},
};
QVCString LevelNode(LevelType type, bool prop) {
    for (const LevelNodes& n : kLevelNodes)
        if (n.type == type) return prop ? n.prop : n.tool;
    return prop ? QVCString::storeNode_prop : QVCString::storeNode_tool;
}
// Names are compared exactly, including case: "Boss" has a capital, "temple" does not.
QVCString GroupNode(const std::string& group, bool prop) {
    for (const GroupNodes& n : kGroupNodes)
        if (group == n.group) return prop ? n.prop : n.tool;
    return prop ? QVCString::storeNode_propBirds : QVCString::storeNode_toolBirds;
}
// The node of a prop or a tool bought in the level being played.
QVCString PlayingNode(bool prop) {
    // The event is asked first. An event level whose event is not found falls through to
    // LevelNode, where LevelType::Event has no row and so gets the plain nodes.
    if (const EventData* ev = PlayingEvent()) return GroupNode(ev->group, prop);
    return LevelNode(LevelManager::Instance().playingLevelType, prop);
}
}  // namespace

QVCString BuyPropPanel::CounterStoreNode(AssetType t) {
    using Q = QVCString;
    // The ranges below depend on the numeric values of AssetType. In a Mole level a value of 10
    // gives storeNode_propMole, but 20 gives the plain storeNode_tool.
    const int v = static_cast<int>(t);
    // The counters tell event levels apart only from other levels, and pre-level tools not by
    // the kind of level.
    if (v >= 10 && v <= 12)
        return PlayingEvent() ? Q::storeNode_propBirds : LevelNode(LevelManager::Instance().playingLevelType, true);
    if (v >= 20 && v <= 22) return PlayingEvent() ? Q::storeNode_toolBirds : Q::storeNode_tool;
    return Q::storeNode_other;
}

// Finer than CounterStoreNode: for a hammer in a "snow" event level it gives storeNode_propSnow,
// not the birds' node.
QVCString BuyPropPanel::ShortStoreNode(AssetType t) {
    if (InLevel(t)) return PlayingNode(true);
    if (PreLevel(t)) return PlayingNode(false);
    return QVCString::storeNode_other;
}

void BuyPropPanel::Refresh() {
    if (auto* res = GetComponent<ResPanel>("Content/ResPanel")) res->dotName = CounterStoreNode(type);
    if (auto* img = GetComponent<plat::Image>("Content/prop_icon_img")) {
        // The callback holds a handle instead of the pointer, so an icon that arrives after the
        // image is gone is dropped.
        plat::Handle<plat::Image> h = plat::MakeHandle(img);
        AssetLoader::LoadAssetIcon(
            static_cast<int>(type),
            [h](SpriteRef sprite) {
                if (h && sprite) h->SetSprite(sprite->path);
            },
            1);
    }
    viewparts::SetText(*this, "Content/prop_count_text", viewparts::CountX(count));
    viewparts::SetText(*this, "Content/buy_btn/price_text", std::to_string(price));
}

void BuyPropPanel::CloseAndResume() {
    UIManager::Instance().CloseUI<BuyPropPanel>();
    GameController::GameContinue();
}

void BuyPropPanel::OnClickBuy() {
    const Booster* b = BoosterOf(type);
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    // Cost both tests and takes the coins; the boosters are added only after it succeeds. At price
    // 90 and count 3, 90 coins buy 3 boosters.
    if (coins.Cost(price, b ? b->reason : QVCResUseTo::buyAimLine)) {
        AssetDataMgr::GetAssetData(type).Add(count, QVCResGetFrom::coin);
        // Sent after the boosters are added, so listeners read the new count.
        TypeEventSystem::Send(EventType::RefreshPropCount{});
        // Held in a local across the close, so the callback can run once the panel is shut and the
        // game has resumed.
        auto data = std::dynamic_pointer_cast<BuyPropPanelData>(m_OpenArgs);
        CloseAndResume();
        if (data && data->successFunc) data->successFunc();
        return;
    }
    Log::E("资产不足");
    Log::I("金币不足");
    isShow = false;
    auto shop = std::make_shared<ShopPanelData>();
    shop->assetType = type;
    shop->dotName = std::string(QVCName(ShortStoreNode(type)));
    // The full price, not the shortfall: with 40 coins and a price of 90, the store is given 90.
    shop->needCoin = price;
    // The panel stays open and the level paused beneath the store. The handle keeps the callback
    // from using a panel that has since been destroyed.
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    shop->buySuccessFunc = [this, alive] {
        // Goes through the whole purchase again, so the balance is checked anew and the store
        // reopens if it is still too low.
        if (alive) OnClickBuy();
    };
    UIManager::Instance().OpenUI<ShopPanel>(shop);
}

std::string BuyPropPanel::EnoughA() const {
    // Having exactly the price counts as enough: at price 90, 90 coins give "A" and 89 give "B".
    return AssetDataMgr::GetAssetData(AssetType::Coin).count() < price ? "B" : "A";
}
std::string BuyPropPanel::EnoughB() const {
    const Booster* b = BoosterOf(type);
    return b ? b->letter : "";
}

void BuyPropPanel::OnClickClose() {
    isShow = false;
    if (oneOpen) {
        // Cleared before the offer is looked for, so the next close goes straight to
        // CloseAndResume.
        oneOpen = false;
        if (BoosterOf(type)) {
            PopCloseBuyProps();
            return;
        }
    }
    CloseAndResume();
}

void BuyPropPanel::PopCloseBuyProps() {
    // The key joins both letters: a hammer the player can afford gives "AG", one they cannot gives
    // "BG".
    if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_closeBuyProps, EnoughA() + EnoughB())) {
        // The item is passed along because PromotionPop's own lookup uses the node without this
        // key. Its answer is not used: once an item is found the panel stays open until the next
        // close.
        ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeBuyProps, *item);
        return;
    }
    CloseAndResume();
}

void BuyPropPanel::ReopenPlayInAnimation() {
    BasePanel::ReopenPlayInAnimation();
    if (plat::GameObject* res = GetGameObject("Content/ResPanel")) {
        // Switched off and on again so that the coin counter goes through a fresh activation when
        // the panel returns.
        res->SetActive(false);
        res->SetActive(true);
    }
}
