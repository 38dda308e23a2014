#pragma once
// The darts counter of darts levels: five dart icons on the shooter. Each match clear earns a
// dart; with five, the shooter's queue turns into five darts balls, and each dart fired takes an
// icon off. When the last dart is gone the counter collects again, or ends for good once no
// dartboard ball can still come.
#include "core/FrameObject.h"
#include "core/TypeEventSystem.h"

class Tower;
namespace EventType {
struct MatchClear;
struct DartsChange;
}  // namespace EventType

class TowerDarts final : public FrameObject {
public:
    enum class DartsType : int { Add = 0, Sub = 1, End = 2 };
    static constexpr int kMaxDarts = 5;

    // Starts collecting for the shooter `tower` of the level.
    void InitData(Tower* tower);
    // Hides the effect, drops the event handlers and hides the object.
    void Release();
    void OnDestry();
    void isShowEffect(bool show);
    // Collecting with five darts gathered: the shooter may turn its queue into darts.
    bool IsTowerDarts() const { return m_DartsType == DartsType::Add && m_DartsNum >= kMaxDarts; }
    // The shooter is about to fill its queue with the five darts.
    void TowerDartsPress();
    // One darts ball was fired.
    void SubDarts();

    // Counts down the shot cool-down restart after the last dart; the shooter steps it.
    void UpdateLogic() override;

    int DartsNum() const { return m_DartsNum; }
    DartsType Type() const { return m_DartsType; }

protected:
    void OnInit() override;
    void Awake() override;

private:
    void MatchClearCallback(const EventType::MatchClear& e);
    void DartsChange(const EventType::DartsChange& e);
    // No dartboard ball is on the track or still to come.
    bool NoDartboardLeft() const;
    void End();
    void SetIcon(int index, bool on);
    void SetChildActive(const char* path, bool on);

    Tower* m_Tower = nullptr;
    int m_DartsNum = 0;
    DartsType m_DartsType = DartsType::Add;
    bool m_EffectShown = false;
    TypeEventUnregister<EventType::MatchClear> m_MatchClear;
    TypeEventUnregister<EventType::DartsChange> m_DartsChange;
    // Logic frames until the touch surface's shot cool-down restarts; 0 when none is due.
    int m_CoolDownFrames = 0;
};
