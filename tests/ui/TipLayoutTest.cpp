// The label and reward tips laid out at the spot they point at: above it with the arrow turned
// down (or below it with the arrow up) by the centre line, the reward tip above when asked,
// the body kept inside the view root, and the tip moved by its offset away from the spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/PublicLableTips.h"
#include "ui/PublicRewardsTips.h"

namespace {
class TipLayout : public UIFixture {
protected:
    // The world position of the view root's point `at` (from its centre).
    plat::Vector3 WorldAt(plat::Vector2 at) {
        plat::GameObject* go = plat::GameObject::Create("spot", root->ViewRoot());
        auto* r = go->AddComponent<plat::RectTransform>();
        r->SetAnchoredPosition(at);
        return go->transform()->position();
    }
    float HalfWidth() const { return root->ViewRootRect()->rect().width / 2; }
};

struct Shown {
    plat::RectTransform* body;
    plat::Transform* arrow;
    plat::RectTransform* self;
};

// A reward triple for the reward tip.
const std::vector<int> kRewards = {1, 0, 10};

// One of the two tips shown at `at`, moved by `offset`.
Shown Show(UIRoot* root, bool label, plat::Vector3 at, plat::Vector2 offset, float centerY, int up) {
    if (label) {
        PublicLableTips* t = root->ShowTips(std::string("a tip"), at, offset, centerY);
        if (!t) return {};
        return {t->Content(), t->Arrow() ? t->Arrow()->transform() : nullptr,
                t->GetComponent<plat::RectTransform>()};
    }
    PublicRewardsTips* t = root->ShowTips(kRewards, at, offset, centerY, 0, nullptr, up);
    if (!t) return {};
    plat::Transform* arrow = t->transform()->Find("RewardsTips/Img_Arrow");
    return {t->Body(), arrow, t->GetComponent<plat::RectTransform>()};
}

struct LayoutCase {
    const char* name;
    bool label;
    float centerY;  // the spot is at the view root's centre line
    int up;
    bool above;
    float bodyY;
};

TEST_F(TipLayout, EachTipGoesAboveOrBelowItsSpotByTheCentreLine) {
    const LayoutCase cases[] = {
        {"label under the line", true, 100, 0, true, 20},
        {"label over the line", true, -100, 0, false, -31},
        {"rewards under the line", false, 100, 0, true, 21},
        {"rewards over the line", false, -100, 0, false, -32},
        {"rewards asked above", false, -100, 1, true, 21},
    };
    const plat::Vector3 at = WorldAt({0, 0});
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown still = Show(root, c.label, at, {0, 0}, c.centerY, c.up);
        ASSERT_TRUE(still.body && still.arrow && still.self);
        const float selfY = still.self->anchoredPosition().y;
        const Shown moved = Show(root, c.label, at, {0, 7}, c.centerY, c.up);
        EXPECT_FLOAT_EQ(moved.body->pivot().y, c.above ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(moved.body->anchorMin().y, c.above ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(moved.body->anchoredPosition().y, c.bodyY);
        EXPECT_FLOAT_EQ(moved.body->anchoredPosition().x, 0) << "a spot at the middle needs no shift";
        EXPECT_FLOAT_EQ(moved.arrow->localEulerAngles().z, c.above ? 180.0f : 0.0f);
        // The tip moves away from the spot by its offset: up above it, down below it.
        EXPECT_NEAR(moved.self->anchoredPosition().y - selfY, c.above ? 7.0f : -7.0f, 1e-3f);
    }
}

TEST_F(TipLayout, ABodyNearAnEdgeOfTheViewRootIsShiftedInside) {
    for (bool label : {true, false}) {
        SCOPED_TRACE(label ? "label" : "rewards");
        const Shown right = Show(root, label, WorldAt({HalfWidth() - 5, 0}), {0, 0}, 100, 0);
        ASSERT_TRUE(right.body);
        EXPECT_LT(right.body->anchoredPosition().x, 0);
        const Shown left = Show(root, label, WorldAt({5 - HalfWidth(), 0}), {0, 0}, 100, 0);
        EXPECT_GT(left.body->anchoredPosition().x, 0);
    }
}
}  // namespace
