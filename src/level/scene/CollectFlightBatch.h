#pragma once
// The flights one collector launches in one logic frame: copies of cleared balls flying to it.
// They share one knee point and leave 0.1 s apart, the highest starting point first.
// TODO(CollectorFlights): the shared collector flights take this collector's place once they
// are in the level core.
#include <vector>

#include "core/BallVo.h"
#include "platform/engine/Math.h"

namespace EventType {
struct ClearBall;
}
class GameData;
class SkillObject;

class CollectFlightBatch {
public:
    struct BallFlyData {
        plat::Vector3 startPosition{};
        plat::Vector3 targetPosition{};
        BallStyle ballStyle = BallStyle::None;
        int ballIndex = 0;
        SkillObject* skill = nullptr;
    };

    // Whether a clear is of a colour ball of that style (the ball's style decides, not its
    // clear colour).
    static bool Accepts(const EventType::ClearBall& e, BallStyle needStyle);
    // The knee point of the batch's curves towards target, the newest entry being `newest`.
    static plat::Vector2 KneePoint(const std::vector<BallFlyData>& batch, size_t newest,
                                   plat::Vector3 target);

    // Launches the flight of an accepted clear to target and re-times the batch.
    void Launch(GameData* data, const EventType::ClearBall& e, plat::Vector3 target);
    void Clear() {
        ballFlyDatas.clear();
        uptdteFlyFarme = 0;
    }

    std::vector<BallFlyData> ballFlyDatas;
    int uptdteFlyFarme = 0;
};
