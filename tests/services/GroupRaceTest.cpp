// The races with rules of their own against the service executables: the gold race's backend
// group, the star and sailing rooms, the mining race and the frog derby. Each: join, commits
// from two players, standings in order, the round's end, the prize paid once and the reset;
// the star race, frog derby and mining race also keep their state across a restart.
#include <cmath>
#include <string>

#include "RoomRaceFixture.h"
#include "app/configs/FrogRankingPrizeConfig.h"
#include "app/configs/GiftConfig.h"
#include "app/configs/MineMissionConfig.h"
#include "app/configs/MinerRankingPrizeConfig.h"
#include "app/configs/StarRankingPrizeConfig.h"
#include "services/backend/BackendResponses.h"

namespace {
using testsvc::RoomRaceFixture;

class GroupRaces : public RoomRaceFixture {
protected:
    // A device's backend user id (another player's game logging in).
    std::string LoginDevice(const std::string& device) {
        std::string id;
        Lumatra::LumatraSdk::UserUidLogin(device, "deviceId",
                                          [&](std::optional<Lumatra::Res_UserUidLogin> r) {
                                              if (r && r->code == 200 && r->serverUserInfo)
                                                  id = r->serverUserInfo->userId.value_or("");
                                          });
        EXPECT_TRUE(Drain());
        return id;
    }
    static std::string Star(int count) {
        StarRankingInfo s;
        s.count = count;
        return s.ToJson().dump();
    }
    static std::string Sea(int levels, int64_t time = 0) {
        SeaMissionRankingInfo s;
        s.levelCount = levels;
        s.time = time;
        return s.ToJson().dump();
    }
    static std::string SeaRow(const std::string& id, int levels, int64_t time = 0) {
        SeaMissionRankingInfoAndId r;
        r.playerId = id;
        r.info.levelCount = levels;
        r.info.time = time;
        return r.ToText();
    }
    static int Coin(const std::vector<int>& reward) {
        int sum = 0;
        for (size_t i = 0; i + 2 < reward.size(); i += 3)
            if (reward[i] == static_cast<int>(AssetType::Coin)) sum += reward[i + 2];
        return sum;
    }
};

template <class Row>
std::vector<std::string> Scores(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.playerId + ":" + std::to_string(r.info.Score()));
    return out;
}

