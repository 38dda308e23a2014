/*
 * Maps a scroll offset to a range of list indexes and puts a reused row on each index in it.
 * LoadData and ReLoadData set the content height and then call OnScrollMove, which also runs on
 * scroll view movement. OnScrollMove takes rows from GetIdleItem first and GetItem second, and
 * InitializeItem places and fills them. indexTags marks the indexes that already have a row, so
 * tags, row ranks and m_Items must change together. LoadData has to come first, because it alone
 * sizes the tags.
 */
#include "teams/LoopItemScroll.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "teams/LoopItem.h"

// A key that is missing or not an integer leaves the field at its present value.
void LoopItemScroll::Deserialize(const nlohmann::json& props) {
    auto number = [&props](const char* k, int& v) {
        if (auto it = props.find(k); it != props.end() && it->is_number_integer()) v = it->get<int>();
    };
    number("space", space);
    number("top", top);
    number("bottom", bottom);
    number("itemHeight", itemHeight);
}

LoopItemScroll* LoopItemScroll::Bind(plat::GameObject* list, const char* rowPath, int height, int gap,
                                     std::function<LoopItem*(plat::GameObject*)> makeRow) {
    if (!list) return nullptr;
    LoopItemScroll* loop = list->GetComponent<LoopItemScroll>();
    // Height and gap go to a newly added list alone; one that came with the template keeps its own
    // values. A further Bind still replaces the row template and makeRow.
    if (!loop) {
        loop = list->AddComponent<LoopItemScroll>();
        loop->itemHeight = height;
        loop->space = gap;
        loop->top = gap;
        loop->bottom = gap;
    }
    if (plat::Transform* t = list->transform()->Find(rowPath)) {
        plat::GameObject* row = t->gameObject();
        row->SetActive(false);
        loop->itemTemplate = row->handle();
        loop->makeItem = std::move(makeRow);
    } else {
        Log::E("LoopItemScroll: no row template ", rowPath, " under ", list->name());
    }
    loop->Awake();
    return loop;
}

// The listener id guards against a second registration, so Bind can call this again. Without a
// scroll view the id stays -1 and a later call tries once more.
void LoopItemScroll::Awake() {
    if (plat::ScrollRect* s = scrollRect())
        if (m_ScrollListener < 0)
            m_ScrollListener = s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
}

plat::ScrollRect* LoopItemScroll::scrollRect() {
    if (!m_ScrollRect && gameObject())
        if (auto* s = gameObject()->GetComponent<plat::ScrollRect>()) m_ScrollRect = plat::MakeHandle(s);
    return m_ScrollRect.Get();
}

plat::RectTransform* LoopItemScroll::Content() {
    plat::ScrollRect* s = scrollRect();
    if (!s) return nullptr;
    // The scroll view finds its content only when it is first shown; a list filled before that
    // binds the view's usual content child itself.
    if (!s->content)
        if (plat::Transform* t = transform()->Find("Viewport/Content"))
            s->content = plat::MakeHandle(t->gameObject()->GetComponent<plat::RectTransform>());
    return s->content.Get();
}

// Falls back to the list's own rectangle when the scroll view has no viewport, and to 0 when there
// is neither.
float LoopItemScroll::ViewportHeight() {
    plat::ScrollRect* s = scrollRect();
    if (!s) return 0;
    if (plat::RectTransform* v = s->viewport.Get()) return v->rect().height;
    auto* own = gameObject()->GetComponent<plat::RectTransform>();
    return own ? own->rect().height : 0;
}

float LoopItemScroll::ScrollOffset() {
    plat::RectTransform* c = Content();
    return c ? c->anchoredPosition().y : 0;
}

// There is one gap fewer than rows: with top, bottom and space 10 and height 100, three rows need
// 10 + 300 + 20 + 10 = 340.
float LoopItemScroll::ContentHeight(int n) const {
    return static_cast<float>(top + n * itemHeight + (n - 1) * space + bottom);
}

float LoopItemScroll::GetPositionY(int index) const {
    return -static_cast<float>(top + index * (itemHeight + space));
}

