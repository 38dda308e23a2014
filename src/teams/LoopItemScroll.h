#pragma once
// A vertical list of any number of equally tall entries shown with a small set of reused rows.
// It sits on the scroll view's object, knows only how many indexes there are and asks the owner's
// callback to fill a row for an index. Rows stand at y = -(top + i * (itemHeight + space)) below
// the top of the content (rows anchored and pivoted at their top); the scroll offset is the
// content's anchored y, 0 at the top of the list. Only the rows of the visible window plus half a
// row above and below are in use; rows leaving the window are reused first, then the pool, and
// only then is a new row made from the template.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class LoopItem;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace plat

class LoopItemScroll : public plat::ComponentT<LoopItemScroll> {
public:
    using InitializeFunc = std::function<void(LoopItem*, int)>;

    int space = 0;
    int top = 0;
    int bottom = 0;
    int itemHeight = 100;
    // The row template (kept inactive by the owner) and, when the template carries no LoopItem,
    // the function that puts the row component on a new row object.
    plat::Handle<plat::GameObject> itemTemplate;
    std::function<LoopItem*(plat::GameObject*)> makeItem;

    void Awake() override;
    void Deserialize(const nlohmann::json& props) override;

    // The list of the scroll view `list`: its own when the template gave it one, else a new one of
    // rows `itemHeight` tall with `gap` between, above and below them; rows are made from the child
    // at `rowPath` (hidden here) with the row component `Row`. Bound and ready for LoadData.
    template <class Row>
    static LoopItemScroll* Bind(plat::GameObject* list, const char* rowPath, int itemHeight, int gap) {
        return Bind(list, rowPath, itemHeight, gap, [](plat::GameObject* g) -> LoopItem* {
            auto* item = g->GetComponent<Row>();
            return item ? item : g->AddComponent<Row>();
        });
    }
    static LoopItemScroll* Bind(plat::GameObject* list, const char* rowPath, int itemHeight, int gap,
                                std::function<LoopItem*(plat::GameObject*)> makeRow);

    // A new list of `count` indexes shown from the top.
    void LoadData(int count, InitializeFunc initializeCallFunc);
    // A new count for the current list; the offset is pulled back inside the content. Rows are
    // shown only for indexes below the mark count of the last LoadData.
    void ReLoadData(int count);
    // Fills the row that shows `rank` again, when one does.
    void UpdateUI(int rank);
    LoopItem* GetItem(int rank) const;
    // Removes one index (0 <= rank < count) and slides the rows into the gap; the owner has already
    // removed it from its own data.
    void RemoveItem(int rank);
    // Fills the rows of the visible window; bound to the scroll view's movement.
    void OnScrollMove();

    int count() const { return m_Count; }
    const std::vector<plat::Handle<LoopItem>>& items() const { return m_Items; }
    const std::vector<plat::Handle<LoopItem>>& itemPool() const { return m_ItemPool; }
    // Every row object the list has made (in use and idle).
    int RowObjects() const { return static_cast<int>(m_Items.size() + m_ItemPool.size()); }
    float ContentHeight(int n) const;
    float GetPositionY(int index) const;
    int GetIndex(float y) const;

private:
    plat::ScrollRect* scrollRect();
    plat::RectTransform* Content();
    float ViewportHeight();
    float ScrollOffset();
    void SetContentHeight(int n);
    LoopItem* GetIdleItem(int startIndex, int endIndex);
    LoopItem* GetItem();
    void InitializeItem(LoopItem* item, int index);

    plat::Handle<plat::ScrollRect> m_ScrollRect;
    std::vector<bool> indexTags;
    int m_Count = 0;
    std::vector<plat::Handle<LoopItem>> m_Items;
    std::vector<plat::Handle<LoopItem>> m_ItemPool;
    InitializeFunc initializeCallFunc;
    int m_ScrollListener = -1;
};
