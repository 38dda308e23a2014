// Component lookups by type and points carried up the parents: the remembered answers must
// match what a fresh dynamic_cast and a fresh turn give, whatever order objects are asked in.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using namespace plat;

namespace {
struct Shape : ComponentT<Shape> {};
struct Circle : ComponentT<Circle, Shape> {};
struct Square final : ComponentT<Square, Shape> {};
struct Label : ComponentT<Label> {};
// An interface beside Component: found through a cross-cast.
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Tap() = 0;
};
struct Button final : ComponentT<Button>, Tappable {
    int Tap() override { return 7; }
};

class ComponentLookupTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};
}  // namespace

TEST_F(ComponentLookupTest, LookupsByBaseDerivedAndInterfaceFindExactlyWhatACastWould) {
    GameObject* a = GameObject::Create("A");
    auto* label = a->AddComponent<Label>();
    auto* circle = a->AddComponent<Circle>();
    GameObject* b = GameObject::Create("B");
    auto* square = b->AddComponent<Square>();
    auto* button = b->AddComponent<Button>();
    // Asked twice, so the second answer comes from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponent<Shape>(), circle);
        EXPECT_EQ(a->GetComponent<Circle>(), circle);
        EXPECT_EQ(a->GetComponent<Square>(), nullptr);
        EXPECT_EQ(a->GetComponent<Label>(), label);
        EXPECT_EQ(b->GetComponent<Shape>(), square);
        EXPECT_EQ(b->GetComponent<Circle>(), nullptr);
        EXPECT_EQ(b->GetComponent<Label>(), nullptr);
        EXPECT_EQ(b->GetComponent<Button>(), button);
        Tappable* t = b->GetComponent<Tappable>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Tap(), 7);
        EXPECT_EQ(a->GetComponent<Tappable>(), nullptr);
    }
    std::vector<Shape*> shapes;
    a->transform()->SetParent(b->transform());
    b->GetComponentsInChildren<Shape>(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{square, circle}));
}

TEST_F(ComponentLookupTest, PointsFollowEveryTurnOfTheParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("Arm", root->transform());
    arm->transform()->SetLocalPosition({10, 0, 0});
    struct Case {
        float rootZ, armZ;
        Vector3 local;
    } cases[] = {{0, 0, {1, 0, 0}},          {90, 0, {1, 0, 0}}, {90, -90, {0, 2, 0}},
                 {-0.0f, 33, {3, 4, 0}},     {0, 33, {3, 4, 0}}, {180, 360, {1, 1, 0}},
                 {45.5f, 12.25f, {-2, 5, 0}}};
    for (const Case& c : cases) {
        root->transform()->SetLocalEulerAngles({0, 0, c.rootZ});
        arm->transform()->SetLocalEulerAngles({0, 0, c.armZ});
        // The same steps by hand: the arm's turn and offset, then the root's turn.
        Vector2 inArm = Rotate(Vector2{c.local.x, c.local.y}, c.armZ) + Vector2{10, 0};
        Vector2 world = Rotate(inArm, c.rootZ);
        const Vector3 got = arm->transform()->TransformPoint(c.local);
        EXPECT_EQ(got.x, world.x) << c.rootZ << " " << c.armZ;
        EXPECT_EQ(got.y, world.y) << c.rootZ << " " << c.armZ;
    }
}
