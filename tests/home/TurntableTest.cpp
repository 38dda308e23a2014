// The spin wheels: a spin credits its sector's reward once, the disc stops on that sector, the
// level wheel moves up a row after each spin until its last, and the opener gets what was won.
#include <gtest/gtest.h>

#include <cmath>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/configs/TurntableConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "progression/turntable/HomeTurntable.h"
#include "progression/turntable/HomeTurntablePanel.h"
#include "progression/turntable/Turntable.h"
#include "progression/turntable/TurntablePanel.h"

namespace {

// The tests spin both wheels through their panels' buttons and compare three things: the reward
// list, the angle of the disc and what the player holds. A row in rewardsDict gives each sector as
// kind, flag, amount and weight, while addRewards and the list for the opener use groups of three
// without the weight. Held reads the player's stock before and after a spin, and Off measures how
// far the disc stands from a sector's middle. The row in use comes from a global index, so the
// fixture sets it to zero around each test.
class Wheels : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A fixed seed makes the spins repeatable, and with no ad delay the video spins fit into
        // the waiting times used below.
        EngineRandom::InitState(11);
        Global::turntableIndex = 0;
        plat::PublisherSdk::SetAdDelay(0);
    }
    void TearDown() override {
        // The index is global and would otherwise carry a moved-up row into the next test.
        Global::turntableIndex = 0;
        HomeFixture::TearDown();
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    }
    // The amount the player holds of a reward's kind (seconds for timed rewards).
    static int Held(int type, int flag) {
        AssetData& a = AssetDataMgr::GetAssetData(static_cast<AssetType>(type));
        // With flag 1 the value is the time left, which runs down by itself; any other flag reads
        // a plain count.
        return flag == 1 ? a.GetFreeSurplusTime() : a.count();
    }
    static float Off(float angle, int sector, float width) {
        // The difference is brought into -180 to 180, so angles on both sides of the full turn
        // compare properly. For example, 355 degrees against sector 0 gives -5, not 355.
        float d = angle - sector * width;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        return d;
    }
};

TEST_F(Wheels, AFreeSpinIsGrantedOnceAndTheWheelMovesUpARow) {
    std::vector<int> handed;
    int closes = 0;
    UIManager::Instance().OpenUI<TurntablePanel>(std::make_shared<TurntablePanelData>(
        QuvaneSDK::GetOPSItem("ps_mainRight"), [&](const std::vector<int>& won) {
            handed = won;
            ++closes;
        }));
    Frames(2);
    TurntablePanel* p = UIManager::Instance().GetOpenView<TurntablePanel>().Get();
    ASSERT_NE(p, nullptr);
    Turntable* wheel = p->turntable();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->assetContainers.size(), 6u);
    EXPECT_TRUE(p->GetGameObject("Content/Btns/free_btn")->activeSelf());
    EXPECT_FALSE(p->GetGameObject("Content/Btns/video_btn")->activeSelf());
    // Not ready during the opening: nothing is spun.
    Tap(p->GetGameObject("Content/Btns/free_btn"));
    EXPECT_TRUE(wheel->addRewards.empty());
    Seconds(1.2f);
    // This is a copy, because the wheel takes up the next row after the spin and the checks below
    // still need the row that was spun.
    const std::vector<Turntable::Reward> row = wheel->rewardsDict[0];
    std::vector<int> before;
    for (const auto& r : row) before.push_back(Held(r[0], r[1]));
    Tap(p->GetGameObject("Content/Btns/free_btn"));
    // The reward is settled at the tap: its three numbers are there before the disc has stopped.
    ASSERT_EQ(wheel->addRewards.size(), 3u);
    // A second tap while it turns spins nothing more.
    Tap(p->GetGameObject("Content/Btns/free_btn"));
    Seconds(8);
    ASSERT_EQ(wheel->addRewards.size(), 3u);
    int sector = -1;
    // The reward alone may not tell sectors apart, since two can hold the same one, so the disc
    // must also stand within 10 degrees of the sector's middle.
    for (int i = 0; i < 6; ++i)
        if (row[static_cast<size_t>(i)][0] == wheel->addRewards[0] &&
            row[static_cast<size_t>(i)][1] == wheel->addRewards[1] &&
            row[static_cast<size_t>(i)][2] == wheel->addRewards[2] &&
            std::abs(Off(wheel->DiscAngle(), i, 60)) <= 10)
            sector = i;
    ASSERT_GE(sector, 0) << "the disc stopped at " << wheel->DiscAngle();
    const float off = Off(wheel->DiscAngle(), sector, 60);
    EXPECT_GE(off, -10.5f);
    EXPECT_LE(off, 9.5f);
    const auto& r = row[static_cast<size_t>(sector)];
    // Timed rewards may differ by 5 seconds because they run down during the test; counts must
    // match exactly.
    EXPECT_NEAR(Held(r[0], r[1]), before[static_cast<size_t>(sector)] + r[2], r[1] == 1 ? 5 : 0);
    // Afterwards only the video spin, and the next row's rewards.
    EXPECT_FALSE(p->GetGameObject("Content/Btns/free_btn")->activeSelf());
    EXPECT_TRUE(p->GetGameObject("Content/Btns/video_btn")->activeSelf());
    EXPECT_EQ(Global::turntableIndex, 1);
    Tap(p->GetGameObject("Content/close_btn"));
    Frames(2);
    // The opener is called once, on closing, and not when the spin ends.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(handed, (std::vector<int>{r[0], r[1], r[2]}));
}

