/*
 * Runs the frog event's icon: it shows rank and remaining time, plays the gain and full
 * animations, and opens the matching panel on a click. Bind looks up the parts the other methods
 * reach through handles, so it has to come first. While enabled, the icon follows rank, clock and
 * finish events; Initialize sets its whole look from the current FrogActivityDataMgr state.
 * PlayAnimationAdd drives the later animation steps by timers, ending in PlayFull when the player
 * has won.
 */
#include "rankings/frog/FrogActivityIcon.h"

#include "core/Tool.h"
#include "core/Utils.h"
#include "events/races/RaceDelay.h"
#include "fx/EffectMgr.h"
#include "fx/SoundManager.h"
#include "home/MainTreasureBtn.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "rankings/frog/FrogRankingStartPanel.h"
#include "ui/UIManager.h"
#include "ui/PartHandles.h"

namespace {
// A path that is not found gives an empty handle, so an absent part is not dereferenced here.
plat::Handle<plat::GameObject> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}
using parts::Part;
using parts::Show;
}  // namespace

void FrogActivityIcon::Bind() {
    plat::Transform* t = transform();
    rankTMP = Part<plat::Text>(t, "rank/rankTMP");
    timeTMP = Part<plat::Text>(t, "timeTMP");
    addCountTMP = Part<plat::Text>(t, "addCount");
    tipGObj = Child(t, "tip");
    rewardObj = Child(t, "reward");
    openGObj = Child(t, "open");
    muAtor = Part<plat::Animator>(t, "mu");
    muImage = Part<plat::Image>(t, "mu/img");
    mu1Text = Part<plat::Text>(t, "mu/mu1");
    mu2Text = Part<plat::Text>(t, "mu/mu2");
    mu3Text = Part<plat::Text>(t, "mu/mu3");
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    // Each run adds another listener, so Bind is meant to run once per icon; a second run would
    // make one click act twice.
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void FrogActivityIcon::OnEnable() {
    m_Rank = TypeEventSystem::Register<EventType::FrogRankingDataChang>(this, &FrogActivityIcon::RefreshRank);
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &FrogActivityIcon::RefreshTime);
    m_Finish = TypeEventSystem::Register<EventType::Frog_FinishActivityMessage>(this, &FrogActivityIcon::OnFinish);
    m_Update = TypeEventSystem::Register<EventType::FrogRankingUpdate>(this, &FrogActivityIcon::OnUpdate);
}

void FrogActivityIcon::OnDisable() {
    // Drops what OnEnable registered, so a disabled icon gets no events and relies on Initialize
    // to catch up.
    m_Rank.Dispose();
    m_Second.Dispose();
    m_Finish.Dispose();
    m_Update.Dispose();
}

std::string FrogActivityIcon::RankText() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    // A question mark stands in for the rank while there is no room, while the red point is
    // showing, or while the rank is below 1.
    if (!m || m->RoomID().empty() || FrogActivityDataMgr::IsShowRedPoint() || m->MyRank() < 1) return "?";
    return std::to_string(m->MyRank());
}

std::string FrogActivityIcon::rankText() const {
    plat::Text* t = rankTMP.Get();
    return t ? t->text() : std::string();
}

void FrogActivityIcon::Initialize() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    const bool shown = FrogActivityDataMgr::IsShowHomeIcon();
    gameObject()->SetActive(shown);
    // A hidden icon is left as it was: no text is refreshed and no data requested.
    if (!shown || !m) return;
    Show(openGObj, false);
    Show(tipGObj, FrogActivityDataMgr::IsShowRedPoint());
    Show(rewardObj, m->PlayerStatus() == FrogPlayerStatus::Win);
    // The event arguments carry nothing these handlers use, so empty ones fill the texts at once
    // without waiting for the next event.
    RefreshTime({});
    RefreshRank({});
    // Fresh data is requested only for a player still taking part in a running activity; a
    // winner's icon shows what is already held.
    if (!FrogActivityDataMgr::IsActivityFinished() && m->PlayerStatus() == FrogPlayerStatus::In)
        m->GetData(nullptr, false);
}

void FrogActivityIcon::RefreshRank(const EventType::FrogRankingDataChang&) {
    if (plat::Text* t = rankTMP.Get()) t->SetText(RankText());
}

