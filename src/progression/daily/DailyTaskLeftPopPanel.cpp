/*
 * Draws the side chain of daily tasks as one bar with a milestone for each row, plus a countdown
 * refreshed by a per-second event. OnAwake gathers the milestone objects already present in the
 * prefab and hides them. OnOpen reads list and progress from DailyTaskDataMgr, takes the look from
 * DailyTaskPopPanel::LookFor, and places and shows as many milestones as there are rows. Progress
 * and milestone positions are both scaled by the last row's target.
 */
#include "progression/daily/DailyTaskLeftPopPanel.h"

#include <algorithm>
#include <string>

#include "app/configs/ConfigKeys.h"
#include "app/configs/DailyTaskConfig.h"
#include "core/EventType.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailyTaskPopPanel.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"

namespace {
// Width of the progress bar when the last target is reached.
constexpr float kBarWidth = 584;
// Distance over which the milestones are spread; the one for the last target sits at its far end.
constexpr float kMilestoneSpan = 588;
const char* kPictures = "Assets/Arts/Textures/Single/DailyTask/";

void Show(plat::Transform* t, const char* path, bool on) {
    if (plat::Transform* c = t->Find(path)) c->gameObject()->SetActive(on);
}
}  // namespace

void DailyTaskLeftPopItem::Awake() {}

// Fills one milestone; i is its row in the side list and also its place in the manager's
// leftReward.
void DailyTaskLeftPopItem::SetDailyTask(const DailyTaskConfigData& row, int i) {
    index = i;
    plat::Transform* t = transform();
    // A row with fewer than three reward values leaves icon, amount and height untouched. Value 0
    // picks the picture and value 2 is the amount.
    if (row.Reward.size() >= 3) {
        if (plat::Transform* icon = t->Find("Reward/Icon"))
            if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
                img->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(row.Reward[0]) +
                               "-0.png");
        if (plat::Transform* n = t->Find("Reward/Num"))
            if (auto* text = n->gameObject()->GetComponent<plat::Text>())
                text->SetText("x" + std::to_string(row.Reward[2]));
        // Chests sit a little lower on the bar.
        if (plat::Transform* r = t->Find("Reward"))
            if (auto* rect = r->gameObject()->GetComponent<plat::RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, row.Reward[0] > 29 ? -6.0f : 0.0f});
    }
    const DailyTaskDataMgr* data = DailyTaskDataMgr::Instance();
    // Without a manager, or with an index outside leftReward, the milestone counts as not
    // completed.
    m_State = data && i >= 0 && static_cast<size_t>(i) < data->leftReward.size()
                  ? data->leftReward[static_cast<size_t>(i)]
                  : 0;
    // The three marks exclude each other: 0 shows NoComplete, 1 shows Claim and 2 shows complete.
    Show(t, "complete", m_State == 2);
    Show(t, "NoComplete", m_State == 0);
    Show(t, "Claim", m_State == 1);
    if (plat::Transform* n = t->Find("Text"))
        if (auto* text = n->gameObject()->GetComponent<plat::Text>())
            text->SetText(std::to_string(row.targetCount));
}

void DailyTaskLeftPopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/DailyTaskLeftPopPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
}

void DailyTaskLeftPopPanel::OnAwake() {
    // Works as a fixed pool: no milestones are created later, so rows beyond the number of
    // children under ItemTrans are not drawn.
    m_Items.clear();
    if (plat::Transform* holder = GetTransform()->Find("Content/Unfinish/ItemTrans"))
        for (plat::Transform* c : holder->children()) {
            auto* item = c->gameObject()->GetComponent<DailyTaskLeftPopItem>();
            if (!item) item = c->gameObject()->AddComponent<DailyTaskLeftPopItem>();
            // Hidden until OnOpen finds a row for it.
            c->gameObject()->SetActive(false);
            m_Items.push_back(plat::MakeHandle(item));
        }
    viewparts::OnClick(*this, "Content/back_btn", [this] { OnClosePanel(); });
}