TEST_F(Wheels, RewardsMergeByKindAndFlagAndTheLastRowStays) {
    std::vector<int> list;
    Turntable::MergeReward(list, 1, 0, 50);
    Turntable::MergeReward(list, 1, 0, 100);
    Turntable::MergeReward(list, 0, 1, 1800);
    Turntable::MergeReward(list, 0, 0, 1);
    // Kind and flag together form the key: 50 and 100 of kind 1 become 150, while kind 0 keeps
    // separate entries for flags 1 and 0. Entries stay in the order they were first added.
    EXPECT_EQ(list, (std::vector<int>{1, 0, 150, 0, 1, 1800, 0, 0, 1}));
    const std::vector<Turntable::Reward> row = {{1, 0, 5, 0}, {1, 0, 5, 10}, {1, 0, 5, 0}, {1, 0, 5, 5}};
    // The weights 0, 10, 0 and 5 add up to 15. Rolls 0 to 9 fall to sector 1 and 10 to 14 to
    // sector 3; sectors without weight are skipped. A roll beyond the sum, such as 99, gives
    // sector 0.
    EXPECT_EQ(Turntable::PickSector(row, 0), 1);
    EXPECT_EQ(Turntable::PickSector(row, 9), 1);
    EXPECT_EQ(Turntable::PickSector(row, 10), 3);
    EXPECT_EQ(Turntable::PickSector(row, 99), 0);
    EXPECT_EQ(Turntable::LabelStyle(3), 1);
    EXPECT_EQ(Turntable::LabelStyle(5), 2);
    EXPECT_EQ(Turntable::LabelStyle(7), 3);
    EXPECT_EQ(Turntable::LabelStyle(8), 0);

    // Video spins up to the last row, which then stays.
    const int rows = static_cast<int>(TurntableConfig::Instance().dataArray.size());
    UIManager::Instance().OpenUI<TurntablePanel>(
        std::make_shared<TurntablePanelData>(std::nullopt, [](const std::vector<int>&) {}));
    Frames(2);
    TurntablePanel* p = UIManager::Instance().GetOpenView<TurntablePanel>().Get();
    ASSERT_NE(p, nullptr);
    Seconds(1.2f);
    // One spin more than there are rows. With four rows the index would read 1, 2, 3, 3, 3, so the
    // last row is spun again without running past the end.
    for (int spin = 0; spin < rows + 1; ++spin) {
        Tap(p->GetGameObject("Content/Btns/video_btn"));
        Seconds(9);
        EXPECT_EQ(Global::turntableIndex, std::min(spin + 1, rows - 1)) << spin;
    }
}

