/*
 * Shows the two starter packs and sells them one at a time. OnOpen keeps the open data and lets
 * ShowPack draw each pack: price, discount, bought state and reward cells. OnClickBuy splits the
 * pack into entries booked with the purchase and a turret skin, which GiveSkin hands over through
 * the reward panel's callback. The booking also carries the mark that IsBought looks for, and that
 * mark decides between the buy button and the "purchased" one.
 */
#include "shop/offers/NewPlayerPromotionPanel.h"

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/TowerSkinConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "progression/TowerSkinDataMgr.h"
#include "shop/DiscountText.h"
#include "shop/OperateTool.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kBought = "1";

// Gives the shooter skin of a bought pack: owned, its fragments filled, and in use.
void GiveSkin(int id) {
    // The skin needs both a config row and a record in the player's list. If either is missing,
    // the case is logged and nothing is changed.
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(id);
    if (!skins || !row) {
        Log::E("新手礼包的炮台皮肤不存在: ", id);
        return;
    }
    TowerSkin* skin = nullptr;
    for (TowerSkin& s : skins->towerSkin)
        if (s.skinId == id) skin = &s;
    if (!skin) {
        Log::E("新手礼包的炮台皮肤没有记录: ", id);
        return;
    }
    // The count is set to the config's full number, not added to, so fragments collected earlier
    // make no difference.
    skin->debrisCount = row->debrisNum;
    skin->isBuy = true;
    skins->useSkin = id;
    skins->Save();
    // Sent after Save, so listeners that read the skin data find the new owner state and the skin
    // in use.
    TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
}
}  // namespace

// The id is the key's place in the list plus one, so "turretScarab" gives 2. It selects both the
// config row and the "Tower_" picture, so the order of the names must not change.
int NewPlayerPromotionPanel::GetTowerImageName(const std::string& key) {
    static const char* const kSkins[] = {"turretFrog",   "turretScarab",   "turretHolyEagle",
                                         "turretCannon", "turretCrossbow", "turretButterfly"};
    for (int i = 0; i < 6; ++i)
        if (key == kSkins[i]) return i + 1;
    return 0;
}

bool NewPlayerPromotionPanel::IsBought(const QVOPSItem& pack) {
    // Any non-empty saved value counts as bought; OnClickBuy books kBought for this pack's id.
    return !pack.GetExtraParamsByID(pack.ID).empty();
}

void NewPlayerPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/NewPlayerPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void NewPlayerPromotionPanel::OnAwake() {
    const std::string purchased = UtilsString::LanguageText(Language_Key::Shop_Purchased);
    SetTextAt("Content/1/nobuyBtn/Text", purchased);
    SetTextAt("Content/2/nobuyBtn/Text", purchased);
    viewparts::OnClick(*this, "Content/1/buyBtn", [this] { OnClickBuy(0); });
    viewparts::OnClick(*this, "Content/2/buyBtn", [this] { OnClickBuy(1); });
    viewparts::OnClick(*this, "Content/close", [this] { OnClickClose(); });
}

void NewPlayerPromotionPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &NewPlayerPromotionPanel::RefreshPerSecond);
}

void NewPlayerPromotionPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    // Keeps the clock running after OnOpen has drawn it once; without open data there is nothing
    // to count down.
    if (data) SetTextAt("Content/Clock/TMP_Name", Tool::GetTimeStr(&data->item, true));
}

void NewPlayerPromotionPanel::OnOpen() {
    SoundManager::PlayAudioEffect("BountySaleOpen");
    data = std::dynamic_pointer_cast<NewPlayerPromotionPanelData>(m_OpenArgs);
    if (!data) return;
    qvopsItem = data->item;
    qvopsItem->ActionShow();
    SetTextAt("Content/Clock/TMP_Name", Tool::GetTimeStr(&data->item, true));
    // Both layouts of both packs start hidden, and ShowPack turns on the one that fits the pack's
    // reward count.
    for (const char* k : {"1", "2"})
        for (const char* layout : {"/bg/Four", "/bg/Five"})
            SetActiveAt(std::string("Content/") + k + layout, false);
    for (int k = 0; k < 2 && k < static_cast<int>(data->lists.size()); ++k) ShowPack(k, data->lists[k]);
}

