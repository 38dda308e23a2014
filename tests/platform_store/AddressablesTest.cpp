/*
 * Exercises Addressables against small JSON templates and text files written to the data folder
 * before each test. Synchronous calls build a GameObject tree at once, while asynchronous ones
 * return a handle that is settled by a later Engine::Tick. Both paths share a reference count per
 * address, which the tests read to check who still holds an asset. Failures show up as a null
 * result or a Failed status, and as messages in the fixture's errors list. Several tests therefore
 * depend on where the Tick calls stand between a request, a destroy and a check.
 */
#include "StoreFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using plat::Addressables;
using plat::AsyncHandle;
using plat::AsyncStatus;
using plat::Engine;
using plat::GameObject;

namespace {
// The root sits at x = 5 with layer 12, so tests can tell template placement from parent
// placement. Icon is nested two levels down and inactive, which checks both path lookup and the
// active flag.
const char* kBall = R"({"name": "NormalBall", "layer": 12, "position": [5, 6, 0],
  "children": [{"name": "Body", "children": [{"name": "Icon", "active": false}]},
               {"name": "Shadow"}]})";
const char* kBallAddress = "Assets/Arts/Prefabs/Scene/Ball/NormalBall.prefab";
}  // namespace

class AddressablesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The address itself has no ".json" ending. The loader finds this file by adding it, so
        // the tests can go on using the ".prefab" name.
        WriteData(std::string(kBallAddress) + ".json", kBall);
        WriteData("Assets/Prefabs/Map.json", R"({"name": "Map"})");
        WriteData("Assets/Arts/SensitiveWords.txt", "badword\nworse");
        // Broken is cut off inside an object and does not parse. List on the next line parses, but
        // its top level is an array rather than an object.
        WriteData("Assets/Prefabs/Broken.prefab.json", R"({"name": )");
        WriteData("Assets/Prefabs/List.prefab.json", R"([1, 2])");
    }
};

TEST_F(AddressablesTest, InstantiateSyncBuildsTheTemplateTreeByAddress) {
    GameObject* parent = GameObject::Create("PlayerRoot");
    parent->transform()->SetLocalPosition({100, 0, 0});

    GameObject* ball = Addressables::InstantiateSync(kBallAddress, parent->transform());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), "NormalBall");
    EXPECT_EQ(ball->layer(), 12);
    EXPECT_EQ(ball->transform()->parent(), parent->transform());
    // The template's x of 5 is taken as local to the parent at 100, giving 100 + 5 = 105 in world
    // space.
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 105);  // local placement kept
    auto* icon = ball->transform()->Find("Body/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(plat::SceneManager::ActiveScene().Find("PlayerRoot/NormalBall/Shadow"),
              ball->transform()->Find("Shadow")->gameObject());

    // The third argument switches to world placement: the same template now ends at world x = 5,
    // although the parent is still at 100.
    GameObject* kept = Addressables::InstantiateSync(kBallAddress, parent->transform(), true);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->transform()->position().x, 5);  // world placement kept
    // Two live instances of one template hold one reference each.
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 2);

    // An address that already names the ".json" file works too.
    GameObject* map = Addressables::InstantiateSync("Assets/Prefabs/Map.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "Map");
    EXPECT_TRUE(errors.empty());
}