TEST_F(GroupRaces, TheGoldRaceGroupSortsUploadsTheBetterScoreEndsAndPaysOnce) {
    auto item = PlaceItem("ps_challenge", kT0 - 3600, kT0 + 7200);
    item->ID = "gold";
    MinerRankingDataMgr::UpdateQVOPSItem();
    MinerRankingDataMgr::_qVOPSItem->SaveExtraParams("0");
    LumatraSdkTool::Login(nullptr);
    ASSERT_TRUE(Drain());
    const std::string me = PlayerDataMgr::Instance()->lumatraUserId();
    ASSERT_NE(me, "me") << "the backend gave an id of its own";

    MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
    m->SetIsExpire(0);
    m->startTime = kT0 - 3600;
    m->endTime = m->startTime + 10000;
    m->SetGoldCount(12);
    std::optional<bool> answered;
    m->UpdateMinerRankingsData([&](bool ok) { answered = ok; });
    m->UpdateMinerRankingsData([](bool) { ADD_FAILURE() << "one query at a time"; });
    ASSERT_TRUE(Drain());
    ASSERT_EQ(answered, true);
    ASSERT_FALSE(m->minerGroupId.empty());

    // A rival joins the same group (times in milliseconds) and saves a better count.
    const std::string rival = LoginDevice("rival-device");
    MinerRankingInfo entry;
    entry.goldCount = 30;
    std::string rivalGroup;
    Lumatra::LumatraSdk::GroupJoin(rival, m->startTime * 1000, m->endTime * 1000, entry.ToJson().dump(), 1,
                                   [&](std::optional<Lumatra::Res_GroupInfo> r) {
                                       if (r && r->groupId) rivalGroup = *r->groupId;
                                   });
    ASSERT_TRUE(Drain());
    EXPECT_EQ(rivalGroup, m->minerGroupId);
    m->UpdateMinerRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Scores(m->SeverMinerRankingInfos()), (std::vector<std::string>{rival + ":30", me + ":12"}));
    EXPECT_EQ(m->rankingIndex(), 1);

    // A better level: the next sort uploads it, and the group holds it.
    m->SetGoldCount(40);
    EXPECT_EQ(m->rankingIndex(), 0);
    ASSERT_TRUE(Drain());
    m->UpdateMinerRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Scores(m->SeverMinerRankingInfos()), (std::vector<std::string>{me + ":40", rival + ":30"}));

    // The item runs out: the next refresh finishes the race.
    SetClock(kT0 + 7201);
    MinerRankingDataMgr::UpdateQVOPSItem();
    m->UpdateMinerRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(m->isExpire(), 1);
    EXPECT_FALSE(ServerManager::Instance().IsHaveMicroService(MinerRankingDataMgr::ServerName));

    SaveAndRestart();
    m = MinerRankingDataMgr::Instance();
    const int before = Coins();
    const std::vector<int> prize = m->ClaimPrize();
    EXPECT_EQ(prize, MinerRankingPrizeConfig::Instance().dataArray.at(0).reward);
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_TRUE(m->ClaimPrize().empty());
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_EQ(m->isExpire(), 2);
    EXPECT_EQ(m->winCount, 1);
    EXPECT_EQ(m->maxCount, 40);
    EXPECT_TRUE(m->minerGroupId.empty());
    EXPECT_EQ(m->goldCount(), 0);
    EXPECT_EQ(m->rankingIndex(), -1);
    EXPECT_EQ(m->freePlayTime, 0) << "the next level is free again";
    EXPECT_TRUE(m->isFreePlayGame());
}

TEST_F(GroupRaces, TheStarRoomPushesItsRivalLateEndsPaysOnceAndSurvivesARestart) {
    const int64_t end = kT0 + 2 * kDay;
    PlaceItem("ps_starRace", kT0 - 3600, end);
    StarRankingDataMgr::UpdateQVOPSItem();
    StarRankingDataMgr::_qVOPSItem->SaveExtraParams("0");
    StarRankingDataMgr* s = StarRankingDataMgr::Instance();
    s->SetIsExpire(0);
    s->startTime = kT0 - 3600;
    s->endTime = end;
    // Four won levels in a row: 1 + 2 + 3 + 5 stars.
    for (int i = 0; i < 4; ++i) {
        s->SetCount(s->count() + s->getAddNum());
        s->SetMultipleIndex(s->multipleIndex() + 1);
    }
    EXPECT_EQ(s->count(), 11);
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_FALSE(s->groupId.empty());
    JoinAs("rival", StarRankingDataMgr::ActivityId(), end, Star(20), 20, s->groupId);
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Scores(s->severRankingInfos()), (std::vector<std::string>{"rival:20", "me:11"}));
    EXPECT_EQ(s->rankingIndex(), 1);

    // The race and its multiplier are kept across a restart; a level left unsettled is lost.
    s->isSettlemented = false;
    SaveAndRestart();
    StarRankingDataMgr::UpdateQVOPSItem();
    s = StarRankingDataMgr::Instance();
    EXPECT_EQ(s->count(), 11);
    EXPECT_FALSE(s->groupId.empty());
    EXPECT_EQ(s->multipleIndex(), 0) << "the unsettled level cost the multiplier";
    EXPECT_EQ(s->failBeforMultipleIndex, 4);

    // 90 minutes before the end the last rival is pushed towards its drawn target.
    SetClock(end - 5400);
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(s->AIPlayerId, "rival") << "the last entry but the player's";
    EXPECT_GE(s->AIMaxCount, 26);
    EXPECT_LE(s->AIMaxCount, 36);
    // A quarter of the six hours has passed (the clock may have moved on a second or two).
    const int quarter = static_cast<int>(std::ceil(0.75f * static_cast<float>(s->AIMaxCount)));
    EXPECT_GE(s->AICount, quarter);
    EXPECT_LE(s->AICount, quarter + 1);
    EXPECT_EQ(s->severRankingInfos().front().info.count, std::max(20, s->AICount));

    SetClock(end + 1);
    StarRankingDataMgr::UpdateQVOPSItem();
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(s->isExpire(), 1);
    const int place = s->rankingIndex();
    const int before = Coins();
    const std::vector<int> prize = s->ClaimPrize();
    EXPECT_EQ(prize, StarRankingPrizeConfig::Instance().dataArray.at(static_cast<size_t>(place)).reward);
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_TRUE(s->ClaimPrize().empty());
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_EQ(s->isExpire(), 2);
    EXPECT_EQ(s->count(), 0);
    EXPECT_TRUE(s->groupId.empty());
    EXPECT_EQ(s->completeCount, 1);
}

