/*
 * Drives AssetLoader's blocking and asynchronous loading, its cache and its sprite name ordering.
 * Asynchronous requests wait until plat::Engine::Tick() runs, and requests for the same path share
 * one pending load. Once a prefab is cached, the callback runs before InstantiateAsync returns, so
 * those tests need no tick. The fixture's errors list shows which failures were logged.
 */
#include "AppFixture.h"
#include "app/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"

namespace {

const std::string kBall = "Assets/Arts/Prefabs/Scene/Ball/NormalBall.prefab";

class AssetLoaderTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The template of a prefab is read from the asset path plus ".json". The Body child lets a
        // test tell a fully built instance from a bare root object.
        WriteData(kBall + ".json", R"({"name": "NormalBall", "children": [{"name": "Body"}]})");
    }
};

TEST_F(AssetLoaderTest, SimultaneousAsyncRequestsShareOneLoadAndCompleteInCallOrder) {
    plat::Engine::Tick();
    auto* a = plat::GameObject::Create("A");
    auto* b = plat::GameObject::Create("B");
    // Pairs the number of the request with its instance, so that callback order and parentage can
    // both be checked afterwards.
    std::vector<std::pair<int, plat::GameObject*>> got;
    AssetLoader::InstantiateAsync(
        kBall,
        [&](plat::GameObject* o) {
            got.push_back({1, o});
        },
        a->transform());
    AssetLoader::InstantiateAsync(
        kBall,
        [&](plat::GameObject* o) {
            got.push_back({2, o});
        },
        b->transform());
    AssetLoader::InstantiateAsync(kBall, [&](plat::GameObject* o) { got.push_back({3, o}); });
    EXPECT_EQ(plat::Addressables::PendingCount(), 1);  // one load for three requests
    EXPECT_TRUE(got.empty());

    plat::Engine::Tick();
    // Stops the test here on a short list, because the loop below indexes three entries.
    ASSERT_EQ(got.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].first, i + 1);
        ASSERT_NE(got[i].second, nullptr);
        EXPECT_NE(got[i].second->transform()->Find("Body"), nullptr);
    }
    // Sharing the load must not mean sharing the object: each request gets an instance of its own,
    // under its own parent.
    EXPECT_NE(got[0].second, got[1].second);
    EXPECT_EQ(got[0].second->transform()->parent(), a->transform());
    EXPECT_EQ(got[1].second->transform()->parent(), b->transform());
    EXPECT_TRUE(AssetLoader::IsCached(kBall));

    // Served from the cache at once afterwards.
    plat::GameObject* late = nullptr;
    AssetLoader::InstantiateAsync(kBall, [&](plat::GameObject* o) { late = o; });
    EXPECT_NE(late, nullptr);
    EXPECT_EQ(plat::Addressables::PendingCount(), 0);
}

TEST_F(AssetLoaderTest, AsyncAfterBlockingIsServedFromTheCache) {
    // The blocking call fills the same cache that the asynchronous path looks in, so no load is
    // left pending below.
    ASSERT_NE(AssetLoader::InstantiateSync(kBall), nullptr);
    plat::GameObject* got = nullptr;
    AssetLoader::InstantiateAsync(kBall, [&](plat::GameObject* o) { got = o; });
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(plat::Addressables::PendingCount(), 0);
}

// The parent dies between the request and the tick. Its callback is not called at all, not even
// with null, while the second request on the same load still gets its instance.
TEST_F(AssetLoaderTest, RequestWhoseParentIsDestroyedMeanwhileIsDropped) {
    plat::Engine::Tick();
    auto* parent = plat::GameObject::Create("Parent");
    int calls = 0;
    plat::GameObject* kept = nullptr;
    AssetLoader::InstantiateAsync(
        kBall, [&](plat::GameObject*) { ++calls; }, parent->transform());
    AssetLoader::InstantiateAsync(kBall, [&](plat::GameObject* o) { kept = o; });
    plat::GameObject::DestroyImmediate(parent);
    plat::Engine::Tick();
    EXPECT_EQ(calls, 0);
    EXPECT_NE(kept, nullptr);
}

