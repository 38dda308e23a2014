/*
 * Turns ball clears and landings into lock counts, and finished locks into the two openings that
 * free the bear. The event callbacks pass events on to the locks and redraw changed numbers;
 * UpdateLogic settles ended blasts, then checks the halves. Both stages share nextEndFrame: the
 * first opening sets when the halves are checked again, the second when the box is removed.
 * InitData subscribes to the events and Release ends the subscriptions.
 */
#include "level/scene/BearItem.h"

#include <algorithm>
#include <string>

#include "actors/adornments/Adornment.h"
#include "core/EventType.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

plat::Vector3 BearItem::GetPos(size_t n, size_t i) {
    static constexpr plat::Vector3 kFour[] = {{-42, 55, 0}, {42, 55, 0}, {-42, -90, 0}, {42, -90, 0}};
    static constexpr plat::Vector3 kThree[] = {{0, 55, 0}, {-42, -90, 0}, {42, -90, 0}};
    static constexpr plat::Vector3 kTwo[] = {{0, 55, 0}, {0, -90, 0}};
    if (n == 4 && i < 4) return kFour[i];
    if (n == 3 && i < 3) return kThree[i];
    if (n == 2 && i < 2) return kTwo[i];
    return {};
}

// With four locks, 0 and 1 are upper; with three, 0 is upper and 1 and 2 are lower; with two,
// there is one in each half. This has to agree with the rows in GetPos (y 55 above, -90 below).
bool BearItem::IsUpper(size_t n, size_t i) {
    return n == 4 ? i < 2 : i == 0;
}

void BearItem::InitData() {
    m_Used = std::min(paramList.size(), static_cast<size_t>(MaxLocks));
    for (size_t i = 0; i < bearItemList.size(); ++i) {
        BearItemLock& lock = bearItemList[i];
        if (i < m_Used) {
            lock.InitData(m_PlayerData, static_cast<BallStyle>(paramList[i].style), paramList[i].count,
                          logicPosition);
            // The lock's own InitData leaves localPosition and blastFrames alone, so both are set
            // here on every reuse. Target() needs the position before the first flight launches.
            lock.localPosition = GetPos(paramList.size(), i);
            lock.blastFrames = BlastFrames(LockView(i));
        } else {
            lock.Release();
        }
    }
    m_Clear = TypeEventSystem::Register<EventType::ClearBall>(this, &BearItem::ClearBallCallback);
    m_FlyEnd = TypeEventSystem::Register<EventType::BallFlyEnd>(this, &BearItem::BallFlyEndCallback);
    up = down = false;
    m_Freed = false;
    // Zero lets the first UpdateLogic check the halves without waiting, and also means that no
    // removal is pending.
    nextEndFrame = 0;
    PlayBox("boxclosed_normal");
}

void BearItem::Draw() {
    plat::Transform* locks = View() ? View()->transform()->Find("Lock") : nullptr;
    if (!locks) return;
    const auto& children = locks->children();
    for (size_t i = 0; i < children.size(); ++i) {
        // A child's order under "Lock" is its lock index. Children past m_Used are hidden and
        // skipped, which keeps the index inside the four-entry bearItemList.
        const bool used = i < m_Used;
        children[i]->gameObject()->SetActive(used);
        if (!used) continue;
        children[i]->SetLocalPosition(bearItemList[i].localPosition);
        if (plat::Transform* bg = children[i]->Find("bear_lock/lock_blue")) {
            bg->SetLocalPosition({0, -35.4f, 0});
            bg->SetLocalEulerAngles({0, 0, 0});
        }
        // DrawLock hides this object after a burst, so a reused box has to show it again first.
        if (plat::Transform* lockObj = children[i]->Find("bear_lock")) lockObj->gameObject()->SetActive(true);
        if (plat::Transform* bg = children[i]->Find("bear_lock/lock_blue"))
            if (auto* sr = bg->gameObject()->GetComponent<plat::SpriteRenderer>())
                sr->sprite = Adornment::SpritePath(bearItemList[i].SpriteName());
        DrawLock(i);
    }
}