TEST_F(GroupRaces, TheSailingRaceOrdersFinishersByTimeEndsAndPaysItsGiftOnce) {
    const int64_t end = kT0 + 2 * kDay;
    PlaceItem("ps_sailingRace", kT0 - 3600, end);
    SeaMissionDataMgr::UpdateQVOPSItem();
    SeaMissionDataMgr::_qVOPSItem->SaveExtraParams("0");
    SeaMissionDataMgr* s = SeaMissionDataMgr::Instance();
    s->endTime = end;
    std::optional<bool> joined;
    s->UpdateRankingsData([&](bool ok) { joined = ok; });
    ASSERT_TRUE(Drain());
    ASSERT_EQ(joined, true);
    s->SetIsExpire(0);
    ASSERT_FALSE(s->groupId.empty());
    JoinAs("r1", SeaMissionDataMgr::ActivityId(), end, Sea(3), 3, s->groupId);
    JoinAs("r2", SeaMissionDataMgr::ActivityId(), end, Sea(5), 5, s->groupId);
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(s->infoAndIds.size(), 3u);
    EXPECT_EQ(s->infoAndIds.front().playerId, "me") << "the own entry first";
    ASSERT_FALSE(s->AIPlayerId.empty()) << "three members: a rival is simulated";
    EXPECT_EQ(s->rankingIndex(), 2);

    // The player wins 15 levels; the completion is uploaded once.
    for (int i = 0; i < 15; ++i) {
        s->SetLevelCount(s->levelCount() + 1);
        LumatraSdkTool::SeaMissionSaveData();
        ASSERT_TRUE(Drain());
    }
    EXPECT_TRUE(s->isSuccessUpload);
    const int64_t done = s->CompleteTime();
    EXPECT_GE(done, kT0);
    // r2 got there ten seconds earlier.
    JoinAs("r2", SeaMissionDataMgr::ActivityId(), end, Sea(15, done - 10), 15, s->groupId);
    s->UpdateRankingsData(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(s->rankingIndex(), 1);
    ASSERT_EQ(s->isExpire(), 1) << "the player's 15 levels end the race";

    const int before = Coins();
    const std::vector<int> prize = s->ClaimPrize();
    EXPECT_EQ(prize, GiftConfig::GetData(10101)->rewards);
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_TRUE(s->ClaimPrize().empty());
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_EQ(s->isExpire(), 2);
    EXPECT_EQ(s->levelCount(), 0);
    EXPECT_TRUE(s->infoAndIds.empty());
    EXPECT_TRUE(SeaMissionDataMgr::qVOPSItem()->GetExtraParams("").empty()) << "a new race may be offered";
}

TEST_F(GroupRaces, TheMiningRaceCountsStreaksDecidesTheStagePaysOnceAndKeepsItsStage) {
    PlaceItem("ps_mineCart", kT0 - 3600, kT0 + 3 * kDay);
    MineMissoinDataMgr::UpdateQVOPSItem();
    MineMissoinDataMgr::_qVOPSItem->SaveExtraParams("0");
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    m->SetIsExpire(3);
    std::optional<bool> joined;
    m->JoinMineMissoinRanking([&](bool ok) { joined = ok; });
    ASSERT_TRUE(Drain());
    ASSERT_EQ(joined, true);
    ASSERT_EQ(m->isExpire(), 0);
    const std::string activity = m->ActivityID();
    EXPECT_EQ(activity, "all_minecart1");
    JoinAs("rival", activity, kT0 + 3 * kDay, SeaRow("rival", 2, kT0), 2, m->currentJoinRoom());
    m->GetRankIngInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Scores(m->GetSortRankingList()), (std::vector<std::string>{"rival:2", "me:0"}));
    EXPECT_EQ(m->GetMyRankNum(), 2);

    // Win, loss (back to 0), win, win: the player is level with the rival and leads the tie.
    for (bool win : {true, false, true, true}) {
        m->UpdateLevel(win);
        ASSERT_TRUE(Drain());
    }
    EXPECT_EQ(m->successiveVictoryCount(), 2);
    m->GetRankIngInfo(nullptr);
    ASSERT_TRUE(Drain());
    bool decided = true;
    EXPECT_EQ(m->GetLeadPlayerID(decided), "me");
    EXPECT_FALSE(decided);
    EXPECT_EQ(m->GetMyRankNum(), 1) << "ties share the better place";
    EXPECT_TRUE(m->ClaimStage().empty()) << "nobody reached the target";

    m->UpdateLevel(true);
    ASSERT_TRUE(Drain());
    m->GetRankIngInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m->GetLeadPlayerID(decided), "me");
    EXPECT_TRUE(decided);
    m->UpdateLevel(false);  // a decided stage takes no more results
    EXPECT_EQ(m->successiveVictoryCount(), 3);

    const int before = Coins();
    const std::vector<int> prize = m->ClaimStage();
    EXPECT_EQ(prize, MineMissionConfig::GetData(0)->reward_1);
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_TRUE(m->ClaimStage().empty());
    EXPECT_EQ(Coins(), before + Coin(prize));
    EXPECT_EQ(m->isExpire(), 4);
    EXPECT_TRUE(m->currentJoinRoom().empty());

    SaveAndRestart();
    m = MineMissoinDataMgr::Instance();
    EXPECT_EQ(m->currentStage(), 2);
    EXPECT_EQ(m->GetStageLevelNum(), 5);
    EXPECT_EQ(m->GetRomeNum(), "Ⅱ");
    // The next run of stage 2 starts from a streak of 0 in a room of its own activity.
    MineMissoinDataMgr::UpdateQVOPSItem();
    m->JoinMineMissoinRanking(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m->isExpire(), 0);
    EXPECT_EQ(m->successiveVictoryCount(), 0);
    EXPECT_EQ(m->ActivityID(), "all_minecart2");

    // The period ends while in a room: the run waits to be closed, then closes to stage 1.
    RemoveItems("ps_mineCart");
    SetClock(kT0 + 3 * kDay + 1);
    MineMissoinDataMgr::UpdateQVOPSItem();
    EXPECT_EQ(m->activityState(), ActivityState::be_settled);
    m->CloseEndedRun();
    EXPECT_EQ(m->isExpire(), 2);
    EXPECT_EQ(m->currentStage(), 1);
}