TEST_F(AddressablesTest, AsyncRequestsCompleteInALaterFrameInRequestOrder) {
    std::vector<std::string> order;
    // The lambda captures order by reference but tag by value, because tag is a parameter that is
    // gone once track returns.
    auto track = [&](const char* tag) { return [&order, tag](const AsyncHandle&) { order.push_back(tag); }; };

    Engine::Tick();
    AsyncHandle a = Addressables::InstantiateAsync(kBallAddress);
    AsyncHandle b = Addressables::InstantiateAsync("Assets/Prefabs/Map.json");
    auto text = Addressables::LoadTextAsync("Assets/Arts/SensitiveWords.txt");
    AsyncHandle c = Addressables::InstantiateAsync(kBallAddress);
    a.Completed(track("a"));
    b.Completed(track("b"));
    text.Completed([&](const plat::AssetHandle<std::string>&) { order.push_back("text"); });
    c.Completed(track("c"));
    // Nothing is settled inside the request call. Until the next Tick the status stays None and
    // the result null, even though the files are already on disk.
    EXPECT_FALSE(a.IsDone());
    EXPECT_EQ(a.Status(), AsyncStatus::None);
    EXPECT_EQ(a.Result(), nullptr);

    // Requests made during a frame wait for the next frame, even from a completion callback.
    AsyncHandle inFrame, fromCallback;
    int id = Engine::AddSystem(plat::FramePhase::Entry, [&] {
        // The guard keeps this to a single request even if the system runs again, so the handle
        // checked below is not replaced.
        if (!inFrame.IsValid()) inFrame = Addressables::InstantiateAsync(kBallAddress);
    });
    // This is a second callback on c. It adds nothing to order, so the expected list still holds
    // "c" once.
    c.Completed([&](const AsyncHandle&) { fromCallback = Addressables::InstantiateAsync(kBallAddress); });
    Engine::Tick();  // the system above is only installed from this frame on
    Engine::RemoveSystem(id);
    // Text loads and instantiations share one queue: the text request made between b and c also
    // completes between them.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "text", "c"}));
    for (auto* h : {&a, &b, &c}) {
        EXPECT_EQ(h->Status(), AsyncStatus::Succeeded);
        ASSERT_NE(h->Result(), nullptr);
    }
    EXPECT_EQ(b.Result()->name(), "Map");
    ASSERT_TRUE(text.Result());
    EXPECT_EQ(*text.Result(), "badword\nworse");
    // Requests a and c use the same address but must yield separate objects.
    EXPECT_NE(a.Result(), c.Result());
    ASSERT_TRUE(inFrame.IsValid() && fromCallback.IsValid());
    EXPECT_FALSE(inFrame.IsDone());
    EXPECT_FALSE(fromCallback.IsDone());

    Engine::Tick();
    EXPECT_EQ(inFrame.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(fromCallback.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(Addressables::PendingCount(), 0);

    // A callback added after completion runs at once.
    bool late = false;
    // Completed runs the callback before it returns, so late can be checked on the next line
    // without another Tick.
    a.Completed([&](const AsyncHandle& h) { late = h.Result() == a.Result(); });
    EXPECT_TRUE(late);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AddressablesTest, ReleaseGivesBackReferencesAndReleaseInstanceDestroysOnlyItsOwn) {
    GameObject* ball = Addressables::InstantiateSync(kBallAddress);
    auto tmpl = Addressables::LoadTemplate(kBallAddress);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ((*tmpl)["name"], "NormalBall");
    // The instance and the LoadTemplate call count separately: 1 + 1 = 2.
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 2);
    EXPECT_EQ(Addressables::LoadTemplate(kBallAddress), tmpl);  // cached, not re-read
    // A cached load still adds a reference, so each LoadTemplate needs its own Release.
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 3);

    GameObject* own = GameObject::Create("NotFromLoader");
    auto ownHandle = own->handle();
    EXPECT_FALSE(Addressables::ReleaseInstance(own));
    EXPECT_FALSE(Addressables::ReleaseInstance(nullptr));
    // Destruction can be put off to a frame, so a Tick must pass before a live handle proves that
    // the object was left alone.
    Engine::Tick();
    EXPECT_TRUE(ownHandle);

    auto ballHandle = ball->handle();
    EXPECT_TRUE(Addressables::ReleaseInstance(ball));
    // Unlike the refused object above, this handle is checked without a Tick: ReleaseInstance has
    // already ended the object when it returns.
    EXPECT_FALSE(ballHandle);
    EXPECT_FALSE(Addressables::ReleaseInstance(ball));  // only once
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 2);

    // These two calls balance the two LoadTemplate calls, taking the count from 2 to 0. A third
    // finds nothing to release and returns false.
    EXPECT_TRUE(Addressables::Release(kBallAddress));
    EXPECT_TRUE(Addressables::Release(kBallAddress));
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 0);
    EXPECT_FALSE(Addressables::Release(kBallAddress));
    EXPECT_EQ((*tmpl)["name"], "NormalBall");  // a holder keeps its copy after eviction

    // After eviction the file is read again.
    WriteData(std::string(kBallAddress) + ".json", R"({"name": "NewBall"})");
    GameObject* again = Addressables::InstantiateSync(kBallAddress);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "NewBall");
}

