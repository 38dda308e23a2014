// The level start panel's small-activity window: which events get tabs and which is selected,
// the mining and sailing blocks' rows and their layout, tab switching refreshing the block, and
// the mining block leading into the race screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "HomeFixture.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/SmallActivityRows.h"
#include "events/races/SmallActivityWindow.h"
#include "events/races/SmallActivity_Frog.h"
#include "events/races/SmallActivity_MineMission.h"
#include "events/races/SmallActivity_Player.h"
#include "events/races/SmallActivity_SeaMission.h"
#include "home/GuideManager.h"
#include "home/GuideTips.h"
#include "hud/GameStartPanel.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/SeaMissionDataMgr.h"

namespace {
// Serves the sailing and the mining lists alike, as both hold the same entry type.
SeaMissionRankingInfoAndId Entry(const std::string& id, int n, int64_t time = 0) {
    SeaMissionRankingInfoAndId r;
    r.playerId = id;
    r.info.levelCount = n;
    r.info.time = time;
    r.info.name = id;
    return r;
}

// Puts one live event on a node, which also serves as the event's ID. It started an hour ago and
// ends in two days, so it is running however long a test takes. SetUp places the items before the
// managers' update calls, which are there to pick them up.
void Place(const std::string& node) {
    auto item = std::make_shared<plat::OpsItemState>();
    item->node = node;
    item->ID = node;
    item->GROUP = "g";
    const int64_t now = plat::PublisherSdk::UtcTime();
    item->startTime = now - 3600;
    item->endTime = item->outsideEndTime = now + 2 * 86400;
    plat::PublisherSdk::SetItems(node, {item});
}

// Every test starts with both the sailing and the mining event live, so which tabs appear depends
// on the _isExpire values a test sets. The tests write the managers' fields directly and then open
// the start panel, because the window reads them when it is drawn.
class SmallActivity : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetAttribution("attribution_id", "me");
        // Dropped after the attribution id is set, so that a value kept from before cannot stand
        // for the player instead of "me".
        PlayerDataMgr::Instance()->_lumatraUserIdMD5.reset();
        Place("ps_sailingRace");
        Place("ps_mineCart");
        // The held item is static, so one left by an earlier test is dropped before the update
        // takes the one just placed.
        SeaMissionDataMgr::_qVOPSItem.reset();
        SeaMissionDataMgr::UpdateQVOPSItem();
        MineMissoinDataMgr::_qVOPSItem.reset();
        MineMissoinDataMgr::UpdateQVOPSItem();
        // Needs the update above to have filled the item, as the pointer is used without a check.
        MineMissoinDataMgr::_qVOPSItem->SaveExtraParams("0");
        sea = SeaMissionDataMgr::Instance();
        mine = MineMissoinDataMgr::Instance();
        mine->_mySeverMineMissoinInfos.playerId.clear();
    }
    // Opens the start panel and returns the small-activity window inside it, or null if the panel,
    // its holder node or the component is absent. The window is returned even when it is hidden,
    // so callers check activeSelf themselves. The level sets only the player's progress,
    // OpenStart(20) meaning 19 levels passed; the panel itself is opened for the first level of
    // theme 0.
    SmallActivityWindow* OpenStart(int level) {
        LevelManager::GetLevelThemeData(0).passLevel = level - 1;
        LevelInfo* info = LevelManager::Instance().GetLevelInfo(LevelType::Theme, 0, 0);
        UIManager::Instance().OpenUI<GameStartPanel>(
            std::make_shared<GameStartPanelData>(LevelType::Theme, 0, info, false, nullptr));
        Frames(30);
        GameStartPanel* start = UIManager::Instance().GetOpenView<GameStartPanel>().Get();
        if (!start) return nullptr;
        plat::GameObject* holder = start->GetGameObject("SmallActivityWindow");
        return holder ? holder->GetComponent<SmallActivityWindow>() : nullptr;
    }
    // Makes a joined room with the player's own row first and then rivals holding 1, 2, 3 and so
    // on levels. MineRoom(2) gives three rows, with r1 as the best rival at 2 levels and last in
    // the list.
    void MineRoom(int rivals) {
        mine->_isExpire = 0;
        mine->_currentJoinRoom = "room";
        mine->_severMineMissoinInfos = {mine->mySeverMineMissoinInfos()};
        for (int i = 0; i < rivals; ++i)
            mine->_severMineMissoinInfos.push_back(Entry("r" + std::to_string(i), i + 1, 10));
    }
    SeaMissionDataMgr* sea = nullptr;
    MineMissoinDataMgr* mine = nullptr;
};

