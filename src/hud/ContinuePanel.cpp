/*
 * Offers a failed level another try for coins, for a video or for free, and otherwise lets the
 * failure go through. OnOpen pauses the game, works out price and bombs through RefreshUI, then
 * chooses the buttons and the shop offers. Successful ways to continue end in Revive, which closes
 * the panel and passes the way to the ResultElement. Declining goes step by step through
 * OnClickClose: forfeit pages, a promotion and the video button can each come before ClosePanel,
 * and FailAndRestart then resumes the game in its result state.
 */
#include "hud/ContinuePanel.h"

#include <algorithm>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "app/SDKPort.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "events/forfeit/ForfeitPages.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/ui/RectTransform.h"
#include "rankings/RankingDataInfoMgr.h"
#include "shop/ActivityManager.h"
#include "shop/PurchasingScroll.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
// The coin-and-count row of the player's coins.
#include "ui/MultiAlignment.h"

namespace {
const char* kBuy = "Content/Content/Bottom/buy_btn";
const char* kFree = "Content/Content/Bottom/relFree_btn";
const char* kVideo = "Content/Content/Bottom/free_btn";
const char* kVideoEffect = "Content/Content/Bottom/free_btn/effect_anniu_kuosan";
const char* kRow = "Content/Content/main/Center/Content/";

bool MainLevel() {
    return LevelManager::Instance().playingLevelType == LevelType::Theme;
}
// Null when no game data exists, so callers test the result before using it.
ResultElement* Result() {
    return GameData::HasMyGameData() ? GameData::MyGameData()->m_ResultElement.get() : nullptr;
}
void SetMusic(float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(volume);
}

// The video revive's node by level kind and event theme.
QVCOPSNode VideoNode() {
    LevelManager& lm = LevelManager::Instance();
    switch (lm.playingLevelType) {
        case LevelType::Theme: {
            RankingDataInfoMgr* r = RankingDataInfoMgr::Instance();
            // The plain node is used only when the ranking manager exists and its isExpire is 2;
            // with no manager the contest node is used.
            return r && r->isExpire == 2 ? QVCOPSNode::v_lvRevive : QVCOPSNode::v_lvReviveContest;
        }
        case LevelType::Event: {
            // Indexed by playingTheme, so the order of the entries matters: theme 0 gives the
            // jungle node and theme 7 the desert node again. The range test below sends themes
            // outside 0 to 7 to the plain node.
            static const QVCOPSNode byTheme[] = {QVCOPSNode::v_lvReviveJungle, QVCOPSNode::v_lvReviveDesert,
                                                 QVCOPSNode::v_lvReviveBird,   QVCOPSNode::v_lvReviveBoss,
                                                 QVCOPSNode::v_lvReviveTemple, QVCOPSNode::v_lvRevive,
                                                 QVCOPSNode::v_lvReviveSnow,   QVCOPSNode::v_lvReviveDesert};
            const int t = lm.playingTheme;
            return t >= 0 && t < 8 ? byTheme[t] : QVCOPSNode::v_lvRevive;
        }
        case LevelType::MinerChallenge:
            return QVCOPSNode::v_lvReviveMiner;
        case LevelType::Clown:
            return QVCOPSNode::v_lvReviveClown;
        case LevelType::Mole:
            return QVCOPSNode::v_lvReviveMole;
        case LevelType::Christmas:
            return QVCOPSNode::v_lvReviveChristmas23;
    }
    // Level kinds without a case of their own end here.
    return QVCOPSNode::v_lvRevive;
}

// The SDK's item carries no daily video count, so the panel keeps today's count in the item's
// own saved parameters.
int VideosToday(const QVOPSItem& item) {
    // A count saved on another day reads as 0, which resets the limit daily without anything
    // having to clear it.
    const std::string today = std::to_string(UtilsTime::GetNowDay());
    if (item.GetExtraParamsByID("reviveDay") != today) return 0;
    return std::atoi(item.GetExtraParamsByID("reviveVideos", "0").c_str());
}
// A missing limit means 5; text that is not a number gives 0, and negative limits are raised to 0,
// which offers no video.
int VideosAllowed(const QVOPSItem& item) {
    return std::max(0, std::atoi(item.GetInfo("limit", "5").c_str()));
}
void CountVideo(QVOPSItem& item) {
    // The count is read before the new day is saved. In the other order, yesterday's count would
    // pass for today's and carry over.
    const int n = VideosToday(item) + 1;
    item.SaveExtraParamsByID("reviveDay", std::to_string(UtilsTime::GetNowDay()));
    item.SaveExtraParamsByID("reviveVideos", std::to_string(n));
}
}  // namespace

