// The boss-card draw, the daily tasks' side chain panel and forfeit block, and the battle
// pass's small widgets, as a player meets them.
#include <map>

#include "HomeFixture.h"
#include "app/AssetType.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "events/EventItem.h"
#include "events/EventManager.h"
#include "events/views/EventWinCards.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailyTaskContinue.h"
#include "progression/daily/DailyTaskLeftPopPanel.h"
#include "progression/daily/DailyTaskTopPopPanel.h"
#include "progression/pass/BoxTipsItem.h"
#include "progression/pass/TreasureSingleItem.h"

namespace {
class PeripheryViewsTest : public HomeFixture {
protected:
    // Advances the timers by a sixtieth of a second and then runs one frame, over and over, so a
    // timer that falls due has fired before that frame. Run(0.5f) makes about 30 rounds.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
};
}  // namespace

TEST_F(PeripheryViewsTest, TheCardDrawFollowsItsOddsAndShowsTheOtherTwoKinds) {
    std::map<int, int> kinds;
    // Goes through all ten draw positions instead of drawing at random, so the 4, 3 and 3 below
    // are exact and need no tolerance.
    for (int pos = 0; pos < 10; ++pos) ++kinds[EventWinCards::KindAt(pos)];
    EXPECT_EQ(kinds[0], 4);
    EXPECT_EQ(kinds[1], 3);
    EXPECT_EQ(kinds[2], 3);

    OpenHome();
    Frames(20);
    EventManager* events = EventManager::Instance();
    // A copy, so the draw does not change it and the counts can be compared afterwards.
    const auto before = events->BossCard;
    bool closed = false;
    auto w = UIManager::Instance().OpenUI<EventWinCards>(
        std::make_shared<EventWinCardsData>([&closed] { closed = true; }));
    Run(0.5f);
    ASSERT_TRUE(w.Get());
    Tap(w->GetGameObject("background"));
    Run(0.2f);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventWinCards>()) << "no close before a card is drawn";
    Tap(w->GetGameObject("Cards/Card2/Card_img"));
    Run(0.2f);
    EXPECT_TRUE(w->Drawn());
    // The card is drawn, but the window stays shut to taps until the cards have been shown. Two
    // seconds later it may be closed.
    EXPECT_FALSE(w->Closable());
    Run(2);
    ASSERT_TRUE(w->Closable());
    const int k = w->DrawnKind();
    ASSERT_GE(k, 0);
    // Sums the change over all three kinds. Together with the check on kind k, a total of one
    // means the other two bring no net change.
    int added = 0;
    for (int i = 0; i < 3; ++i)
        added += events->BossCard[static_cast<size_t>(i)] - before[static_cast<size_t>(i)];
    EXPECT_EQ(added, 1);
    EXPECT_EQ(events->BossCard[static_cast<size_t>(k)], before[static_cast<size_t>(k)] + 1);
    const auto faces = w->Faces();
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces[1], EventWinCards::FacePicture(k));
    // The tapped Card2 is index 1, so 0 and 2 are the cards left over. They differ from the drawn
    // one and from each other, so the three cards show three kinds.
    for (int other : {0, 2}) EXPECT_NE(faces[static_cast<size_t>(other)], EventWinCards::FacePicture(k));
    EXPECT_NE(faces[0], faces[2]);
    EXPECT_NE(faces[0].find("card_"), std::string::npos);
    Tap(w->GetGameObject("background"));
    Run(0.5f);
    EXPECT_FALSE(UIManager::Instance().IsOpen<EventWinCards>());
    EXPECT_TRUE(closed);

    // The Boss event's row draws a card when a run has none yet, and not again after.
    EventData* boss = events->GetEvent(3);
    const EventConfigData* row = EventConfig::GetData(3);
    ASSERT_TRUE(boss && row);
    boss->group = "Boss";
    // Refused, because the draw above has left a card in BossCard. Setting the three counts to
    // zero puts the run back to having none, and the row opens the draw.
    EXPECT_FALSE(EventItem::OpenEventWindow(*boss, *row));
    events->BossCard = {0, 0, 0};
    EXPECT_TRUE(EventItem::OpenEventWindow(*boss, *row));
    Run(0.5f);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventWinCards>());
}

