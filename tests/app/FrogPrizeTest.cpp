// The frog derby's prize is read from the prize table as it is loaded now: before the table is
// there it pays nothing, and a table read again (tables reloaded from the data folder) pays its
// own rows, never a row of the table it replaced.
#include <vector>

#include "DataMgrTest.h"
#include "app/BaseConfig.h"
#include "rankings/FrogActivityDataMgr.h"

namespace {

using FrogPrize = DataFixture;

TEST_F(FrogPrize, TheWinnersPrizeFollowsThePrizeTableAsItIsLoadedNow) {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->CurrentStage(), 1);
    EXPECT_TRUE(f->GetWinerReward().empty()) << "no prize table yet";

    WriteData("Configs/FrogRankingPrizeConfig.json",
              R"([{"id": 0, "reward_1": [1, 0, 200], "reward_2": [1, 0, 400], "reward_3": [1, 0, 800]}])");
    ConfigRegistry::UnloadAll();
    EXPECT_EQ(f->GetWinerReward(), (std::vector<int>{1, 0, 200}));

    WriteData("Configs/FrogRankingPrizeConfig.json",
              R"([{"id": 0, "reward_1": [1, 0, 350], "reward_2": [1, 0, 400], "reward_3": [1, 0, 800]}])");
    ConfigRegistry::UnloadAll();
    EXPECT_EQ(f->GetWinerReward(), (std::vector<int>{1, 0, 350}));
}

}  // namespace