ContinuePanel::ContinuePanel() : m_Pages(std::make_unique<ForfeitPages>()) {}
ContinuePanel::~ContinuePanel() = default;

// Takes the price from the table by the number of revives so far, then adds 1000 for each one
// beyond it. With costs {900, 1900}, revives 0 and 1 cost 900 and 1900, revive 2 costs 1900 + 1000
// * (2 - 2 + 1) = 2900, and revive 3 costs 3900. An empty table gives no price at all, which is
// different from a price of 0.
std::optional<int> ContinuePanel::RevivePrice(const std::vector<int>& costs, int revived) {
    if (costs.empty()) {
        Log::E("复活价格表为空，不能用金币复活");
        return std::nullopt;
    }
    const int r = std::max(0, revived);
    const int n = static_cast<int>(costs.size());
    if (r < n) return costs[r];
    return costs.back() + 1000 * (r - n + 1);
}

// Adds one bomb for each revive in this level and up to three for repeated attempts. Attempts 1
// and 2 add nothing, 3 adds one, and 5 or more add three: with 1 revive and 4 attempts the result
// is 1 + 2 = 3.
int ContinuePanel::BombCount(int levelRevives, int attempts) {
    return levelRevives + std::clamp(attempts - 2, 0, 3);
}

// Main levels up to 10 are always free, and levels 11 to 15 only while isFirstFail is set. Past
// level 15 the flag is cleared through the reference, and OnOpen writes it back to the player; for
// other level kinds it is left as it was.
bool ContinuePanel::FreeRevive(bool mainLevel, int level, bool& isFirstFail) {
    if (!mainLevel) return false;
    if (level <= 10) return true;
    if (level <= 15) return isFirstFail;
    isFirstFail = false;
    return false;
}

void ContinuePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ContinuePanel.prefab";
    m_IsCache = false;
    m_IsHidden = false;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void ContinuePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, kBuy, [this] { OnClickBuy(); });
    viewparts::OnClick(*this, kFree, [this] { OnClickRelFree(); });
    viewparts::OnClick(*this, kVideo, [this] { OnClickVideo(); });
    m_Pages->Bind(GetTransform()->Find("Content/Content/main"));
}

