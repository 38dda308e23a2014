// The holes at a track's two ends show their templates where the level put them.
#include "LevelRunFixture.h"
#include "actors/BaseAdornment.h"
#include "level/elements/AdornmentElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Sprites.h"

TEST_F(LevelRun, TheTrackHolesShowTheirPicturesAtTheTrackEnds) {
    plat::RegisterAnimComponents();  // as the game does at start, so templates carry their pictures
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    Path* path = Data()->m_PathElement->Paths()[0];
    struct Case {
        BaseAdornment* hole;
        float progress;
        const char* sprite;
    } cases[] = {{path->getExitHole(), 0, "Assets/Arts/Textures/Scene/Adornment/3.png"},
                 {path->EnterHole(), path->TotalDistance(), "Assets/Arts/Textures/Scene/Adornment/4.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        ASSERT_NE(c.hole, nullptr);
        plat::GameObject* view = c.hole->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->transform()->parent(), Data()->AdornmentRoot());
        plat::Vector3 at = path->GetPositionAtDis(c.progress);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().x, at.x);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().y, at.y);
        auto* picture = view->transform()->Find("model")->gameObject()->GetComponent<plat::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, c.sprite);
        EXPECT_NE(plat::Sprites::ResolveQuiet(picture->sprite), nullptr);
    }
    // Every adornment of the level is a scene object under the adornment root.
    for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments) {
        ASSERT_NE(a->View(), nullptr) << a->ClassName();
        EXPECT_EQ(a->View()->transform()->parent(), Data()->AdornmentRoot()) << a->ClassName();
    }

    // Handing a hole back removes its picture.
    plat::Handle<plat::GameObject> view = plat::MakeHandle(cases[1].hole->View());
    Data()->m_AdornmentElement->DeleteAdornment(cases[1].hole);
    cases[1].hole->Release();
    plat::Engine::Tick();
    EXPECT_EQ(view.Get(), nullptr);
}