namespace {
// The gradient of the first text under a sector's reward display.
plat::Text* FirstText(plat::GameObject* go) {
    // The search goes depth first: an object's own text wins over those below it, and children are
    // tried in order. A null object gives null.
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<plat::Text>()) return t;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (plat::Text* t = FirstText(go->transform()->GetChild(i)->gameObject())) return t;
    return nullptr;
}
}  // namespace

TEST_F(Wheels, TheSectorLabelsTakeTheGradientOfTheirAmountsStyle) {
    UIManager::Instance().OpenUI<TurntablePanel>(
        std::make_shared<TurntablePanelData>(std::nullopt, [](const std::vector<int>&) {}));
    Frames(2);
    TurntablePanel* p = UIManager::Instance().GetOpenView<TurntablePanel>().Get();
    ASSERT_NE(p, nullptr);
    Turntable* wheel = p->turntable();
    ASSERT_NE(wheel, nullptr);
    const auto& row = wheel->rewardsDict[0];
    // Style by amount: 3, 5 and 7 have their own; the bottom colours tell them apart.
    const plat::Color bottoms[4] = {
        {1, 0.85f, 0.38f, 1}, {1, 1, 1, 1}, {0.740566f, 0.8737841f, 1, 1}, {1, 1, 1, 1}};
    int checked = 0;
    for (size_t i = 0; i < wheel->assetContainers.size() && i < row.size(); ++i) {
        AssetContainer* c = wheel->assetContainers[i].Get();
        plat::Text* t = c ? FirstText(c->gameObject()) : nullptr;
        // Sectors without a text are skipped, so the count after the loop makes sure that at least
        // one label was compared.
        if (!t) continue;
        EXPECT_TRUE(t->enableVertexGradient) << i;
        // The amount picks the style and the style picks the colour: amount 5 has style 2 and so
        // the third entry of the table.
        EXPECT_EQ(t->gradientBottom, bottoms[Turntable::LabelStyle(row[i][2])]) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(Wheels, TheHomeWheelSpinsTheSameRowAndLandsOnItsSector) {
    ASSERT_NE(OpenHome(1), nullptr);
    Frames(10);
    auto item = QuvaneSDK::GetOPSItem("ps_mainRight");
    ASSERT_TRUE(item.has_value());
    UIManager::Instance().OpenUI<HomeTurntablePanel>(std::make_shared<HomeTurntablePanelData>(item));
    Frames(2);
    HomeTurntablePanel* p = UIManager::Instance().GetOpenView<HomeTurntablePanel>().Get();
    ASSERT_NE(p, nullptr);
    HomeTurntable* wheel = p->turntable();
    ASSERT_EQ(wheel->assetContainers.size(), 8u);
    Seconds(1.2f);
    const auto row = wheel->rewardsDict[0];
    for (int spin = 0; spin < 2; ++spin) {
        Tap(p->GetGameObject("Content/Btns/free_btn"));
        Seconds(9);
        // The nearest multiple of 45 names the sector, and the remainder folds a full turn back to
        // the start: 358 degrees rounds to 8 and becomes sector 0.
        const int sector = static_cast<int>(std::lround(wheel->DiscAngle() / 45)) % 8;
        const float off = Off(wheel->DiscAngle(), sector, 45);
        EXPECT_GE(off, -5.5f);
        EXPECT_LE(off, 4.5f);
        // The sector under the pointer is the one whose reward was won.
        const auto& r = row[static_cast<size_t>(sector)];
        bool won = false;
        // The list can hold the wins of both spins, merged by kind, so every group of three is
        // searched and the amount is left out of the comparison.
        for (size_t i = 0; i + 2 < wheel->addRewards.size(); i += 3)
            won = won || (wheel->addRewards[i] == r[0] && wheel->addRewards[i + 1] == r[1]);
        EXPECT_TRUE(won) << spin;
        // Unlike the other wheel, this one keeps its row after a spin.
        EXPECT_EQ(wheel->rewardsDict[0], row);
    }
    Tap(p->GetGameObject("Content/close_btn"));
    Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpen<HomeTurntablePanel>());
}

}  // namespace