void FrogActivityIcon::RefreshTime(const EventType::RefreshPerSecond&) {
    const auto& item = FrogActivityDataMgr::qVOPSItem;
    // Without an activity item a null pointer is passed on, and the formatter picks the text for
    // it.
    if (plat::Text* t = timeTMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void FrogActivityIcon::OnFinish(const EventType::Frog_FinishActivityMessage&) {
    gameObject()->SetActive(false);
}

void FrogActivityIcon::PlayAnimationAdd(int count) {
    plat::Animator* a = animator.Get();
    // Without an animator the whole sequence is skipped, including the "+" text and the winner's
    // PlayFull.
    if (!a) return;
    if (plat::Text* t = addCountTMP.Get()) {
        t->SetText("+" + std::to_string(count));
        t->gameObject()->SetActive(true);
    }
    // AnimatirPlayed switches the animator off after each gain, so it must be switched on again
    // before Play.
    a->SetEnabled(true);
    a->Play(MainTreasureBtn::GetAddAnimationName(count), 0, 0);
    // The delayed steps hold a handle and look the icon up again when they fire, since it may be
    // gone by then.
    plat::Handle<FrogActivityIcon> self = plat::MakeHandle(this);
    // The template's animations have no event track: their ends are run from here.
    racedelay::Delay(this, 0.6f, [self] {
        if (FrogActivityIcon* i = self.Get()) {
            if (plat::Text* t = i->addCountTMP.Get()) t->gameObject()->SetActive(false);
            i->AnimatirPlayed();
        }
    });
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    // The win is checked now, not when the timer fires. At 0.6 s the text is hidden and the
    // animator goes off one frame later; PlayFull follows two frames after 0.9 s, so that
    // switch-off doesn't cut it short.
    if (m && m->PlayerStatus() == FrogPlayerStatus::Win)
        racedelay::Delay(this, 0.9f, [self] {
            if (FrogActivityIcon* i = self.Get())
                racedelay::Frames(i, 2, [self] {
                    if (FrogActivityIcon* j = self.Get()) j->PlayFull();
                });
        });
}

void FrogActivityIcon::PlayFull() {
    if (plat::Animator* a = animator.Get()) {
        // The gain animation's end has turned the animator off by now, so it is enabled again
        // here.
        a->SetEnabled(true);
        a->Play("full", 0, 0);
    }
    SoundManager::PlayAudioEffect("TreasureFull");
    // Stays visible until Initialize next runs for a shown icon.
    Show(openGObj, true);
    EffectMgr::Play(10507, transform()->position(), {0, 0, 0}, transform());
}

void FrogActivityIcon::PlayAnimationIn() {
    Initialize();
    // Comes after Initialize to override its choice: the icon appears even if IsShowHomeIcon was
    // false.
    gameObject()->SetActive(true);
}

void FrogActivityIcon::OnClick() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    if (!m) return;
    const FrogPlayerStatus s = m->PlayerStatus();
    // A player who has joined or has a result gets the activity panel even when IsOpen is false.
    // Others get the start panel while it is open; otherwise the click just hides the icon.
    if (s == FrogPlayerStatus::In || s == FrogPlayerStatus::Win || s == FrogPlayerStatus::Lose)
        UIManager::Instance().OpenUI<FrogActivityPanel>();
    else if (FrogActivityDataMgr::IsOpen())
        UIManager::Instance().OpenUI<FrogRankingStartPanel>();
    else
        gameObject()->SetActive(false);
}

void FrogActivityIcon::AnimatirPlayed() {
    plat::Handle<plat::Animator> a = animator;
    // Waits one frame before switching the animator off, and captures only its handle, so the step
    // does nothing if the animator is gone.
    racedelay::Frames(this, 1, [a] {
        if (plat::Animator* an = a.Get()) an->SetEnabled(false);
    });
}

void FrogActivityIcon::TreasureIn() {
    SoundManager::PlayAudioEffect("TreasureIn");
    Utils::Vibrate(1);
}

void FrogActivityIcon::PlayDaJiAudio() {
    SoundManager::PlayAudioEffect("HitIn01");
    Utils::Vibrate(1);
}

void FrogActivityIcon::PlayInAudio() {
    SoundManager::PlayAudioEffect("Gain02");
}

// Indexes up to 2, including 0 and below, give green, 3 gives orange, and 4 and above give purple.
std::string FrogActivityIcon::WinningSpriteName(int index) {
    return index <= 2 ? "rewards_green" : index == 3 ? "rewards_orange" : "rewards_purple";
}

void FrogActivityIcon::GetWinningSprite(int index) {
    // Index 3, for example, loads "Assets/UI3.0/FrogRanking/rewards_orange.png".
    if (plat::Image* i = muImage.Get()) i->SetSprite("Assets/UI3.0/FrogRanking/" + WinningSpriteName(index) + ".png");
}
