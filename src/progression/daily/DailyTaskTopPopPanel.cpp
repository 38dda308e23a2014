/*
 * Lists the main daily tasks as rows cloned from a hidden template and scrolls to the current one.
 * Every opening destroys the old rows and builds new ones from DailyTaskDataMgr, whose
 * dailyTaskIndex divides them into finished, current and coming tasks. DailyTaskTopPopItem fills a
 * single row and keeps nothing itself. A button leads to the side chain's panel, and a per-second
 * event refreshes the countdown.
 */
#include "progression/daily/DailyTaskTopPopPanel.h"

#include <algorithm>
#include <string>

#include "app/AssetType.h"
#include "app/configs/DailyTaskConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/UtilsTime.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailyTaskLeftPopPanel.h"
#include "ui/UIManager.h"

namespace {
// Entry 1 marks the current row, entry 0 all the others.
const char* kRowBg[] = {"Assets/Arts/Textures/Single/DailyTask/row_plain.png",
                        "Assets/Arts/Textures/Single/DailyTask/row_current.png"};
// Entry 0 is for rows before the current one, entry 1 for those after it; InitData hides the
// picture on the current row itself.
const char* kState[] = {"Assets/Arts/Textures/Single/BattlePass/tick.png",
                        "Assets/Arts/Textures/Single/DailyTask/ahead.png"};
plat::GameObject* Child(plat::GameObject& go, const char* path) {
    plat::Transform* t = go.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// Compares the row's index with the current task's. With task 2 current, rows 0 and 1 get the
// tick, row 2 the progress box, and rows 3 onward the picture for coming tasks.
void DailyTaskTopPopItem::InitData(plat::GameObject& item, const DailyTaskConfigData& row, int index) {
    const DailyTaskDataMgr* rec = DailyTaskDataMgr::Instance();
    const int c = rec->dailyTaskIndex;
    plat::GameObject* bg = Child(item, "bg");
    plat::GameObject* state = Child(item, "state");
    plat::GameObject* box = Child(item, "progress");
    if (auto* img = bg ? bg->GetComponent<plat::Image>() : nullptr)
        img->SetSprite(kRowBg[index == c ? 1 : 0]);
    if (auto* img = state ? state->GetComponent<plat::Image>() : nullptr)
        img->SetSprite(kState[index < c ? 0 : 1]);
    if (state) state->SetActive(index != c);
    if (box) box->SetActive(index == c);
    if (index == c && box) {
        // Progress runs on through the whole chain, so the base is taken off both progress and
        // target to show this step alone. With base 20, progress 35, tempCount 5 and target 50,
        // the text reads 10/30 and the bar is a third full.
        const int base = rec->GetProgressDailyTask(row.taskTime);
        const int shown = rec->progress - base - rec->tempCount;
        const int total = row.targetCount - base;
        if (plat::GameObject* fill = Child(*box, "Fill"))
            if (auto* r = fill->GetComponent<plat::RectTransform>())
                r->SetSizeDelta(
                    {total > 0 ? std::min(shown / static_cast<float>(total), 1.0f) * kBarWidth : kBarWidth,
                     50});
        if (plat::GameObject* text = Child(*box, "Text"))
            if (auto* t = text->GetComponent<plat::Text>())
                t->SetText(std::to_string(shown) + "/" + std::to_string(total));
    }
    if (plat::GameObject* icon = Child(item, "icon"))
        if (auto* img = icon->GetComponent<plat::Image>())
            img->SetSprite("Assets/Arts/Textures/Single/DailyTask/" + std::to_string(row.targetType) +
                           ".png");
    if (plat::GameObject* slot = Child(item, "reward")) {
        auto* a = slot->GetComponent<AssetContainer>();
        if (!a) a = slot->AddComponent<AssetContainer>();
        // Missing reward values read as 0, so a short or empty list never reads past its end.
        const auto at = [&](size_t i) { return i < row.Reward.size() ? row.Reward[i] : 0; };
        a->Initialize(static_cast<AssetType>(at(0)), at(1) == 1, at(2));
    }
}

void DailyTaskTopPopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/DailyTaskTopPopPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void DailyTaskTopPopPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Top/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Top/side_btn",
                       [] { UIManager::Instance().OpenUI<DailyTaskLeftPopPanel>(); });
    // The template stays in the prefab only to be cloned; hiding it keeps it from showing as an
    // extra row.
    if (plat::GameObject* tmpl = GetGameObject("Content/DailyTaskTopPopItem")) tmpl->SetActive(false);
}