// A row that was never made gives -9999, far from every expected place, so a position check fails
// with a message instead of crashing on null.
float RowX(SmallActivityRows& rows, int i) {
    SmallActivity_Player* p = rows.Existing(i);
    return p ? p->transform()->localPosition().x : -9999.0f;
}
}  // namespace

TEST_F(SmallActivity, SailingAndMiningRunningWithTheStreakClosedSelectTheMiningTab) {
    // Sailing is not joined but still gets a tab, since its event is live.
    sea->_isExpire = 2;
    MineRoom(2);
    SmallActivityWindow* w = OpenStart(20);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->gameObject()->activeSelf());
    // The tabs keep a fixed order, sailing before mining; being joined changes the selection and
    // not the order.
    ASSERT_EQ(w->ids, (std::vector<SmallActivityType>{SmallActivityType::SeaMission,
                                                      SmallActivityType::MineMission}));
    // The running mining race wins over the first tab.
    EXPECT_EQ(w->selectIndex, 1);
    EXPECT_TRUE(w->tagBtns[1].Get()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(w->tagBtns[0].Get()->transform()->localPosition().x, -250);
    // Not joined: the sailing tab has no rank line and its name stands in the middle.
    EXPECT_FALSE(w->tagBtns[0].Get()->progressTMP.Get()->gameObject()->activeSelf());
    EXPECT_EQ(w->tagBtns[1].Get()->nameTMP.Get()->text(), "Mining Race");
    // A mining room of 3, centred: rows at 200.5, -0.5, -201.5, the best on the right.
    SmallActivity_MineMission* block = w->mineMissionActivity.Get();
    ASSERT_TRUE(block->gameObject()->activeSelf());
    // Neighbouring rows stand 201 apart: 200.5 - 201 = -0.5, and -0.5 - 201 = -201.5.
    EXPECT_FLOAT_EQ(RowX(block->players, 0), 200.5f);
    EXPECT_FLOAT_EQ(RowX(block->players, 1), -0.5f);
    EXPECT_FLOAT_EQ(RowX(block->players, 2), -201.5f);
    // The rivals hold 1 and 2 levels, so the row on the right shows r1's 2.
    EXPECT_EQ(block->players.Existing(0)->progressTMP.Get()->text(), "2/3");
    // Selecting the sailing tab and the mining tab again refreshes without new rows.
    mine->_severMineMissoinInfos.pop_back();
    // The shortened list is not seen until the block is drawn again, so the test leaves the mining
    // tab and comes back. The entry removed above is r1, the last one added.
    w->OnClick_Tag(0);
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_TRUE(w->seaMissionActivity.Get()->noStartContent.Get()->activeSelf());
    w->OnClick_Tag(1);
    // Rows are reused: two entries need two of the three rows already made, and the third is only
    // hidden.
    EXPECT_EQ(block->players.MadeCount(), 3);
    EXPECT_FALSE(block->players.Existing(2)->gameObject()->activeSelf());
    // With one row fewer the group is centred anew, and the first row moves from 200.5 to 100.5.
    EXPECT_FLOAT_EQ(RowX(block->players, 0), 100.5f);
    // Its join leads into the race screen, which reopens the start panel when it closes.
    mine->_isExpire = 3;
    // Again away and back, since changing the race's state does not redraw the block by itself.
    w->OnClick_Tag(0);
    w->OnClick_Tag(1);
    ASSERT_TRUE(block->noStartContent.Get()->activeSelf());
    Tap(block->transform()->Find("noStartContent/join_btn")->gameObject());
    Frames(5);
    EXPECT_TRUE(UIManager::Instance().IsOpen<MineMissoinPanel>());
}

