/*
 * Picks which small events to offer beside the level start and switches between their blocks.
 * AttachTo builds the content once and binds it; UpdateUI must then be called with the level to
 * fill the tabs. It stores at most two events in ids, where an event's position is also its tab's
 * position, and selects one through the same OnClick_Tag a tap uses. Showing a race block
 * activates its object, and the block's own OnEnable refreshes it, while the win streak strip is
 * filled from here.
 */
#include "events/races/SmallActivityWindow.h"

#include "app/AssetLoader.h"
#include "core/Log.h"
#include "events/races/RaceDelay.h"
#include "events/races/SmallActivity_Frog.h"
#include "events/races/SmallActivity_MineMission.h"
#include "events/races/SmallActivity_SeaMission.h"
#include "events/streak/FiveWins.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/SeaMissionDataMgr.h"

// A holder that already has the window gets the same one back, so repeated calls build nothing
// new. The component sits on the holder, not on the content, so hiding the window later switches
// the whole holder off.
SmallActivityWindow* SmallActivityWindow::AttachTo(plat::GameObject* holder) {
    if (!holder) return nullptr;
    if (auto* w = holder->GetComponent<SmallActivityWindow>()) return w;
    plat::GameObject* content = AssetLoader::InstantiateSync(kTemplate, holder->transform());
    if (!content) return nullptr;
    // The name must be set before Bind, whose lookups all start at "Window".
    content->SetName("Window");
    auto* w = holder->AddComponent<SmallActivityWindow>();
    w->Bind();
    return w;
}

// A child that is not found leaves its handle empty, and the later methods skip empty handles, so
// a template without one block still works for the others. The block components are added here
// rather than expected in the template.
void SmallActivityWindow::Bind() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("Window")) {
        animator = plat::MakeHandle(c->gameObject()->GetComponent<plat::Animator>());
    }
    if (plat::Transform* c = t->Find("Window/FiveWins")) fiveWins = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("Window/SeaMission")) {
        auto* b = c->gameObject()->AddComponent<SmallActivity_SeaMission>();
        b->Bind();
        seaMissionActivity = plat::MakeHandle(b);
    }
    if (plat::Transform* c = t->Find("Window/MineMission")) {
        auto* b = c->gameObject()->AddComponent<SmallActivity_MineMission>();
        b->Bind();
        mineMissionActivity = plat::MakeHandle(b);
    }
    if (plat::Transform* c = t->Find("Window/Frog")) {
        auto* b = c->gameObject()->AddComponent<SmallActivity_Frog>();
        b->Bind();
        frogActivity = plat::MakeHandle(b);
    }
    for (int i = 0; i < 2; ++i)
        if (plat::Transform* c = t->Find("Window/tag_" + std::to_string(i))) {
            auto* tag = c->gameObject()->AddComponent<SmallActivity_TagBtn>();
            tag->Bind();
            tagBtns.push_back(plat::MakeHandle(tag));
            if (auto* b = c->gameObject()->GetComponent<plat::Button>())
                b->onClick().AddListener([this, i] { OnClick_Tag(i); });
        }
}

// The push order is the tab order and also decides who is dropped when more than two are open. The
// two races compare isExpire() with different codes, 1 for sailing and 2 for mining, so the checks
// are not interchangeable.
std::vector<SmallActivityWindow::ActivityType> SmallActivityWindow::OpenEvents() {
    std::vector<ActivityType> out;
    if (DailyTaskDataMgr::WinningIsOpen()) out.push_back(ActivityType::FiveWins);
    const auto& sea = SeaMissionDataMgr::qVOPSItem();
    SeaMissionDataMgr* s = SeaMissionDataMgr::Instance();
    if (sea && sea->GetEndTime() > 0 && s && s->isExpire() != 1) out.push_back(ActivityType::SeaMission);
    const auto& mine = MineMissoinDataMgr::qVOPSItem();
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (mine && mine->GetEndTime() > 0 && m && m->isExpire() != 2) out.push_back(ActivityType::MineMission);
    if (FrogActivityDataMgr::IsShowHomeIcon()) out.push_back(ActivityType::Frog);
    return out;
}

