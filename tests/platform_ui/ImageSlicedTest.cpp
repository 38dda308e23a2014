/*
 * Draws one Image into a recording DrawContext and checks which draw call its type and sprite lead
 * to, and with what centre and size. The recorder is never reset between draws, so each step
 * expects a different call from the one before; a Draw that issued nothing would leave the old
 * name and fail.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "UITestFixture.h"
#include "platform/engine/Drawing.h"
#include "platform/ui/Image.h"

using namespace plat;

TEST_F(UITest, SlicedImagesAskForTheirPictureStretchedOverTheWholeRect) {
    struct Capture : DrawContext {
        std::string call, sprite;
        Vector2 center, size;
        // Stores only the call name, so sprite, center and size keep the values of an earlier
        // sprite draw.
        void FillRect(Vector2, Vector2, float, Color) override { call = "rect"; }
        void FillCircle(Vector2, float, Color) override {}
        void Polyline(const Vector2*, size_t, float, Color, bool) override {}
        void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
        void Sprite(std::string_view s, Vector2 c, Vector2 sz, float, Color, bool, bool) override {
            call = "sprite", sprite = s, center = c, size = sz;
        }
        void SlicedSprite(std::string_view s, Vector2 c, Vector2 sz, float, Color) override {
            call = "sliced", sprite = s, center = c, size = sz;
        }
    } ctx;
    RectTransform* rt = MakeRect("Panel", nullptr, {40, -20}, {600, 300});
    auto* img = rt->gameObject()->AddComponent<Image>();
    // Loading from JSON also covers the mapping of type 1 to Sliced.
    img->Deserialize(nlohmann::json{{"sprite", "Assets/Arts/Textures/UI/Common/panel.png"}, {"type", 1}});
    ASSERT_EQ(img->type, Image::Type::Sliced);
    img->Draw(ctx);
    EXPECT_EQ(ctx.call, "sliced");
    EXPECT_EQ(ctx.sprite, "Assets/Arts/Textures/UI/Common/panel.png");
    // The middle of the rect is passed, not its lower-left corner, which would be (40 - 300, -20 -
    // 150) = (-260, -170).
    EXPECT_EQ(ctx.center, Vector2(40, -20));
    EXPECT_EQ(ctx.size, Vector2(600, 300));

    // Sprite and rect stay as they were, so the type alone changes the call.
    img->type = Image::Type::Simple;
    img->Draw(ctx);
    EXPECT_EQ(ctx.call, "sprite");
    // Without a picture address an image is a plain coloured rect, sliced or not.
    img->SetSprite("");
    img->type = Image::Type::Sliced;
    img->Draw(ctx);
    EXPECT_EQ(ctx.call, "rect");
}