void LoopItemScroll::SetContentHeight(int n) {
    if (plat::RectTransform* c = Content()) c->SetSizeDelta({0, ContentHeight(n)});
}

// Inverse of GetPositionY for a distance below the content's top: with top 10 and a step of 110, y
// 230 gives 220 / 110 = 2. The result is clamped to the tagged indexes, yet an empty list still
// gives 0, so callers must check it against the tag count.
int LoopItemScroll::GetIndex(float y) const {
    const int step = itemHeight + space;
    int i =
        step > 0 ? static_cast<int>(std::floor((y - static_cast<float>(top)) / static_cast<float>(step))) : 0;
    i = std::min(i, static_cast<int>(indexTags.size()) - 1);
    return std::max(i, 0);
}

void LoopItemScroll::LoadData(int count, InitializeFunc func) {
    initializeCallFunc = std::move(func);
    // Rows in use go back to the pool before the tags are cleared, so OnScrollMove starts with no
    // index shown and fills the whole window again.
    for (auto& h : m_Items)
        if (LoopItem* item = h.Get()) {
            item->gameObject()->SetActive(false);
            m_ItemPool.push_back(h);
        }
    m_Items.clear();
    m_Count = std::max(0, count);
    if (plat::ScrollRect* s = scrollRect()) s->StopMovement();
    if (plat::RectTransform* c = Content()) c->SetAnchoredPosition({0, 0});
    SetContentHeight(m_Count);
    indexTags.assign(static_cast<size_t>(m_Count), false);
    OnScrollMove();
}

// Tags and rows in use stay as they are, so a row already shown is not filled again here. With
// content 600 and view 300, an offset of 500 becomes 300; content no taller than the view leaves
// the offset alone.
void LoopItemScroll::ReLoadData(int count) {
    m_Count = std::max(0, count);
    SetContentHeight(m_Count);
    const float content = ContentHeight(m_Count);
    const float view = ViewportHeight();
    if (view < content)
        if (plat::RectTransform* c = Content())
            c->SetAnchoredPosition({0, std::min(c->anchoredPosition().y, content - view)});
    OnScrollMove();
}

void LoopItemScroll::UpdateUI(int rank) {
    LoopItem* item = GetItem(rank);
    if (item && initializeCallFunc) initializeCallFunc(item, rank);
}

LoopItem* LoopItemScroll::GetItem(int rank) const {
    for (const auto& h : m_Items)
        if (LoopItem* item = h.Get(); item && item->rank == rank) return item;
    return nullptr;
}

LoopItem* LoopItemScroll::GetIdleItem(int startIndex, int endIndex) {
    for (const auto& h : m_Items) {
        LoopItem* item = h.Get();
        if (!item || item->isAnimation) continue;
        if (item->rank >= startIndex && item->rank <= endIndex) continue;
        // A slide started by RemoveItem may still be running and would pull the row away from its
        // new place. Clearing the tag lets the old index get a row when it scrolls back into view.
        if (plat::RectTransform* r = item->rectTransform()) plat::Tweens::Kill(r);
        if (item->rank >= 0 && item->rank < static_cast<int>(indexTags.size())) indexTags[item->rank] = false;
        return item;
    }
    return nullptr;
}

LoopItem* LoopItemScroll::GetItem() {
    LoopItem* item = nullptr;
    // Pool entries whose row no longer exists are dropped on the way to the first usable one.
    while (!item && !m_ItemPool.empty()) {
        item = m_ItemPool.front().Get();
        m_ItemPool.erase(m_ItemPool.begin());
    }
    if (item) {
        item->gameObject()->SetActive(true);
    } else {
        plat::GameObject* tpl = itemTemplate.Get();
        plat::RectTransform* content = Content();
        if (!tpl || !content) {
            Log::E("LoopItemScroll: 没有行模板或内容节点");
            return nullptr;
        }
        plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
        go->SetActive(true);
        item = go->GetComponent<LoopItem>();
        if (!item) item = makeItem ? makeItem(go) : go->AddComponent<LoopItem>();
        if (!item) return nullptr;
    }
    m_Items.push_back(plat::MakeHandle(item));
    return item;
}