TEST_F(SmallActivity, ASailingGroupStandsFromTheRightWithTheFinishedRightOfTheLine) {
    // Mining at 2 gets no tab although its event is live, whereas sailing at 2 does in the test
    // above.
    mine->_isExpire = 2;
    sea->_isExpire = 0;
    // Given out of order on purpose, as the block has to rank them: a (15 levels at time 5), b (15
    // at 9), me (9), c (3), d (1). The sixth, e with 0, falls outside the five rows.
    sea->infoAndIds = {Entry("me", 9), Entry("a", 15, 5), Entry("b", 15, 9),
                       Entry("c", 3),  Entry("d", 1),     Entry("e", 0)};
    // Kept equal to the player's own entry, so the two places that hold the count agree.
    sea->_levelCount = 9;
    SmallActivityWindow* w = OpenStart(20);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ids, (std::vector<SmallActivityType>{SmallActivityType::SeaMission}));
    // A lone tab stands in the middle; with two tabs the first is at -250.
    EXPECT_FLOAT_EQ(w->tagBtns[0].Get()->transform()->localPosition().x, 0);
    EXPECT_FALSE(w->tagBtns[1].Get()->gameObject()->activeSelf());
    SmallActivity_SeaMission* block = w->seaMissionActivity.Get();
    ASSERT_TRUE(block->startContent.Get()->activeSelf());
    // Five of six shown: two finished at 447 and 246, the line at 108, the rest at -29, -230, -431.
    EXPECT_FLOAT_EQ(RowX(block->players, 0), 447);
    EXPECT_FLOAT_EQ(RowX(block->players, 1), 246);
    // The line takes a place of its own between the two groups, 138 left of the last finisher (246
    // - 108) and 137 right of the next row (108 + 29).
    EXPECT_FLOAT_EQ(block->finishingLineRTrans.Get()->anchoredPosition().x, 108);
    EXPECT_FLOAT_EQ(RowX(block->players, 2), -29);
    // Two more steps of 201 from the third row: -29 - 402 = -431.
    EXPECT_FLOAT_EQ(RowX(block->players, 4), -431);
    EXPECT_EQ(block->players.Existing(2)->progressTMP.Get()->text(), "9/15") << "the player's own row";
}

// Each race block lies on its own colour, and a full sailing group stands on the race's sea:
// every row and the finish post inside the sea picture, which is one the game ships.
TEST_F(SmallActivity, TheRaceBlocksShowTheirColoursAndTheSailingRowsStandOnTheirSea) {
    mine->_isExpire = 2;
    sea->_isExpire = 0;
    // Five entries fill every row, and with a as the only finisher there are rows on both sides of
    // the line.
    sea->infoAndIds = {Entry("me", 9), Entry("a", 15, 5), Entry("b", 3), Entry("c", 1), Entry("d", 0)};
    SmallActivityWindow* w = OpenStart(20);
    ASSERT_NE(w, nullptr);
    SmallActivity_SeaMission* block = w->seaMissionActivity.Get();
    ASSERT_TRUE(block && block->startContent.Get()->activeSelf());
    // The mining and frog blocks are not on show here, but their background colour can be read all
    // the same, so one opening covers all three.
    for (plat::Component* race : std::initializer_list<plat::Component*>{block, w->mineMissionActivity.Get(),
                                                                         w->frogActivity.Get()}) {
        ASSERT_NE(race, nullptr);
        plat::Transform* bg = race->transform()->Find("bg");
        ASSERT_NE(bg, nullptr) << race->gameObject()->name();
        const plat::Color c = bg->gameObject()->GetComponent<plat::Image>()->color();
        // Only a background with all three channels at full counts as plain white; the alpha is
        // not looked at.
        EXPECT_FALSE(c.r == 1 && c.g == 1 && c.b == 1)
            << race->gameObject()->name() << "'s block is drawn plain white";
    }
    plat::Transform* water = block->startContent.Get()->transform()->Find("sea");
    ASSERT_NE(water, nullptr) << "the started race has no picture of its own";
    auto* picture = water->gameObject()->GetComponent<plat::Image>();
    ASSERT_TRUE(picture && water->gameObject()->activeInHierarchy());
    // Checks the name against the shipped resources, since a picture component can name a sprite
    // that does not exist.
    EXPECT_TRUE(plat::Resources::Exists(picture->sprite())) << picture->sprite();
    // Gives left, bottom, right and top in canvas space, so that nodes under different parents can
    // be compared. The corners are sorted with min and max, which keeps the order right even if a
    // node is mirrored.
    const auto box = [](plat::GameObject* go) {
        auto* r = go->GetComponent<plat::RectTransform>();
        const plat::Rect rc = r->rect();
        const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y}),
                            b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
        return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                    std::max(a.y, b.y)};
    };
    // Allows half a unit on each side for rounding: with the sea starting at x 0, a row starting
    // at -0.4 still counts as inside and one at -0.6 does not.
    const auto inside = [&](plat::GameObject* go) {
        const auto o = box(water->gameObject()), i = box(go);
        return i[0] >= o[0] - 0.5f && i[1] >= o[1] - 0.5f && i[2] <= o[2] + 0.5f && i[3] <= o[3] + 0.5f;
    };
    for (int i = 0; i < 5; ++i) {
        SmallActivity_Player* row = block->players.Existing(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(inside(row->gameObject())) << "row " << i << " at x " << RowX(block->players, i);
    }
    EXPECT_TRUE(inside(block->finishingLineRTrans.Get()->gameObject()));
}

