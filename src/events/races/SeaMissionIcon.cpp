/*
 * Keeps the race icon in step with SeaMissionDataMgr, whose isExpire() steers nearly everything
 * here: 0 while racing, 1 when the race is over but not settled, 2 when settled or not joined.
 * Initialize decides whether the icon is shown and refreshes its texts and marks, while the
 * ranking and per-second events update it in between. PlayAnimationAdd runs the step animation on
 * timers and leads to AnimatirPlayed, and after the last level to the finish effects.
 */
#include "events/races/SeaMissionIcon.h"

#include "app/QuvaneSDK.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/races/RaceDelay.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/races/SeaMissionWindow.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void SeaMissionIcon::Bind() {
    BindParts();
}

void SeaMissionIcon::OnEnable() {
    m_Change = TypeEventSystem::Register<EventType::SeaMissionRankingDataChange>(
        this, &SeaMissionIcon::SeaMissionRankingDataChange);
    EnableParts();
}

void SeaMissionIcon::OnDisable() {
    m_Change.Dispose();
    WeekendRaceIcon::OnDisable();
}

void SeaMissionIcon::Initialize() {
    if (UIRoot* root = UIRoot::Instance()) root->HideTip();
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    const auto& item = SeaMissionDataMgr::qVOPSItem();
    // A race that is not settled keeps the icon up even when the event item is gone, so its result
    // can still be opened.
    const bool shown = (item && !item->GetExtraParams("").empty()) || m->isExpire() != 2;
    gameObject()->SetActive(shown);
    if (!shown) return;
    SeaMissionRankingDataChange({});
    RefreshPerSecond({});
    // While isAddCount is set the marks keep their old look; for a finishing level
    // PlayAnimationAdd updates them after its step animation.
    if (!m->isAddCount) UpdateUIState();
}

void SeaMissionIcon::UpdateUIState() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    if (m->isExpire() == 0) {
        const bool finished = m->IsFinished();
        m->ReflushService(finished);
        // The loading mark covers the time between the finish and the change of state to 1, which
        // removes it here or in RefreshPerSecond.
        if (finished) Show(loadingGObj, true);
    } else if (m->isExpire() == 1) {
        Show(loadingGObj, false);
    }
    const int level = m->levelCount();
    const int rank = m->rankingIndex();
    Show(openGObj, level > 14 && rank < 3);
    // The tip shows when the race is settled, when 15 levels were reached outside the first three,
    // or when it ended short of 15. With state 1, level 12 shows it, while level 15 at rank index
    // 1 shows openGObj instead.
    bool tip = false;
    if (m->isExpire() == 2)
        tip = true;
    else if (level > 14 && rank > 2)
        tip = true;
    else if (m->isExpire() == 1)
        tip = level < 15;
    Show(tipGObj, tip);
}

void SeaMissionIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = SeaMissionDataMgr::qVOPSItem();
    if (plat::Text* t = timeTMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    if (Shown(loadingGObj) && m->isExpire() == 1) Show(loadingGObj, false);
    if (item && item->GetEndTime() < 1 && m->isExpire() == 2) gameObject()->SetActive(false);
}

void SeaMissionIcon::SeaMissionRankingDataChange(const EventType::SeaMissionRankingDataChange&) {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    // rankingIndex() counts from 0, so index 0 reads "1"; -1 stands for no place and reads "?".
    const int r = m->isExpire() == 2 ? -1 : m->rankingIndex();
    if (plat::Text* t = rankTMP.Get()) t->SetText(r == -1 ? std::string("?") : std::to_string(r + 1));
}

void SeaMissionIcon::OnClick() {
    if (Shown(loadingGObj)) {
        EffectManager::Instance().Play(10206, {0, 0, 0});
        return;
    }
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    if (m->isExpire() == 2)
        UIManager::Instance().OpenUI<SeaMissionStartPanel>();
    else
        UIManager::Instance().OpenUI<SeaMissionWindow>();
}

// Two timers follow the step animation. At 0.6 s AnimatirPlayed switches the animator off one
// frame later; from 15 levels on, the finish part starts at 0.9 s plus two frames and switches it
// on again. Started before that switch-off, the "full" animation would be cut short.
void SeaMissionIcon::PlayAnimationAdd() {
    plat::Animator* a = animator.Get();
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!a || !m) return;
    a->SetEnabled(true);
    a->Play("add1_An", 0, 0);
    plat::Handle<SeaMissionIcon> self = plat::MakeHandle(this);
    // The template's animation has no event track: its end is run from here.
    racedelay::Delay(this, 0.6f, [self] {
        if (SeaMissionIcon* i = self.Get()) i->AnimatirPlayed();
    });
    if (m->levelCount() > 14)
        racedelay::Delay(this, 0.9f, [self] {
            SeaMissionIcon* i = self.Get();
            if (!i) return;
            racedelay::Frames(i, 2, [self] {
                SeaMissionIcon* i = self.Get();
                if (!i) return;
                i->UpdateUIState();
                if (plat::Animator* a = i->animator.Get()) {
                    a->SetEnabled(true);
                    a->Play("full", 0, 0);
                }
                SoundManager::PlayAudioEffect("TreasureFull");
                EffectManager::Instance().Play(10507, i->transform(), {0, 0, 0});
            });
        });
}

void SeaMissionIcon::PlayAnimationIn() {
    Initialize();
    gameObject()->SetActive(true);
}

void SeaMissionIcon::AnimatirPlayed() {
    plat::Handle<SeaMissionIcon> self = plat::MakeHandle(this);
    racedelay::Frames(this, 1, [self] {
        SeaMissionIcon* i = self.Get();
        if (!i) return;
        if (plat::Animator* a = i->animator.Get()) a->SetEnabled(false);
        SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
        const int level = m ? m->levelCount() : 0;
        // The tip appears at two counts: 12 leaves 3 levels to go and 14 leaves 1, the numbers put
        // into the text.
        if (level != 12 && level != 14) return;
        UIRoot* root = UIRoot::Instance();
        if (!root) return;
        root->ShowTips(UtilsString::LanguageText(Language_Key::Event_AlmostTip, level == 12 ? 3 : 1),
                       i->transform()->position(), {115, 0}, 0, 0, nullptr, -1);
        // The bubble goes again after 15 s.
        i->m_BubbleHide = racedelay::Delay(i, 15.0f, [] {
            if (UIRoot* r = UIRoot::Instance()) r->HideTip();
        });
    });
}
