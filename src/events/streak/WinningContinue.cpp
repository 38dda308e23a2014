/*
 * Fills two optional parts of a panel block, one for the win streak and one for the mining race,
 * and shows or hides each by its manager's state. Enabling the block fills it at once and again a
 * frame later through a routine. A fill first tries to bind the child handles, then recomputes
 * everything from the managers, so it can be repeated.
 */
#include "events/streak/WinningContinue.h"

#include <algorithm>
#include <string>

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"

namespace {
constexpr const char* kPictures = "Assets/Arts/Textures/Single/Winning/";

template <class T>
plat::Handle<T> PartAt(plat::Transform* t, const char* path) {
    // A missing path or component yields an empty handle, so callers test Get() and the layout may
    // lack a part.
    plat::Transform* c = t ? t->Find(path) : nullptr;
    T* p = c ? c->gameObject()->GetComponent<T>() : nullptr;
    return p ? plat::MakeHandle(p) : plat::Handle<T>{};
}
}  // namespace

void WinningContinue::Bind() {
    // The template adds this component before it builds the children: bind once they are there.
    if (winning.Get() || transform()->childCount() == 0) return;
    plat::Transform* t = transform();
    if (plat::Transform* w = t->Find("winning")) winning = w->gameObject()->handle();
    if (plat::Transform* m = t->Find("mine")) mine = m->gameObject()->handle();
    m_ItemImg = PartAt<plat::Image>(t, "winning/icon");
    m_MineItemImg = PartAt<plat::Image>(t, "mine/icon");
    m_MineText = PartAt<plat::Text>(t, "mine/num");
    m_DectText = PartAt<plat::Text>(t, "des");
}

void WinningContinue::OnEnable() {
    SetWinningInfo();
    m_Fill = plat::Routines::Start(this, FillNextFrame());
}

plat::Routine WinningContinue::FillNextFrame() {
    // Shown with its panel, the panel's own opening (and the children of a fresh template) come
    // in the same frame: fill again once they have.
    co_await plat::WaitFrames(1);
    SetWinningInfo();
}

bool WinningContinue::SetWinningInfo() {
    Bind();
    DailyTaskDataMgr* daily = DailyTaskDataMgr::Instance();
    const bool streak = daily && daily->WinningOpen();
    MineMissoinDataMgr* race = MineMissoinDataMgr::Instance();
    std::string schedule;
    int stage = 1;
    // The join check must run before schedule and stage are read, since it supplies both. A race
    // without a current run of wins counts as nothing at stake.
    const bool mining =
        race && race->IsOpenActivityAndJoin(schedule, stage) && race->successiveVictoryCount() > 0;
    if (plat::GameObject* w = winning.Get()) w->SetActive(streak);
    if (plat::GameObject* m = mine.Get()) m->SetActive(mining);
    // streak implies that daily is not null. The badge number is capped, so 5 wins pick
    // WinContinue_3.png.
    if (streak)
        if (plat::Image* img = m_ItemImg.Get())
            img->SetSprite(std::string(kPictures) + "WinContinue_" +
                           std::to_string(std::min(daily->winningCount, 3)) + ".png");
    if (mining) {
        // The stage is held to 1..3, the range of the pictures used: stage 7 shows mine_3.png.
        if (plat::Image* img = m_MineItemImg.Get())
            img->SetSprite(std::string(kPictures) + "mine_" + std::to_string(std::clamp(stage, 1, 3)) +
                           ".png");
        if (plat::Text* t = m_MineText.Get()) t->SetText(schedule);
    }
    // With neither part active the line keeps its previous text, and the false result tells the
    // caller so.
    if (plat::Text* des = m_DectText.Get()) {
        if (streak && mining)
            des->SetText(UtilsString::LanguageText(Language_Key::GameFail_General));
        else if (streak)
            des->SetText(UtilsString::LanguageText(Language_Key::GameFail_WinningStreak));
        else if (mining)
            des->SetText(UtilsString::LanguageText(Language_Key::GameFail_CrystalMission));
    }
    return streak || mining;
}