void SmallActivityWindow::UpdateUI(const LevelInfo& info) {
    // Must be reset before OnClick_Tag runs below: if tab 0 was selected last time and is chosen
    // again, the call would return early and leave its block hidden.
    selectIndex = -1;
    for (auto& t : tagBtns)
        if (SmallActivity_TagBtn* tag = t.Get()) tag->SelectTag(false);
    SetSmallActivity(ActivityType::FiveWins, false);
    SetSmallActivity(ActivityType::MineMission, false);
    SetSmallActivity(ActivityType::SeaMission, false);
    SetSmallActivity(ActivityType::Frog, false);
    levelInfo = info;
    ids = OpenEvents();
    if (ids.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // With all four events open, the win streak and the sailing race stay and the mining race and
    // the frogs get no tab.
    if (ids.size() > 2) ids.resize(2);
    if (tagBtns.size() > 1)
        if (SmallActivity_TagBtn* t1 = tagBtns[1].Get()) t1->gameObject()->SetActive(ids.size() == 2);
    for (size_t i = 0; i < tagBtns.size() && i < ids.size(); ++i) {
        SmallActivity_TagBtn* tag = tagBtns[i].Get();
        if (!tag) continue;
        plat::Vector3 p = tag->transform()->localPosition();
        // A single tab sits in the middle at 0, two sit at -250 and 250; y and z keep the
        // template's values.
        p.x = ids.size() == 1 ? 0.0f : (i == 0 ? -250.0f : 250.0f);
        tag->transform()->SetLocalPosition(p);
        tag->Initialize(ids[i]);
    }
    // With two tabs the second is preselected, unless the first is the win streak and the player
    // is less than five levels past its opening level. If that level were 20, levels up to 24
    // would start on the streak and 25 onwards on the other event. Two races without a streak
    // start on the second.
    int select = 0;
    if (ids.size() == 2)
        select = ids[0] == ActivityType::FiveWins &&
                         LevelManager::CurrentPlusPassLevel() < DailyTaskDataMgr::winningOpenLevel + 5
                     ? 0
                     : 1;
    OnClick_Tag(select);
    PlayInAnimation();
}

// The strip gets its FiveWins component on first use and is initialized again on each showing, so
// the difficulty and count come from the latest UpdateUI and manager state. Without a manager the
// count is 0.
void SmallActivityWindow::ShowFiveWins() {
    plat::GameObject* strip = fiveWins.Get();
    if (!strip) return;
    auto* five = strip->GetComponent<FiveWins>();
    if (!five) five = strip->AddComponent<FiveWins>();
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    five->Initialized(levelInfo.difficulty, FiveWins::E_WinningPanelState::GameStart,
                      d ? d->winningCount : 0);
}

void SmallActivityWindow::SetSmallActivity(ActivityType activityType, bool isVisible) {
    plat::GameObject* block = nullptr;
    switch (activityType) {
        case ActivityType::FiveWins:
            block = fiveWins.Get();
            break;
        case ActivityType::SeaMission:
            if (auto* b = seaMissionActivity.Get()) block = b->gameObject();
            break;
        case ActivityType::MineMission:
            if (auto* b = mineMissionActivity.Get()) block = b->gameObject();
            break;
        case ActivityType::Frog:
            if (auto* b = frogActivity.Get()) block = b->gameObject();
            break;
    }
    if (!block) return;
    // A race block refreshes itself each time it is shown (it becomes active).
    if (isVisible && block->activeSelf()) block->SetActive(false);
    block->SetActive(isVisible);
    // Runs after the strip is active; the race blocks need no such call because they refresh in
    // OnEnable.
    if (isVisible && activityType == ActivityType::FiveWins) ShowFiveWins();
}

void SmallActivityWindow::OnClick_Tag(int index) {
    // A tap on the selected tab does nothing, so its block is not refreshed again; an index
    // without an event is ignored too.
    if (index == selectIndex || index < 0 || static_cast<size_t>(index) >= ids.size()) return;
    if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < ids.size()) {
        if (static_cast<size_t>(selectIndex) < tagBtns.size())
            if (SmallActivity_TagBtn* old = tagBtns[static_cast<size_t>(selectIndex)].Get())
                old->SelectTag(false);
        SetSmallActivity(ids[static_cast<size_t>(selectIndex)], false);
    }
    if (static_cast<size_t>(index) < tagBtns.size())
        if (SmallActivity_TagBtn* tag = tagBtns[static_cast<size_t>(index)].Get()) tag->SelectTag(true);
    SetSmallActivity(ids[static_cast<size_t>(index)], true);
    // Written last, because the steps above still need the old index to deselect the old tab and
    // hide its block.
    selectIndex = index;
}

void SmallActivityWindow::PlayInAnimation() {
    plat::Animator* a = animator.Get();
    if (!a || !gameObject()->activeInHierarchy()) return;
    a->Play("SmallActivityWindow_In", 0, 0);
    // Speed 0 holds the clip at its start for one frame; the callback then plays it from the start
    // at normal speed.
    a->speed = 0;
    plat::Handle<plat::Animator> h = animator;
    // The callback holds a handle, not the raw pointer, and looks it up again, since the animator
    // may be gone by the next frame.
    racedelay::Frames(this, 1, [h] {
        if (plat::Animator* an = h.Get()) {
            an->Play("SmallActivityWindow_In", 0, 0);
            an->speed = 1;
        }
    });
}
