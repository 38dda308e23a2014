/*
 * Exercises the static Physics2D queries against circle, box and edge colliders built in code,
 * from a JSON template and by cloning. The engine is reset around each test, so a query sees just
 * the colliders that test created. Tests set collider fields after adding the component and query
 * at once; no engine tick runs in between, so changes to shape, transform, enabled state or
 * lifetime must show in the very next query. Expected values are worked out by hand from positions
 * and sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"

using namespace plat;

namespace {
constexpr int kBall = 12, kPath = 9;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // This flag is a static shared by all tests, so it is put back here; left at false, it
        // would hide trigger colliders from later tests.
        Physics2D::queriesHitTriggers = true;
        Engine::Reset();
    }
    // Builds an object with one collider of type T and returns the collider with its default
    // shape, so callers set radius, size or points themselves. The rotation is in degrees about z.
    // The engine keeps ownership: tests never delete the result, and it is gone after
    // Engine::Reset.
    template <typename T>
    static T* Make(const char* name, int layer, Vector2 pos, float rotZ = 0, Vector2 scale = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetLocalPosition(pos);
        go->transform()->SetLocalEulerAngles({0, 0, rotZ});
        go->transform()->SetLocalScale({scale.x, scale.y, 1});
        return go->AddComponent<T>();
    }
};
}  // namespace

TEST_F(PhysicsTest, RaycastHitsEachShapeWithPointNormalAndDistance) {
    auto* circle = Make<CircleCollider2D>("Ball", kBall, {0, 10});
    // Radius 1 at (0, 10) puts the lowest point at y = 9, which is the distance expected from the
    // origin.
    circle->radius = 1;
    auto* box = Make<BoxCollider2D>("Base", kBall, {10, 0});
    // Width 2 centred on x = 10 puts the left face at x = 9.
    box->size = {2, 4};
    auto* edge = Make<EdgeCollider2D>("Path", kPath, {0, -10});
    // Points are local to the object, so this line runs from (-5, -10) to (5, -10) in the world.
    edge->SetPoints({{-5, 0}, {5, 0}});

    // One ray and its expected hit. The two edge rows show that an edge's normal faces the side
    // the ray came from, and the last row that distance is in world units whatever the length of
    // the direction.
    struct Case {
        const char* what;
        Vector2 origin, dir;
        Collider2D* want;
        Vector2 point, normal;
        float distance;
    } cases[] = {
        {"circle from below", {0, 0}, {0, 1}, circle, {0, 9}, {0, -1}, 9},
        {"box from the left", {0, 0}, {1, 0}, box, {9, 0}, {-1, 0}, 9},
        {"edge from above", {0, 0}, {0, -1}, edge, {0, -10}, {0, 1}, 10},
        {"edge from below faces down", {2, -20}, {0, 1}, edge, {2, -10}, {0, -1}, 10},
        {"unnormalised direction", {0, 0}, {0, 50}, circle, {0, 9}, {0, -1}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir, 100, Physics2D::AllLayers);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, c.want);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The fraction is the distance over the maximum of 100 passed above, so a hit at 9 gives
        // 0.09.
        EXPECT_NEAR(hit.fraction, c.distance / 100, 1e-5f);
    }
    // Misses: too short, pointing away, passing beside, zero direction.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 8.9f, Physics2D::AllLayers));
    // The circle's top is at y = 11, so a ray going up from y = 12 has it behind.
    EXPECT_FALSE(Physics2D::Raycast({0, 12}, {0, 1}, 100, Physics2D::AllLayers));
    // The circle reaches x = 1, so the ray passes it by 0.01.
    EXPECT_FALSE(Physics2D::Raycast({1.01f, 0}, {0, 1}, 100, 1 << kBall));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 100, Physics2D::AllLayers));
    // The box lies on this ray, so it is the negative length alone that rules out a hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1, Physics2D::AllLayers));
    // A ray that starts inside hits at once.
    RaycastHit2D inside = Physics2D::Raycast({10, 1}, {1, 0}, 100, Physics2D::AllLayers);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider, box);
    EXPECT_FLOAT_EQ(inside.distance, 0);
    // From inside there is no entry face; the expected normal is the ray direction reversed, not
    // the (1, 0) of the face ahead.
    EXPECT_EQ(inside.normal, Vector2(-1, 0));
}

TEST_F(PhysicsTest, HitsComeNearestFirstAndMasksFilter) {
    // Registered far to near, so the order cannot come from registration.
    auto* far = Make<CircleCollider2D>("Far", kBall, {0, 30});
    auto* path = Make<EdgeCollider2D>("Path", kPath, {0, 20});
    auto* near = Make<CircleCollider2D>("Near", kBall, {0, 10});
    auto* ignored = Make<CircleCollider2D>("Ignored", Physics2D::IgnoreRaycastLayer, {0, 5});
    path->SetPoints({{-1, 0}, {1, 0}});

    auto all = Physics2D::RaycastAll({0, 0}, {0, 1}, 1000, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 4u);
    // AllLayers includes the ignore-raycast layer, so the collider at y = 5 comes first here.
    EXPECT_EQ(all[0].collider, ignored);
    EXPECT_EQ(all[1].collider, near);
    EXPECT_EQ(all[2].collider, path);
    EXPECT_EQ(all[3].collider, far);

    // The default mask leaves out the ignore-raycast layer.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, near);
    // A mask holds one bit per layer. With only the path's bit set, the nearer ball does not block
    // the ray.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 1000, 1 << kPath).collider, path);
    auto balls = Physics2D::RaycastAll({0, 0}, {0, 1}, 1000, 1 << kBall);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0].collider, near);
    EXPECT_EQ(balls[1].collider, far);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 1}, 1000, 1 << 3).empty());

    // A small buffer keeps the nearest hits, sorted.
    RaycastHit2D buf[2];
    // Three colliders match, at 10, 20 and 30, for two slots. The farthest was registered first,
    // so filling the buffer in registration order and sorting afterwards would wrongly keep it.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {0, 1}, buf, 2, 1000, (1 << kBall) | (1 << kPath)), 2);
    EXPECT_EQ(buf[0].collider, near);
    EXPECT_EQ(buf[1].collider, path);
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {0, 1}, buf, 0, 1000), 0);
}

TEST_F(PhysicsTest, WorldTransformsApplyToShapes) {
    // A 4 x 1 box turned 90 degrees stands upright; the parent's scale doubles it.
    GameObject* parent = GameObject::Create("Root");
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* go = GameObject::Create("Wall", parent->transform());
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {4, 1};
    // The box ends up 2 wide and 8 tall around (100, 0), covering x 99 to 101 and y -4 to 4. The
    // four points lie 0.1 either side of the top and right faces.
    EXPECT_TRUE(Physics2D::OverlapPoint({100, 3.9f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({100, 4.1f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({100.9f, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({101.1f, 0}));
    RaycastHit2D hit = Physics2D::Raycast({90, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 99, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 0, 1e-4f);
    // A 45 degree box: its corner points along x.
    auto* diamond = Make<BoxCollider2D>("Diamond", 0, {0, 0}, 45);
    // Half the diagonal of a 2 x 2 box is the square root of 2, so the left corner sits at about x
    // = -1.414.
    diamond->size = {2, 2};
    RaycastHit2D d = Physics2D::Raycast({-10, 0}, {1, 0});
    ASSERT_TRUE(d);
    EXPECT_EQ(d.collider, diamond);
    EXPECT_NEAR(d.point.x, -std::sqrt(2.0f), 1e-4f);
    // Offsets move with the object; circle radius takes the larger scale.
    auto* c = Make<CircleCollider2D>("Scaled", 0, {0, 50}, 0, {3, 1});
    c->offset = {1, 0};
    c->radius = 1;
    // Scale 3 along x moves the offset centre to x = 3 and makes the radius 3, so the circle
    // covers x from 0 to 6: 0.1 and 5.9 are inside, 6.1 is outside.
    EXPECT_EQ(Physics2D::OverlapPoint({3 + 2.9f, 50}), c);
    EXPECT_EQ(Physics2D::OverlapPoint({3 - 2.9f, 50}), c);
    EXPECT_EQ(Physics2D::OverlapPoint({3 + 3.1f, 50}), nullptr);
}

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreIgnored) {
    auto* a = Make<CircleCollider2D>("A", kBall, {0, 10});
    auto* b = Make<CircleCollider2D>("B", kBall, {0, 20});
    auto* trigger = Make<CircleCollider2D>("T", kBall, {0, 30});
    trigger->isTrigger = true;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, a);
    // Disabling the component and deactivating its object are separate switches; each must expose
    // the next circle, and undoing each must bring this one back.
    a->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, b);
    a->SetEnabled(true);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, b);
    // The destroyed circle must be missing from the next query, without waiting for a tick.
    GameObject::Destroy(b->gameObject());
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, trigger);
    Physics2D::queriesHitTriggers = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    Physics2D::queriesHitTriggers = true;
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, a);
}

TEST_F(PhysicsTest, OverlapPointAndCircleAcrossShapes) {
    auto* tower = Make<CircleCollider2D>("Tower", kBall, {0, 0});
    tower->radius = 2;
    auto* base = Make<BoxCollider2D>("TowerBase", kBall, {1, 0});
    base->size = {2, 2};
    auto* edge = Make<EdgeCollider2D>("Line", kPath, {0, 10});
    edge->SetPoints({{-3, 0}, {3, 0}});

    Collider2D* slots[2] = {};
    // The circle covers x -2 to 2 and the box x 0 to 2, so both contain the point. Results are
    // expected in creation order.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({1.5f, 0}, slots, 2), 2);
    EXPECT_EQ(slots[0], tower);
    EXPECT_EQ(slots[1], base);
    // The return value is the number written, so one slot gives 1 although two colliders match.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({1.5f, 0}, slots, 1), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}, 1 << kPath), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10}), nullptr);  // an edge has no area
    // An edge radius turns the line into a band, here reaching y = 10.5.
    edge->edgeRadius = 0.5f;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10.4f}), edge);

    // The line is 3 away from the centre and its radius takes off 0.5, leaving a gap of 2.5 that
    // 2.6 bridges and 2.4 does not.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 7}, 2.6f, 1 << kPath), edge);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 7}, 2.4f, 1 << kPath), nullptr);
    // Box and circle both reach x = 2.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 2.6f), (std::vector<Collider2D*>{tower, base}));
    EXPECT_EQ(Physics2D::OverlapCircle({4.5f, 0}, 2.4f), nullptr);
    // Both shapes are touched: the tower's centre is about 2.69 away against a reach of 3.6, and
    // the box is 1.5 away. The one created first is returned.
    EXPECT_EQ(Physics2D::OverlapCircle({1, -2.5f}, 1.6f, 1 << kBall), tower);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 5}, 10).size(), 3u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 5}, -1).empty());
}

TEST_F(PhysicsTest, CollidersFromTemplatesAndClones) {
    // Must run before Instantiate, which looks up component types by the names in the JSON.
    RegisterPhysicsComponents();
    auto node = nlohmann::json::parse(R"({"name": "Ball", "layer": 12, "position": [5, 5, 0], "components": [
        {"type": "CircleCollider2D", "radius": 0.5, "offset": [1, 0], "isTrigger": true},
        {"type": "EdgeCollider2D", "points": [[0, 0], [0, 1]], "edgeRadius": 0.1},
        {"type": "BoxCollider2D", "size": [3, 1]}]})");
    GameObject* go = Template::Instantiate(node);
    auto* c = go->GetComponent<CircleCollider2D>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger);
    // Around (5, 5) the box covers x 3.5 to 6.5 and y 4.5 to 5.5. The circle is centred on (6, 5),
    // too far away to contain this point.
    EXPECT_EQ(Physics2D::OverlapPoint({4, 5.2f}, 1 << 12), go->GetComponent<BoxCollider2D>());
    // Circle and box both contain this point; the circle wins because it is listed first in the
    // template.
    EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 5.2f}, 1 << 12), c);
    EXPECT_EQ(go->GetComponent<EdgeCollider2D>()->pointCount(), 2);
    GameObject* copy = GameObject::Instantiate(*go);
    copy->transform()->SetLocalPosition({50, 50, 0});
    auto* cc = copy->GetComponent<CircleCollider2D>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->offset, Vector2(1, 0));
    // The clone's circle is centred on (51, 50), its position plus the copied offset, so the hit
    // must be the clone's own collider.
    EXPECT_EQ(Physics2D::OverlapPoint({51, 50}, 1 << 12), cc);
}