void DailyTaskLeftPopPanel::OnOpen() {
    const DailyTaskDataMgr* data = DailyTaskDataMgr::Instance();
    const std::vector<DailyTaskConfigData>* list = data ? data->GetLeftDailyTaskList() : nullptr;
    // A missing manager also ends here because it gives a null list, so data can be used freely
    // below.
    if (!list || list->empty()) return;
    // The first row speaks for the chain: its kind chooses texts, background and icons.
    const DailyTaskPopPanel::Look look = DailyTaskPopPanel::LookFor(list->front().targetType);
    if (look.desc >= 0)
        viewparts::SetText(*this, "Content/Text(TMP)",
                           UtilsString::LanguageText(static_cast<Language_Key>(look.desc)));
    if (look.title >= 0)
        viewparts::SetText(*this, "Content/title_text",
                           UtilsString::LanguageText(static_cast<Language_Key>(look.title)));
    // The kind backgrounds are the pictures the chain's introduction popup shows.
    if (auto* bg = GetComponent<plat::Image>("Content/Icon"))
        bg->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/" + look.background + ".png");
    const std::string kind = kPictures + std::to_string(list->front().targetType) + ".png";
    for (const char* path : {"Content/Unfinish/ItemIcon", "Content/Unfinish/targent/ItemIcon"})
        if (auto* img = GetComponent<plat::Image>(path)) img->SetSprite(kind);
    // The last row's target is the full length of the bar, so the rows are expected in rising
    // order of target.
    const int last = list->back().targetCount;
    // leftTempCount is held back from the displayed progress: 18 with 3 held back is shown as 15.
    const int shown = data->leftProgress - data->leftTempCount;
    viewparts::SetText(*this, "Content/Unfinish/targent/Text",
                       std::to_string(shown) + "/" + std::to_string(last));
    if (auto* bar = GetComponent<plat::RectTransform>("Content/Unfinish/pro"))
        bar->SetSizeDelta(
            {last > 0 ? std::min(static_cast<float>(shown) / static_cast<float>(last), 1.0f) * kBarWidth : 0,
             bar->sizeDelta().y});
    for (size_t i = 0; i < m_Items.size(); ++i) {
        DailyTaskLeftPopItem* item = m_Items[i].Get();
        if (!item) continue;
        // Milestones left over from a longer list have to be hidden again.
        if (i >= list->size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        const DailyTaskConfigData& row = (*list)[i];
        if (auto* r = item->gameObject()->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition(
                {last > 0 ? static_cast<float>(row.targetCount) * kMilestoneSpan / static_cast<float>(last)
                          : 0,
                 0});
        item->SetDailyTask(row, static_cast<int>(i));
        item->gameObject()->SetActive(true);
    }
    viewparts::SetActive(*this, "Content/Timer", true);
    // Has the last word on the timer switched on just above: it hides it again when no time is
    // left.
    UpdateTime();
}

void DailyTaskLeftPopPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &DailyTaskLeftPopPanel::OnSecond);
}

void DailyTaskLeftPopPanel::RemoveListener() {
    UnRegisterAll();
}

// Runs on opening and on every RefreshPerSecond. Less than one second left, or no manager, hides
// the timer; otherwise it is shown again, so it also returns when a new end time is set.
void DailyTaskLeftPopPanel::UpdateTime() {
    const DailyTaskDataMgr* data = DailyTaskDataMgr::Instance();
    const long long left = data ? static_cast<long long>(data->LeftEndTime) : 0;
    if (left < 1) {
        viewparts::SetActive(*this, "Content/Timer", false);
        return;
    }
    viewparts::SetActive(*this, "Content/Timer", true);
    if (auto* t = GetComponent<TimeTxMP>("Content/Timer/TimeTxMP")) t->SetTimeStr(left);
}

void DailyTaskLeftPopPanel::OnClosePanel() {
    UIManager::Instance().CloseUI<DailyTaskLeftPopPanel>(false, true);
}
