/*
 * Applies the battle pass rules to the saved pass and player data and tells the open views about
 * the change. A purchase runs from the store call into BuySuccess, which stores the ownership
 * first and then arranges the windows for the reward popup. A season start resets the same pass
 * data and announces it last.
 */
#include "progression/TreasureManager.h"

#include <charconv>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Cloud.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/GameWindow.h"
#include "platform/store/KeyValueStore.h"
#include "progression/pass/GoldenMapRewardPannel.h"
#include "progression/pass/Passport.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "shop/PushManager.h"
#include "teams/ChatMsgMgr.h"
#include "ui/UIManager.h"

bool TreasureManager::GlodMapIsOwned() const {
    return DataMgrBase<TreasureDataMgr>::Instance()->isBuy;
}

// The upload follows BuySuccess, so the cloud copy already includes the pass.
void TreasureManager::BuyTreasureMap() {
    QuvaneSDK::onStoreClick("goldMap", "");
    QuvaneSDK::IapBuy("9.99", "inApp", [](bool ok) {
        if (!ok) return;
        TreasureManager::Instance().BuySuccess();
        Cloud::Instance().UpLoad();
    });
}

void TreasureManager::BuySuccess() {
    QuvaneSDK::onStoreSuccess();
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    pass->SetIsBuy(true);
    PlayerDataMgr::Instance()->TreasureBuyCount += 1;
    QuvaneSDK::UserPassState(pass->isBuy);
    // Reads the flag set above, so SetIsBuy has to come first.
    QuvaneSDK::UserSetTempRemoveAds(GlodMapIsOwned());
    TypeEventSystem::Send(EventType::TreasureBuySuccess{});
    AssetDataMgr::Instance()->Save();
    pass->Save();
    plat::KeyValueStore::Save();
    Passport::playGoldMapUnlock = true;
    UIManager& ui = UIManager::Instance();
    const bool inLevel = ui.IsOpen<GameWindow>();
    // Outside a level the flag goes off before the lives are added, because the reward popup flies
    // them home itself.
    if (!inLevel)
        if (ResPanel* lives = MainExplorePanel::lifePanel) lives->isUpdateUI = false;
    AssetDataMgr::GetAssetData(AssetType::Life).Add(10000, QVCResGetFrom::boxBattlePassIap);
    TreasureBuyWindow::CloseAfterPurchase();
    // Read after the buy window is closed, so that the view beneath it decides what happens next.
    BaseView* top = ui.TopView();
    if (top && top->ViewName() == "PassportWindow") {
        ui.CloseUI<PassportWindow>(true, true);
        MainExplorePanel::ClearPassLevelAction();
    } else if (top && top->ViewName() == "MainWindow") {
        ui.CloseAllPanel();
        // The top view is fetched again, since CloseAllPanel may have removed the one held in top.
        if (BaseView* now = ui.TopView()) now->OnClickClose();
        if (MainWindow* w = MainWindow::Instance()) w->OnClickTabGroup(2, false);
    }
    SoundManager::PlayAudioEffect("BuyMPSuccess");
    // Its close in a level lets the level's views know; on the home screen the popup itself
    // flies the perks home and brings the pass window back for the reveal.
    ui.OpenUI<GoldenMapRewardPannel>(std::make_shared<GoldenMapRewardPannelData>([] {
        // Checked when the popup closes, not when the purchase was made.
        if (UIManager::Instance().IsOpen<GameWindow>()) TypeEventSystem::Send(EventType::AfterBuyTreasure{});
    }));
    ChatMsgMgr::TriggerMessage(ChatMsgCode::BuyPassport);
}

// It never turns adverts off; it either ends the advert-free time or leaves it running. With an
// end at 5000, a clock of 4000 changes nothing and 5000 ends it.
void TreasureManager::CheckTempRemoveAds() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int64_t t = QuvaneSDK::GetLocalTime();
    const int64_t r = player->removeAdsTime;
    if (t < 1 || r < 1) {
        QuvaneSDK::UserSetTempRemoveAds(false);
    } else if (r - t > 1801) {
        player->removeAdsTime = 0;
        QuvaneSDK::UserSetTempRemoveAds(false);
    } else if (t >= r) {
        QuvaneSDK::UserSetTempRemoveAds(false);
    }
}

void TreasureManager::StartSeason() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    int64_t first = 0;
    const std::string& stamp = pass->recordFirstOpenTime;
    auto r = std::from_chars(stamp.data(), stamp.data() + stamp.size(), first);
    // An existing stamp is kept. Empty text, trailing characters such as "12x", or a plain 0 are
    // replaced by the current network time.
    if (r.ec != std::errc() || r.ptr != stamp.data() + stamp.size() || first == 0)
        pass->recordFirstOpenTime = std::to_string(QuvaneSDK::UTGetUtcTime());
    PushManager::SetPush("push_brindoPass", 2588400, 0);
    pass->nextStart = true;
    pass->SetIsBuy(false);
    CheckTempRemoveAds();
    pass->curExp = 0;
    pass->addExp = 0;
    pass->curLevel = 2;
    // The animation values start level with the real ones, so no progress of the last season is
    // left to play.
    pass->animationLevel = 2;
    pass->animationExp = 0;
    pass->isStart = true;
    if (pass->gOPSItem) pass->gOPSItem->ActionShow();
    pass->SetCollectCoinCount(0);
    Log::I("战令赛季开始");
    // Sent after the reset, so listeners read the new season's values.
    TypeEventSystem::Send(EventType::NewTreasureSeason{});
}

// A missing item or an end time of 0 or less counts as a finished season, but only once the
// network time is known.
std::string TreasureManager::SeasonCountdownText() {
    if (QuvaneSDK::UTGetUtcTime() < 1) return "00:00";
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    if (pass->gOPSItem && pass->gOPSItem->GetEndTime() > 0)
        return UtilsTime::GetTimeStr(pass->gOPSItem->GetEndTime());
    return UtilsString::LanguageText(Language_Key::Goldmap_Timefinish);
}
