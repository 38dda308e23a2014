/*
 * Builds small object trees and drives them through frames, scene loads and JSON templates,
 * reading the results from a component that counts its own callbacks. The fixture resets the
 * engine before and after each test, so objects and counters never carry over. Callbacks that
 * follow a state change are checked at once, while destruction is checked across a frame boundary,
 * with handles telling whether a target still exists.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

using namespace plat;

namespace {
struct Probe : ComponentT<Probe> {
    int awake = 0, enable = 0, disable = 0, destroy = 0, updates = 0;
    int value = 0;
    void Awake() override { ++awake; }
    void OnEnable() override { ++enable; }
    void OnDisable() override { ++disable; }
    void OnDestroy() override { ++destroy; }
    void Update(float) override { ++updates; }
    // A missing "value" key gives 0, so a template entry may name only its type.
    void Deserialize(const nlohmann::json& j) override { value = j.value("value", 0); }
    void Tick(bool on) { WantUpdate(on); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Registered after the reset, so the name is in place whatever the reset clears; templates
        // find the type by this string.
        ComponentRegistry::Register<Probe>("Probe");
    }
    void TearDown() override { Engine::Reset(); }
};
}  // namespace

TEST_F(EngineTest, HierarchyTransformsAndFindByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", a->transform());
    root->transform()->SetLocalPosition({100, 0, 0});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    a->transform()->SetLocalPosition({10, 0, 0});
    // A's offset (10, 0) turned by the root's 90 degrees is (0, 10), and the root's own (100, 0)
    // makes it (100, 10).
    Vector3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 10, 1e-4);
    // A transform's path starts at its children, and an empty path gives the transform itself. The
    // scene's path below starts with the root's name instead.
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
    EXPECT_EQ(root->transform()->Find("A/C"), nullptr);
    EXPECT_EQ(root->transform()->Find(""), root->transform());
    EXPECT_EQ(SceneManager::ActiveScene().Find("Root/A/B"), b);

    // The target is in world space, so the setter must undo both parents: B's local position has
    // to become (-10, 100).
    b->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-3);
    EXPECT_NEAR(b->transform()->position().y, 0, 1e-3);
    Vector3 up = a->transform()->up();
    EXPECT_NEAR(up.x, -1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
}

TEST_F(EngineTest, ActiveFlagsDriveEnableDisableAndDestroyIsDeferred) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* probe = child->AddComponent<Probe>();
    EXPECT_EQ(probe->awake, 1);
    EXPECT_EQ(probe->enable, 1);
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(probe->disable, 1);
    child->SetActive(false);  // already off through the parent: no second disable
    // The child's own flag is still off, so the parent's return must not enable the probe; only
    // the child's own SetActive(true) does.
    root->SetActive(true);
    EXPECT_EQ(probe->enable, 1);
    child->SetActive(true);
    EXPECT_EQ(probe->enable, 2);

    Handle<GameObject> h = child->handle();
    Handle<Probe> ph = MakeHandle(probe);
    int destroyed = 0;
    // The entry runs inside Tick. It samples the handle after Destroy in the same frame, so a
    // count of 0 shows that destruction waited.
    Engine::SetFrameEntry([&] {
        if (Time::frameCount() == 1) {
            GameObject::Destroy(root);
            EXPECT_TRUE(h);  // still there until the frame ends
        }
        destroyed += h ? 0 : 1;
    });
    Engine::Tick();
    // Only the root was destroyed; its child and the child's component go with it, and both
    // handles turn false.
    EXPECT_FALSE(h);
    EXPECT_FALSE(ph);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(SceneManager::ActiveScene().roots().empty());
}

TEST_F(EngineTest, TemplateInstantiateAndClone) {
    // "Missing" is never registered, yet the instantiation must still return an object with its
    // other parts. Gun starts inactive, so its Probe must get no OnEnable.
    nlohmann::json tpl = {
        {"name", "Tower"},
        {"layer", 9},
        {"position", {1, 2, 0}},
        {"components", {{{"type", "Probe"}, {"value", 7}}, {{"type", "Missing"}}}},
        {"children",
         {{{"name", "Body"}, {"children", {{{"name", "Gun"}, {"active", false}, {"components", {{{"type", "Probe"}}}}}}}}}}};
    GameObject* go = Template::Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->layer(), 9);
    EXPECT_EQ(go->GetComponent<Probe>()->value, 7);
    EXPECT_EQ(go->GetComponent<Probe>()->enable, 1);
    Transform* gun = go->transform()->Find("Body/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->gameObject()->GetComponent<Probe>()->enable, 0);
    // Gun holds a Probe too, but the search gives the object's own component first.
    EXPECT_EQ(go->GetComponentInChildren<Probe>(true), go->GetComponent<Probe>());

    GameObject* copy = GameObject::Instantiate(*go);
    EXPECT_EQ(copy->GetComponent<Probe>()->value, 7);
    EXPECT_NE(copy->GetComponent<Probe>(), go->GetComponent<Probe>());
    EXPECT_NE(copy->transform()->Find("Body/Gun"), nullptr);
}

TEST_F(EngineTest, ComponentUpdatesAndSceneLoadKeepsMarkedRoots) {
    int built = 0;
    SceneManager::RegisterScene(1, "Main", [&](Scene&) {
        ++built;
        GameObject::Create("SceneObj");
    });
    GameObject* kept = GameObject::Create("Kept");
    kept->DontDestroyOnLoad();
    auto* probe = kept->AddComponent<Probe>();
    probe->Tick(true);
    GameObject* gone = GameObject::Create("Gone");
    Handle<GameObject> goneH = gone->handle();
    Engine::Tick();
    EXPECT_EQ(probe->updates, 1);
    // The load is complete on return: the builder has run once, the unmarked root is gone and the
    // marked one is found in the active scene.
    SceneManager::LoadScene(1);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(goneH);
    EXPECT_NE(SceneManager::ActiveScene().Find("Kept"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene().Find("SceneObj"), nullptr);
    // The probe still wants updates, but an inactive object gets none, so the count stays at 1.
    kept->SetActive(false);
    Engine::Tick();
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(EngineTest, VirtualClockIsDeterministic) {
    Engine::Init({});
    Application::SetTargetFrameRate(50);
    std::vector<float> seen;
    Engine::SetFrameEntry([&] { seen.push_back(Time::time()); });
    Engine::Run(5);
    ASSERT_EQ(seen.size(), 5u);
    // Time moves on before the entry runs, so the fifth sample is 5 * 0.02 = 0.1 seconds and not
    // 0.08.
    EXPECT_FLOAT_EQ(seen[4], 5 * (1.0f / 50));
    EXPECT_EQ(Time::frameCount(), 5);
}
