// The daily tasks' rules and popups and the daily sign-in, and the milestone panel's one grant.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/DailySignInConfig.h"
#include "hud/MilepostPannel.h"
#include "core/LanguageText.h"
#include "core/UtilsString.h"
#include "platform/anim/SkeletonAnimation.h"
#include "hud/RewardPannel.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailySignInPanel.h"
#include "progression/daily/DailyTaskPopPanel.h"

namespace {

// Checks the daily task rules, the sign-in and the milestone panel by setting player or task
// records, opening panels and comparing what they show with the stored counters. The sign-in tests
// turn on dailySignInCount, the number of days claimed in the current week, which is also the
// index of today's cell. A claim moves that counter at once, while coin balances are compared only
// after the closing step and a long run of frames. Language and player records are shared
// singletons, so each test sets what it needs before it opens a panel.
class DailyTaskTest : public HomeFixture {
protected:
    int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
};

TEST_F(DailyTaskTest, TheIntroductionLooksByTheChainsFirstKind) {
    struct Case {
        // The value -1 means that the table names no text. Kind 302 has a description but no
        // title, and the unknown kind 999 has neither, yet its background name is still built from
        // the number.
        int kind;
        int desc, title;
        const char* bg;
    };
    // Turns the key into an int so that a real key and the -1 for no text fit in the same field.
    const auto k = [](Language_Key key) { return static_cast<int>(key); };
    for (const Case& c :
         {Case{3, k(Language_Key::DailyMission_CollectRedBall), k(Language_Key::DailyMission_title), "BG_0"},
          Case{1, k(Language_Key::DailyMission_CollectBall), k(Language_Key::DailyMission_title), "BG_0"},
          Case{302, k(Language_Key::DailyMission_CollectShot), -1, "BG_302"},
          Case{304, k(Language_Key::DailyMission_WinLevel), k(Language_Key::WinKeys_Title), "BG_304"},
          Case{999, -1, -1, "BG_999"}}) {
        const DailyTaskPopPanel::Look look = DailyTaskPopPanel::LookFor(c.kind);
        EXPECT_EQ(look.desc, c.desc) << c.kind;
        EXPECT_EQ(look.title, c.title) << c.kind;
        EXPECT_EQ(look.background, c.bg) << c.kind;
    }
    // The popups show the description without arguments: every text the table names reads whole.
    for (int kind : {0, 3, 6, 301, 302, 303, 304}) {
        const DailyTaskPopPanel::Look look = DailyTaskPopPanel::LookFor(kind);
        // Must stop the test here, because the next line casts the number to a key and -1 is not
        // one.
        ASSERT_GE(look.desc, 0) << kind;
        const std::string text = UtilsString::LanguageText(static_cast<Language_Key>(look.desc));
        EXPECT_FALSE(text.empty()) << kind << ": the description does not format without a count";
        EXPECT_EQ(text.find('{'), std::string::npos) << kind << ": " << text;
    }
}

TEST_F(DailyTaskTest, RewardSourcesAndForfeitsFollowTheTaskKind) {
    DailyTaskDataMgr& rec = *DailyTaskDataMgr::Instance();
    // The day changes the source for the same kind: kind 3 gives the purple source on day 1 and
    // the starter source on day 0. A kind without an entry, such as 777, falls back to DailyTask.
    rec.day = 1;
    EXPECT_EQ(rec.GetDailyQVCResFrom(0), QVCResGetFrom::DailyTask);
    EXPECT_EQ(rec.GetDailyQVCResFrom(3), QVCResGetFrom::limitTask_collectBallsPurple);
    EXPECT_EQ(rec.GetDailyQVCResFrom(302), QVCResGetFrom::dailyTask_collectSteps);
    EXPECT_EQ(rec.GetDailyQVCResFrom(777), QVCResGetFrom::DailyTask);
    rec.day = 0;
    EXPECT_EQ(rec.GetDailyQVCResFrom(3), QVCResGetFrom::limitTask_collectBallsStarter);
    EXPECT_EQ(rec.GetDailyQVCResFrom(304), QVCResGetFrom::cycleTask_streak);
    // For kind 303 the loss count decides: with 0 the continue offer is shown, with 1 it is not.
    rec.Lose = 0;
    EXPECT_TRUE(rec.IsShowContinueDailyTask(303));
    rec.Lose = 1;
    EXPECT_FALSE(rec.IsShowContinueDailyTask(303));
    EXPECT_FALSE(rec.IsShowContinueDailyTask(304));
    EXPECT_FALSE(rec.IsShowContinueDailyTask(3)) << "no level is being played";
}

TEST_F(DailyTaskTest, TheSignInShowsTheDayAndClaimsItOnceRollingOverAfterTheSeventh) {
    OpenHome();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Five claimed days put indexes 0 to 4 in Before, index 5 in Now and index 6 in Unclaimed, so
    // one showing covers all three states.
    player->dailySignInCount = 5;
    auto panel =
        UIManager::Instance().OpenUI<DailySignInPanel>(std::make_shared<DailySignInPanelData>(std::nullopt));
    Frames(30);
    ASSERT_TRUE(panel.Get());
    DailySignIn* content = panel->content();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->days.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(content->days[static_cast<size_t>(i)]->State(), i < 5 ? DailySignIn_Day::E_State::Before
                                                                  : i == 5
                                                                      ? DailySignIn_Day::E_State::Now
                                                                      : DailySignIn_Day::E_State::Unclaimed)
            << i;
    // Only today's label wears the gradient.
    for (int i = 0; i < 7; ++i) {
        auto* label = content->days[static_cast<size_t>(i)]->transform()->Find("day");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->GetComponent<plat::Text>()->enableVertexGradient, i == 5) << i;
    }
    plat::GameObject* marker = panel->GetGameObject("Content/comeTomorrow");
    ASSERT_TRUE(marker && marker->activeSelf());
    const plat::Vector2 day7 =
        content->days[6]->gameObject()->GetComponent<plat::RectTransform>()->anchoredPosition();
    const plat::Vector2 at = marker->GetComponent<plat::RectTransform>()->anchoredPosition();
    // The marker belongs to tomorrow's cell, index 5 + 1 = 6, at a fixed offset from it. A cell at
    // (300, -200) would put it at (421, -140).
    EXPECT_FLOAT_EQ(at.x, day7.x + 121);
    EXPECT_FLOAT_EQ(at.y, day7.y + 60);

