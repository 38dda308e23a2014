#pragma once
// One colour lock on the trick box: cleared balls of its colour fly to it and its number counts
// down on the arrival of its own flights. It accepts as many clears as it needs; it is finished 0.3 s after
// its last ball arrived, or once its blast has played when that is shorter.
#include <string>

#include "core/BallVo.h"
#include "level/scene/CollectorFlights.h"
#include "platform/engine/Math.h"

namespace EventType {
struct ClearBall;
struct BallFlyEnd;
}  // namespace EventType
class GameData;

class BearItemLock {
public:
    // The lock's animator states, made once so playing one allocates nothing mid-level.
    static const std::string& NormalState();
    static const std::string& CountState();
    static const std::string& BlastState();

    void InitData(GameData* data, BallStyle style, int num, plat::Vector3 parent);
    // Stops counting (a hidden lock, a box put away); its flights still land and count nowhere.
    void Release();
    void ClearBallCallback(GameData* data, const EventType::ClearBall& e);
    void BallFlyEndCallback(GameData* data, const EventType::BallFlyEnd& e);
    // The blast's end, `blastFrames` logic frames after the last arrival: the lock's burst and
    // the lock finished at once.
    void UpdateLogic(int now);
    // Balls it still has to accept.
    int GetBallCount() const { return BallCount - RealityCount; }
    bool isEnd() const;
    plat::Vector3 Target() const { return m_Parent + localPosition; }
    // The lock sprite ("1020_<colour>").
    const char* SpriteName() const;

    bool active = false;
    BallStyle needStyle = BallStyle::None;
    BallStyle FlyStyle = BallStyle::None;
    int BallCount = 0;
    int RealityCount = 0;
    int ShowCount = 0;
    int nextEndFrame = 0;
    bool blasted = false;
    // Logic frames the blast animation lasts (from the template), and the frame it ends (0: none).
    int blastFrames = 0;
    int blastEndFrame = 0;
    // The lock's animator state to play next ("bear_normal", "bear_lock_num_An",
    // "bear_lock_blast"), taken by the box's drawing; none when nothing changed.
    const std::string* pendingState = nullptr;
    plat::Vector3 m_Parent{};
    plat::Vector3 localPosition{};
    CollectorFlights flights;

private:
    mutable char m_Sprite[16] = {};
};
