// A reward slot shows a counted reward with its amount and a timed one with its duration, one
// at a time, whatever it showed before.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PubRewards_Item.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"

namespace {

class RewardSlot : public UIFixture {};

TEST_F(RewardSlot, ItShowsTheCountedOrTheTimedIconByTheFlag) {
    plat::GameObject* go = plat::GameObject::Create("Slot", root->transform());
    go->AddComponent<plat::RectTransform>();
    auto* slot = go->AddComponent<PubRewards_Item>();
    slot->InitData(1, 0, 250);
    ASSERT_NE(slot->res_0.Get(), nullptr);
    EXPECT_TRUE(slot->res_0->gameObject()->activeSelf());
    EXPECT_FALSE(slot->res_1->gameObject()->activeSelf());
    EXPECT_EQ(slot->GetResIcon(), slot->res_0->transform()->Find("icon")->gameObject());
    slot->InitData(0, 1, 1800);
    EXPECT_FALSE(slot->res_0->gameObject()->activeSelf());
    EXPECT_TRUE(slot->res_1->gameObject()->activeSelf());
    slot->InitData(12, 0, 2);
    EXPECT_TRUE(slot->res_0->gameObject()->activeSelf());
    EXPECT_EQ(slot->res_0->transform()->Find("count")->gameObject()->GetComponent<plat::Text>()->text(),
              "x2");
    EXPECT_EQ(go->transform()->childCount(), 2) << "the two slots are reused";
}

}  // namespace