    // Config row 5 is today's row, matching the counter before the claim moves it to 6.
    const std::vector<int> rewards = DailySignInConfig::GetData(5)->rewards;
    Tap(panel->GetGameObject("Content/claim_btn"));
    // Claims again straight after the tap, while the same panel is showing. The counter must go
    // from 5 to 6 and not on to 7.
    content->OnClick_Claim();
    EXPECT_EQ(player->dailySignInCount, 6) << "a second claim of one showing claims nothing";
    Frames(60);
    auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
    ASSERT_TRUE(reward.Get());
    // Read while the reward popup is already open, so the expected gain has to arrive after the
    // popup is tapped away.
    const int before = Coins();
    Tap(reward->GetGameObject("background"));
    Frames(200);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DailySignInPanel>()) << "the reward's close closes the sign-in";
    // The amount is compared only when the configured reward is a single coin entry of three
    // numbers; any other reward leaves the balance unchecked.
    if (rewards.size() == 3 && rewards[0] == static_cast<int>(AssetType::Coin)) {
        EXPECT_EQ(Coins(), before + rewards[2]);
    }

    // Day 7: the marker hides and the claim starts the cycle again.
    auto again =
        UIManager::Instance().OpenUI<DailySignInPanel>(std::make_shared<DailySignInPanelData>(std::nullopt));
    Frames(30);
    // The counter is now 6, so today is the last cell and no cell follows for the marker to point
    // at. The claim brings it to 7, which wraps to 0.
    EXPECT_FALSE(again->GetGameObject("Content/comeTomorrow")->activeSelf());
    EXPECT_EQ(again->content()->days[6]->State(), DailySignIn_Day::E_State::Now);
    again->content()->OnClick_Claim();
    EXPECT_EQ(player->dailySignInCount, 0);
}

namespace {
// An upright box in canvas space, which lets objects under different parents be compared directly.
// x0 and y0 must be the smaller values, as BoxOf makes sure.
struct CanvasBox {
    float x0, y0, x1, y1;
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting there are apart.
    bool Overlaps(const CanvasBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// Converts two opposite corners of the object's rect to canvas space, then sorts them so that a
// flipped axis still gives an ordered box. The object must have a RectTransform.
CanvasBox BoxOf(plat::GameObject* go) {
    auto* r = go->GetComponent<plat::RectTransform>();
    const plat::Rect rc = r->rect();
    const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y}), b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
// Every shown picture and text under t (t itself left out).
void Drawn(plat::Transform* t, std::vector<plat::GameObject*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        plat::GameObject* c = t->GetChild(i)->gameObject();
        // Skipping before the recursion drops the whole branch under a hidden child. A shown
        // container without picture or text is not listed, but its children are still visited.
        if (!c->activeInHierarchy()) continue;
        if (c->GetComponent<plat::RectTransform>() && (c->GetComponent<plat::Image>() || c->GetComponent<plat::Text>()))
            out.push_back(c);
        Drawn(c->transform(), out);
    }
}
}  // namespace

