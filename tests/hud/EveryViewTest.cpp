// Every view class opens once, headless, in a running level of the booted app, and closes again
// without a missing template, child path or animator state: the child paths the views reach
// for are written in the C++ views and in the templates (generated or hand-kept), and this is
// where the two are checked against each other before a player meets them.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "AppBootFixture.h"
#include "devtools/FeelPanel.h"
#include "events/EventManager.h"
#include "events/balloon/BalloonHelpPanel.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "events/hundred/HundredBattlesLoadingPanel.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/hundred/HundredBattlesSettlementPanel.h"
#include "events/hundred/HundredBattlesStartPanel.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/MineMissoinStartPanel.h"
#include "events/races/MinemissoinHelp.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/races/SeaMissionWindow.h"
#include "events/streak/WinningPopPanel.h"
#include "events/views/EventChristmasWindow.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventDesertWindow.h"
#include "events/views/EventLongBuyLifePanel.h"
#include "events/views/EventLongWindow.h"
#include "events/views/EventPopPanel.h"
#include "events/views/EventTwoLevelWindow.h"
#include "events/views/EventWinCards.h"
#include "events/views/MainEventPanel.h"
#include "home/ChangeHeadPanel.h"
#include "home/ChapterPanel.h"
#include "home/EnterNamePanel.h"
#include "home/GuidePanel.h"
#include "home/GuideTips.h"
#include "home/LangUagePanel.h"
#include "home/LifePanel.h"
#include "home/ProfilePanel.h"
#include "home/SettingPanel.h"
#include "home/map/MapWindow.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/ContinuePanel.h"
#include "hud/DialogueBubbletTips.h"
#include "hud/ExitGamePanel.h"
#include "hud/GameLosePanel.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameQuitPanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/GameTargetPanel.h"
#include "hud/GameWindow.h"
#include "hud/IssueTowerCardPanel.h"
#include "hud/LevelBallGuidePanel.h"
#include "hud/LoseBannerTips.h"
#include "hud/MilepostPannel.h"
#include "hud/NewboosterPannel.h"
#include "hud/OneRewardPannel.h"
#include "hud/PropRewardsPanel.h"
#include "hud/RankingStartPanel.h"
#include "hud/RemainStepTips.h"
#include "hud/RewardPannel.h"
#include "hud/RewardsTips.h"
#include "hud/SecondSurePanel.h"
#include "hud/SkillPanel.h"
#include "hud/TargetBannerTips.h"
#include "hud/TowerBoxRewardPanel.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/OpsItemState.h"
#include "progression/BonusBankPanel.h"
#include "progression/TreasureFinishWindow.h"
#include "progression/TreasureStartWindow.h"
#include "progression/daily/DailySignInPanel.h"
#include "progression/daily/DailyTaskLeftPopPanel.h"
#include "progression/daily/DailyTaskPopPanel.h"
#include "progression/daily/DailyTaskTopPopPanel.h"
#include "progression/pass/GoldenMapRewardPannel.h"
#include "progression/pass/HowToGetTreasureMap.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "progression/skins/CollectionWindow.h"
#include "progression/skins/TowerSkinUsePanel.h"
#include "progression/skins/TrialTowerSkinPanel.h"
#include "progression/turntable/HomeTurntablePanel.h"
#include "progression/turntable/TurntablePanel.h"
#include "rankings/RankingPanel.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "rankings/frog/FrogRankingHelpPanel.h"
#include "rankings/frog/FrogRankingStartPanel.h"
#include "rankings/frog/FrogSettlementPanel.h"
#include "rankings/races/RaceRankingPanels.h"
#include "rankings/races/RaceStartPanels.h"
#include "rankings/star/StarRankingMultiplePanel.h"
#include "rankings/star/StarRankingPanel.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "shop/BuyPropPanel.h"
#include "shop/BuySuccessPanel.h"
#include "shop/HowUsePropsPanel.h"
#include "shop/LevelKeyPanel.h"
#include "shop/NewVersionPanel.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "shop/ads/AdsPromotionPanel.h"
#include "shop/ads/NoAdsPanel.h"
#include "shop/ads/RemoveadsPanel.h"
#include "shop/crowns/CrownCenterWindow.h"
#include "shop/ladder/LadderVideoPanel.h"
#include "shop/offers/AdsReward.h"
#include "shop/offers/NewPlayerPromotionPanel.h"
#include "shop/offers/OneTimeOffers.h"
#include "shop/offers/PromotionPanel.h"
#include "shop/offers/SeasonOffers.h"
#include "shop/offers/StarterNewPromotionPanel.h"
#include "shop/offers/TierSalesPanel.h"
#include "shop/offers/UpgradeOffers.h"
#include "shop/piggy/PigLosePanel.h"
#include "shop/piggy/PigbrokePanel.h"
#include "shop/piggy/SavingPotPanel.h"
#include "shop/social/FBFollowPanel.h"
#include "shop/social/FaceBookLikePanel.h"
#include "shop/social/LikeGamePanel.h"
#include "shop/subscription/SubscriptionHelpPanel.h"
#include "shop/subscription/SubscriptionPanel.h"
#include "shop/subscription/SubscriptionRewardPannel.h"
#include "teams/ChooseBadgeIconPanel.h"
#include "teams/HelpLifePanel.h"
#include "teams/TeamEditPanel.h"
#include "teams/TeamInfoPanel.h"
#include "teams/TeamSecondConfirmPanel.h"
#include "ui/PromptPanel.h"