void NewPlayerPromotionPanel::ShowPack(int k, const QVOPSItem& pack) {
    const std::string root = std::string("Content/") + (k == 0 ? "1" : "2");
    SetTextAt(root + "/buyBtn/Text", QuvaneSDK::IapGetPrice(pack.PRICE, pack.ACTION, 0).price);
    const std::string off = DiscountText::OfItem(pack);
    SetActiveAt(root + "/discount", !off.empty());
    if (!off.empty()) SetTextAt(root + "/discount/discountText", off);
    const bool bought = IsBought(pack);
    SetActiveAt(root + "/nobuyBtn", bought);
    SetActiveAt(root + "/buyBtn", !bought);

    const auto& entries = pack.GetItems();
    bool hasSkin = false, hasCoin = false;
    for (const auto& e : entries) {
        hasSkin = hasSkin || GetTowerImageName(e.first) != 0;
        hasCoin = hasCoin || e.first == "coin";
    }
    // A skin has its own picture and takes no cell. Five entries with a skin among them give n = 4
    // and use "Four"; five without one use "Five".
    const int n = static_cast<int>(entries.size()) - (hasSkin ? 1 : 0);
    if (n != 4 && n != 5) {
        Log::E("无该数量配置UI ：", n);
        // Price, discount and buttons are already set at this point, so a pack with another count
        // can still be bought but shows no reward cells.
        return;
    }
    const std::string layout = root + (n == 5 ? "/bg/Five" : "/bg/Four");
    SetActiveAt(layout, true);
    std::vector<AssetContainer*> displays = ContainersUnder(layout);
    size_t next = 0;
    bool coinFirst = false;
    // In the second pack's five-cell layout the coins take the first cell wherever they stand in
    // the data. Entries A, coin, B, C, D are shown as coin, A, B, C, D; the loop below starts at
    // cell 1 and passes over the coin entry.
    if (k == 1 && n == 5 && hasCoin && !displays.empty()) {
        for (const auto& [key, text] : entries)
            if (key == "coin") {
                int count = 0;
                if (OperateTool::ParseCount(text, count)) displays[0]->Initialize(AssetType::Coin, count);
                break;
            }
        coinFirst = true;
        next = 1;
    }
    for (const auto& [key, text] : entries) {
        if (const int skin = GetTowerImageName(key)) {
            if (auto* img = GetComponent<plat::Image>(root + "/towerIcon"))
                img->SetSprite("Assets/Arts/Textures/UI/Collection/Tower_" + std::to_string(skin) + ".png");
            if (const TowerSkinConfigData* row = TowerSkinConfig::GetData(skin))
                SetTextAt(root + "/towerIcon/TMP_Name", UtilsString::LanguageText(row->name));
            continue;
        }
        if (coinFirst && key == "coin") continue;
        // Goes on instead of stopping, because a skin entry further down still has to be drawn.
        if (next >= displays.size()) continue;
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            // An entry that cannot be read still uses up its cell, so the entries after it keep
            // their places.
            ++next;
            continue;
        }
        displays[next++]->Initialize(OperateTool::ConversionAssetType(key), count);
    }
}

void NewPlayerPromotionPanel::OnClickBuy(int listIndex) {
    if (!data || listIndex < 0 || listIndex >= static_cast<int>(data->lists.size())) return;
    const QVOPSItem pack = data->lists[listIndex];
    // A pack already on record is not charged again, even if a tap still arrives.
    if (IsBought(pack)) return;
    // The skin is given when the reward panel closes; every other entry with the charge.
    int skin = 0;
    OfferGrant::Booking booking;
    booking.rule = OfferGrant::Rule::CollectThenGrant;
    booking.reason = QVCResGetFrom::noviceIap;
    // The skin is kept out of the booking because it is no ordinary asset: GiveSkin has to change
    // the skin record and the skin in use.
    for (const auto& e : pack.GetItems()) {
        if (const int id = GetTowerImageName(e.first); id && !skin) {
            skin = id;
            continue;
        }
        booking.entries.push_back(e);
    }
    booking.marks.push_back({pack.ExtraParamsKey(pack.ID), kBought});
    // The callback captures just the skin id and ignores the panel pointer; the popup is closed by
    // its type. An id of 0 means that the pack had no skin, and nothing more is given.
    Purchase(pack, booking, [skin](OfferPanel*, const std::vector<int>& rewards) {
        ShowBoughtRewards([] { UIManager::Instance().CloseUI<NewPlayerPromotionPanel>(); }, rewards,
                          QVCResGetFrom::noviceIap, [skin] {
                              if (skin) GiveSkin(skin);
                          });
    });
}

void NewPlayerPromotionPanel::OnClickClose() {
    UIManager::Instance().CloseUI<NewPlayerPromotionPanel>();
}