void DailyTaskTopPopPanel::OnOpen() {
    // Rows from an earlier opening go first, or the new ones would be laid over them. A handle
    // whose object is already gone is skipped.
    for (auto& h : m_Rows)
        if (plat::GameObject* go = h.Get()) plat::GameObject::Destroy(go);
    m_Rows.clear();
    DailyTaskDataMgr* rec = DailyTaskDataMgr::Instance();
    const auto* list = rec->GetDayDailyTaskList();
    plat::GameObject* tmpl = GetGameObject("Content/DailyTaskTopPopItem");
    plat::GameObject* content = GetGameObject("Content/Scroll View/Viewport/Content");
    // The list, the template and the scroll content are all needed; if one is missing the list
    // stays empty, but side button and timer are still updated.
    if (list && tmpl && content) {
        for (size_t i = 0; i < list->size(); ++i) {
            plat::GameObject* row = plat::GameObject::Instantiate(*tmpl, content->transform());
            row->SetName("Task_" + std::to_string(i));
            // The clone comes from a template that was switched off, so it has to be switched on.
            row->SetActive(true);
            if (auto* r = row->GetComponent<plat::RectTransform>()) {
                // Anchors and pivot at the top centre let rows be placed by counting down from the
                // upper edge: row 0 at 0, row 1 one kRowStep lower, and so on.
                r->SetAnchorMin({0.5f, 1});
                r->SetAnchorMax({0.5f, 1});
                r->SetPivot({0.5f, 1});
                r->SetAnchoredPosition({0, -static_cast<float>(i) * kRowStep});
            }
            DailyTaskTopPopItem::InitData(*row, (*list)[i], static_cast<int>(i));
            m_Rows.push_back(row->handle());
        }
        if (auto* r = content->GetComponent<plat::RectTransform>()) {
            // The height covers all rows at one kRowStep each, giving the scroll view its range.
            r->SetSizeDelta({r->sizeDelta().x, static_cast<float>(list->size()) * kRowStep});
            // Moves the content up by one step for each task before the current one, so with index
            // 3 the first three rows lie above the top edge and the current row is at it.
            r->SetAnchoredPosition({r->anchoredPosition().x, rec->dailyTaskIndex * kRowStep});
        }
    }
    // The side chain's panel is reached from here while the side chain runs.
    const auto* side = rec->GetLeftDailyTaskList();
    // Checked again at each opening, because the side list may be missing or empty.
    viewparts::SetActive(*this, "Content/Top/side_btn", side && !side->empty());
    UpdateTime();
}

void DailyTaskTopPopPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &DailyTaskTopPopPanel::OnSecond);
}

void DailyTaskTopPopPanel::RemoveListener() {
    UnRegisterAll();
}

// Shows the countdown while time remains and the day is not 0. Otherwise the frame is hidden, and
// the activeSelf check keeps later seconds from switching it off again.
void DailyTaskTopPopPanel::UpdateTime() {
    const DailyTaskDataMgr* rec = DailyTaskDataMgr::Instance();
    plat::GameObject* frame = GetGameObject("Content/Top/TimerContent");
    if (rec->EndTime > 0 && rec->day != 0) {
        if (frame) frame->SetActive(true);
        viewparts::SetText(*this, "Content/Top/TimerContent/Time", UtilsTime::GetTimeStr(rec->EndTime));
    } else if (frame && frame->activeSelf()) {
        frame->SetActive(false);
    }
}

void DailyTaskTopPopPanel::OnClickClose() {
    UIManager::Instance().CloseUI<DailyTaskTopPopPanel>(false, true);
}