namespace {

// The log lines of a template that is missing, a child path a view asks for that its template
// lacks, and an animator state or clip a view plays that its template lacks.
bool IsTemplateFault(const std::string& line) {
    // Static, so the pattern is compiled once and not for each log line. The search matches
    // anywhere in a line. The two Chinese texts are the log's own words for a node path not found
    // and a resource that failed to load, and must follow the log calls if those are reworded. An
    // Animator line counts only when one of the three phrases comes after the word.
    static const std::regex kFaults(
        "找不到节点路径|加载资源失败|Addressables: |Animator .*(not found|no clip|unknown state)");
    return std::regex_search(line, kFaults);
}

// Children the views look for and do without on purpose (view, object searched, path).
struct Optional {
    // Compared with the name given to OpenOnce, which is the view being opened at the time of the
    // lookup.
    const char* view;
    // The name of the object whose transform was searched, which is often a child deep in the view
    // and not the view itself.
    const char* from;
    // The whole path as the view asked for it. A longer path through the same child needs a row of
    // its own.
    const char* path;
};
// Each row excuses one lookup and no more: "Add" may be missing below CoinPanel in MainWindow, but
// the same miss in another view, or below another object, is still a fault.
constexpr Optional kOptionalChildren[] = {
    // The collect target has a check mark per slot, not one for the row.
    {"GameWindow", "collect", "bingo"},
    {"GameTargetPanel", "collect", "bingo"},
    // Only the star celebration has the girl.
    {"GameSuccessPanel", "CongratLady", "girl"},
    // The coin and lives counters share one component; each has only its own parts.
    {"MainWindow", "CoinPanel", "LifeCount"},
    {"MainWindow", "CoinPanel", "Unlimited"},
    {"MainWindow", "CoinPanel", "Add"},
    {"MainWindow", "LifePanel", "Unlimited"},
    {"MainWindow", "LifePanel", "Add"},
    // The map's bottom button comes with the chapter maps that have one.
    {"MainWindow", "MainMap", "bottom_btn"},
};
// All three parts must match exactly, by content. The table is short and is only read when a
// lookup has failed, so a plain scan will do.
bool IsOptional(const std::string& view, const std::string& from, std::string_view path) {
    for (const Optional& o : kOptionalChildren)
        if (view == o.view && from == o.from && path == o.path) return true;
    return false;
}

// Collects faults from two sources, the log and failed child lookups, and files each under the
// view named in current. The faults are only checked at the end of the test, so a single run
// reports them for all the views and does not stop at the first.
class EveryView : public AppBoot {
protected:
    // The base is set up first, so what it logs is not recorded. The hooks are in place before the
    // test body boots into the level, so faults logged during that step are caught and carry the
    // "(boot)" label.
    void SetUp() override {
        AppBoot::SetUp();
        s_Test = this;
        // The sink holds a pointer to this fixture, so it has to be taken out again in TearDown
        // before the fixture is destroyed. Info lines are dropped even if their text would match.
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level != plat::LogLevel::Info && IsTemplateFault(line))
                faults.push_back(current + ": " + line);
        });
        // Views also look children up straight through their transforms: a lookup inside the
        // open view's own object that finds nothing is a path its template lacks.
        plat::Transform::SetFindMissObserver([](const plat::Transform* from, std::string_view path) {
            // The observer captures nothing and finds the fixture through s_Test. With no test set
            // it has nowhere to record a miss and returns.
            EveryView* t = s_Test;
            if (!t || IsOptional(t->current, from->gameObject()->name(), path)) return;
            // Starts at the searched object itself and climbs to the root, looking for an object
            // with the name of the open view. A miss elsewhere in the scene, such as in the level
            // behind a popup, finds no such ancestor and is ignored. This relies on the name given
            // to OpenOnce being the name of the view's object.
            for (const plat::Transform* up = from; up; up = up->parent())
                if (up->gameObject()->name() == t->current) {
                    // Names both the path and the object searched, since the path is relative to
                    // that object and cannot be found in the template from the view's name alone.
                    t->faults.push_back(t->current + ": no child \"" + std::string(path) + "\" below \"" +
                                        from->gameObject()->name() + "\"");
                    // One miss gives one fault, even if an object further up has the same name.
                    return;
                }
        });
    }
    // Undoes SetUp in reverse. The hooks go first, so the lookups and log lines of the shutdown
    // are not taken for faults and nothing calls into the fixture after it is gone.
    void TearDown() override {
        plat::Transform::SetFindMissObserver(nullptr);
        plat::Debug::SetSink({});
        s_Test = nullptr;
        // Last, because the app must not be taken down while the observer and the sink still point
        // here.
        AppBoot::TearDown();
    }
    // The way from the observer, which has no captures, to the running fixture. Set in SetUp and
    // null again after TearDown; it holds one fixture at a time.
    static inline EveryView* s_Test = nullptr;

    // Opens T, lets its in-animation run out, closes it and lets the out-animation run out.
    template <typename T>
    void OpenOnce(const char* name, UIDataPtr args = {}) {
        // Set before the view opens, because most of the lookups worth checking can happen during
        // the opening itself, and they are filed under this name.
        current = name;
        // Recorded before it is known whether the view opens. A view that fails to open is
        // reported by the check below, and the list at the end of the test stays reserved for
        // views that nobody tried.
        opened.insert(name);
        // The handle is asked again with Get at each later use, because the view can be gone a few
        // ticks from now. Views that need no data get the empty default pointer.
        plat::Handle<T> view = UIManager::Instance().OpenUI<T>(std::move(args));
        // An expectation and not an assertion, so a view that does not open leaves the others
        // still to be tried. Get is tested first to guard the call to IsOpen.
        EXPECT_TRUE(view.Get() && view->IsOpen()) << name << " did not open";
        // (A tip may close itself when its in-animation ends.)
        TicksUntil([&] { return !view.Get() || !view->IsOpen() || !view->IsPlayInAnimation(); }, 240);
        // The condition is never true, so this runs its full ten ticks and gives work that starts
        // after the in-animation a chance to fail under this view's name.
        TicksUntil([] { return false; }, 10);
        // Also reached when a tip has closed itself already, so closing a view that is no longer
        // open has to be harmless.
        UIManager::Instance().CloseUI<T>();
        // Ends as soon as the view is closed; 240 ticks is the limit and not the usual wait.
        TicksUntil([] { return !UIManager::Instance().IsOpen<T>(); }, 240);
        // Ten more ticks while current still holds the name, so a late fault from the closing is
        // put down to this view and not to the next.
        TicksUntil([] { return false; }, 10);
        // From here a faulty log line is labelled as belonging to no view, and a failed lookup is
        // dropped unless an object bears this very name.
        current = "(between views)";
    }

    // Every offer view with an item of its kind.
    void OpenOffers() {
        // Builds an offer item in memory, so the views can be opened with no offers from a server.
        // The kind goes into the "UI" info and into the id; subs is the number of packs nested
        // inside.
        auto item = [](const char* ui, std::vector<std::pair<std::string, std::string>> items, int subs = 0) {
            auto s = std::make_shared<plat::OpsItemState>();
            s->node = "pop_main";
            s->ID = std::string("every_") + ui;
            // An item with packs inside is marked as a comparison offer, and a plain one as a
            // single purchase: subs 2 gives "proContrastive", subs 0 gives "inApp".
            s->ACTION = subs ? "proContrastive" : "inApp";
            s->PRICE = "1.99";
            s->infos = {{"UI", ui}, {"percent_off", "40"}, {"price_before", "3.99"}};
            s->items = items;
            for (int i = 0; i < subs; ++i) {
                // A copy of the parent, which saves repeating the node, price and infos. What must
                // differ is overwritten below, and the parent itself stays as it is because the
                // state is copied and not the pointer.
                auto sub = std::make_shared<plat::OpsItemState>(*s);
                // Keeps the ids apart: the two packs of starterCompare become
                // every_starterCompare0 and every_starterCompare1.
                sub->ID += std::to_string(i);
                // Needed because the copy took over the parent's "proContrastive", while a pack is
                // bought by itself.
                sub->ACTION = "inApp";
                // Replaces the goods copied from the parent, which is built with an empty list
                // wherever packs are asked for here.
                sub->items = {{"coin", "100"}, {"hammer", "1"}, {"drill", "1"}, {"aimLine", "1"}};
                s->subItems.push_back(sub);
            }
            return QVOPSItem(s);
        };
        // One list for all the offers that show a full set of goods. The builder takes it by
        // value, so each item has its own copy.
        const std::vector<std::pair<std::string, std::string>> six = {{"coin", "500"},    {"hammer", "1"},
                                                                      {"drill", "1"},     {"aimLine", "1"},
                                                                      {"colorBomb", "1"}, {"life", "3600"}};
        OpenOnce<PromotionPanel>("PromotionPanel",
                                 std::make_shared<PromotionPanelData>(item("limitTime", six)));
        // Takes the same data class as PromotionPanel but is given two goods and not six.
        OpenOnce<PromotionMinPanel>("PromotionMinPanel", std::make_shared<PromotionPanelData>(item(
                                                             "weekend", {{"coin", "300"}, {"hammer", "1"}})));
        OpenOnce<OneTimePromotionPanel>("OneTimePromotionPanel",
                                        std::make_shared<OneTimePromotionPanelData>(item("oneTime", six)));
        OpenOnce<OneLimitTimePromotionPanel>(
            "OneLimitTimePromotionPanel",
            std::make_shared<OneLimitTimePromotionPanelData>(item("limitTime", six)));
        OpenOnce<OneLimitTimeCoinPanel>("OneLimitTimeCoinPanel", std::make_shared<OneLimitTimeCoinPanelData>(
                                                                     item("limitTime_coin", six)));
        // Kept in a variable because the data wants both the item and the list read from it, and
        // the two should come from the same state.
        const QVOPSItem packs = item("starterCompare", {}, 2);
        OpenOnce<NewPlayerPromotionPanel>(
            "NewPlayerPromotionPanel",
            std::make_shared<NewPlayerPromotionPanelData>(packs, packs.GetQVOPSItemList(), 3600));
        // No goods of its own: the content is in the four nested packs.
        OpenOnce<RainbowSalesPanel>("RainbowSalesPanel",
                                    std::make_shared<RainbowSalesPanelData>(item("rainbow", {}, 4)));
        // Seven packs here, against four for the rainbow offer.
        OpenOnce<TrackSalesPanel>("TrackSalesPanel",
                                  std::make_shared<TrackSalesPanelData>(item("track_ocean", {}, 7)));
        OpenOnce<DayPromotionPanel>("DayPromotionPanel",
                                    std::make_shared<DayPromotionPanelData>(item("day", six)));
        // The data takes two items. Each call of the builder makes a new state, so they are equal
        // in content but not shared.
        OpenOnce<EventPromotionPanel>(
            "EventPromotionPanel", std::make_shared<EventPromotionPanelData>(item("streakBird", six), nullptr,
                                                                             item("streakBird", six)));
        OpenOnce<EventDesertPromotionPanel>(
            "EventDesertPromotionPanel",
            std::make_shared<EventDesertPromotionPanelData>(item("pyramid", six)));
        OpenOnce<WeekendPromotionPanel>("WeekendPromotionPanel",
                                        std::make_shared<WeekendPromotionPanelData>(item("weekend", six)));
        // Like the starter packs above, the item is named so that its list comes from the same
        // state, here with four packs.
        const QVOPSItem gifts = item("christmas23", {}, 4);
        OpenOnce<ChristmasGiftPackPanel>(
            "ChristmasGiftPackPanel",
            std::make_shared<ChristmasGiftPackPanelData>(gifts, gifts.GetQVOPSItemList(), 3600));
        // Has its own goods, as the minerClaw is in none of the shared lists.
        OpenOnce<MinerPromotionPanel>(
            "MinerPromotionPanel",
            std::make_shared<MinerPromotionPanelData>(
                item("miner", {{"coin", "100"}, {"minerClaw", "2"}, {"hammer", "1"}, {"drill", "1"}}),
                MinerActivityType::Christmas));
    }

    // The advert-removal, subscription, coin ladder, video reward and social popups.
    void OpenAdsOffers() {
        // Differs from the builder in OpenOffers: the action is "inApp" with or without packs, the
        // infos also carry coin1 and time1, and the packs keep the parent's goods. A change meant
        // for both kinds of offers has to be made in both builders.
        auto item = [](const char* ui, std::vector<std::pair<std::string, std::string>> items, int subs = 0) {
            auto s = std::make_shared<plat::OpsItemState>();
            s->node = "pop_main";
            s->ID = std::string("every_") + ui;
            s->ACTION = "inApp";
            s->PRICE = "1.99";
            // The same infos go to each item made here, so coin1 and time1 are present whichever
            // view it is for.
            s->infos = {{"UI", ui},
                        {"coin1", "10"},
                        {"time1", "600"},
                        {"percent_off", "40"},
                        {"price_before", "3.99"}};
            s->items = std::move(items);
            for (int i = 0; i < subs; ++i) {
                // Only the id is changed afterwards, so a pack has the price, infos and goods of
                // its parent.
                auto sub = std::make_shared<plat::OpsItemState>(*s);
                sub->ID += std::to_string(i);
                s->subItems.push_back(sub);
            }
            return QVOPSItem(s);
        };
        // The six goods used in OpenOffers and u_ad_state as a seventh.
        const std::vector<std::pair<std::string, std::string>> seven = {
            {"coin", "500"},    {"hammer", "1"},  {"drill", "1"},     {"aimLine", "1"},
            {"colorBomb", "1"}, {"life", "3600"}, {"u_ad_state", "1"}};
        // The item has no goods at all; coin1 with 10 and time1 with 600 come from the infos.
        OpenOnce<LadderVideoPanel>("LadderVideoPanel",
                                   std::make_shared<LadderVideoPanelData>(item("video_ladderCoin", {})));
        // Three nested packs, with the ids every_subscription0 to every_subscription2.
        OpenOnce<SubscriptionPanel>("SubscriptionPanel",
                                    std::make_shared<SubscriptionPanelData>(item("subscription", {}, 3)));
        OpenOnce<SubscriptionHelpPanel>("SubscriptionHelpPanel");
        OpenOnce<SubscriptionRewardPannel>("SubscriptionRewardPannel");
        OpenOnce<SubscriptionDailyRewardPannel>("SubscriptionDailyRewardPannel");
        OpenOnce<StarterNewPromotionPanel>(
            "StarterNewPromotionPanel",
            std::make_shared<StarterNewPromotionPanelData>(item("starter_new", seven)));
        OpenOnce<NoAdsPanel>("NoAdsPanel",
                             std::make_shared<NoAdsPanelData>(item("removeads_limitTime", {}), false));
        OpenOnce<RemoveadsPanel>("RemoveadsPanel",
                                 std::make_shared<RemoveadsPanelData>(item("removeads", {})));
        OpenOnce<AdsPromotionPanel>("AdsPromotionPanel",
                                    std::make_shared<AdsPromotionPanelData>(
                                        item("removeads_pro", {{"coin", "1000"}, {"u_ad_state", "1"}})));
        OpenOnce<AdsReward>("AdsReward", std::make_shared<AdsRewardData>(
                                             item("oneTime_video", {{"coin", "500"}, {"hammer", "3600"}})));
        OpenOnce<LikeGamePanel>("LikeGamePanel", std::make_shared<LikeGamePanelData>(item("fb_like", {})));
        // Opened with no offer item, so the view has to come up without one.
        OpenOnce<FaceBookLikePanel>("FaceBookLikePanel",
                                    std::make_shared<FaceBookLikePanelData>(std::nullopt));
        OpenOnce<FBFollowPanel>("FBFollowPanel");
    }

    // The label for faults logged before the first view is opened; OpenOnce replaces it.
    std::string current = "(boot)";
    // Filled by the sink and by the observer, and read once at the end of the test. One entry is a
    // finished message that starts with the label in current.
    std::vector<std::string> faults;
    // The names tried so far, compared at the end with the class names found in the headers. A
    // set, so opening a view twice does no harm.
    std::set<std::string> opened;
};