TEST_F(PeripheryViewsTest, TheSideChainOpensFromTheTaskListWithItsBarAndMilestones) {
    DailyTaskDataMgr* rec = DailyTaskDataMgr::Instance();
    // The record is filled before any window opens, so the panel finds it complete when it is
    // built.
    rec->leftId = 1;
    const auto* list = rec->GetLeftDailyTaskList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->size(), 2u);
    rec->leftProgress = 12;
    rec->leftTempCount = 2;
    rec->leftReward = {2, 1};
    rec->LeftEndTime = 3600;
    OpenHome();
    Frames(20);
    UIManager::Instance().OpenUI<DailyTaskTopPopPanel>();
    Run(0.5f);
    auto top = UIManager::Instance().GetOpenView<DailyTaskTopPopPanel>();
    ASSERT_TRUE(top.Get());
    Tap(top->GetGameObject("Content/Top/side_btn"));
    Run(0.5f);
    DailyTaskLeftPopPanel* side = UIManager::Instance().GetOpenView<DailyTaskLeftPopPanel>().Get();
    ASSERT_NE(side, nullptr);
    const int last = list->back().targetCount;
    // The shown progress is leftProgress less leftTempCount, 12 - 2 = 10, set against the target
    // of the last milestone, because the whole chain shares one bar.
    EXPECT_EQ(side->GetComponent<plat::Text>("Content/Unfinish/targent/Text")->text(),
              "10/" + std::to_string(last));
    // The bar is 584 units wide when full, and the share is capped at one. With a last target of
    // 20, for example, 10 would give 292.
    EXPECT_FLOAT_EQ(side->GetComponent<plat::RectTransform>("Content/Unfinish/pro")->sizeDelta().x,
                    std::min(10.0f / static_cast<float>(last), 1.0f) * 584);
    const auto& items = side->Items();
    // The panel may hold more cells than the list has milestones, so the sizes need not be equal.
    ASSERT_GE(items.size(), list->size());
    // The states follow leftReward, which was set to 2 and 1 above.
    EXPECT_EQ(items[0]->State(), 2);
    EXPECT_EQ(items[1]->State(), 1);
    EXPECT_TRUE(items[0]->gameObject()->activeSelf());
    // Milestones stand along 588 units in proportion to their target, so the last one stands at
    // 588. A target of 5 out of 20 would stand at 147.
    EXPECT_FLOAT_EQ(items[0]->gameObject()->GetComponent<plat::RectTransform>()->anchoredPosition().x,
                    static_cast<float>((*list)[0].targetCount) * 588 / static_cast<float>(last));
    EXPECT_TRUE(side->GetGameObject("Content/Timer")->activeSelf());
    Tap(side->GetGameObject("Content/back_btn"));
    Run(0.5f);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DailyTaskLeftPopPanel>());
}

TEST_F(PeripheryViewsTest, TheForfeitBlockAndThePassWidgetsShowWhatTheirRowsHold) {
    // A first-try task shows no count; without a running level a colour count stays as it is.
    plat::GameObject* block = plat::GameObject::Create("DailyTaskContinue");
    plat::GameObject* num = plat::GameObject::Create("numText", block->transform());
    // The 7 is a marker: it survives the colour task, which has no running level to count from,
    // and is cleared by the first-try task.
    num->AddComponent<plat::Text>()->SetText("7");
    plat::GameObject* desc = plat::GameObject::Create("describeText", block->transform());
    desc->AddComponent<plat::Text>();
    auto* c = block->AddComponent<DailyTaskContinue>();
    DailyTaskConfigData row;
    row.targetType = 1;
    c->SetDailyTaskInfo(row);
    EXPECT_EQ(num->GetComponent<plat::Text>()->text(), "7");
    EXPECT_FALSE(desc->GetComponent<plat::Text>()->text().empty()) << "a colour kind's description";
    row.targetType = static_cast<int>(DailyTaskType::FirstTry);
    c->SetDailyTaskInfo(row);
    EXPECT_EQ(num->GetComponent<plat::Text>()->text(), "");

    struct Case {
        float seconds;
        const char* want;
    };
    // Parts that are zero are left out, and the seconds bring their own leading space. 3725 is
    // 3600 + 120 + 5 and shows all three parts; 120 ends after the minutes.
    const Case cases[] = {{3725, "1小时2分钟 5秒"}, {59, " 59秒"}, {0, ""}, {120, "2分钟"}};
    for (const Case& k : cases) EXPECT_EQ(TreasureSingleItem::DurationStr(k.seconds), k.want) << k.seconds;

    plat::GameObject* cell = plat::GameObject::Create("cell");
    auto* single = cell->AddComponent<TreasureSingleItem>();
    single->InitData(999, true);
    const int last = static_cast<int>(TreasureExpConfig::Instance().dataArray.size());
    // Sets up the same cell a second time, and it is this call whose rewardType is checked,
    // against the goldRewardId of the table's last row. A row without such a reward is expected to
    // read as type 0.
    single->InitData(999, false);
    const auto& row30 = TreasureExpConfig::Instance().dataArray[static_cast<size_t>(last - 1)];
    EXPECT_EQ(static_cast<int>(single->rewardType),
              row30.goldRewardId.empty() ? 0 : row30.goldRewardId.front())
        << "a row beyond the table reads its last row";

    plat::GameObject* chest = plat::GameObject::Create("chest");
    plat::GameObject* bubble = plat::GameObject::Create("rewardsTips", chest->transform());
    bubble->SetActive(false);
    auto* tips = chest->AddComponent<BoxTipsItem>();
    tips->OnClick();
    EXPECT_FALSE(bubble->activeSelf()) << "never given rewards: nothing shows";
    // These objects were created directly and not through UIManager, so the test removes them
    // itself.
    plat::GameObject::Destroy(block);
    plat::GameObject::Destroy(cell);
    plat::GameObject::Destroy(chest);
}