plat::Transform* BearItem::LockView(size_t i) const {
    plat::Transform* locks = View() ? View()->transform()->Find("Lock") : nullptr;
    return locks && i < locks->children().size() ? locks->children()[i] : nullptr;
}

int BearItem::BlastFrames(plat::Transform* lock) {
    plat::Transform* lockObj = lock ? lock->Find("bear_lock") : nullptr;
    auto* animator = lockObj ? lockObj->gameObject()->GetComponent<plat::Animator>() : nullptr;
    // Without the blast animation its end follows at once.
    if (!animator || !animator->HasState(BearItemLock::BlastState())) return 0;
    return UtilsTime::Seconds2Frame(animator->GetClipLength(BearItemLock::BlastState()));
}

// May run repeatedly for one lock: the number is rewritten each time, but a requested animator
// state is played once because pendingState is cleared afterwards. Without a view or a bear_lock
// child the request stays pending for the next call.
void BearItem::DrawLock(size_t i) {
    BearItemLock& lock = bearItemList[i];
    plat::Transform* view = LockView(i);
    if (!view) return;
    if (plat::Transform* num = view->Find("bear_lock/lock_blue/num"))
        if (auto* text = num->gameObject()->GetComponent<plat::Text>()) {
            text->SetText(std::to_string(lock.ShowCount));
            text->SetColor(plat::Color::white());
        }
    plat::Transform* lockObj = view->Find("bear_lock");
    if (!lockObj) return;
    // The burst has played: the lock is gone from the box.
    if (lock.blasted && lock.blastEndFrame == 0) lockObj->gameObject()->SetActive(false);
    if (!lock.pendingState) return;
    if (auto* animator = lockObj->gameObject()->GetComponent<plat::Animator>()) {
        animator->SetEnabled(true);
        if (animator->HasState(*lock.pendingState)) animator->Play(*lock.pendingState, -1, 0);
    }
    lock.pendingState = nullptr;
}

void BearItem::PlayBox(const char* name) {
    // Recorded ahead of the skeleton check, so the field follows the box's stage even when there
    // is nothing to animate.
    animation = name;
    plat::GameObject* model = Child("model");
    auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    skeleton->Initialize(true);
    if (skeleton->HasAnimation(name)) skeleton->state().SetAnimation(0, name, false);
}

void BearItem::ClearBallCallback(const EventType::ClearBall& e) {
    if (m_IsKilled) return;
    for (size_t i = 0; i < m_Used; ++i) bearItemList[i].ClearBallCallback(m_PlayerData, e);
}

void BearItem::BallFlyEndCallback(const EventType::BallFlyEnd& e) {
    if (m_IsKilled) return;
    for (size_t i = 0; i < m_Used; ++i) {
        // Comparing the count before and after limits the redraw to locks that took this landing.
        // The redraw also plays the count or blast state the lock has just asked for.
        const int shown = bearItemList[i].ShowCount;
        bearItemList[i].BallFlyEndCallback(m_PlayerData, e);
        if (bearItemList[i].ShowCount != shown) DrawLock(i);
    }
}

// A half without locks is not done: `any` stays false, so an empty half cannot open by default.
bool BearItem::HalfDone(bool upper) const {
    bool any = false;
    for (size_t i = 0; i < m_Used; ++i) {
        if (IsUpper(m_Used, i) != upper) continue;
        any = true;
        if (!bearItemList[i].isEnd()) return false;
    }
    return any;
}

// Each flag is set before OpenHalf, which reads the other half's flag to tell a first opening from
// a second. The flags also keep a half from opening twice.
void BearItem::UpDown(int now) {
    if (!CanOpen(m_Used)) return;
    if (!up && HalfDone(true)) {
        up = true;
        OpenHalf(true, now);
    }
    if (!down && HalfDone(false)) {
        down = true;
        OpenHalf(false, now);
    }
}

