#pragma once
// One row of the in-level list of special balls and pieces: the element's animated model (its
// skin, playing the animation of the same name), its name and what it does, laid out by type.
// Children "bg", "main", "main/name_text", "main/desc_text" and "main/model"; the row is drawn
// at kRowScale so that the tallest layouts fit the list.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

enum class GuidePanelType : int;
namespace plat {
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace plat

class BallGuide final : public plat::ComponentT<BallGuide> {
public:
    static constexpr float kRowScale = 0.85f;
    BallGuide() = default;
    BallGuide(const BallGuide&) : BallGuide() {}

    struct Layout {
        plat::Vector2 bgSize{972, 757};
        plat::Vector2 mainSize{906, 874};
        plat::Vector2 model{0, -665};
    };
    static Layout RowLayout(GuidePanelType type);
    // The model's animation for a skin: the skin's name ("kuanggong" for "kuanggongshengdan").
    static const char* AnimationOf(const char* skin);

    void SetBallGuide(GuidePanelType type);
    GuidePanelType Type() const { return m_Type; }
    plat::SkeletonAnimation* Model() const { return skeletonGraphic.Get(); }

private:
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::SkeletonAnimation> skeletonGraphic;
    plat::Handle<plat::Text> descText, nameText;
    plat::Handle<plat::RectTransform> m_bg, m_main, m_ModelRectTrans;
    GuidePanelType m_Type = static_cast<GuidePanelType>(1);
};