TEST_F(GroupRaces, TheFrogDerbyRacesToTheTargetPaysTheWinOnceAndOpensTheNextStage) {
    PlaceItem("ps_frog", kT0 - 3600, kT0 + 3 * kDay);
    FrogActivityDataMgr::UpdateQVOPSItem();
    ASSERT_TRUE(FrogActivityDataMgr::IsNewStart());
    FrogActivityDataMgr::ActivateActivity();
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Activated);
    std::optional<bool> joined;
    f->SaveData([&](bool ok) { joined = ok; });
    ASSERT_TRUE(Drain());
    ASSERT_EQ(joined, true);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::In);
    JoinAs("rival", f->ActivityId(), kT0 + 3 * kDay, SeaRow("rival", 3, kT0), 3, f->RoomID());

    // Five won levels; each is uploaded and the room read again, in order.
    for (int i = 0; i < 5; ++i) f->UpdateLevel(true);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(f->MyScore(), 5);
    EXPECT_EQ(f->AIPlayerId, "rival") << "two entries: the other one is simulated";
    EXPECT_EQ(Scores(f->GetRankDataList()), (std::vector<std::string>{"me:5", "rival:3"}));
    EXPECT_EQ(f->MyRank(), 1);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Win);

    SaveAndRestart();  // the decided race survives a restart
    FrogActivityDataMgr::UpdateQVOPSItem();
    f = FrogActivityDataMgr::Instance();
    ASSERT_EQ(f->PlayerStatus(), FrogPlayerStatus::Win);
    const int before = Coins();
    f->FinishRace();
    const std::vector<int> prize = FrogRankingPrizeConfig::GetData(0)->reward_1;
    EXPECT_EQ(Coins(), before + Coin(prize));
    f->FinishRace();
    EXPECT_EQ(Coins(), before + Coin(prize)) << "a second close pays nothing";
    EXPECT_EQ(f->CurrentStage(), 2);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Pause);
    EXPECT_TRUE(f->RoomID().empty());
    EXPECT_EQ(f->MyScore(), 0);
    EXPECT_TRUE(f->IsNextNewGame());
    EXPECT_EQ(f->ActivityId(), "all_frog2");

    // A service error on the next join ends the player's period.
    int finished = 0;
    auto handle = TypeEventSystem::Register<EventType::Frog_FinishActivityMessage>(
        this,
        std::function<void(const EventType::Frog_FinishActivityMessage&)>([&](const auto&) { ++finished; }));
    f->_roomID = "no-such-room";
    f->SetPlayerStatus(FrogPlayerStatus::In);
    f->SaveData([](bool) { ADD_FAILURE() << "a service error answers nothing"; });
    ASSERT_TRUE(Drain());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Nonactivated);
    EXPECT_EQ(f->CurrentStage(), 1);
}

