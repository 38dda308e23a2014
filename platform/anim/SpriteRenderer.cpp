/*
 * Turns a sprite's fields and its transform into one Sprite call on the draw context, and reads
 * those fields from JSON. Draw settles the size and centre, moves them to draw space and asks
 * drawPath for the picture's name. Interface objects with a RectTransform take its rectangle
 * instead of the size field.
 */
#include "platform/anim/SpriteRenderer.h"

#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace plat {

const std::string& SpriteRenderer::drawPath() const {
    if (frameCount <= 1) return sprite;
    // Rebuilds the name only when the index or the sprite changed; "coin" with index 2 gives
    // "coin#2".
    if (m_FrameCached != frameIndex || m_FrameSource != sprite) {
        m_FrameSource = sprite;
        m_FrameCached = frameIndex;
        m_FramePath = sprite + "#" + std::to_string(frameIndex);
    }
    return m_FramePath;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (sprite.empty() || color.a <= 0.0f) return;
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 base = size;
    Vector2 center = ToDrawSpace(t->position());
    // In interface space a RectTransform gives the picture its rectangle.
    if (uiRoot())
        if (const auto* rt = GetComponent<RectTransform>()) {
            Rect r = rt->rect();
            base = {r.width, r.height};
            // The rectangle's middle is the centre, wherever the object's own position lies in it:
            // x -20 and width 100 give local x 30.
            center = ToDrawSpace(t->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}));
        }
    const float k = DrawSpaceScale();
    // Sizes stay positive because the sign of the scale goes into the flips: width 2 at scale -1.5
    // is 3 wide (times k) and mirrored.
    Vector2 drawSize{base.x * std::fabs(scale.x) * k, base.y * std::fabs(scale.y) * k};
    // A negative scale mirrors the picture like a flip does.
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    ctx.Sprite(drawPath(), center, drawSize, t->eulerAngles().z + DrawSpaceRotation(), color, fx, fy);
}

void SpriteRenderer::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    sprite = Str(j, "sprite", sprite);
    color = ColAt(j, "color", color);
    flipX = Bool(j, "flipX", flipX);
    flipY = Bool(j, "flipY", flipY);
    size = Vec2At(j, "size", size);
    frameIndex = Int(j, "frameIndex", frameIndex);
    frameCount = Int(j, "frameCount", frameCount);
    material = Str(j, "material", material);
    sortingLayer = Int(j, "sortingLayer", sortingLayer);
    sortingOrder = Int(j, "sortingOrder", sortingOrder);
    // An absent or unknown name leaves the mask setting as it was.
    std::string mask = Str(j, "maskInteraction", "");
    if (mask == "VisibleInsideMask")
        maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    else if (mask == "VisibleOutsideMask")
        maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    else if (mask == "None")
        maskInteraction = SpriteMaskInteraction::None;
}

}  // namespace plat
