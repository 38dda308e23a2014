#pragma once
// An interface picture addressed by sprite path, tinted by its colour. Filled images show a
// part of the picture given by fillAmount (bars, cool-down dials); sliced images stretch a
// nine-slice picture, keeping the borders its sprite metadata gives.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace plat {

class Image final : public Graphic, public IFillTarget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const std::string& sprite() const { return m_Sprite; }
    void SetSprite(std::string path) { m_Sprite = std::move(path); }
    // The same, copied into the path kept so far (no new memory once it is long enough).
    void AssignSprite(std::string_view path) { m_Sprite.assign(path); }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the starting edge.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float f) override { m_FillAmount = Mathf::Clamp01(f); }
    float GetFillAmount() const override { return m_FillAmount; }

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    std::string m_Sprite;
    float m_FillAmount = 1;
    std::vector<Vector2> m_Arc;  // reused for radial fills
};

}  // namespace plat
