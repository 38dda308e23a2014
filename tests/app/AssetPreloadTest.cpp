/*
 * Checks ball skin lookup, the refused name list and the reuse of pooled objects. Skins and words
 * are loaded from data files on demand and then kept in static state, so each test writes its
 * files before the first lookup and TearDown clears what was kept.
 */
#include "AppFixture.h"
#include "app/AssetPreload.h"
#include "app/G.h"
#include "app/GameObjectPool.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"

namespace {

class AssetPreloadTest : public AppFixture {
protected:
    // Without these resets a later test would see the skins or words of an earlier one; the
    // missing word list test, for instance, could still refuse "admin".
    void TearDown() override {
        AssetPreload::Reset();
        G::Reset();
        AppFixture::TearDown();
    }
};

TEST_F(AssetPreloadTest, BallSkinsLoadOnceAndFallBackToFrameZero) {
    WriteData("Assets/Arts/Textures/Scene/Ball/7.png.frames.json", R"(["7_3", "7_0", "7_2", "7_1"])");
    WriteData("Assets/Arts/Textures/Scene/Ball/3_5.png.frames.json", R"(["3_5_0"])");
    // Two equal numbers select the sheet 7.png, while 3 and 5 select 3_5.png. The frames come back
    // sorted although the file lists 7_3 first.
    const auto& skin = AssetPreload::GetBallSkin(7, 7);
    ASSERT_EQ(skin.size(), 4u);
    EXPECT_EQ(skin[1]->name, "7_1");
    // Index 9 is outside the four frames, so frame 0 is returned.
    EXPECT_EQ(AssetPreload::GetBallSkin(7, 7, 9)->name, "7_0");
    EXPECT_EQ(&AssetPreload::GetBallSkin(7, 7), &skin);  // the stored list, not a second load
    EXPECT_EQ(AssetPreload::GetBallSkin(3, 5, 0)->name, "3_5_0");
    EXPECT_EQ(AssetPreload::SkinName(3, 5), "3_5");
    // A skin without a sheet gives no frame instead of reading past an empty list.
    EXPECT_EQ(AssetPreload::GetBallSkin(9, 9, 0), nullptr);
}

TEST_F(AssetPreloadTest, SensitiveWordsMatchWholeNamesInAnyCase) {
    WriteData("Assets/Arts/SensitiveWords.txt", "admin\r\nbad word\nGM\n");
    struct Case {
        const char* name;
        bool refused;
    };
    // Spaces inside a listed entry do not count, so "bad word" refuses "badword", but "bad" alone
    // is only part of an entry and passes. Both line endings in the file are accepted, and an
    // empty name is refused although no entry lists it.
    const Case cases[] = {{"ADMIN", true}, {"Admin1", false}, {"badword", true}, {"bad", false},
                          {"gm", true},    {"", true},        {"player", false}};
    for (const auto& c : cases) EXPECT_EQ(G::IsSensitiveWords(c.name), c.refused) << c.name;
}

TEST_F(AssetPreloadTest, MissingWordListRefusesNothingAndLogs) {
    EXPECT_FALSE(G::IsSensitiveWords("admin"));
    EXPECT_EQ(errors.size(), 2u);  // the loader's line and ours
}

TEST_F(AssetPreloadTest, PoolReusesInstancesUnderTheNewParent) {
    auto prefab = std::make_shared<const nlohmann::json>(nlohmann::json{{"name", "Row"}});
    GameObjectPool pool(prefab, "Row");
    auto* listA = plat::GameObject::Create("A");
    auto* listB = plat::GameObject::Create("B");
    plat::GameObject* row = pool.Pop(listA->transform());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->parent(), listA->transform());
    pool.Push(row);
    EXPECT_FALSE(row->activeSelf());
    // Getting the same pointer back proves reuse; the pop must also reactivate the row and move it
    // from A to B.
    EXPECT_EQ(pool.Pop(listB->transform()), row);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->transform()->parent(), listB->transform());
    // A pooled instance destroyed meanwhile is skipped.
    pool.Push(row);
    // The row is destroyed while the pool still holds it as idle, so the next pop has to notice
    // that and build a new instance.
    plat::GameObject::DestroyImmediate(row);
    plat::GameObject* fresh = pool.Pop(listA->transform());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(pool.IdleCount(), 1u);
}

}  // namespace