// The index must lie below the tag count, which OnScrollMove checks. Rank and position are set
// before the callback, so the owner can already find the row by its index there.
void LoopItemScroll::InitializeItem(LoopItem* item, int index) {
    item->rank = index;
    if (plat::RectTransform* r = item->rectTransform()) r->SetAnchoredPosition({0, GetPositionY(index)});
    indexTags[index] = true;
    if (initializeCallFunc) initializeCallFunc(item, index);
}

void LoopItemScroll::OnScrollMove() {
    const float offset = ScrollOffset();
    auto* own = gameObject() ? gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    const float view = own ? own->rect().height : 0;
    const int half = itemHeight / 2;
    // Half a row is added at each end. With top 10, height 100, gap 10, offset 230 and view 300,
    // the range runs from GetIndex(180) = 1 to GetIndex(580) = 5.
    const int first = GetIndex(std::max(offset, 0.0f) - static_cast<float>(half));
    const int last = GetIndex(std::max(offset + view, 0.0f) + static_cast<float>(half));
    for (int i = first; i <= last; ++i) {
        if (i >= static_cast<int>(indexTags.size()) || indexTags[i]) continue;
        LoopItem* item = GetIdleItem(first, last);
        if (!item) item = GetItem();
        if (!item) return;
        InitializeItem(item, i);
    }
}

void LoopItemScroll::RemoveItem(int rank) {
    if (rank < 0 || rank >= m_Count) {
        Log::E("LoopItemScroll::RemoveItem: 下标越界 ", rank, " / ", m_Count);
        return;
    }
    // The row is looked up before any rank shifts, since afterwards the same rank may belong to
    // its neighbour. It is null when the index is not on screen.
    LoopItem* removed = GetItem(rank);
    --m_Count;
    SetContentHeight(m_Count);
    // Later tags move down one place, in step with the ranks lowered below.
    if (rank < static_cast<int>(indexTags.size())) indexTags.erase(indexTags.begin() + rank);
    const float content = ContentHeight(m_Count);
    const float view = ViewportHeight();
    const float offset = ScrollOffset();
    // True when the shortened content no longer reaches the view's lower edge but still fills the
    // view; the gap is then closed from above.
    const bool atEnd = content < offset + view && view <= content;
    const float step = static_cast<float>(itemHeight + space);
    std::vector<LoopItem*> animate;
    if (atEnd) {
        // m_Count is already lowered, so equality means the last index went and no row has to take
        // a new rank.
        if (rank != m_Count) {
            // Content and rows shift by one step in opposite directions, so nothing jumps: at
            // offset 400, a row at -230 appears at 170, and after a step of 110 it is 290 - 120 =
            // 170 again. Rows above the gap then slide down to their slots, while those below are
            // already in place.
            if (plat::RectTransform* c = Content()) c->SetAnchoredPosition({0, offset - step});
            for (auto& h : m_Items) {
                LoopItem* item = h.Get();
                if (!item || item == removed) continue;
                plat::RectTransform* r = item->rectTransform();
                if (item->rank > rank) {
                    item->rank -= 1;
                    if (r) r->SetAnchoredPosition({0, GetPositionY(item->rank)});
                } else if (item->rank < rank && item->rank >= 0) {
                    if (r) r->SetAnchoredPosition({r->anchoredPosition().x, r->anchoredPosition().y + step});
                    animate.push_back(item);
                }
            }
        }
    } else {
        // Away from the end, the rows below the gap take the next lower rank and slide up; the
        // offset does not change.
        for (auto& h : m_Items) {
            LoopItem* item = h.Get();
            if (!item || item == removed || item->rank <= rank) continue;
            item->rank -= 1;
            animate.push_back(item);
        }
    }
    for (LoopItem* item : animate)
        if (plat::RectTransform* r = item->rectTransform())
            plat::Tween::AnchorPosY(r, GetPositionY(item->rank), 0.5f).SetEase(plat::Ease::OutCubic);
    if (removed) {
        removed->rank = -1;
        std::erase_if(m_Items, [removed](const plat::Handle<LoopItem>& h) { return h.Get() == removed; });
        m_ItemPool.push_back(plat::MakeHandle(removed));
    }
}