// The view classes of the game's sources: every class deriving from one of the view kinds.
std::set<std::string> ViewClassesInSources() {
    // Group 1 is the class name: "class LifePanel : public BasePanel" gives LifePanel, and "final"
    // may stand between. The spaces may be line breaks. The base must come first and be one of the
    // six kinds, so a class that derives from a family base such as OfferPanel is not matched and
    // has to be remembered by hand. The closing word boundary keeps longer names such as
    // BasePanelData from passing as BasePanel.
    static const std::regex kView(
        "class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+"
        "(?:BaseWindow|BaseFullScreenPanel|BasePanel|BaseUIElement|BaseTips|BaseTopPanel)\\b");
    std::set<std::string> names;
    // GAME_DATA_DIR has to be a string literal, because the path is joined to it by the compiler.
    // The sources are read when the test runs, so they must be present on that machine; this
    // iterator throws if the folder is missing.
    for (const auto& e : std::filesystem::recursive_directory_iterator(GAME_DATA_DIR "/../src")) {
        // Headers only, so a view class declared inside a .cpp file is not required to be opened.
        if (e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        // The whole file goes into one string, since a declaration may run over several lines. The
        // empty braces are the end-of-stream iterator.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // The matches point into text, which is why it is a named variable that outlives the loop.
        // The default-made iterator marks the end.
        for (std::sregex_iterator m(text.begin(), text.end(), kView), end; m != end; ++m)
            // OfferPanel and the ...Base classes are the bases of view families, never opened
            // themselves.
            if ((*m)[1] != "BaseFullScreenPanel" && (*m)[1] != "OfferPanel" &&
                !(*m)[1].str().ends_with("Base"))
                names.insert((*m)[1]);
    }
    // Sorted and without repeats, so the list of views left out reads the same from run to run.
    return names;
}

TEST_F(EveryView, EachViewOpensAndClosesWithTheChildrenAndStatesItUses) {
    BootIntoFirstLevel();
    // A fatal failure inside the boot only leaves that function. Without this check the test would
    // go on to open views in an app that has not started.
    if (HasFatalFailure()) return;
    // The in-level views, then the result and reward panels, then the home screen's.
    OpenOnce<GameWindow>("GameWindow");
    OpenOnce<SkillPanel>("SkillPanel");
    OpenOnce<RemainStepTips>("RemainStepTips");
    OpenOnce<TargetBannerTips>("TargetBannerTips");
    OpenOnce<GameTargetPanel>("GameTargetPanel");
    OpenOnce<LoseBannerTips>("LoseBannerTips");
    OpenOnce<ContinuePanel>("ContinuePanel");
    OpenOnce<GameLosePanel>("GameLosePanel");
    OpenOnce<GameOptionPanel>("GameOptionPanel");
    OpenOnce<LevelBallGuidePanel>("LevelBallGuidePanel");
    OpenOnce<GameQuitPanel>("GameQuitPanel");
    OpenOnce<GameSuccessPanel>("GameSuccessPanel");
    OpenOnce<HowUsePropsPanel>("HowUsePropsPanel");
    OpenOnce<PropRewardsPanel>("PropRewardsPanel");
    OpenOnce<RewardPannel>("RewardPannel");
    OpenOnce<BoxRewardsPanel>("BoxRewardsPanel");
    OpenOnce<OneRewardPannel>("OneRewardPannel");
    OpenOnce<NewboosterPannel>("NewboosterPannel");
    // One id and amount pair, which is enough for one row in the bubble.
    auto tips = std::make_shared<RewardsTipsData>();
    tips->assets = {1, 250};
    OpenOnce<RewardsTips>("RewardsTips", tips);
    // The action may be empty because the panel is closed through UIManager here and its buttons
    // are not tapped.
    OpenOnce<SecondSurePanel>("SecondSurePanel", std::make_shared<SecondSurePanelData>([] {}));
    OpenOnce<ExitGamePanel>("ExitGamePanel");
    OpenOnce<PromptPanel>("PromptPanel");
    OpenOnce<LifePanel>("LifePanel");
    OpenOnce<GameStartPanel>("GameStartPanel");
    OpenOnce<ChapterPanel>("ChapterPanel");
    OpenOnce<MainWindow>("MainWindow", std::make_shared<MainWindowData>(1));
    auto guide = std::make_shared<GuideTipsData>();
    guide->id = 4;  // level 4's step: the moves counter of the level screen
    OpenOnce<GuideTips>("GuideTips", guide);
    // Opened for one type of guide card, the boss one; lookups made for another type are not
    // exercised by this.
    auto card = std::make_shared<GuidePanelData>();
    card->type = GuidePanelType::Boss;
    OpenOnce<GuidePanel>("GuidePanel", card);
    OpenOnce<ShopPanel>("ShopPanel", std::make_shared<ShopPanelData>());
    OpenOnce<BuyPropPanel>("BuyPropPanel", std::make_shared<BuyPropPanelData>(AssetType::Hammer, nullptr));
    OpenOnce<BuySuccessPanel>("BuySuccessPanel", std::make_shared<BuySuccessPanelData>());
    OpenOnce<MainEventPanel>("MainEventPanel");
    // The event views need a live event and its config row to build their data. If the event is
    // absent the views are skipped without a word here, but their names stay out of opened, so the
    // check at the end lists those that the header scan finds.
    if (EventManager* events = EventManager::Instance())
        if (EventData* temple = events->GetShowEvent("temple")) {
            // The row is dereferenced just below, so a missing one has to stop the test; TearDown
            // still runs and removes the hooks.
            const EventConfigData* row = EventConfig::GetData(temple->id);
            ASSERT_NE(row, nullptr);
            OpenOnce<EventLongWindow>("EventLongWindow",
                                      std::make_shared<EventLongWindowData>(*temple, *row));
            // Shares the event with the window above but takes only its id.
            OpenOnce<EventPopPanel>("EventPopPanel",
                                    std::make_shared<EventPopPanelData>(temple->id, nullptr));
        }
    // Picks the event by its number through GetEvent, where the one above is found by its type
    // name through GetShowEvent.
    if (EventManager* events = EventManager::Instance())
        if (EventData* snow = events->GetEvent(2)) {
            const EventConfigData* row = EventConfig::GetData(snow->id);
            ASSERT_NE(row, nullptr);
            OpenOnce<EventChristmasWindow>("EventChristmasWindow",
                                           std::make_shared<EventChristmasWindowData>(*snow, *row));
        }
    // Same pattern for event 7, with its own manager and row checks.
    if (EventManager* events = EventManager::Instance())
        if (EventData* pyramid = events->GetEvent(7)) {
            const EventConfigData* row = EventConfig::GetData(pyramid->id);
            ASSERT_NE(row, nullptr);
            OpenOnce<EventDesertWindow>("EventDesertWindow",
                                        std::make_shared<EventDesertWindowData>(*pyramid, *row));
        }
    // Event 8. Its data class is EventTwoWindowData, which is not named after the view.
    if (EventManager* events = EventManager::Instance())
        if (EventData* birds = events->GetEvent(8)) {
            const EventConfigData* row = EventConfig::GetData(birds->id);
            ASSERT_NE(row, nullptr);
            OpenOnce<EventTwoLevelWindow>("EventTwoLevelWindow",
                                          std::make_shared<EventTwoWindowData>(*birds, *row));
        }
    OpenOnce<MapWindow>("MapWindow");
    OpenOnce<TreasureBuyWindow>("TreasureBuyWindow");
    OpenOnce<GoldenMapRewardPannel>("GoldenMapRewardPannel", std::make_shared<GoldenMapRewardPannelData>());
    OpenOnce<HowToGetTreasureMap>("HowToGetTreasureMap");
    OpenOnce<EventWinCards>("EventWinCards", std::make_shared<EventWinCardsData>());
    OpenOnce<DailyTaskLeftPopPanel>("DailyTaskLeftPopPanel");
    OpenOnce<EventClosePanel>("EventClosePanel", std::make_shared<EventClosePanelData>("temple", nullptr));
    OpenOnce<EventLongBuyLifePanel>("EventLongBuyLifePanel");
    OpenOnce<SettingPanel>("SettingPanel");
    OpenOnce<ProfilePanel>("ProfilePanel");
    OpenOnce<RankingPanel>("RankingPanel", std::make_shared<RankingPanelData>(true));
    // An empty optional stands for no offer item, as in several calls below; the template is still
    // looked through as far as the view goes without one.
    OpenOnce<SavingPotPanel>("SavingPotPanel", std::make_shared<SavingPotPanelData>(std::nullopt));
    OpenOnce<PigbrokePanel>("PigbrokePanel", std::make_shared<PigbrokePanelData>(100, nullptr));
    OpenOnce<PigLosePanel>("PigLosePanel");
    OpenOnce<LangUagePanel>("LangUagePanel");
    OpenOnce<RankingStartPanel>("RankingStartPanel");
    OpenOnce<MineMissoinPanel>("MineMissoinPanel");
    OpenOnce<MineMissoinStartPanel>("MineMissoinStartPanel");
    OpenOnce<MinemissoinHelp>("MinemissoinHelp");
    OpenOnce<FrogActivityPanel>("FrogActivityPanel", std::make_shared<FrogActivityPanelData>());
    OpenOnce<FrogSettlementPanel>("FrogSettlementPanel");
    OpenOnce<FrogRankingStartPanel>("FrogRankingStartPanel");
    OpenOnce<FrogRankingHelpPanel>("FrogRankingHelpPanel");
    OpenOnce<WinningPopPanel>("WinningPopPanel");
    OpenOnce<SeaMissionWindow>("SeaMissionWindow");
    OpenOnce<SeaMissionStartPanel>("SeaMissionStartPanel");
    OpenOnce<LevelKeyPanel>("LevelKeyPanel");
    OpenOnce<FeelPanel>("FeelPanel");
    OpenOnce<TeamInfoPanel>("TeamInfoPanel");
    OpenOnce<TeamSecondConfirmPanel>("TeamSecondConfirmPanel");
    OpenOnce<TeamEditPanel>("TeamEditPanel");
    OpenOnce<HelpLifePanel>("HelpLifePanel");
    OpenOnce<ChooseBadgeIconPanel>("ChooseBadgeIconPanel");
    OpenOnce<NewVersionPanel>("NewVersionPanel");
    OpenOnce<EnterNamePanel>("EnterNamePanel");
    OpenOnce<ChangeHeadPanel>("ChangeHeadPanel");
    OpenOnce<DialogueBubbletTips>("DialogueBubbletTips", std::make_shared<DialogueBubbletTipsData>(
                                                             1, plat::Vector2{0, 0}, nullptr, 0.0f));
    // Both helpers work on this same fixture, so their faults and names add to the same lists.
    // They are apart only because their items take some building.
    OpenOffers();
    OpenAdsOffers();
    OpenOnce<PassportWindow>("PassportWindow");
    OpenOnce<TreasureStartWindow>("TreasureStartWindow");
    OpenOnce<TreasureFinishWindow>("TreasureFinishWindow",
                                   std::make_shared<TreasureFinishWindowData>(nullptr));
    OpenOnce<BonusBankPanel>("BonusBankPanel");
    OpenOnce<MilepostPannel>("MilepostPannel");
    OpenOnce<DailyTaskPopPanel>("DailyTaskPopPanel", std::make_shared<DailyTaskPopPanelData>());
    OpenOnce<DailyTaskTopPopPanel>("DailyTaskTopPopPanel");
    OpenOnce<DailySignInPanel>("DailySignInPanel", std::make_shared<DailySignInPanelData>(std::nullopt));
    OpenOnce<ChristmasRankingPanel>("ChristmasRankingPanel");
    OpenOnce<ClownRankingPanel>("ClownRankingPanel");
    OpenOnce<MinerRankingPanel>("MinerRankingPanel");
    OpenOnce<MoleRankingPanel>("MoleRankingPanel");
    OpenOnce<ChristmasRankingStartPanel>("ChristmasRankingStartPanel");
    OpenOnce<ClownRankingStartPanel>("ClownRankingStartPanel",
                                     std::make_shared<ClownRankingStartData>(false));
    OpenOnce<MinerRankingStartPanel>("MinerRankingStartPanel");
    // The string repeats the spelling of the class, "Star" and not "Start". The observer and the
    // check against the headers compare names letter for letter, so it must not be tidied here
    // alone.
    OpenOnce<MoleRankingStarPanel>("MoleRankingStarPanel");
    OpenOnce<IssueTowerCardPanel>("IssueTowerCardPanel", std::make_shared<IssueTowerCardPanelData>(
                                                             nullptr, 3, QVCResGetFrom::mileStone, nullptr));
    // One chest type and a single clip are given, the least that still fills the list.
    OpenOnce<TowerBoxRewardPanel>("TowerBoxRewardPanel", std::make_shared<TowerBoxRewardPanelData>(
                                                             TowerBoxRewardPanel::ChestType::Yellow,
                                                             std::vector<TowerClipInfo>{{1, 2}}));
    OpenOnce<TurntablePanel>(
        "TurntablePanel", std::make_shared<TurntablePanelData>(std::nullopt, [](const std::vector<int>&) {}));
    OpenOnce<HomeTurntablePanel>("HomeTurntablePanel",
                                 std::make_shared<HomeTurntablePanelData>(std::nullopt));
    // From here to the end of the list the same rule holds as above: the string must be the class
    // name, as nothing ties it to the template argument.
    OpenOnce<CollectionWindow>("CollectionWindow");
    OpenOnce<TowerSkinUsePanel>("TowerSkinUsePanel", std::make_shared<TowerSkinUsePanelData>(1));
    OpenOnce<TrialTowerSkinPanel>("TrialTowerSkinPanel",
                                  std::make_shared<TrialTowerSkinPanelData>(1, true, std::nullopt));
    OpenOnce<CrownCenterWindow>("CrownCenterWindow");
    OpenOnce<RedezoBalloonPanel>("RedezoBalloonPanel");
    OpenOnce<BalloonHelpPanel>("BalloonHelpPanel");
    OpenOnce<HundredBattlesStartPanel>("HundredBattlesStartPanel");
    OpenOnce<HundredBattlesLoadingPanel>("HundredBattlesLoadingPanel");
    OpenOnce<HundredBattlesPanel>("HundredBattlesPanel");
    OpenOnce<HundredBattlesSettlementPanel>("HundredBattlesSettlementPanel",
                                            std::make_shared<HundredBattlesSettlementPanelData>(nullptr));
    OpenOnce<StarRankingPanel>("StarRankingPanel");
    OpenOnce<StarRankingStartPanel>("StarRankingStartPanel");
    OpenOnce<StarRankingMultiplePanel>("StarRankingMultiplePanel",
                                       std::make_shared<StarRankingMultiplePanelData>(std::nullopt));

    // Joined into one message with a line for each fault, so a failing run can be worked through
    // view by view.
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " template faults:" << all;

    // A view class added to the game is added above, so that its template is checked too.
    std::string unopened;
    // Compared one way only: a class found in the headers must have been opened, while a name
    // opened here need not be found by the scan. A new "class FooPanel : public BasePanel" with no
    // OpenOnce call adds " FooPanel" to the message.
    for (const auto& name : ViewClassesInSources())
        if (!opened.count(name)) unopened += " " + name;
    // Comes after the fault check, and both are expectations, so one run can report template
    // faults and forgotten views together.
    EXPECT_TRUE(unopened.empty()) << "view classes this test does not open (add them above):" << unopened;
}

}  // namespace