TEST_F(AddressablesTest, InstancesDestroyedElsewhereGiveTheirReferenceBack) {
    std::vector<GameObject*> balls;
    for (int i = 0; i < 70; ++i) balls.push_back(Addressables::InstantiateSync(kBallAddress));
    // Going through GameObject::Destroy bypasses ReleaseInstance, so the loader is not told
    // directly and has to notice the dead instances itself.
    for (auto* b : balls) GameObject::Destroy(b);
    Engine::Tick();
    // The dead records are swept as new instances are made.
    for (int i = 0; i < 70; ++i) Addressables::InstantiateSync("Assets/Prefabs/Map.json");
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 0);
    // The sweep must take only dead records: the 70 Map objects made during it are alive and keep
    // all their references.
    EXPECT_EQ(Addressables::ReferenceCount("Assets/Prefabs/Map.json"), 70);
}

TEST_F(AddressablesTest, MissingOrBrokenAssetsFailCleanly) {
    // In order: no such file, unparsable JSON, an array where an object is needed, a path that
    // leaves the data folder and comes back to an existing file, and an empty address.
    const char* bad[] = {"Assets/Prefabs/Missing.prefab", "Assets/Prefabs/Broken.prefab",
                         "Assets/Prefabs/List.prefab", "../data/Assets/Prefabs/Map.json", ""};
    std::vector<AsyncHandle> handles;
    for (const char* address : bad) {
        SCOPED_TRACE(address);
        errors.clear();
        EXPECT_EQ(Addressables::InstantiateSync(address), nullptr);
        EXPECT_FALSE(errors.empty());
        // A failed load must not leave a reference behind, since the caller got nothing it could
        // release.
        EXPECT_EQ(Addressables::ReferenceCount(address), 0);
        handles.push_back(Addressables::InstantiateAsync(address));
    }
    auto text = Addressables::LoadTextAsync("Assets/Arts/Missing.txt");
    auto json = Addressables::LoadAssetAsync<nlohmann::json>("Assets/Prefabs/Broken.prefab");
    EXPECT_EQ(Addressables::LoadText("Assets/Arts/Missing.txt"), nullptr);
    int failedCallbacks = 0;
    for (auto& h : handles)
        h.Completed(
            [&](const AsyncHandle& done) { failedCallbacks += done.Status() == AsyncStatus::Failed; });
    Engine::Tick();
    // Callbacks also run for failed requests, once for each of the five addresses.
    EXPECT_EQ(failedCallbacks, static_cast<int>(std::size(bad)));
    for (auto& h : handles) {
        EXPECT_EQ(h.Result(), nullptr);
        EXPECT_FALSE(h.Error().empty());
    }
    EXPECT_EQ(text.Status(), AsyncStatus::Failed);
    EXPECT_EQ(text.Result(), nullptr);
    EXPECT_EQ(json.Status(), AsyncStatus::Failed);
    EXPECT_TRUE(ErrorMentions("Assets/Arts/Missing.txt"));
}

TEST_F(AddressablesTest, ParentDestroyedBeforeCompletionFailsTheRequest) {
    GameObject* parent = GameObject::Create("Root");
    AsyncHandle h = Addressables::InstantiateAsync(kBallAddress, parent->transform());
    // The request is still queued here, so it is left with a parent that no longer exists when its
    // turn comes in the Tick.
    GameObject::Destroy(parent);
    Engine::Tick();
    EXPECT_EQ(h.Status(), AsyncStatus::Failed);
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 0);
    EXPECT_TRUE(ErrorMentions("parent"));
}

TEST_F(AddressablesTest, EngineResetDropsPendingRequestsWithoutCallingBack) {
    AsyncHandle h = Addressables::InstantiateAsync(kBallAddress);
    bool called = false;
    h.Completed([&, h](const AsyncHandle&) { called = true; });  // the handle captured in its own callback
    // A live instance gives the address a nonzero count, so the zero after the reset shows that
    // loaded assets are dropped along with pending requests.
    ASSERT_NE(Addressables::InstantiateSync(kBallAddress), nullptr);
    Engine::Reset();
    EXPECT_EQ(h.Status(), AsyncStatus::Failed);
    EXPECT_EQ(Addressables::PendingCount(), 0);
    EXPECT_EQ(Addressables::ReferenceCount(kBallAddress), 0);
    // The extra frame shows that the callback was discarded by the reset and not merely postponed.
    Engine::Tick();
    EXPECT_FALSE(called);

    // The loader system comes back with the next request.
    AsyncHandle again = Addressables::InstantiateAsync(kBallAddress);
    Engine::Tick();
    EXPECT_EQ(again.Status(), AsyncStatus::Succeeded);
}
