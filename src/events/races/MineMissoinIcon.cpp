/*
 * Keeps the home page icon in step with the race data and sends a tap to the right panel.
 * Initialize decides whether the icon is shown and then calls the two event handlers itself, so
 * that time, badges and place are right before the first event arrives. From then on, ranking
 * changes redraw the badges and the place, and the per-second handler redraws the time and the
 * loading mark, which in turn blocks taps. The stage is read from MineMissoinDataMgr at each use
 * and not kept here.
 */
#include "events/races/MineMissoinIcon.h"

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/Tool.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/MineMissoinStartPanel.h"
#include "events/races/RaceDelay.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "ui/UIManager.h"

// A stage outside 1 to 3 falls back to the first picture, so stage 5 gives icon_stage_1.png.
std::string MineMissoinIcon::StagePicture(int stage) {
    return "Assets/Arts/Textures/MineMissoin/icon_stage_" +
           std::to_string(stage < 1 || stage > 3 ? 1 : stage) + ".png";
}

void MineMissoinIcon::Bind() {
    BindParts();
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("icon"))
        icon = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* c = t->Find("addIcon"))
        addIconGObjImage = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
    effPurple = Child(t, "effPurple");
    effYellow = Child(t, "effYellow");
    effBlue = Child(t, "effBlue");
}

void MineMissoinIcon::OnEnable() {
    m_Change = TypeEventSystem::Register<EventType::MineMissionRankingDataChange>(
        this, &MineMissoinIcon::MineMissionRankingDataChange);
    EnableParts();
}

// Ends the ranking registration made in OnEnable, then leaves the rest to the base class.
void MineMissoinIcon::OnDisable() {
    m_Change.Dispose();
    WeekendRaceIcon::OnDisable();
}

// Lights one glow and puts out the other two. Unlike StagePicture, a stage outside 1 to 3 changes
// nothing here.
void MineMissoinIcon::LightStage(int stage) {
    if (stage < 1 || stage > 3) return;
    Show(effPurple, stage == 3);
    Show(effYellow, stage == 2);
    Show(effBlue, stage == 1);
}

void MineMissoinIcon::Initialize() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!m) return;
    if (plat::Image* i = icon.Get()) i->SetSprite(StagePicture(m->currentStage()));
    const auto& item = MineMissoinDataMgr::qVOPSItem();
    // The icon stays hidden only when isExpire() is 2 and there is no item with non-empty extra
    // parameters.
    const bool shown = (item && !item->GetExtraParams("").empty()) || m->isExpire() != 2;
    gameObject()->SetActive(shown);
    if (!shown) return;
    MineMissionRankingDataChange({});
    RefreshPerSecond({});
    LightStage(m->currentStage());
}

void MineMissoinIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = MineMissoinDataMgr::qVOPSItem();
    if (plat::Text* t = timeTMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    // A clock value below 1 shows the loading mark, and OnClick ignores taps while it is visible.
    Show(loadingGObj, QuvaneSDK::UTGetUtcTime() < 1);
}

void MineMissoinIcon::MineMissionRankingDataChange(const EventType::MineMissionRankingDataChange&) {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!m) return;
    bool win = false;
    const std::string leader = m->GetLeadPlayerID(win);
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const bool mine = player && leader == player->lumatraUserIdMD5();
    // The two badges exclude each other. With isExpire() at 0 and the stage won, the leader sees
    // the open badge and everybody else the tip badge; at 3 the tip badge shows whoever leads.
    Show(openGObj, win && m->isExpire() == 0 && mine);
    Show(tipGObj, (win && m->isExpire() == 0 && !mine) || m->isExpire() == 3);
    // The place is a number only while a room is joined and isExpire() is 0; otherwise it reads
    // "?".
    if (plat::Text* t = rankTMP.Get())
        t->SetText(m->currentJoinRoom().empty() || m->isExpire() != 0 ? std::string("?")
                                                                      : std::to_string(m->GetMyRankNum()));
}

void MineMissoinIcon::OnClick() {
    if (Shown(loadingGObj)) return;
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!m) return;
    if (m->isExpire() != 0)
        UIManager::Instance().OpenUI<MineMissoinStartPanel>();
    else
        UIManager::Instance().OpenUI<MineMissoinPanel>();
}

// Plays the ore-gain animation from its start, in the colour of the current stage. The animator is
// enabled for this and switched off again by AnimatirPlayed.
void MineMissoinIcon::PlayAnimationAdd() {
    plat::Animator* a = animator.Get();
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!a || !m) return;
    a->SetEnabled(true);
    const int stage = m->currentStage();
    LightStage(stage);
    // Stage 3 uses the name without a colour, and an unknown stage clears the picture.
    const char* ore = stage == 3   ? "icon_ore"
                      : stage == 2 ? "icon_ore_yellow"
                      : stage == 1 ? "icon_ore_blue"
                                   : "";
    if (plat::Image* i = addIconGObjImage.Get())
        i->SetSprite(*ore ? std::string("Assets/Arts/Textures/MineMissoin/") + ore + ".png" : std::string());
    a->Play("add1_An", 0, 0);
    // The template's animation has no event track: its end is run from here.
    plat::Handle<MineMissoinIcon> self = plat::MakeHandle(this);
    racedelay::Delay(this, 0.6f, [self] {
        if (MineMissoinIcon* i = self.Get()) i->AnimatirPlayed();
    });
}

void MineMissoinIcon::PlayAnimationIn() {
    Initialize();
    // Comes after Initialize, which may have hidden the icon, so the icon ends up active either
    // way.
    gameObject()->SetActive(true);
}

// Waits one more frame before switching the animator off. On an inactive icon the wait is skipped
// and it goes off at once.
void MineMissoinIcon::AnimatirPlayed() {
    plat::Handle<plat::Animator> a = animator;
    racedelay::Frames(this, 1, [a] {
        if (plat::Animator* an = a.Get()) an->SetEnabled(false);
    });
}