// Whichever day is next, the come-tomorrow tag covers none of that day's rewards, counts or
// label, and every reward count is dark ink on the light cells.
TEST_F(DailyTaskTest, TheSignInsTomorrowTagCoversNothingOfItsDayAndTheCountsAreReadable) {
    OpenHome();
    // Stops at 5 because the cell checked is c + 1: the last round looks at index 6, the seventh
    // day, and a count of 6 would have no tomorrow.
    for (int c = 0; c <= 5; ++c) {
        PlayerDataMgr::Instance()->dailySignInCount = c;
        auto panel =
            UIManager::Instance().OpenUI<DailySignInPanel>(std::make_shared<DailySignInPanelData>(std::nullopt));
        Frames(40);
        ASSERT_TRUE(panel.Get());
        DailySignIn* content = panel->content();
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(content->days.size(), 7u);
        plat::GameObject* marker = panel->GetGameObject("Content/comeTomorrow");
        ASSERT_TRUE(marker && marker->activeSelf());
        const CanvasBox tag = BoxOf(marker);
        std::vector<plat::GameObject*> next;
        Drawn(content->days[static_cast<size_t>(c + 1)]->transform(), next);
        ASSERT_FALSE(next.empty());
        for (plat::GameObject* go : next)
            EXPECT_FALSE(tag.Overlaps(BoxOf(go)))
                << "day " << c + 2 << ": " << go->name() << " y " << BoxOf(go).y0 << ".." << BoxOf(go).y1 << " x "
                << BoxOf(go).x0 << ".." << BoxOf(go).x1 << ", tag y " << tag.y0 << ".." << tag.y1;
        for (const auto& day : content->days)
            for (int j = 0; j < DailySignIn_Day::kSlots; ++j) {
                plat::Transform* slot = day->transform()->Find("reward_" + std::to_string(j));
                if (!slot || !slot->gameObject()->activeSelf()) continue;
                std::vector<plat::GameObject*> drawn;
                Drawn(slot, drawn);
                for (plat::GameObject* go : drawn)
                    if (auto* t = go->GetComponent<plat::Text>()) {
                        const plat::Color k = t->color();
                        // A weighted brightness with green counting most; below 0.5 passes as
                        // dark. White gives 1.0 and fails, while (0.4, 0.2, 0.1) gives 0.12 +
                        // 0.118 + 0.011 = 0.249.
                        EXPECT_LT(0.3f * k.r + 0.59f * k.g + 0.11f * k.b, 0.5f)
                            << day->gameObject()->name() << " " << go->name() << " '" << t->text() << "'";
                    }
            }
        // Closed in each round, so the next count is shown by a newly opened panel.
        UIManager::Instance().CloseUI<DailySignInPanel>(false, true);
        Frames(40);
    }
}