void ContinuePanel::OnOpen() {
    isshow = true;
    isShowVideoBtn = false;
    viewparts::SetActive(*this, kVideoEffect, false);
    GameController::GamePause();
    // The close button shows after a moment, so a tap meant for the board does not decline.
    viewparts::SetActive(*this, "Content/close_btn", false);
    m_CloseTimer = TimerManager::Instance().Delay(
        1500, [this] { viewparts::SetActive(*this, "Content/close_btn", true); });
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::NearDeath});
    m_Pages->Reset();
    reviveQVOPSItem.reset();
    if (auto* args = dynamic_cast<ContinuePanelData*>(m_OpenArgs.get())) {
        failType = args->type;
        isShow = true;
    }
    ResultElement* result = Result();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Counted once per failed level, at the first offer before any revive. It has to come before
    // RefreshUI, which turns this number into bombs.
    if (result && result->revivedCount == 0 && player) ++player->revivedCount;
    RefreshUI();
    SoundManager::PlayAudioEffect("Target_woosh");
    SetMusic(Global::lowVolume);
    viewparts::SetActive(*this, "Content/Content/StepUp", false);

    LevelManager& lm = LevelManager::Instance();
    const int level = MainLevel() ? lm.PlayingPlusLevel() : LevelManager::CurrentPlusPassLevel();
    // A local copy, because FreeRevive may change it and there may be no player object to hold it.
    bool firstFail = player ? player->isFirstFail : false;
    const bool free = FreeRevive(MainLevel(), level, firstFail);
    if (player) player->isFirstFail = firstFail;
    if (auto item = QuvaneSDK::GetOPSItem(VideoNode())) reviveQVOPSItem = std::make_unique<QVOPSItem>(*item);
    // Without a free revive but with a video item, the buy button shows first and isShowVideoBtn
    // remembers that a video is still available. In the other branch either the free or the buy
    // button shows, and the video button stays hidden.
    if (!free && reviveQVOPSItem) {
        viewparts::SetActive(*this, kFree, false);
        const int done = VideosToday(*reviveQVOPSItem), allowed = VideosAllowed(*reviveQVOPSItem);
        viewparts::SetText(*this, "Content/Content/Bottom/free_btn/free_Dec",
                           UtilsString::LanguageText(Language_Key::GameFail_FreedailyLimti, done, allowed));
        if (done < allowed) {
            isShowVideoBtn = true;
            SDKPort::AdVideoActionShow(reviveQVOPSItem->m_Node);
        }
        // The video revive is revealed by the first declining tap only.
        viewparts::SetActive(*this, kBuy, true);
        viewparts::SetActive(*this, kVideo, false);
    } else {
        viewparts::SetActive(*this, kFree, free);
        viewparts::SetActive(*this, kBuy, !free);
        viewparts::SetActive(*this, kVideo, false);
    }
    // The revive offers of the offer scroll.
    std::vector<QVOPSItem> offers;
    std::optional<QVOPSItem> compare;
    // EnoughA and EnoughB read price, reviveCount and isShowVideoBtn, so this query must come
    // after RefreshUI and after the video decision above.
    if (MainLevel())
        if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_revive, EnoughA() + EnoughB()))
            offers.push_back(*item);
    for (const QVOPSItem& item :
         QuvaneSDK::GetOPSItemList(std::string(QVCName(QVCOPSNode::ps_reviveRight)))) {
        // A starterCompare entry is a placeholder for the starter offer. If that offer's action is
        // proContrastive, the entry itself is passed on as compare and the starter's sub-items are
        // listed, except those with a value saved under their own ID. Otherwise the starter offer
        // is listed as it is.
        if (item.GetInfo("UI", "") != "starterCompare") {
            offers.push_back(item);
            continue;
        }
        auto starter = QuvaneSDK::GetOPSItem(std::string("ps_mainRight_1"));
        if (!starter) continue;
        if (starter->ACTION == "proContrastive") {
            compare = item;
            for (const QVOPSItem& sub : starter->GetQVOPSItemList())
                if (sub.GetExtraParamsByID(sub.ID, "").empty()) offers.push_back(sub);
        } else {
            offers.push_back(*starter);
        }
    }
    // First-fail tutorial of the early main levels.
    if (player && player->isFirstFail && MainLevel()) {
        offers.clear();
        GuideManager::Begin(10200);
        player->isFirstFail = false;
    }
    int shownOffers = 0;
    if (plat::GameObject* s = GetGameObject("Content/PurchasingScroll")) {
        auto* scroll = s->GetComponent<PurchasingScroll>();
        if (!scroll) scroll = s->AddComponent<PurchasingScroll>();
        m_PurchasingScroll = plat::MakeHandle(scroll);
        // The scroll reports how many offers it shows, and that number decides the position of the
        // content and whether the scroll is visible.
        shownOffers = scroll->OnOpen(offers, false, failType, PurchasingOpenType::Revive, compare);
    }
    if (auto* c = GetComponent<plat::RectTransform>("Content"))
        c->SetAnchoredPosition({0, shownOffers < 1 ? -149.0f : 0.0f});
    if (auto* r = GetComponent<plat::RectTransform>("ResPanel")) r->SetAnchoredPosition({175, -108});
    viewparts::SetActive(*this, "Content/PurchasingScroll", shownOffers > 0);
    inAnimationName = "ContinuePanel_In";
    viewparts::SetText(*this, "ResPanel/num_text",
                       std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count()));
    if (auto* row = GetComponent<MultiAlignment>("ResPanel")) row->HorAlignment();
}