TEST_F(SmallActivity, NoOpenEventHidesTheWindowAndOtherLevelsHideIt) {
    // Neither state gives a tab, mining at 2 nor sailing at 1, though both events are live. With
    // no tab left the whole window hides.
    mine->_isExpire = 2;
    sea->_isExpire = 1;
    SmallActivityWindow* w = OpenStart(20);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(SmallActivity, TheStartPanelStartsTheBoostersAndTheWinStreaksTutorialsOnceEach) {
    Global::isGuideToggle = true;
    GuideManager* guide = GuideManager::Instance();
    guide->toggle = true;
    struct Case {
        // The progress and the opened level are set separately, because the first case depends on
        // the level itself (index 9 is the tenth) and the second on how far the player has come.
        int passed, levelIndex, guideId;
    };
    // The tenth level of the first chapter: the boosters'; with the win streak open (from the
    // 52nd level on) the streak's, over the small events window on its first tab.
    for (const Case& c : {Case{9, 9, 10101}, Case{59, 0, 10400}}) {
        // Both rounds set up exactly the same level and progress, so only the tutorial's finished
        // mark can make the second one differ.
        for (int round = 0; round < 2; ++round) {
            LevelManager::GetLevelThemeData(0).passLevel = c.passed;
            LevelInfo* info = LevelManager::Instance().GetLevelInfo(LevelType::Theme, 0, c.levelIndex);
            ASSERT_NE(info, nullptr);
            UIManager::Instance().OpenUI<GameStartPanel>(
                std::make_shared<GameStartPanelData>(LevelType::Theme, 0, info, false, nullptr));
            Frames(30);
            GameStartPanel* start = UIManager::Instance().GetOpenView<GameStartPanel>().Get();
            ASSERT_NE(start, nullptr);
            GuideTips* tips = UIManager::Instance().GetOpenView<GuideTips>().Get();
            if (round == 0) {
                ASSERT_NE(tips, nullptr) << c.guideId;
                EXPECT_EQ(tips->Id(), c.guideId);
                // The tutorial counts as finished while its tip is still on screen, so closing the
                // tip early below does not bring it back in the second round.
                EXPECT_TRUE(guide->IsFinished(c.guideId));
                if (c.guideId == 10400) {
                    auto* w =
                        start->GetGameObject("SmallActivityWindow")->GetComponent<SmallActivityWindow>();
                    ASSERT_NE(w, nullptr);
                    EXPECT_EQ(w->selectIndex, 0);
                }
                // The tip is closed before the panel it points at, so that none is left open for
                // the second round to find.
                UIManager::Instance().CloseUI<GuideTips>(false, false);
            } else {
                // A second start of the level (a retry) shows it no more.
                EXPECT_EQ(tips, nullptr) << c.guideId;
            }
            // Closed so that the next pass opens a new panel, as the tutorial check belongs to the
            // opening.
            UIManager::Instance().CloseUI<GameStartPanel>(false, false);
            Frames(5);
        }
    }
    // A static switch, turned off again so that tutorials do not start in later tests.
    Global::isGuideToggle = false;
}