// The shipped sign-in comes once a day: on the first home visit of a new day it pops, claims the
// day, and the next visit that day brings no second sign-in.
TEST_F(DailyTaskTest, TheShippedSignInPopsOnTheFirstHomeVisitOfADayOnly) {
    {
        // Today's sign-in not shown yet: drop the day's show the fixture recorded.
        const std::filesystem::path file = userDir / "sdk_user.json";
        std::ifstream in(file);
        // With exceptions turned off, a malformed file gives a discarded value, which the
        // is_object check then rejects.
        nlohmann::json user = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(user.is_object());
        user.erase("dayShows");
        in.close();
        // The reading stream is closed before the same path is opened for writing. The temporary
        // stream closes at the end of this statement, so the file is complete before the SDK is
        // reset.
        std::ofstream(file) << user.dump();
        plat::PublisherSdk::Reset();
        // These settings come after Reset so that it cannot undo them.
        plat::PublisherSdk::SetAnalyticsInMemory(true);
        plat::PublisherSdk::SetAdDelay(0);
    }
    ASSERT_TRUE(QuvaneSDK::GetOPSItem("pop_main", "dailyLogin"));
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // The starting count is kept instead of assumed, and the expected value wraps over the week: 2
    // becomes 3, 6 becomes 0.
    const int claimed = player->dailySignInCount;
    OpenHome();
    Frames(60);
    auto panel = UIManager::Instance().GetOpenView<DailySignInPanel>();
    ASSERT_TRUE(panel.Get()) << "the first visit of the day shows the sign-in";
    Tap(panel->GetGameObject("Content/claim_btn"));
    Frames(60);
    auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
    ASSERT_TRUE(reward.Get());
    Tap(reward->GetGameObject("background"));
    Frames(200);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DailySignInPanel>());
    EXPECT_EQ(player->dailySignInCount, (claimed + 1) % 7);
    EXPECT_FALSE(QuvaneSDK::GetOPSItem("pop_main", "dailyLogin")) << "one show a day";
    // Runs the home page's popup check again by hand, in place of a second visit on the same day.
    MainExplorePanel::Instance()->Detection();
    Frames(60);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DailySignInPanel>()) << "no second sign-in that day";
    EXPECT_EQ(player->dailySignInCount, (claimed + 1) % 7);
}

TEST_F(DailyTaskTest, TheMilestoneGrantsOnceAndRemembersTheLevel) {
    OpenHome();
    EXPECT_EQ(MilepostPannel::RewardsFor(100), MilepostPannel::RewardsFor(55))
        << "no row: the last row's rewards";
    auto panel = UIManager::Instance().OpenUI<MilepostPannel>();
    Frames(30);
    ASSERT_TRUE(panel.Get());
    const std::vector<int> rewards = panel->Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    const int before = Coins();
    panel->OnClickClose();
    // The handle may already be empty after the first close. If the panel is still alive, a second
    // close must not grant the reward again, which the single amount below confirms.
    if (panel.Get()) panel->OnClickClose();
    Frames(200);
    EXPECT_EQ(Coins(), before + rewards[2]);
    EXPECT_EQ(PlayerDataMgr::Instance()->milepostLevelCount, LevelManager::CurrentPlusPassLevel());
    // The second argument is the level of the last claimed milestone: level 101 counts with 99
    // remembered, but not once 101 itself is.
    EXPECT_TRUE(MainExplorePanel::IsMilepostLevel(101, 99));
    EXPECT_FALSE(MainExplorePanel::IsMilepostLevel(101, 101)) << "a claimed milestone does not come again";
}

TEST_F(DailyTaskTest, TheMilestoneBannerPlaysTheSkinOfTheInterfaceLanguage) {
    OpenHome();
    // The language is global, so the current one is kept and set again after the loop.
    const LangUageEnum was = LanguageText::CurrentLanguage();
    struct Case {
        LangUageEnum lang;
        const char* skin;
    };
    // CN and TC share one skin, and KR, which has none of its own here, gets the English one.
    for (const Case& c : {Case{LangUageEnum::CN, "milepost_cn_cntr"}, Case{LangUageEnum::TC, "milepost_cn_cntr"},
                          Case{LangUageEnum::EN, "Victory_en"}, Case{LangUageEnum::DE, "Victory_ger"},
                          Case{LangUageEnum::KR, "Victory_en"}}) {
        // Set before the panel opens, since the banner's skin is checked on a panel opened under
        // that language.
        LanguageText::SetCurrentLanguage(c.lang);
        auto panel = UIManager::Instance().OpenUI<MilepostPannel>();
        Frames(5);
        ASSERT_TRUE(panel.Get());
        auto* banner = panel->GetComponent<plat::SkeletonAnimation>("Content/Spine");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->skeleton().skinName(), c.skin);
        plat::TrackEntryRef cur = banner->state().GetCurrent(0);
        ASSERT_TRUE(cur);
        EXPECT_EQ(cur->animationName(), "animation");
        EXPECT_FALSE(cur->loop) << "the banner plays once";
        const std::string* picture = banner->SkinSprite();
        ASSERT_NE(picture, nullptr) << c.skin;
        // The skin's picture path is relative to the game data folder. Checking the file on disk
        // catches a skin name that resolves to a picture that is not there.
        EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/" + *picture)) << *picture;
        UIManager::Instance().CloseUI<MilepostPannel>(false, false);
        Frames(5);
    }
    LanguageText::SetCurrentLanguage(was);
}

}  // namespace
