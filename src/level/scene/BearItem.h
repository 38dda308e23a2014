#pragma once
// The trick box: a closed box with a bear inside and two to four colour locks in an upper and a
// lower half. A half opens when all its locks are finished; when the second half opens the bear
// is freed (a clear of the target style Bear, 66 units below the box), and the box breaks and
// leaves the level. The level asks it which colours it still needs.
#include <array>
#include <map>

#include "actors/BaseAdornment.h"
#include "core/TypeEventSystem.h"
#include "level/scene/BearItemLock.h"

namespace EventType {
struct ClearBall;
struct BallFlyEnd;
}  // namespace EventType

class BearItem final : public BaseAdornment {
public:
    static constexpr int MaxLocks = 4;
    // Frames a half takes to open before the other may follow.
    static constexpr int OpenFrames = 33;
    // Frames the second opening (the bear freed) takes before the box breaks.
    static constexpr int BreakFrames = 50;

    BearItem() : BaseAdornment("BearItem") {}

    // Whether a box with that many locks can ever open (2 to 4).
    static bool CanOpen(size_t lockCount) { return lockCount >= 2 && lockCount <= 4; }
    // Lock i's place in the box and its half (true: upper) for a box of n locks.
    static plat::Vector3 GetPos(size_t n, size_t i);
    static bool IsUpper(size_t n, size_t i);

    void UpdateLogic() override;
    void Release() override;

    // Whether the balls on the tracks (count by style) fall short of what some lock still needs.
    bool TargetBall(const std::map<BallStyle, int>& targetBallDict) const;
    // Whether some lock still needs a ball of that colour.
    bool CollectBallCount(BallStyle style) const;

    void ClearBallCallback(const EventType::ClearBall& e);
    void BallFlyEndCallback(const EventType::BallFlyEnd& e);

    size_t LockCount() const { return m_Used; }
    const BearItemLock& Lock(size_t i) const { return bearItemList[i]; }

    std::array<BearItemLock, MaxLocks> bearItemList{};
    bool up = false;
    bool down = false;
    int nextEndFrame = 0;
    // The animation the box plays ("boxclosed_normal", then the openings).
    const char* animation = "boxclosed_normal";

protected:
    void InitData() override;
    void Draw() override;

private:
    void UpDown(int now);
    bool HalfDone(bool upper) const;
    void OpenHalf(bool upper, int now);
    void FreeBear(int now);
    void PlayBox(const char* name);
    // Lock i's number and the animator state it asks for.
    void DrawLock(size_t i);
    plat::Transform* LockView(size_t i) const;
    // Logic frames of a lock's blast animation on its template.
    static int BlastFrames(plat::Transform* lock);

    size_t m_Used = 0;
    bool m_Freed = false;
    TypeEventUnregister<EventType::ClearBall> m_Clear;
    TypeEventUnregister<EventType::BallFlyEnd> m_FlyEnd;
};
