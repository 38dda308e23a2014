/*
 * Lists the event groups of one kind as rows in a scroll view. OnAwake hides the row template and
 * wires the tabs; OnOpen builds the rows the first time and afterwards only refreshes them, and a
 * change of tab rebuilds them. Rebuild returns the current rows to a pool, takes one per matching
 * group, names each with a sort key, then sorts and places them by hand. The game object's name
 * therefore decides a row's position.
 */
#include "events/views/MainEventPanel.h"

#include <algorithm>

#include "events/EventItem.h"
#include "events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UIManager.h"

namespace {
constexpr int kKinds = 2;
constexpr float kRowHeight = 300;
const char* const kKindSprites[] = {"Assets/Arts/Textures/Single/EventIcon/kind_normal.png",
                                    "Assets/Arts/Textures/Single/EventIcon/kind_selected.png"};
}  // namespace

void MainEventPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MainEventPanel.prefab";
    m_IsCache = true;
    m_IsHidden = true;
    m_HasOpenAnim = true;
}

void MainEventPanel::OnAwake() {
    if (plat::GameObject* row = GetGameObject("ScrollView/Viewport/Content/EventItem")) {
        // The template stays inactive and is only cloned, so it never shows as a row itself.
        m_EventItem = plat::MakeHandle(row);
        row->SetActive(false);
    }
    for (int i = 0; i < kKinds; ++i)
        if (auto* b = GetComponent<plat::Button>("Kind/kind_" + std::to_string(i)))
            b->onClick().AddListener([this, i] { OnClick_Kind(i); });
    if (auto* b = GetComponent<plat::Button>("back_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

void MainEventPanel::OnOpen() {
    for (int i = 0; i < kKinds; ++i)
        if (auto* img = GetComponent<plat::Image>("Kind/kind_" + std::to_string(i)))
            img->SetSprite(kKindSprites[i == _id ? 1 : 0]);
    // Also true when the last build found no matching group, so an empty page tries again at each
    // opening.
    if (items.empty()) {
        Rebuild();
        return;
    }
    for (auto& h : items)
        if (plat::GameObject* go = h.Get())
            if (auto* item = go->GetComponent<EventItem>()) item->UpdateUI();
}

void MainEventPanel::OnClick_Kind(int id) {
    if (id == _id) return;
    for (int i = 0; i < kKinds; ++i)
        if (auto* img = GetComponent<plat::Image>("Kind/kind_" + std::to_string(i)))
            img->SetSprite(kKindSprites[i == id ? 1 : 0]);
    // Set before Rebuild, which filters the groups by this value.
    _id = id;
    Rebuild();
    if (auto* scroll = GetComponent<plat::ScrollRect>("ScrollView")) {
        scroll->StopMovement();
        if (plat::RectTransform* content = scroll->content.Get()) content->SetAnchoredPosition({0, 0});
    }
}

plat::GameObject* MainEventPanel::TakeRow() {
    // Pooled rows whose object has been destroyed are dropped on the way. Reused rows already
    // carry an EventItem; only a fresh clone gets one added.
    while (!itemPool.empty()) {
        plat::Handle<plat::GameObject> h = itemPool.back();
        itemPool.pop_back();
        if (plat::GameObject* go = h.Get()) {
            go->SetActive(true);
            return go;
        }
    }
    plat::GameObject* tpl = m_EventItem.Get();
    if (!tpl) return nullptr;
    plat::GameObject* go = plat::GameObject::Instantiate(*tpl, tpl->transform()->parent());
    go->SetActive(true);
    go->AddComponent<EventItem>();
    return go;
}

void MainEventPanel::Rebuild() {
    for (auto& h : items)
        if (plat::GameObject* go = h.Get()) {
            // Hidden rows keep their place in the hierarchy until TakeRow activates them again, so
            // switching tabs back and forth creates few new objects.
            go->SetActive(false);
            itemPool.push_back(h);
        }
    items.clear();
    EventManager* m = EventManager::Instance();
    if (!m) return;
    for (const auto& [group, rows] : m->eventConfigs) {
        // The first row of a group stands for the whole group, both for its kind and for its state
        // and index below.
        if (rows.empty() || rows.front().type != _id) continue;
        plat::GameObject* go = TakeRow();
        if (!go) return;
        auto* item = go->GetComponent<EventItem>();
        item->InData(group);
        // The key is worked out once per group and then reused, so a row keeps its place while
        // this panel lives, even if the event's state changes.
        auto cached = isSortDict.find(group);
        if (cached != isSortDict.end()) {
            go->SetName(cached->second);
        } else if (const EventData* e = m->GetEvent(rows.front().id)) {
            // The key is a state digit followed by the show index. A new event with index 5
            // becomes "05" and one with unlock 1 and index 2 becomes "12", so the new one comes
            // first. Unlock values 0 to 3 map to the digits 3, 1, 4 and 2.
            const std::string index = std::to_string(rows.front().showIndex);
            static const char* const kByState[] = {"3", "1", "4", "2"};
            if (e->isNew)
                go->SetName("0" + index);
            else if (e->unlock >= 0 && e->unlock <= 3)
                go->SetName(kByState[e->unlock] + index);
            isSortDict[group] = go->name();
        }
        items.push_back(plat::MakeHandle(go));
    }
    // The names compare as text, and rows with equal names keep the order of the groups in the
    // map.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.Get()->name() < b.Get()->name(); });
    // Rows stack downwards from the top of the content in their order.
    float y = -kRowHeight / 2 - 20;
    // Row centres lie 320 units apart: -170, -490 and so on. After two rows y is -810, which gives
    // the content a height of 810.
    for (auto& h : items) {
        plat::GameObject* go = h.Get();
        go->transform()->SetSiblingIndex(static_cast<int>(&h - items.data()) + 1);
        if (auto* r = go->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, y});
        if (go->activeSelf()) y -= kRowHeight + 20;
    }
    if (auto* scroll = GetComponent<plat::ScrollRect>("ScrollView"))
        if (plat::RectTransform* content = scroll->content.Get())
            content->SetSizeDelta({content->sizeDelta().x, -y});
}

std::vector<EventItem*> MainEventPanel::Items() const {
    std::vector<EventItem*> out;
    for (const auto& h : items)
        if (plat::GameObject* go = h.Get())
            if (auto* item = go->GetComponent<EventItem>()) out.push_back(item);
    return out;
}

void MainEventPanel::OnClickClose() {
    UIManager::Instance().CloseUI<MainEventPanel>(true, true);
}
