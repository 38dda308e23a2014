// The holes at a track's two ends show their templates where the level put them.
#include <filesystem>
#include <string>
#include <vector>

#include "LevelRunFixture.h"
#include "actors/adornments/Alchemy.h"
#include "actors/adornments/BreadMake.h"
#include "actors/BaseAdornment.h"
#include "level/elements/AdornmentElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Sprites.h"

TEST_F(LevelRun, TheTrackHolesShowTheirPicturesAtTheTrackEnds) {
    plat::RegisterAnimComponents();  // as the game does at start, so templates carry their pictures
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
    // At most 1200 ticks are allowed. HasMyGameData is tested first because Data() is only asked
    // for its state once game data exists, and the assertion stops the test before the paths are
    // read from a level that never began playing.
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    Path* path = Data()->m_PathElement->Paths()[0];
    // Each hole is paired with its distance along the track. Despite the names, getExitHole is the
    // hole at distance 0, where the track starts, and EnterHole is the one at its total distance.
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
        // Local coordinates can be compared with the path's position because the parent was just
        // checked to be the adornment root.
        EXPECT_FLOAT_EQ(view->transform()->localPosition().x, at.x);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().y, at.y);
        auto* picture = view->transform()->Find("model")->gameObject()->GetComponent<plat::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, c.sprite);
        // A matching name alone would pass for a picture that does not exist, so the sprite must
        // also resolve.
        EXPECT_NE(plat::Sprites::ResolveQuiet(picture->sprite), nullptr);
    }
    // Every adornment of the level is a scene object under the adornment root.
    for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments) {
        ASSERT_NE(a->View(), nullptr) << a->ClassName();
        EXPECT_EQ(a->View()->transform()->parent(), Data()->AdornmentRoot()) << a->ClassName();
    }

    // Handing a hole back removes its picture.
    plat::Handle<plat::GameObject> view = plat::MakeHandle(cases[1].hole->View());
    // The hole is first taken off the element's list and then released, and one tick runs before
    // the result is read. The view is watched through a handle, since a raw pointer could not tell
    // that the object is gone.
    Data()->m_AdornmentElement->DeleteAdornment(cases[1].hole);
    cases[1].hole->Release();
    plat::Engine::Tick();
    EXPECT_EQ(view.Get(), nullptr);
}

// The cauldron shows the brew it wants and tints its bubbles; the oven shows each baking stage of
// its food as the stage starts.
TEST_F(LevelRun, TheCauldronShowsItsBrewAndTheOvenItsBakingStages) {
    plat::RegisterAnimComponents();
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadFile(std::string(GAME_DATA_DIR) + "/levels/Authored/Cauldron_1.json", error))
        << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    // Returns the file name of the skin's picture without folder or extension, so "a/oven_x_1.png"
    // would give "oven_x_1". If the model, its animation or the skin picture is missing it returns
    // "(none)", which makes the comparison fail readably instead of dereferencing null.
    auto shown = [](BaseAdornment* a) -> std::string {
        plat::GameObject* model = a->Child("model");
        auto* s = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
        const std::string* p = s ? s->SkinSprite() : nullptr;
        return p ? std::filesystem::path(*p).stem().string() : "(none)";
    };
    Alchemy* pot = nullptr;
    BreadMake* oven = nullptr;
    // The two adornments are found by their class, not by their place in the list; a missing one
    // stays null and is caught by the assertions below.
    for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments) {
        if (auto* c = dynamic_cast<Alchemy*>(a)) pot = c;
        if (auto* o = dynamic_cast<BreadMake*>(a)) oven = o;
    }
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(shown(pot), std::string("cauldron_") + pot->GetAnimName());
    plat::GameObject* bubble = pot->Child("effect_1");
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->GetComponent<plat::SpriteRenderer>()->color.a, 1.0f);

    // A full count: the three stages follow one another.
    oven->RealityCount = oven->BallCount;
    std::vector<std::string> stages;
    // The result of the wait is not checked: if a stage never comes, the list stays short and the
    // final comparison fails, showing the names collected so far.
    TickUntil(
        [&] {
            // A name is added only when AnimIndex exceeds the number already collected. At index 1
            // with an empty list the first picture is taken, then nothing more until the index
            // reaches 2, so each stage is read once, on the tick its start is noticed.
            if (static_cast<int>(stages.size()) < oven->AnimIndex) stages.push_back(shown(oven));
            return stages.size() >= 3;
        },
        60 * 20);
    const std::string food = oven->GetAnimName();
    EXPECT_EQ(stages, (std::vector<std::string>{"oven_" + food + "_1", "oven_" + food + "_2", "oven_" + food + "_3"}));
}
