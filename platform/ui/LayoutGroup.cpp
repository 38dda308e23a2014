/*
 * Arranges child rectangles in rows, columns and grids. Enabled groups register in one shared
 * list; RebuildAll sorts it by depth, lets each group report what changed since the last pass and
 * then rebuilds it. Outside that pass, SetDirty leads through MarkLayoutForRebuild to an immediate
 * rebuild of the group and those below it; during the pass s_Rebuilding turns such requests into
 * no-ops. Each Rebuild collects the active children, works out positions from the top-left corner
 * and hands them to PlaceChild.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace plat {
namespace {
// Holds plain pointers without ownership: OnEnable adds a group and OnDisable must take it out
// before it goes away.
std::vector<LayoutGroup*>& Groups() {
    // Never destroyed: objects released during static destruction still unregister.
    static auto* g = new std::vector<LayoutGroup*>();
    return *g;
}
bool s_Rebuilding = false;
// Counts the object itself, so a root object has depth 1 and a parent always sorts before its
// descendants.
int Depth(const Component* c) {
    int d = 0;
    for (const Transform* t = c->transform(); t; t = t->parent()) ++d;
    return d;
}
}  // namespace

void LayoutGroup::OnEnable() {
    UISystem::EnsureInstalled();
    Groups().push_back(this);
    // Records the starting shape so that the next pass does not report the initial children and
    // size as changes.
    RememberShape();
    SetDirty();
}
void LayoutGroup::OnDisable() {
    std::erase(Groups(), this);
}

void LayoutGroup::RebuildAll() {
    auto& g = Groups();
    if (g.empty()) return;
    // Sorted on each pass, since groups are appended as they are enabled and may be moved in the
    // hierarchy. A parent must come first because placing its children can resize a nested group.
    std::sort(g.begin(), g.end(), [](LayoutGroup* a, LayoutGroup* b) { return Depth(a) < Depth(b); });
    s_Rebuilding = true;
    // By index: a group told of a change may enable or disable others.
    for (size_t i = 0; i < g.size(); ++i) {
        LayoutGroup* group = g[i];
        group->ReportChanges();
        // The hooks called by ReportChanges may have disabled this group, so its slot is compared
        // before the pointer is used again.
        if (i < g.size() && g[i] == group) {
            group->Rebuild();
            // Valid for this one rebuild only; a later Rebuild outside the pass must read the
            // current rectangle.
            group->m_HasPassRect = false;
        }
    }
    s_Rebuilding = false;
}

bool LayoutGroup::IsRebuildingLayout() {
    return s_Rebuilding;
}

void LayoutGroup::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || s_Rebuilding) return;
    // Static so that the buffer keeps its capacity between calls; the child lists below do the
    // same.
    static thread_local std::vector<LayoutGroup*> marked;
    marked.clear();
    const Transform* root = rect->transform();
    for (LayoutGroup* group : Groups())
        for (const Transform* t = group->transform(); t; t = t->parent())
            if (t == root) {
                // The walk starts at the group's own object, so a group on rect itself is
                // included, and stopping at the match adds each group once.
                marked.push_back(group);
                break;
            }
    std::sort(marked.begin(), marked.end(),
              [](LayoutGroup* a, LayoutGroup* b) { return Depth(a) < Depth(b); });
    // The remembered shapes are not updated here, so the next RebuildAll still reports the change
    // to the group's hooks.
    for (LayoutGroup* group : marked) group->Rebuild();
}

void LayoutGroup::NotifyAnimationApplied(const GameObject* go) {
    if (!go) return;
    auto& g = Groups();
    // By index, because a derived group's answer may enable or disable groups and so alter the
    // list.
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i]->gameObject() == go) g[i]->OnDidApplyAnimationProperties();
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    // Without a RectTransform this passes null, which marks nothing; the children are then placed
    // by the next pass.
    MarkLayoutForRebuild(GetComponent<RectTransform>());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) SetDirty();
}
void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}
void LayoutGroup::OnDidApplyAnimationProperties() {
    SetDirty();
}

bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform()->parent();
    // Looks at the direct parent only: a group separated from an outer group by a plain object
    // still counts as a root.
    return !parent || !parent->gameObject()->GetComponent<LayoutGroup>();
}

void LayoutGroup::RememberShape() {
    static thread_local std::vector<RectTransform*> kids;
    CollectChildren(kids);
    m_SeenChildren.clear();
    // Kept to compare identity and order, not to be dereferenced, so an entry may outlive its
    // child.
    for (RectTransform* k : kids) m_SeenChildren.push_back(k->transform());
    const Rect r = OwnRect();
    m_SeenSize = {r.width, r.height};
}

void LayoutGroup::ReportChanges() {
    static thread_local std::vector<RectTransform*> kids;
    CollectChildren(kids);
    // The count is compared first, which keeps the index below within m_SeenChildren. With equal
    // counts order decides: A, B, C against A, C, B differs at index 1.
    bool childrenChanged = kids.size() != m_SeenChildren.size();
    for (size_t i = 0; !childrenChanged && i < kids.size(); ++i)
        childrenChanged = kids[i]->transform() != m_SeenChildren[i];
    const Rect r = OwnRect();
    const Vector2 size{r.width, r.height};
    // Only the size matters; a group that merely moved is not reported.
    const bool resized = size.x != m_SeenSize.x || size.y != m_SeenSize.y;
    if (!childrenChanged && !resized) {
        // Nothing runs between here and this group's rebuild in the pass, and the groups above
        // it are laid out already: its rebuild finds the same rectangle.
        m_PassRect = r;
        m_HasPassRect = true;
        return;
    }
    // The new shape is stored before the hooks run, so one change is reported once. m_HasPassRect
    // stays false on this path because a hook may alter the rectangle, and Rebuild then reads it
    // afresh.
    m_SeenChildren.clear();
    for (RectTransform* k : kids) m_SeenChildren.push_back(k->transform());
    m_SeenSize = size;
    // Within the pass the base SetDirty has no further effect, so these calls matter to derived
    // groups that override the hooks.
    if (resized) OnRectTransformDimensionsChange();
    if (childrenChanged) OnTransformChildrenChanged();
}

void LayoutGroup::Deserialize(const nlohmann::json& j) {
    // Anything but an array of exactly four entries leaves the padding as it was; an entry that is
    // not a number becomes 0.
    if (auto it = j.find("padding"); it != j.end() && it->is_array() && it->size() == 4) {
        auto v = [&](size_t i) { return (*it)[i].is_number() ? (*it)[i].get<int>() : 0; };
        padding = {v(0), v(1), v(2), v(3)};  // left, right, top, bottom
    }
    // Kept in 0 to 8 because AlignX and AlignY split the value into column and row: 5 gives column
    // 2 and row 1, so factors 1.0 and 0.5.
    childAlignment = static_cast<TextAnchor>(
        std::clamp(ReadInt(j, "childAlignment", static_cast<int>(childAlignment)), 0, 8));
}

Rect LayoutGroup::OwnRect() const {
    if (m_HasPassRect) return m_PassRect;
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* ch : transform()->children()) {
        GameObject* go = ch->gameObject();
        // A child that is switched off takes up no slot, so the remaining ones close the gap.
        if (!go->activeSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
}

void LayoutGroup::PlaceChild(RectTransform* child, const Rect& parent, float x, float y, float w,
                             float h) const {
    Vector2 pv = child->pivot();
    // Converts a top-left corner with y downwards into the pivot's offset with y upwards. For x =
    // 10, y = 20, a size of 100 x 40 and a centred pivot this is (60, -40).
    child->PlaceAtTopLeft(parent, {w, h}, {x + w * pv.x, -(y + h * (1 - pv.y))});
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& j) {
    LayoutGroup::Deserialize(j);
    spacing = ReadFloat(j, "spacing", spacing);
    childControlWidth = ReadBool(j, "childControlWidth", childControlWidth);
    childControlHeight = ReadBool(j, "childControlHeight", childControlHeight);
    childForceExpandWidth = ReadBool(j, "childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = ReadBool(j, "childForceExpandHeight", childForceExpandHeight);
    reverseArrangement = ReadBool(j, "reverseArrangement", reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    static thread_local std::vector<RectTransform*> kids;
    CollectChildren(kids);
    if (kids.empty()) return;
    // Reverses only the collected list, so the last child takes the first slot while the hierarchy
    // keeps its order.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    Rect r = OwnRect();
    // What the children anchor into, worked out once for all of them.
    const Rect inside = GetComponent<RectTransform>() ? r : RectTransform::RectOf(transform());
    const bool v = m_Vertical;
    // Main axis = along the row/column; cross axis = across it. Distances from the top-left.
    float mainAvail = (v ? r.height - padding.vertical() : r.width - padding.horizontal());
    float crossAvail = (v ? r.width - padding.horizontal() : r.height - padding.vertical());
    bool controlMain = v ? childControlHeight : childControlWidth;
    bool controlCross = v ? childControlWidth : childControlHeight;
    bool expandMain = v ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = v ? childForceExpandWidth : childForceExpandHeight;
    float n = static_cast<float>(kids.size());
    // The early return guarantees n >= 1, so this is never a negative number of gaps.
    float gaps = spacing * (n - 1);

    auto sizeOf = [&](RectTransform* k) {
        Rect kr = k->RectIn(inside);
        return v ? Vector2{kr.height, kr.width} : Vector2{kr.width, kr.height};  // (main, cross)
    };
    float total = gaps;
    // Children that are about to get an equal share count as 0, since their present size will be
    // replaced.
    for (auto* k : kids) total += controlMain && expandMain ? 0 : sizeOf(k).x;
    // With 320 available, three children and a spacing of 10, each gets (320 - 20) / 3 = 100.
    float share = controlMain && expandMain ? std::max(0.0f, (mainAvail - gaps) / n) : 0;
    if (controlMain && expandMain) total = mainAvail;
    // Expanding without control keeps the sizes and widens the slots instead: three children of 50
    // in 300 without spacing get 50 extra each, and centred ones start at 25, 125 and 225.
    float extraPerChild = (!controlMain && expandMain) ? std::max(0.0f, (mainAvail - total) / n) : 0;
    float alignMain = v ? AlignY() : AlignX();
    float alignCross = v ? AlignX() : AlignY();
    // Without extra space the block is aligned as a whole: 200 used of 300, centred, starts at 50.
    // If the children need more than is available this goes negative, and a centred block
    // overflows equally at both ends.
    float pos = (extraPerChild > 0) ? 0 : (mainAvail - total) * alignMain;

    for (auto* k : kids) {
        Vector2 s = sizeOf(k);
        // Control alone does not resize a child; it takes the share only when expand is set too.
        float mainSize = controlMain && expandMain ? share : s.x;
        float crossSize = controlCross && expandCross ? crossAvail : s.y;
        float slot = mainSize + extraPerChild;
        float mainPos = pos + (slot - mainSize) * alignMain;
        float crossPos = (crossAvail - crossSize) * alignCross;
        if (v)
            PlaceChild(k, inside, static_cast<float>(padding.left) + crossPos,
                       static_cast<float>(padding.top) + mainPos, crossSize, mainSize);
        else
            PlaceChild(k, inside, static_cast<float>(padding.left) + mainPos,
                       static_cast<float>(padding.top) + crossPos, mainSize, crossSize);
        pos += slot + spacing;
    }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& j) {
    LayoutGroup::Deserialize(j);
    cellSize = ReadVec2(j, "cellSize", cellSize);
    spacing = ReadVec2(j, "spacing", spacing);
    // Clamped so that each cast yields one of the enum's named values.
    startCorner =
        static_cast<Corner>(std::clamp(ReadInt(j, "startCorner", static_cast<int>(startCorner)), 0, 3));
    startAxis = static_cast<Axis>(std::clamp(ReadInt(j, "startAxis", static_cast<int>(startAxis)), 0, 1));
    constraint =
        static_cast<Constraint>(std::clamp(ReadInt(j, "constraint", static_cast<int>(constraint)), 0, 2));
    constraintCount = std::max(1, ReadInt(j, "constraintCount", constraintCount));
}

void GridLayoutGroup::Rebuild() {
    static thread_local std::vector<RectTransform*> kids;
    CollectChildren(kids);
    if (kids.empty()) return;
    Rect r = OwnRect();
    const Rect inside = GetComponent<RectTransform>() ? r : RectTransform::RectOf(transform());
    int n = static_cast<int>(kids.size());
    // Repeated here although Deserialize does it too, because the field is public and the code
    // below divides by it.
    int count = std::max(1, constraintCount);
    int cols, rows;
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = (n + rows - 1) / rows;
    } else {
        // One spacing is added because a row of cells has one gap fewer than cells: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3.
        float w = r.width - static_cast<float>(padding.horizontal()) + spacing.x;
        float h = r.height - static_cast<float>(padding.vertical()) + spacing.y;
        // The inner 1e-3 prevents division by zero, the outer one stops rounding just below a
        // whole number from losing a column, and at least one column remains when nothing fits.
        int fitCols =
            std::max(1, static_cast<int>(std::floor(w / std::max(1e-3f, cellSize.x + spacing.x) + 1e-3f)));
        int fitRows =
            std::max(1, static_cast<int>(std::floor(h / std::max(1e-3f, cellSize.y + spacing.y) + 1e-3f)));
        if (startAxis == Axis::Horizontal) {
            cols = std::min(fitCols, n);
            rows = (n + cols - 1) / cols;
        } else {
            rows = std::min(fitRows, n);
            cols = (n + rows - 1) / rows;
        }
    }
    // Cells actually used along each axis, for aligning the block.
    int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : cols;
    int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    float blockW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
    float blockH = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    // The space left over is split by the alignment factor: a block of 320 centred in 400 without
    // padding starts at 40.
    float startX = static_cast<float>(padding.left) +
                   (r.width - static_cast<float>(padding.horizontal()) - blockW) * AlignX();
    float startY = static_cast<float>(padding.top) +
                   (r.height - static_cast<float>(padding.vertical()) - blockH) * AlignY();
    bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Child 5 with three columns lands in column 2, row 1; filled vertically with three rows,
        // it lands in column 1, row 2.
        int cx = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int cy = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirrors within the used cells, so a partly filled row starts at the right and leaves its
        // gap on the left.
        if (flipX) cx = usedCols - 1 - cx;
        if (flipY) cy = usedRows - 1 - cy;
        // Each child is given the cell size, whatever size it had before.
        PlaceChild(kids[static_cast<size_t>(i)], inside,
                   startX + static_cast<float>(cx) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(cy) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace plat