TEST_F(AssetLoaderTest, MissingTemplateGivesNoInstanceWithoutCrashing) {
    // A non-null marker that is never dereferenced: only a callback that really ran with null can
    // turn it into nullptr.
    plat::GameObject* got = reinterpret_cast<plat::GameObject*>(1);
    AssetLoader::InstantiateAsync(
        "Assets/Nope.prefab", [&](plat::GameObject* o) { got = o; }, nullptr, false, false);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(AssetLoaderTest, AsyncSpriteRequestsMergeAndAreNotCached) {
    plat::Engine::Tick();
    const std::string icon = "Assets/Arts/Textures/Single/AssetIcon/1-0.png";
    std::vector<std::string> got;
    AssetLoader::LoadSpriteAsync(icon, [&](SpriteRef s) {
        got.push_back("a:" + s->name);
        // A request made while the callbacks run joins this pass.
        AssetLoader::LoadSpriteAsync(icon, [&](SpriteRef s2) { got.push_back("c:" + s2->path); });
    });
    AssetLoader::LoadSpriteAsync(icon, [&](SpriteRef s) { got.push_back("b:" + s->name); });
    EXPECT_TRUE(got.empty());
    plat::Engine::Tick();
    // The nested request was made during a's callback, yet it lands behind b, which was already
    // waiting. One tick delivers all three. The name is the file name without its extension, the
    // path is the full asset path.
    EXPECT_EQ(got, (std::vector<std::string>{"a:1-0", "b:1-0", "c:" + icon}));
    EXPECT_FALSE(AssetLoader::IsCached(icon));

    // A blocking load caches; the icon helper is blocking.
    SpriteRef direct;
    // Arguments 1 and 0 lead to the file 1-0.png, which is why the same icon path is expected in
    // the cache below.
    AssetLoader::LoadAssetIcon(
        1, [&](SpriteRef s) { direct = s; }, 0);
    ASSERT_TRUE(direct);
    EXPECT_TRUE(AssetLoader::IsCached(icon));
}

TEST_F(AssetLoaderTest, LoadObjectOfAnotherTypeThanCachedFails) {
    const std::string icon = "Assets/Arts/Textures/Single/Other/x.png";
    ASSERT_TRUE(AssetLoader::LoadObject<Sprite>(icon));
    // The cache entry for this path holds a Sprite. Asking for JSON, or for an instance that needs
    // a JSON template, gives null, and each of the two attempts logs one error.
    EXPECT_EQ(AssetLoader::LoadObject<nlohmann::json>(icon), nullptr);
    EXPECT_EQ(AssetLoader::InstantiateSync(icon), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    ASSERT_TRUE(AssetLoader::LoadObject<nlohmann::json>(kBall));
    EXPECT_EQ((*AssetLoader::LoadObject<nlohmann::json>(kBall))["name"], "NormalBall");
}

TEST(AssetLoaderNames, SpriteNamesSortByNumericParts) {
    struct Case {
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {{"1_2", "1_10", "1_1", "1"}, {"1", "1_1", "1_2", "1_10"}},
        {{"x_10", "x_9", "x_9_1", "y"}, {"y", "x_9", "x_9_1", "x_10"}},
        {{"2_10", "2_9", "2_a"}, {"2_9", "2_10", "2_a"}},
    };
    for (const auto& c : cases) {
        auto v = c.in;
        // The expected orders fit comparing part by part, with a part that is no number counting
        // as 2147483647. So 9 comes before 10, "2_a" goes after "2_10", and "y" ties with the "x"
        // of "x_9" and wins by having fewer parts.
        std::stable_sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
            return AssetLoader::CompareSpriteNames(a, b) < 0;
        });
        EXPECT_EQ(v, c.out);
    }
    EXPECT_EQ(AssetLoader::ParseNumber("-3"), -3);
    EXPECT_EQ(AssetLoader::ParseNumber("ball"), 2147483647);
}

TEST_F(AssetLoaderTest, SpriteSheetFramesLoadSorted) {
    const std::string sheet = "Assets/Arts/Textures/Scene/Ball/3.png";
    WriteData(sheet + ".frames.json", R"(["3_10", "3_2", "3_1"])");
    auto frames = AssetLoader::LoadMultipleSprites(sheet);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->name, "3_1");
    EXPECT_EQ(frames[2]->name, "3_10");
    // The index is the position after sorting, not the one in the file: "3_10" is listed first
    // there but ends up as frame 2 of 3.
    EXPECT_EQ(frames[2]->frameIndex, 2);
    EXPECT_EQ(frames[2]->frameCount, 3);

    plat::Engine::Tick();
    int calls = 0;
    // Adds 1 only for a complete list of three frames. The missing sheet would add 10, so a total
    // of 1 proves both outcomes at once.
    AssetLoader::LoadMultipleSpritesAsync(sheet,
                                          [&](const std::vector<SpriteRef>& f) { calls += f.size() == 3; });
    AssetLoader::LoadMultipleSpritesAsync("Assets/Missing.png",
                                          [&](const std::vector<SpriteRef>&) { calls += 10; });
    plat::Engine::Tick();
    EXPECT_EQ(calls, 1);  // a failed sheet calls nothing
}

}  // namespace