// Recomputes reviveCount, price and priceKnown, which Buy and the offer queries rely on, and
// redraws the revive row from them.
void ContinuePanel::RefreshUI() {
    ResultElement* result = Result();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    reviveCount = result ? result->revivedCount : 0;
    const int bombs = BombCount(reviveCount, player ? player->revivedCount : 0);
    viewparts::SetText(*this, std::string(kRow) + "end2/bomb_img/TMP_Count", viewparts::CountX(bombs));
    const bool steps = result && !result->hasUnlimitedStep;
    // Counts the parts in the row: one that is always there, the extra steps unless the level has
    // unlimited steps, and the bombs if there are any. Two parts use the separator and1, three use
    // and2, and one uses neither.
    const int shown = 1 + (steps ? 1 : 0) + (bombs > 0 ? 1 : 0);
    viewparts::SetActive(*this, std::string(kRow) + "end2/step_img", steps);
    viewparts::SetActive(*this, std::string(kRow) + "end2/bomb_img", bombs > 0);
    // While forfeit page 1 or 2 is up, OnClickClose has hidden the separators, so they are not
    // switched on again here.
    if (m_Pages->ShownPage() != 1 && m_Pages->ShownPage() != 2) {
        viewparts::SetActive(*this, std::string(kRow) + "and1", shown == 2);
        viewparts::SetActive(*this, std::string(kRow) + "and2", shown == 3);
    }
    const auto* costs = GlobalConfig::GetData(Global_Key::Revive_Cost);
    auto p = RevivePrice(costs ? costs->value_int_array : std::vector<int>{}, reviveCount);
    // An unknown price leaves price at 0 and shows a dash; priceKnown is what tells it apart from
    // a real price of 0.
    priceKnown = p.has_value();
    price = p.value_or(0);
    viewparts::SetText(*this, std::string(kBuy) + "/price_text", priceKnown ? std::to_string(price) : "-");
    viewparts::SetText(*this, std::string(kBuy) + "/continue_text",
                       UtilsString::LanguageText(Language_Key::GameFail_ContitueBottom));
}

// "A" when the coins cover the price, exact equality included, and "B" when they fall short.
// Joined with EnoughB it forms the condition for an offer query: too few coins and a video
// available before the first revive give "BC".
std::string ContinuePanel::EnoughA() const {
    return AssetDataMgr::GetAssetData(AssetType::Coin).count() < price ? "B" : "A";
}

// Before the first revive the letter tells whether a video is available. Afterwards it tells how
// that first revive was made, as stored in revivedOneType by Buy and OnClickVideo: 0 for a video,
// 1 for coins with the video still available, 2 for coins without it. Other values give an empty
// string.
std::string ContinuePanel::EnoughB() const {
    if (reviveCount == 0) return isShowVideoBtn ? "C" : "D";
    ResultElement* result = Result();
    switch (result ? result->revivedOneType : -1) {
        case 0:
            return "E";
        case 1:
            return "F";
        case 2:
            return "G";
        default:
            return "";
    }
}

void ContinuePanel::OnAnimatorIn() {
    QuvaneSDK::AdNgsShow(MainLevel() ? "n_lvRevive" : "n_lvReviveCopy");
}

void ContinuePanel::Buy(bool retried) {
    (void)retried;
    // Stops here because price is 0 when no table was found, and the charge below would then be
    // for nothing.
    if (!priceKnown) {
        Log::E("没有复活价格，金币复活被拒绝");
        return;
    }
    LevelManager& lm = LevelManager::Instance();
    AssetData::ExtraSets extras;
    extras.push_back({"lv", std::to_string(lm.PlayingPlusLevel())});
    extras.push_back({"lv_mode", std::to_string(static_cast<int>(lm.difficulty))});
    if (AssetDataMgr::GetAssetData(AssetType::Coin).Cost(price, QVCResUseTo::revive, extras)) {
        // Only the first revive of the level sets this, so later ones do not overwrite what
        // EnoughB reports. It has to happen before Revive closes the panel.
        if (ResultElement* result = Result(); result && reviveCount == 0)
            result->revivedOneType = isShowVideoBtn ? 1 : 2;
        Revive(ReviveWay::Coin);
        return;
    }
    Log::I("金币不足");
    auto shop = std::make_shared<ShopPanelData>();
    shop->assetType = AssetType::Coin;
    shop->dotName = std::string(QVCName(QVCString::storeNode_reviveMain));
    isShow = false;
    shop->needCoin = price;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    // After a purchase in the shop the same charge is tried again, and the shop reopens if the
    // coins still do not cover it. The handle guards against the panel having gone in the
    // meantime.
    shop->buySuccessFunc = [this, alive] {
        if (alive) Buy(true);
    };
    UIManager::Instance().OpenUI<ShopPanel>(shop);
}

