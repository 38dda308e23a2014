// Interface effects: played where asked inside the view's sorting band, switched off after their
// row's length, pooled per id and handed out again under a new parent; never on a hidden view.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "fx/EffectMgr.h"
#include "fx/NEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
class UIEffect : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        EffectMgr::Clear();
    }
    plat::Transform* Holder(const char* name, int sortingOrder) {
        plat::GameObject* go = plat::GameObject::Create(name, root->ViewRoot());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({200, 200});
        auto* c = go->AddComponent<plat::Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(sortingOrder);
        return go->transform();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }
};
}  // namespace

TEST(UIEffectBand, KeepsTheEffectsOwnLayeringInsideTheCanvasBand) {
    struct Case {
        int canvas, own, want;
    } cases[] = {{45, 3, 43}, {0, 25, 5}, {20, -3, 17}, {39, 0, 20}, {-25, 4, -16}};
    for (const Case& c : cases)
        EXPECT_EQ(EffectMgr::BandOrder(c.canvas, c.own), c.want) << c.canvas << "," << c.own;
}

TEST_F(UIEffect, PlaysAtThePointThenPoolsAndIsReusedUnderTheNextParent) {
    plat::Transform* a = Holder("A", 45);
    NEffect* e = EffectMgr::Play(10053, {100, 50, 0}, {10, 0, 0}, a);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_EQ(e->transform()->parent(), a);
    EXPECT_NEAR(e->transform()->position().x, 110, 0.01f);
    EXPECT_NEAR(e->transform()->position().y, 50, 0.01f);
    auto* ps = e->gameObject()->GetComponentInChildren<plat::ParticleSystem>(true);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->sortingOrder, 40);
    EXPECT_EQ(ps->gameObject()->layer(), 5);
    // The row lasts 800 ms: still on at 0.6 s, off and pooled after 0.9 s.
    Seconds(0.6f);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_EQ(EffectMgr::IdleCount(10053), 0u);
    Seconds(0.3f);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(EffectMgr::IdleCount(10053), 1u);
    plat::Transform* b = Holder("B", 65);
    NEffect* again = EffectMgr::Play(10053, {0, 0, 0}, {0, 0, 0}, b);
    EXPECT_EQ(again, e);
    EXPECT_EQ(again->transform()->parent(), b);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(ps->sortingOrder, 60);
    EXPECT_EQ(EffectMgr::IdleCount(10053), 0u);
    // Its time starts again: it outlives the first one's remaining 0.1 s.
    Seconds(0.5f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(UIEffect, NothingPlaysOnAHiddenViewOrForAnUnknownId) {
    plat::Transform* a = Holder("A", 0);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(EffectMgr::Play(10053, {0, 0, 0}, {0, 0, 0}, a), nullptr);
    EXPECT_EQ(a->childCount(), 0);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(EffectMgr::Play(999999, {0, 0, 0}, {0, 0, 0}, a), nullptr);
    EXPECT_EQ(EffectMgr::Play(10053, {0, 0, 0}, {0, 0, 0}, nullptr), nullptr);
}

TEST_F(UIEffect, AnEffectDestroyedWithItsViewLeavesThePool) {
    plat::Transform* a = Holder("A", 0);
    NEffect* e = EffectMgr::Play(10201, {0, 0, 0}, {0, 0, 0}, a);
    ASSERT_NE(e, nullptr);
    Seconds(1.6f);
    EXPECT_EQ(EffectMgr::IdleCount(10201), 1u);
    plat::GameObject::Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(EffectMgr::IdleCount(10201), 0u);
    // A new play loads a fresh instance instead of the dead one.
    NEffect* fresh = EffectMgr::Play(10201, {0, 0, 0}, {0, 0, 0}, Holder("B", 0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
}
