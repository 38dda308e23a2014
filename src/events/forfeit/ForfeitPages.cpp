#include "events/forfeit/ForfeitPages.h"

#include "events/forfeit/CloseGroupOne.h"
#include "events/forfeit/CloseGroupTwo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
template <class T>
plat::Handle<T> Block(plat::Transform* holder, const char* name) {
    plat::Transform* t = holder ? holder->Find(name) : nullptr;
    if (!t) return {};
    T* c = t->gameObject()->GetComponent<T>();
    if (!c) c = t->gameObject()->AddComponent<T>();
    return plat::MakeHandle(c);
}
void Show(plat::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void ForfeitPages::Bind(plat::Transform* holder) {
    m_One = Block<::CloseGroupOne>(holder, "CloseGroup1");
    m_Two = Block<::CloseGroupTwo>(holder, "CloseGroup2");
    m_Three = Block<::CloseGroupThree>(holder, "CloseGroup3");
}

void ForfeitPages::Reset() {
    CloseGroupOne = CloseGroupTwo = CloseGroupCount = 0;
    CloseGroupThree = ::CloseGroupThree::EThreeType::None;
    dailyTaskData.reset();
    isOnClickOne = true;
    ShowOnly(0);
}

void ForfeitPages::ShowOnly(int page) {
    Show(m_One.Get(), page == 1);
    Show(m_Two.Get(), page == 2);
    Show(m_Three.Get(), page == 3);
}

int ForfeitPages::ShownPage() const {
    auto shown = [](plat::Component* c) { return c && c->gameObject()->activeSelf(); };
    return shown(m_One.Get()) ? 1 : shown(m_Two.Get()) ? 2 : shown(m_Three.Get()) ? 3 : 0;
}

void ForfeitPages::Count() {
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    const DailyTaskConfigData* task = d ? d->GetDayDailyTask() : nullptr;
    if (task) dailyTaskData = *task;
    CloseGroupOne = ::CloseGroupOne::Count(task);
    CloseGroupTwo = ::CloseGroupTwo::Count();
    CloseGroupThree = ::CloseGroupThree::TypeNow();
    CloseGroupCount = CloseGroupOne + CloseGroupTwo;
    if (CloseGroupOne > 0)
        if (::CloseGroupOne* one = m_One.Get()) one->InItData(task);
    if (CloseGroupTwo > 0)
        if (::CloseGroupTwo* two = m_Two.Get()) two->InItData();
    if (CloseGroupThree != ::CloseGroupThree::EThreeType::None)
        if (::CloseGroupThree* three = m_Three.Get()) three->InItData(CloseGroupThree);
}

bool ForfeitPages::ShowNext() {
    if (isOnClickOne) {
        isOnClickOne = false;
        Count();
    }
    if (CloseGroupOne >= 1) {
        ShowOnly(1);
        if (::CloseGroupOne* one = m_One.Get()) one->SetInfo(CloseGroupOne, CloseGroupTwo, CloseGroupCount);
        CloseGroupOne = CloseGroupTwo < 1 && CloseGroupOne < 3 ? CloseGroupOne - 1 : 0;
        return true;
    }
    if (CloseGroupTwo >= 1) {
        ShowOnly(2);
        if (::CloseGroupTwo* two = m_Two.Get()) two->SetInfo(CloseGroupTwo, CloseGroupCount);
        CloseGroupTwo = CloseGroupCount == 2 ? CloseGroupTwo - 1 : 0;
        return true;
    }
    if (CloseGroupThree != ::CloseGroupThree::EThreeType::None) {
        ShowOnly(3);
        CloseGroupThree = ::CloseGroupThree::EThreeType::None;
        return true;
    }
    return false;
}
