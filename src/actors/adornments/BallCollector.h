#pragma once
// Base of the adornments that collect cleared balls of one colour and send something back into
// the chains (the cauldron, the bread oven): every clear of their colour flies to them, each
// landing of their own flights counts, and the shown count follows the landings one step at a
// time towards the goal ("3/12"). The count restarts from zero after each output; landings past
// the goal carry over.
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/BallVo.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBallInfo.h"
#include "level/scene/CollectorFlights.h"

namespace EventType {
struct ClearBall;
struct BallFlyEnd;
}  // namespace EventType

class BallCollector : public BaseAdornment {
public:
    using BaseAdornment::BaseAdornment;
    void Release() override;
    // Drops the handlers and the batch without going back to the pool (the level state goes).
    void Detach();

    // The shown count, "ShowCount/BallCount".
    const char* Text() const { return m_Text; }

    BallStyle needStyle = BallStyle::None;
    BallStyle FlyStyle = BallStyle::None;
    int BallCount = 0;
    int RealityCount = 0;
    int ShowCount = 0;
    int AwaitAnimIndex = 0;
    int AnimIndex = 0;
    int nextTextFrame = 0;
    int nextAnimFrame = 0;
    CollectorFlights flights;

protected:
    // Counters to their start, the handlers on, the text at 0/goal (after the kind set its
    // colour and goal).
    void StartCollecting();
    void RefreshText();
    // Where outputs leave from: the adornment plus the offset of its "model".
    plat::Vector3 ModelPosition() const;
    static int Now();

private:
    void ClearBallCallback(const EventType::ClearBall& e);
    void BallFlyEndCallback(const EventType::BallFlyEnd& e);

    TypeEventUnregister<EventType::ClearBall> m_ClearReg;
    TypeEventUnregister<EventType::BallFlyEnd> m_FlyReg;
    char m_Text[24] = "0/0";
};
