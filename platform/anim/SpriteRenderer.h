#pragma once
// A picture at the object's position. Pictures are addressed by path; the backend draws a
// placeholder where no picture file exists. Sprite sheets are addressed as one path plus a frame.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace plat {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public ComponentT<SpriteRenderer, Drawable>, public IColorTarget {
public:
    std::string sprite;  // picture path; empty draws nothing
    Color color = Color::white();
    bool flipX = false, flipY = false;
    Vector2 size{1, 1};  // world units before the transform's scale
    // Frame of a sprite sheet; only used when frameCount > 1.
    int frameIndex = 0;
    int frameCount = 1;
    std::string material;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The path handed to the backend: the sprite, or "sprite#frame" for sheet frames.
    const std::string& drawPath() const;

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    mutable std::string m_FramePath;  // cached "sprite#frame", rebuilt when either changes
    mutable std::string m_FrameSource;
    mutable int m_FrameCached = -1;
};

}  // namespace plat