// The clip names carry the order of opening: upper first plays up_down_1 and the lower half
// follows with up_down_2; lower first plays down_up_1, then down_up_2.
void BearItem::OpenHalf(bool upper, int now) {
    const bool otherOpen = upper ? down : up;
    if (!otherOpen) {
        PlayBox(upper ? "boxopen_up_down_1" : "boxopen_down_up_1");
        nextEndFrame = now + OpenFrames;
        // One frame beyond the opening: a half opened at frame 100 has the halves checked again
        // from 133 and puts the result's time at 134.
        if (m_PlayerData && m_PlayerData->m_ResultElement)
            m_PlayerData->m_ResultElement->m_AnimTime = now + 34;
        SoundManager::PlayAudioEffect("TrickBox_Open");
        return;
    }
    PlayBox(upper ? "boxopen_down_up_2" : "boxopen_up_down_2");
    FreeBear(now);
}

void BearItem::FreeBear(int now) {
    if (m_Freed) return;
    m_Freed = true;
    nextEndFrame = now + BreakFrames;
    if (m_PlayerData && m_PlayerData->m_ResultElement) {
        // 50 frames of 0.02 s make a wait of 1.0 s, the time the box needs before it breaks. The
        // frame set by the first opening is cleared with it.
        m_PlayerData->m_ResultElement->ResultWaitedTime = static_cast<float>(BreakFrames) * 0.02f;
        m_PlayerData->m_ResultElement->m_AnimTime = 0;
    }
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Bear, BallStyle::Bear,
                                               plat::Vector2{logicPosition.x, logicPosition.y - 66}, 0, 0});
    SoundManager::PlayAudioEffect("TrickBox_Open");
    SoundManager::PlayAudioEffect("TrickBox_CollectBear");
}

void BearItem::UpdateLogic() {
    if (m_IsKilled) return;
    const int now = GameController::g_CurLogicFrame;
    // The locks go first: a blast that ends in this frame marks its lock finished, and UpDown can
    // open the half in the same frame. `blasting` catches the change from running to ended, so the
    // burst lock is hidden at that moment.
    for (size_t i = 0; i < m_Used; ++i) {
        const bool blasting = bearItemList[i].blastEndFrame != 0;
        bearItemList[i].UpdateLogic(now);
        if (blasting && bearItemList[i].blastEndFrame == 0) DrawLock(i);
    }
    if (now >= nextEndFrame) UpDown(now);
    // The comparison is strict: a bear freed at frame 200 sets 250, and the box breaks at 251.
    // Zeroing nextEndFrame stops this block from running a second time.
    if (up && down && nextEndFrame != 0 && nextEndFrame < now) {
        nextEndFrame = 0;
        EffectManager::Instance().Play(10175, logicPosition);
        SoundManager::PlayAudioEffect("TrickBox_Break");
        // The box leaves the level: out of the element's lists, back to its pool.
        if (AdornmentElement* scene = m_PlayerData ? m_PlayerData->m_AdornmentElement.get() : nullptr) {
            auto& boxes = scene->m_BearItem;
            boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
            scene->DeleteAdornment(this);
        }
        Release();
    }
}

// A colour absent from the map counts as zero balls. A lock that still has to accept 5 is short
// with 3 on the tracks and satisfied with 5. Once both halves are open the box asks for nothing,
// even while its last animation runs.
bool BearItem::TargetBall(const std::map<BallStyle, int>& targetBallDict) const {
    if (up && down) return false;
    for (size_t i = 0; i < m_Used; ++i) {
        const int c = bearItemList[i].GetBallCount();
        if (c <= 0) continue;
        auto it = targetBallDict.find(bearItemList[i].needStyle);
        if (it == targetBallDict.end() || it->second < c) return true;
    }
    return false;
}

bool BearItem::CollectBallCount(BallStyle style) const {
    if (up && down) return false;
    for (size_t i = 0; i < m_Used; ++i)
        if (bearItemList[i].needStyle == style && bearItemList[i].GetBallCount() >= 1) return true;
    return false;
}

// The subscriptions end before the locks are put away, and the base class releases last.
void BearItem::Release() {
    m_Clear.Dispose();
    m_FlyEnd.Dispose();
    for (BearItemLock& lock : bearItemList) lock.Release();
    BaseAdornment::Release();
}
