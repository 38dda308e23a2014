/*
 * Tests the wrapper objects that own a scene object: their load and callback order, values set
 * before the load has finished, pooling, and the drawing of logic positions between frames. The
 * fixture writes a small template to a temporary directory and points the engine at it, so loads
 * run through the real asset path. Synchronous loads finish inside Create, while asynchronous ones
 * need Engine::Tick. Error messages are collected through the debug sink, and probes record their
 * callbacks as strings so that whole sequences can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AssetLoader.h"
#include "core/FrameObject.h"
#include "core/ObjectPool.h"
#include "core/VornObject.h"
#include "core/VornObjectBehaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace {

const char* kTemplate = "Assets/Prefabs/CoreTestBall.prefab";

// Records each lifecycle callback in the order it arrives. Address and load mode come in through
// the constructor, so one class covers the good, missing and asynchronous cases.
class Probe : public VornObject {
public:
    explicit Probe(std::string address = kTemplate, bool async = false)
        : m_Address(std::move(address)), m_Async(async) {}
    std::vector<std::string> steps;
    bool createdAfterLoad = false;

protected:
    bool IsAsyncLoad() override { return m_Async; }
    void OnInit() override {
        steps.push_back("init");
        // Has to be set in OnInit, the one callback that runs before the load asks for the
        // address.
        m_AssetAddress = m_Address;
    }
    void OnCreate() override {
        steps.push_back("create");
        // Sampled here because the flag would also be true later; it shows whether the load was
        // already complete when OnCreate ran.
        createdAfterLoad = m_IsLoaded;
    }
    void OnLoaded() override { steps.push_back("loaded"); }
    void Awake() override { steps.push_back("awake"); }
    void Start() override { steps.push_back("start"); }
    void OnDraw() override { steps.push_back("draw"); }
    void OnEnable() override { steps.push_back("enable"); }
    void OnDisable() override { steps.push_back("disable"); }

private:
    std::string m_Address;
    bool m_Async;
};

// A type of its own with a default constructor, so the pool can make it without arguments and
// keeps it apart from Probe's pool.
class AsyncProbe : public Probe {
public:
    AsyncProbe() : Probe(kTemplate, true) {}
};

class Mover : public FrameObject {
protected:
    void OnInit() override { m_AssetAddress = kTemplate; }
};

class VornObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(TEST_TMP_DIR) / "vorn";
        std::filesystem::create_directories(dir / "Assets/Prefabs");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any test loads it.
        std::ofstream(dir / "Assets/Prefabs/CoreTestBall.prefab.json")
            << R"({"name": "CoreTestBall", "layer": 0, "children": [
                   {"name": "Body", "children": [{"name": "Shadow"}]},
                   {"name": "Hidden", "active": false}]})";
        plat::Engine::Reset();
        plat::Engine::Init({});
        plat::Application::SetDataPath(dir.string());
        AssetLoader::Reset();
        // The sink captures the fixture, so TearDown must take it out before the fixture is
        // destroyed. Only errors are kept; tests compare their number or text.
        plat::Debug::SetSink([this](plat::LogLevel l, const std::string& m) {
            if (l == plat::LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The pool is static and outlives a test. It is emptied first, while the engine its scene
        // objects belong to has not yet been reset.
        ObjectPool<Probe>::Clear();
        plat::Debug::SetSink(nullptr);
        AssetLoader::Reset();
        plat::Engine::Reset();
        plat::Application::SetDataPath("");
    }
    std::filesystem::path dir;
    std::vector<std::string> errors;
};

TEST_F(VornObjectTest, SynchronousLoadCompletesBeforeOwnConstruction) {
    auto p = VornObject::Create<Probe>();
    EXPECT_EQ(p->steps,
              (std::vector<std::string>{"init", "loaded", "awake", "start", "draw", "enable", "create"}));
    EXPECT_TRUE(p->createdAfterLoad);
    ASSERT_TRUE(p->isLife());
    auto* b = p->GetComponent<VornObjectBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->vornObject, p.get());
    EXPECT_EQ(p->GetGameObject(), p->GetGameObjectRaw());
    EXPECT_NE(p->GetGameObject("Body/Shadow"), nullptr);
    EXPECT_EQ(p->GetGameObject("Nope"), nullptr);
    // Only the failed lookup logs; the load and the nested path that was found add no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "找不到节点路径：path = Nope");
    // No tick runs before the next check, so the component still exists and can be read through b
    // after its owner has gone.
    p.reset();
    EXPECT_EQ(b->vornObject, nullptr) << "a gone owner is not reachable from its scene object";
}

TEST_F(VornObjectTest, CachedValuesApplyOnALaterAsynchronousLoad) {
    auto p = VornObject::Create<AsyncProbe>();
    EXPECT_EQ(p->steps, (std::vector<std::string>{"init", "create"}));
    EXPECT_FALSE(p->IsLoaded());
    // Nothing is loaded yet, so these calls only store values on the wrapper. They must reach the
    // scene object when it arrives, in the checks after the ticks.
    p->SetName(std::string("Renamed"));
    p->SetPosition(plat::Vector3{3, 4, 0});
    p->SetLocalScale(plat::Vector3{2, 2, 2});
    p->SetGoLayer(GameLayer::Ball);
    p->Recycle();
    p->Recycle();  // already inactive: nothing
    EXPECT_EQ(p->Name(), "Renamed");
    // Bounded, so a load that does not finish ends in the failed assertion below and not in an
    // endless loop.
    for (int i = 0; i < 3 && !p->IsLoaded(); ++i) plat::Engine::Tick();
    ASSERT_TRUE(p->IsLoaded());
    EXPECT_EQ(p->steps,
              (std::vector<std::string>{"init", "create", "loaded", "awake", "start", "draw", "enable"}));
    plat::GameObject* go = p->GetGameObjectRaw();
    EXPECT_EQ(go->name(), "Renamed");
    EXPECT_EQ(go->transform()->position(), (plat::Vector3{3, 4, 0}));
    EXPECT_EQ(go->transform()->localScale(), (plat::Vector3{2, 2, 2}));
    EXPECT_FALSE(go->activeSelf()) << "enable ran, but the object stays hidden";
    EXPECT_EQ(go->layer(), static_cast<int>(GameLayer::Ball));
    // The layer is passed down to nested children, two levels deep here.
    EXPECT_EQ(go->transform()->Find("Body/Shadow")->gameObject()->layer(), static_cast<int>(GameLayer::Ball));
    EXPECT_EQ(go->transform()->Find("Hidden")->gameObject()->layer(), 0) << "inactive children keep theirs";

    // Activate runs enable again; Recycle twice disables once.
    p->steps.clear();
    // The object is inactive from the Recycle before the load, so this first call enables it and
    // the repeated one changes nothing.
    p->Activate();
    p->Activate();
    p->Recycle();
    p->Recycle();
    EXPECT_EQ(p->steps, (std::vector<std::string>{"enable", "disable"}));
    // An empty value leaves the scene object where it is.
    p->SetLocalPosition(std::nullopt);
    EXPECT_EQ(go->transform()->position(), (plat::Vector3{3, 4, 0}));
}

TEST_F(VornObjectTest, OwnerGoneBeforeItsLoadCompletes) {
    // Two loads of one template: the kept owner gets its instance, the gone one's instance is
    // released as it arrives instead of being handed to the gone wrapper.
    auto kept = VornObject::Create<AsyncProbe>();
    auto p = VornObject::Create<AsyncProbe>();
    // The load is still pending at this point, because no tick has run since Create.
    p.reset();
    for (int i = 0; i < 3 && !kept->IsLoaded(); ++i) plat::Engine::Tick();
    ASSERT_TRUE(kept->IsLoaded());
    plat::Engine::Tick();  // destruction is deferred to the end of the frame
    const auto& roots = plat::SceneManager::ActiveScene().roots();
    ASSERT_EQ(roots.size(), 1u) << "the gone owner's instance stays in the scene";
    EXPECT_EQ(roots[0]->gameObject(), kept->GetGameObjectRaw());
    EXPECT_TRUE(errors.empty());
}

TEST_F(VornObjectTest, MissingTemplateLeavesTheObjectUnloaded) {
    auto p = VornObject::Create<Probe>("Assets/Prefabs/NoSuch.prefab");
    EXPECT_FALSE(p->IsLoaded());
    EXPECT_FALSE(p->isLife());
    // Without a scene object the load callbacks from loaded to enable are left out, but OnCreate
    // still runs.
    EXPECT_EQ(p->steps, (std::vector<std::string>{"init", "create"}));
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(p->GetGameObject(), nullptr);
    auto empty = VornObject::Create<Probe>("");
    EXPECT_FALSE(empty->IsLoaded());
}

TEST_F(VornObjectTest, PoolReusesLiveObjectsOnly) {
    Probe* a = ObjectPool<Probe>::Get();
    ASSERT_TRUE(a->isLife()) << "the test template did not load";
    ObjectPool<Probe>::Release(a);
    ObjectPool<Probe>::Release(a);  // twice: one entry
    EXPECT_EQ(ObjectPool<Probe>::PooledCount(), 1u);
    // Release hides the object and Get shows it again; the pointer stays the same.
    EXPECT_FALSE(a->GetGameObjectRaw()->activeSelf());
    EXPECT_EQ(ObjectPool<Probe>::Get(), a);
    EXPECT_TRUE(a->GetGameObjectRaw()->activeSelf());
    // The idle list is empty now that a is taken, so a second object has to be made.
    Probe* b = ObjectPool<Probe>::Get();
    EXPECT_NE(b, a);
    ASSERT_TRUE(b->isLife());

    // A destroyed object leaves the idle list and does not hide the idle ones below it.
    ObjectPool<Probe>::Release(a);
    // b goes in last and so lies on top of a; the next Get has to step over the destroyed b to
    // reach a.
    ObjectPool<Probe>::Release(b);
    b->Destroy();
    plat::Engine::Tick();  // destruction is deferred to the end of the frame
    EXPECT_FALSE(b->isLife());
    EXPECT_TRUE(b->LostSceneObject());
    EXPECT_EQ(ObjectPool<Probe>::Get(), a);
    EXPECT_EQ(ObjectPool<Probe>::PooledCount(), 0u);
    // An object that has lost its scene object may still be released, but it must not be handed
    // out again.
    ObjectPool<Probe>::Release(b);
    Probe* c = ObjectPool<Probe>::Get();
    EXPECT_NE(c, b);
    EXPECT_TRUE(c->isLife());
}

// A kind whose template is missing plays without a scene object; its pool reuses it rather than
// making (and failing to load) a new one each time. One still loading stays idle until loaded.
class MissingProbe : public Probe {
public:
    MissingProbe() : Probe("Assets/Prefabs/NoSuch.prefab") {}
};

TEST_F(VornObjectTest, PoolReusesUnloadedObjectsButWaitsForLoadingOnes) {
    MissingProbe* m = ObjectPool<MissingProbe>::Get();
    ASSERT_FALSE(m->IsLoaded());
    ObjectPool<MissingProbe>::Release(m);
    EXPECT_EQ(ObjectPool<MissingProbe>::Get(), m);
    ObjectPool<MissingProbe>::Release(m);

    AsyncProbe* loading = ObjectPool<AsyncProbe>::Get();
    ASSERT_TRUE(loading->IsLoading());
    ObjectPool<AsyncProbe>::Release(loading);
    // The idle list holds only the loading object, so a second one is made.
    AsyncProbe* other = ObjectPool<AsyncProbe>::Get();
    EXPECT_NE(other, loading) << "an object still loading is not handed out";
    for (int i = 0; i < 3 && loading->IsLoading(); ++i) plat::Engine::Tick();
    ASSERT_TRUE(loading->isLife());
    EXPECT_EQ(ObjectPool<AsyncProbe>::Get(), loading);
    // The fixture clears only Probe's pool, so these two are emptied here, before TearDown resets
    // the engine.
    ObjectPool<MissingProbe>::Clear();
    ObjectPool<AsyncProbe>::Clear();
}

TEST_F(VornObjectTest, PrewarmMakesIdleObjectsOnceAndReplacesDestroyedOnes) {
    // The number is a target for the idle list, not a number to add: a repeated call with three
    // idle objects makes none.
    ObjectPool<Probe>::Prewarm(3);
    ASSERT_EQ(ObjectPool<Probe>::PooledCount(), 3u);
    Probe* first = ObjectPool<Probe>::Get();
    ASSERT_TRUE(first->isLife());
    EXPECT_TRUE(first->GetGameObjectRaw()->activeSelf());
    ObjectPool<Probe>::Release(first);
    ObjectPool<Probe>::Prewarm(3);  // already warm: nothing made
    EXPECT_EQ(ObjectPool<Probe>::PooledCount(), 3u);
    EXPECT_EQ(ObjectPool<Probe>::Get(), first);
    ObjectPool<Probe>::Release(first);

    // Destroyed while idle, so the list has two usable objects left and the next Prewarm must drop
    // this one and make one replacement.
    first->Destroy();
    plat::Engine::Tick();
    ObjectPool<Probe>::Prewarm(3);
    EXPECT_EQ(ObjectPool<Probe>::PooledCount(), 3u);
    // Takes out the whole idle list, so a destroyed entry could not stay hidden in the count of 3.
    for (int i = 0; i < 3; ++i) {
        Probe* p = ObjectPool<Probe>::Get();
        EXPECT_NE(p, first);
        EXPECT_TRUE(p->isLife());
    }
}

TEST_F(VornObjectTest, InterpolationAndSnapping) {
    auto m = VornObject::Create<Mover>();
    plat::Transform* t = m->GetTransform();
    ASSERT_NE(t, nullptr);
    struct Case {
        const char* name;
        float interpolation;
        bool isStatic;
        plat::Vector3 drawn;
    };
    // Drawn is start + (logic - start) * factor with the factor held to 0..1: 0.5 gives 5, 1.7
    // gives 10, -0.2 gives 0. Exactly 0 is different and snaps to the logic position, as static
    // objects do. "zero" must stay last, because the check after the loop reads the state it
    // leaves.
    for (const auto& c : {Case{"half", 0.5f, false, {5, 0, 0}}, Case{"over", 1.7f, false, {10, 0, 0}},
                          Case{"under", -0.2f, false, {0, 0, 0}}, Case{"static", 0.5f, true, {10, 0, 0}},
                          Case{"zero", 0.0f, false, {10, 0, 0}}}) {
        m->m_IsStatic = c.isStatic;
        m->m_LogicPosition = {0, 0, 0};
        m->m_LastLogicPosition = {0, 0, 0};
        // Fixes the starting point of the interpolation, so it has to come before the new logic
        // position is set.
        m->RecordLastPos();
        m->SetLogicPosition({10, 0, 0});
        m->UpdateRenderPosition(c.interpolation);
        EXPECT_EQ(t->localPosition(), c.drawn) << c.name;
    }
    // Zero snaps and moves the interpolation origin.
    EXPECT_EQ(m->m_LastPosition, (plat::Vector3{10, 0, 0}));

    // Jumps: beyond the limit drawn at once; 9998 is interpolated.
    m->m_IsStatic = false;
    m->RecordLastPos();
    // From 10 to 10010 is a step of 10000, drawn without any UpdateRenderPosition call.
    m->SetLogicPosition({10010, 0, 0});
    EXPECT_EQ(t->localPosition(), (plat::Vector3{10010, 0, 0}));
    m->RecordLastPos();
    m->SetLogicPosition({10010 + 9998, 0, 0});
    // Still at the old place: a step of 9998 waits for UpdateRenderPosition, which at 0.5 adds
    // 4999.
    EXPECT_EQ(t->localPosition(), (plat::Vector3{10010, 0, 0}));
    m->UpdateRenderPosition(0.5f);
    EXPECT_EQ(t->localPosition(), (plat::Vector3{10010 + 4999, 0, 0}));

    // Killed or tweening objects are left alone.
    for (int which = 0; which < 2; ++which) {
        m->m_IsKilled = which == 0;
        m->m_IsTween = which == 1;
        plat::Vector3 before = t->localPosition();
        m->SetLogicPosition(before + plat::Vector3{1, 1, 0});  // a small step, not a jump
        // A factor of 0 would snap an ordinary object to its logic position, so an unchanged
        // position shows that the flag blocked the drawing.
        m->UpdateRenderPosition(0);
        EXPECT_EQ(t->localPosition(), before);
    }
}

TEST_F(VornObjectTest, LoadedFrameObjectStartsAtItsLogicPosition) {
    class Placed : public FrameObject {
    protected:
        void OnInit() override {
            m_AssetAddress = kTemplate;
            // Both positions are set before the load. The logic position must win over the cached
            // local one when the scene object arrives.
            m_LogicPosition = {7, 8, 0};
            m_LocalPosition = plat::Vector3{1, 1, 1};
        }
    };
    auto p = VornObject::Create<Placed>();
    EXPECT_EQ(p->GetTransform()->localPosition(), (plat::Vector3{7, 8, 0}));
}

}  // namespace
