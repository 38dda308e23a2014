#pragma once
// Layout groups place their active children (those with a RectTransform) each frame before
// drawing, parents before nested groups. Children are anchored to the group's top-left corner.
// The layout pass also tells a group what changed since the last pass: its children (added,
// removed, reordered, shown or hidden: the ones it lays out) and its rectangle's size; the group
// is enabled, and an animator applied properties to its object. Each of these marks the group
// dirty (SetDirty), which a derived group may answer further.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace plat {

class GameObject;
class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void Rebuild() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;

    // Asks for the layout to be rebuilt: at once outside the layout pass; inside it the pass
    // is laying the group out anyway. Nothing while the group is not active and enabled.
    virtual void SetDirty();
    virtual void OnRectTransformDimensionsChange();
    virtual void OnTransformChildrenChanged();
    virtual void OnDidApplyAnimationProperties();
    // No parent, or a parent without a layout group.
    bool isRootLayoutGroup() const;

    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment, value); }

    // Rebuilds every enabled group, outermost first.
    static void RebuildAll();
    // True while RebuildAll runs.
    static bool IsRebuildingLayout();
    // Rebuilds the groups on rect's object and below it now, outermost first.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // An animator wrote properties of `go`: its groups hear of it.
    static void NotifyAnimationApplied(const GameObject* go);

protected:
    // Stores a changed value and marks the layout dirty; an equal value changes nothing.
    template <typename T>
    void SetProperty(T& currentValue, T newValue) {
        if (currentValue == newValue) return;
        currentValue = newValue;
        SetDirty();
    }

    void CollectChildren(std::vector<RectTransform*>& out) const;
    // Puts a child's top-left corner at (x, y) from the group's top-left (y downwards), sized w x h;
    // `parent` is the group's rectangle the child anchors into.
    void PlaceChild(RectTransform* child, const Rect& parent, float x, float y, float w, float h) const;
    float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }
    Rect OwnRect() const;

private:
    // What the last pass saw: the laid-out children in order and the rectangle's size.
    void RememberShape();
    void ReportChanges();
    std::vector<const Transform*> m_SeenChildren;
    Vector2 m_SeenSize;
    // The rectangle the layout pass worked out for this group when it found nothing changed,
    // kept for the group's rebuild that follows in the same pass (and only for it).
    Rect m_PassRect;
    bool m_HasPassRect = false;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    void SetSpacing(float value) { SetProperty(spacing, value); }
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Rebuild() override;
    void Deserialize(const nlohmann::json& props) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    bool m_Vertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

// Children in cells of a fixed size, filled row by row (or column by column).
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
    void Rebuild() override;
    void Deserialize(const nlohmann::json& props) override;
};

}  // namespace plat