// The frog derby's rules without the services: the score's bounds, the stage table, the
// rival's time span and the tie rules of the ranking.
TEST_F(GroupRaces, FrogDerbyRules) {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    f->SetMyScore(20);
    EXPECT_EQ(f->MyScore(), 5);
    f->SetMyScore(-3);
    EXPECT_EQ(f->MyScore(), 0);
    const int64_t stamp = f->_reachTime;
    SetClock(kT0 + 100);
    f->SetMyScore(0);
    EXPECT_EQ(f->_reachTime, stamp) << "an unchanged score keeps its time";
    EXPECT_EQ(f->GetStageLevelNum(0), 5);
    EXPECT_EQ(f->GetStageLevelNum(7), 5);
    EXPECT_EQ(f->GetRomeNum(4), "");
    EXPECT_EQ(f->GetFakeData(), 0) << "no rival";

    // Three entries share the top score and the player's is not first after sorting.
    f->SetMyScore(4);
    f->_severRankingInfos.clear();
    for (const char* id : {"zz", "me", "aa"}) {
        SeaMissionRankingInfoAndId r;
        r.playerId = id;
        r.info.levelCount = 4;
        f->_severRankingInfos.push_back(r);
    }
    f->SortingRanking();
    EXPECT_EQ(f->MyRank(), 1);
    EXPECT_EQ(f->GetRankDataList().front().playerId, "me");
    bool over = true;
    EXPECT_EQ(f->GetLeadPlayerID(over), "me") << "level with the best while nobody is at the target";
    EXPECT_FALSE(over);

    // The rival's span: without a matching row 21600 s whatever the stage.
    f->AIStartTIme = Now() - 1;
    EXPECT_EQ(f->GetFakeData(), 1) << "one second is enough to show 1";
}
}  // namespace
