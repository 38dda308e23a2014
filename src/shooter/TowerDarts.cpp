/*
 * Counts the darts earned by match clears and spent by shots, and keeps the icons in step with the
 * count. The mode starts at Add, goes to Sub when the shooter takes the five darts, and with the
 * last dart fired returns to Add or closes at End. Count, mode and effect flag live in fields that
 * work without the template; the icon helpers do nothing until it is loaded.
 */
#include "shooter/TowerDarts.h"

#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/input/TouchView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/Tower.h"

namespace {
// The touch surface's shot cool-down restarts 240 ms (12 logic frames) after the last dart
// leaves. Counted in logic frames so that no timer is made during play.
constexpr int kCoolDownFrames = 12;
}  // namespace

void TowerDarts::OnInit() {
    SetAssetAddress("Scene/Tower/TowerDarts");
}

void TowerDarts::Awake() {
    // Icon and effect changes made before the template loaded were dropped, so both are redrawn
    // here from the fields.
    for (int i = 0; i < kMaxDarts; ++i) SetIcon(i, i < m_DartsNum);
    SetChildActive("effect", m_EffectShown);
}

void TowerDarts::InitData(Tower* tower) {
    m_Tower = tower;
    m_MatchClear = TypeEventSystem::Register<EventType::MatchClear>(this, &TowerDarts::MatchClearCallback);
    m_DartsChange = TypeEventSystem::Register<EventType::DartsChange>(this, &TowerDarts::DartsChange);
    Activate();
    for (int i = 0; i < kMaxDarts; ++i) SetIcon(i, false);
    // Release leaves the count and mode as they were, so a new start has to reset them.
    m_DartsNum = 0;
    m_DartsType = DartsType::Add;
    m_CoolDownFrames = 0;
    isShowEffect(false);
}

void TowerDarts::Release() {
    isShowEffect(false);
    m_MatchClear.Dispose();
    m_DartsChange.Dispose();
    Recycle();
}

void TowerDarts::OnDestry() {
    m_CoolDownFrames = 0;
    m_Tower = nullptr;
    Destroy();
}

void TowerDarts::isShowEffect(bool show) {
    m_EffectShown = show;
    SetChildActive("effect", show);
}

void TowerDarts::MatchClearCallback(const EventType::MatchClear&) {
    if (m_DartsType != DartsType::Add) return;
    if (m_DartsNum < kMaxDarts) {
        // The count is also the index of the next dark icon: at 4, icon 4 lights, the count
        // becomes 5 and control falls through to the shooter.
        SetIcon(m_DartsNum, true);
        ++m_DartsNum;
        SoundManager::PlayAudioEffect("Shuriken_Get");
        if (m_DartsNum < kMaxDarts) return;
    }
    // Full: the shooter converts its queue unless its ready ball holds the conversion back; then
    // every further clear (and every shot) asks again.
    if (m_Tower) m_Tower->TowerDarts(true);
}

void TowerDarts::TowerDartsPress() {
    if (!IsTowerDarts()) return;
    // In Sub mode further clears earn nothing and DartsChange cannot end the counter in the middle
    // of the volley.
    m_DartsType = DartsType::Sub;
    isShowEffect(false);
    TypeEventSystem::Send(EventType::DartboardLight{true});
}

void TowerDarts::SubDarts() {
    if (m_DartsNum > 0) {
        // Lowered first because icons count from 0: with 5 darts, icon 4 goes out.
        --m_DartsNum;
        SetIcon(m_DartsNum, false);
    }
    if (m_DartsNum != 0) return;
    m_CoolDownFrames = kCoolDownFrames;
    if (NoDartboardLeft())
        End();
    else
        m_DartsType = DartsType::Add;
}

void TowerDarts::UpdateLogic() {
    // Set to 12, the counter returns early on eleven steps and passes on the twelfth; at 0 the
    // first test stops it, so the restart happens once.
    if (m_CoolDownFrames <= 0 || --m_CoolDownFrames > 0) return;
    if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
}

void TowerDarts::DartsChange(const EventType::DartsChange&) {
    // While darts are being fired the check waits for the last one.
    if (m_DartsType == DartsType::Add && NoDartboardLeft()) End();
}

bool TowerDarts::NoDartboardLeft() const {
    GameData* data = m_Tower ? m_Tower->PlayerData() : nullptr;
    // Without level data the answer is no, which keeps the counter running.
    if (!data || !data->m_BallElement) return false;
    return !data->m_BallElement->IsPathBallStyle(BallStyle::DartboardBall);
}

void TowerDarts::End() {
    m_DartsType = DartsType::End;
    Release();
}

void TowerDarts::SetIcon(int index, bool on) {
    if (!IsLoaded() || index < 0 || index >= kMaxDarts) return;
    plat::Transform* root = GetTransform();
    // Slots are found by child index, so the template's first five children must be the dart slots
    // in order.
    if (!root || index >= root->childCount()) return;
    if (plat::Transform* slot = root->GetChild(index))
        if (plat::Transform* icon = slot->Find("darts")) icon->gameObject()->SetActive(on);
}

void TowerDarts::SetChildActive(const char* path, bool on) {
    if (!IsLoaded()) return;
    if (plat::Transform* root = GetTransform())
        if (plat::Transform* t = root->Find(path)) t->gameObject()->SetActive(on);
}
