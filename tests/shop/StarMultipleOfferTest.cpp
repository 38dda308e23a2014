// The star race's keep-the-multiplier offer: after a lost level took the multiplier step, the
// home screen's popups open it with the lost step; a watched video wins the step back, a failed
// one leaves the offer open, and declining gives the step up for good.
#include "OfferFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/star/StarRankingMultiplePanel.h"
#include "shop/ActivityManager.h"

namespace {
class StarMultipleOffer : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        DataMgrBase<StarRankingDataMgr>::ReloadData();
        plat::PublisherSdk::SetAdsFail(false);
        // A running race with stars whose level at step x5 was just lost.
        auto race = Item("ps_starRace", "star_1", {{"UI", "starRace"}});
        race->outsideEndTime = QuvaneSDK::UTGetUtcTime() + 3 * 86400;
        race->endTime = race->outsideEndTime;
        plat::PublisherSdk::SetItems("ps_starRace", {race});
        StarRankingDataMgr::_qVOPSItem.reset();
        StarRankingDataMgr::UpdateQVOPSItem();
        ASSERT_TRUE(StarRankingDataMgr::qVOPSItem());
        // Joined on an earlier visit.
        QVOPSItem held(race);
        held.SaveExtraParams("0");
        held.ActionShow();
        StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        star->SetIsExpire(0);
        star->startTime = QuvaneSDK::UTGetUtcTime() - 60;
        star->endTime = race->outsideEndTime;
        star->SetCount(12);
        star->SetMultipleIndex(3);
        star->GameFail(true);
        updates = TypeEventSystem::Register<EventType::StarRankingUpdate>(
            this, std::function<void(const EventType::StarRankingUpdate&)>([this](const auto&) { ++sent; }));
    }
    void TearDown() override {
        updates = {};
        StarRankingDataMgr::_qVOPSItem.reset();
        plat::PublisherSdk::SetItems("ps_starRace", {});
        plat::PublisherSdk::SetItems("pop_main", {});
        plat::PublisherSdk::SetAdsFail(false);
        ActivityManager::ResetInstance();
        DataMgrBase<StarRankingDataMgr>::ReloadData();
        OfferFixture::TearDown();
    }
    // The offer as the home screen's popup list holds it after a lost main level.
    StarRankingMultiplePanel* OpenFromHome() {
        LevelManager::Instance().mainFail = MainFailType::NoStep;
        auto offer = Item("pop_main", "keep_1", {{"UI", "starRace_keepScore"}}, {}, "video");
        offer->GROUP = "AC";
        plat::PublisherSdk::SetItems("pop_main", {offer});
        OpenHome(1);
        for (int i = 0; i < 200 && !UIManager::Instance().IsOpen<StarRankingMultiplePanel>(); ++i) Run(1);
        Run(30);
        return dynamic_cast<StarRankingMultiplePanel*>(
            UIManager::Instance().FindView("StarRankingMultiplePanel"));
    }
    TypeEventUnregister<EventType::StarRankingUpdate> updates;
    int sent = 0;
};
}  // namespace

TEST_F(StarMultipleOffer, AWatchedVideoWinsTheLostStepBackAndAFailedOneLeavesTheOfferOpen) {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    ASSERT_EQ(star->failBeforMultipleIndex, 3);
    ASSERT_EQ(star->multipleIndex(), 0);
    StarRankingMultiplePanel* panel = OpenFromHome();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownStep(), 3) << "the x5 step that was lost";
    EXPECT_TRUE(panel->isStar);
    EXPECT_TRUE(Find(panel, "Content/icon_star")->activeSelf());
    EXPECT_TRUE(Find(panel, "Content/WinningRank/multipleItem/select/item_3/effect_1")->activeSelf());
    EXPECT_EQ(TextAt(panel, "Content/title"), UtilsString::LanguageText("WeekEvent_StarCupTitle"));
    EXPECT_EQ(star->showMultipleIndex, 3);

    plat::PublisherSdk::SetAdsFail(true);
    Tap(Find(panel, "Content/retry_btn"));
    Run(60);
    EXPECT_TRUE(UIManager::Instance().IsOpen<StarRankingMultiplePanel>());
    EXPECT_EQ(star->multipleIndex(), 0);
    EXPECT_EQ(sent, 0);

    plat::PublisherSdk::SetAdsFail(false);
    const int videos = plat::PublisherSdk::videosShown();
    Tap(Find(panel, "Content/retry_btn"));
    EXPECT_TRUE(ClosedWithin<StarRankingMultiplePanel>(120));
    EXPECT_EQ(plat::PublisherSdk::videosShown(), videos + 1);
    EXPECT_EQ(star->multipleIndex(), 3);
    EXPECT_EQ(star->failBeforMultipleIndex, 0);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(MainExplorePanel::GetStarMultiple(), "") << "nothing left to offer";
}

TEST_F(StarMultipleOffer, DecliningGivesTheStepUpAndFadesItIntoTheFirstStep) {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    StarRankingMultiplePanel* panel = OpenFromHome();
    ASSERT_NE(panel, nullptr);
    Tap(Find(panel, "Content/close"));
    EXPECT_TRUE(panel->closing);
    EXPECT_EQ(star->failBeforMultipleIndex, 0);
    EXPECT_EQ(star->showMultipleIndex, -1);
    EXPECT_EQ(star->multipleIndex(), 0);
    // The lost step swaps its glow for the grey burst; the x1 step fades in over it.
    EXPECT_TRUE(Find(panel, "Content/WinningRank/multipleItem/select/item_3/effect")->activeSelf());
    EXPECT_FALSE(Find(panel, "Content/WinningRank/multipleItem/select/item_3/effect_1")->activeSelf());
    EXPECT_TRUE(Find(panel, "Content/WinningRank/multipleItem/select/item_0")->activeSelf());
    // A second tap while it fades changes nothing.
    const int videos = plat::PublisherSdk::videosShown();
    Tap(Find(panel, "Content/retry_btn"));
    EXPECT_TRUE(ClosedWithin<StarRankingMultiplePanel>(400));
    EXPECT_EQ(plat::PublisherSdk::videosShown(), videos);
    EXPECT_EQ(star->multipleIndex(), 0);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(MainExplorePanel::GetStarMultiple(), "") << "offered again only after another loss";
}