void ContinuePanel::Revive(ReviveWay way) {
    SoundManager::PlayAudioEffect("Revive01");
    // The second sound outlives the panel, which closes at once.
    TimerManager::Instance().Delay(400, [] { SoundManager::PlayAudioEffect("Revive02"); }).Detach();
    // Copied to a local because the panel is not cached; nothing of it is read after CloseUI, and
    // the calls that follow use only globals and these locals.
    const FailType type = failType;
    UIManager::Instance().CloseUI<ContinuePanel>(false, false);
    SetMusic(Global::fullVolume);
    if (ResultElement* result = Result()) result->Revive(type, way);
}

void ContinuePanel::AddListener() {
    Register<EventType::AfterBuyTreasure>(this, &ContinuePanel::TreasureBuySuccessCallback);
}
void ContinuePanel::RemoveListener() {
    UnRegisterAll();
}

// The premium pass bought from within the offer revives the level for free.
void ContinuePanel::TreasureBuySuccessCallback(const EventType::AfterBuyTreasure&) {
    UIManager::Instance().CloseAllPanel();
    ResultElement* result = Result();
    if (result && result->AwaitsRevive()) Revive(ReviveWay::Free);
}

void ContinuePanel::OnClickRelFree() {
    Revive(ReviveWay::Free);
}

void ContinuePanel::OnClickVideo() {
    // Only a video item found by OnOpen can be played; the callback also uses it to save the day's
    // count.
    if (!reviveQVOPSItem) return;
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    reviveQVOPSItem->ActionClick([this, alive, hold](bool ok) {
        // Released before the tests, so a failed or abandoned video does not block the next
        // request. The count goes up only for a completed video, and only while the panel still
        // exists to own the item.
        hold->Release();
        if (!ok || !alive) return;
        CountVideo(*reviveQVOPSItem);
        if (ResultElement* result = Result(); result && reviveCount == 0) result->revivedOneType = 0;
        Revive(ReviveWay::Video);
    });
}

// Each tap moves one stage further. In a main level the forfeit pages come first, one per tap;
// then a promotion may pop up, the video button is revealed if a video is available, and only
// after that does the panel accept the failure.
void ContinuePanel::OnClickClose() {
    if (MainLevel()) {
        if (m_Pages->ShowNext()) {
            // The page takes the revive row's place.
            for (const char* part : {"end2", "and1", "and2"})
                viewparts::SetActive(*this, std::string(kRow) + part, false);
            return;
        }
        // Set by OnOpen and cleared here, so the promotion is requested at most once per opening.
        // There is no return after it: the same tap goes on to the video stage or to closing.
        if (isshow) {
            isshow = false;
            if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_closeReviveWindow, EnoughA() + EnoughB())) {
                Log::I("关闭复活弹窗推广：", item->ID);
                ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeReviveWindow, item);
            }
        }
    }
    // Clearing the flag makes this stage happen once. The video button replaces the buy button,
    // and the next tap on close goes through to ClosePanel.
    if (isShowVideoBtn) {
        isShowVideoBtn = false;
        viewparts::SetActive(*this, kBuy, false);
        viewparts::SetActive(*this, kVideo, true);
        viewparts::SetActive(*this, kVideoEffect, true);
        SoundManager::PlayAudioEffect("SpinShuffle");
        m_EffectTimer = TimerManager::Instance().Delay(
            1000, [this] { viewparts::SetActive(*this, kVideoEffect, false); });
        return;
    }
    ClosePanel();
}

void ContinuePanel::ClosePanel() {
    // With no item for this node the failure goes through at once. Otherwise the item is shown
    // first and the failure waits for its callback, whose result is ignored, so an unsuccessful
    // one still ends the level.
    auto item = QuvaneSDK::GetOPSItem(MainLevel() ? QVCOPSNode::n_lvFailed : QVCOPSNode::n_lvFailedCopy);
    if (!item) {
        FailAndRestart();
        return;
    }
    // A further close tap while the item is pending gets no ticket, so the failure is not started
    // twice.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "close"));
    if (!hold) return;
    item->ActionShow();
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    item->ActionClick([this, alive, hold](bool) {
        hold->Release();
        if (alive) FailAndRestart();
    });
}

void ContinuePanel::FailAndRestart() {
    // Lifts the pause set in OnOpen before the game moves to its result state, then restores the
    // music that OnOpen had lowered.
    GameController::GameContinue();
    if (GameData::HasMyGameData()) GameData::MyGameData()->TransitionState("result");
    SetMusic(Global::fullVolume);
}
