#pragma once
// One row of the in-level list of special balls and pieces: the element's animated model (its
// skin, playing the animation of the same name) in front of its looping demo scene (GuideItem,
// under "main/effectRoot", its effects restarted on the model's animation events), its name and
// what it does, laid out by type. Children "bg", "main", "main/name_text", "main/desc_text",
// "main/effectRoot" and "main/model"; the row is drawn at kRowScale so that the tallest layouts
// fit the list. The list fills its rows again each time it opens, so the row keeps one pair of
// model callbacks however often it is filled.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

enum class GuidePanelType : int;
class GuideItem;
namespace plat {
class GameObject;
class Transform;
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace plat

class BallGuide final : public plat::ComponentT<BallGuide> {
public:
    static constexpr float kRowScale = 0.85f;
    BallGuide();
    BallGuide(const BallGuide&) : BallGuide() {}
    ~BallGuide() override;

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
    GuideItem* Demo() const { return m_GuideItem.get(); }
    const std::vector<plat::Handle<plat::GameObject>>& Effects() const { return effects; }
    int EventIndex() const { return eventIndex; }

private:
    void Bind();
    void OnModelEvent();
    // Drops the callbacks this row put on its model's state (those a reset of the state has
    // already dropped are no longer there).
    void Unsubscribe();
    bool m_Bound = false;
    plat::Handle<plat::SkeletonAnimation> skeletonGraphic;
    plat::Handle<plat::Text> descText, nameText;
    plat::Handle<plat::RectTransform> m_bg, m_main, m_ModelRectTrans;
    GuidePanelType m_Type = static_cast<GuidePanelType>(1);
    plat::Handle<plat::Transform> m_effectTrans;
    std::unique_ptr<GuideItem> m_GuideItem;
    std::vector<plat::Handle<plat::GameObject>> effects;
    int eventIndex = 0;
    int m_CompleteSub = 0, m_EventSub = 0;
};
