/*
 * Animates the pass lock with tween sequences and reports the outcome through events and the
 * unlock level kept in TreasureDataMgr. Both animations first snap the parts to a starting pose
 * with ToggleStickImg, then insert overlapping tweens for the parts that exist. ShowLock ends with
 * at most one event, while ShowUnlock records the level and then sends a spaced chain of events.
 */
#include "progression/pass/TreasureLockItem.h"

#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "progression/pass/Passport.h"

namespace {
plat::Image* ImageAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->GetComponent<plat::Image>() : nullptr;
}
}  // namespace

// True gives the open pose, with empty sticks and the background at scale 0; false gives the
// closed one. It also activates the object, so a hidden lock appears.
void TreasureLockItem::ToggleStickImg(bool isZero) {
    gameObject()->SetActive(true);
    if (plat::Image* bg = ImageAt(transform(), "lockBgImg"))
        bg->transform()->SetLocalScale(isZero ? plat::Vector3{0, 0, 0} : plat::Vector3{1, 1, 1});
    for (const char* stick : {"leftStickImg", "rightStickImg"})
        if (plat::Image* s = ImageAt(transform(), stick)) s->SetFillAmount(isZero ? 0 : 1);
}

void TreasureLockItem::ShowLock() {
    ToggleStickImg(true);
    plat::Image* left = ImageAt(transform(), "leftStickImg");
    plat::Image* right = ImageAt(transform(), "rightStickImg");
    plat::Image* bg = ImageAt(transform(), "lockBgImg");
    plat::Sequence seq = plat::Sequence::Create();
    if (left) seq.Insert(0, plat::Tween::Fill(left, 1, duration));
    if (right) seq.Insert(0, plat::Tween::Fill(right, 1, duration));
    // With a duration of 0.4 the sticks fill from 0 to 0.4 s and the background grows from 0.2 to
    // 0.6 s, so the callback comes at 0.6 s.
    if (bg) seq.Insert(duration * 0.5f, plat::Tween::Scale(bg->transform(), 1.0f, duration));
    seq.AppendCallback([] {
        const TreasureDataMgr* pass = TreasureDataMgr::Instance();
        if (pass && pass->curLevel >= pass->lastUnlockLevel)
            TypeEventSystem::Send(EventType::UpdateTreasure{});
    });
    seq.SetTarget(this);
}

void TreasureLockItem::ShowUnlock(float delay, std::function<void()> callback) {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    // Read before the animation starts, so the delayed steps share one level even if curLevel
    // changes meanwhile.
    const int level = pass ? pass->curLevel : 0;
    ToggleStickImg(false);
    plat::Image* left = ImageAt(transform(), "leftStickImg");
    plat::Image* right = ImageAt(transform(), "rightStickImg");
    plat::Image* bg = ImageAt(transform(), "lockBgImg");
    plat::Sequence seq = plat::Sequence::Create();
    if (bg) seq.Insert(delay, plat::Tween::Scale(bg->transform(), 0.0f, duration));
    if (left) seq.Insert(duration * 0.5f + delay, plat::Tween::Fill(left, 0, duration));
    if (right) seq.Insert(duration * 0.5f + delay, plat::Tween::Fill(right, 0, duration));
    // The sound leads the sticks by 0.2 s. With duration 0.4 and delay 0.5 it plays at 0.5 s and
    // the sticks start at 0.7 s; max keeps a short duration without delay from giving a negative
    // time.
    seq.InsertCallback(std::max(0.0f, duration * 0.5f + delay - 0.2f),
                       [] { SoundManager::PlayAudioEffect("BattlePassLine"); });
    seq.AppendCallback([callback, level] {
        if (callback) callback();
        TreasureDataMgr* p = TreasureDataMgr::Instance();
        if (p) p->lastUnlockLevel = level;
        TypeEventSystem::Send(EventType::PlayTreasureUnlockSpine{});
        SoundManager::PlayAudioEffect("BattlePassUnlock");
    });
    seq.AppendInterval(1.8f);
    seq.AppendCallback([level] { TypeEventSystem::Send(EventType::MoveToSpecialLevel{level}); });
    seq.AppendInterval(0.2f);
    seq.AppendCallback([level] {
        // With 30 rows, level 30 still sends the reward event and level 31 sends ShowComingSoon.
        // Without a Passport the count is 0, so any level from 1 up counts as past the end.
        const int rows = static_cast<int>(Passport::Instance() ? Passport::Instance()->RowCount() : 0);
        if (rows < level)
            TypeEventSystem::Send(EventType::ShowComingSoon{});
        else
            TypeEventSystem::Send(EventType::LockTreasureRewardByLevel{level});
    });
    seq.SetTarget(this);
}
