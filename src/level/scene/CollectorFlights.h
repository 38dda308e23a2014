#pragma once
// The flights a ball collector (cauldron, oven, trick-box lock, birdcage...) sends: a cleared
// ball of its colour flies from where it vanished to the collector, and counts there only when it
// lands. All flights one collector launches in one logic frame form a batch: they bend through
// one shared knee point and leave 0.1 s apart, the highest start first.
//
// The collector keeps the registrations itself: on a ClearBall it checks Accepts (and its own
// conditions) and calls Launch; on a BallFlyEnd it counts when IsArrival says the flight is its
// own. Each set-up takes a fresh identity, so two collectors of one colour count only their own
// arrivals, and a flight still in the air from before a release counts nowhere.
#include <vector>

#include "core/BallVo.h"
#include "level/scene/BallFlyData.h"
#include "platform/engine/Math.h"

class GameData;
class SkillObject;
namespace EventType {
struct ClearBall;
struct BallFlyEnd;
}  // namespace EventType

class CollectorFlights {
public:
    // Starts a collector's life in `playerData`: a fresh identity, an empty batch.
    void Setup(GameData* playerData);
    // Ends it: the batch is forgotten (its flights still land, and count nowhere).
    void Release();

    // A clear a collector of `needStyle` may take: a colour ball (by its own style, not its clear
    // colour) of that colour.
    static bool Accepts(const EventType::ClearBall& e, BallStyle needStyle);
    // Sends the cleared ball of `e` to `target` as part of this logic frame's batch and re-times
    // the batch. Returns the new flight (null when no flight could be made).
    SkillObject* Launch(const EventType::ClearBall& e, plat::Vector3 target);
    // A landing this collector counts: one of its own flights, of its colour.
    bool IsArrival(const EventType::BallFlyEnd& e, BallStyle needStyle) const;

    int Id() const { return m_Id; }
    const std::vector<BallFlyData>& Batch() const { return ballFlyDatas; }
    // The knee point the batch's flights bend through, from the latest launch.
    plat::Vector2 KneePoint() const { return m_Knee; }

    // The knee point for a batch whose newest entry is the last one: below the lowest of the
    // target and every start by 400; x at the target when the starts lie on both sides of it,
    // else halfway between the target and the start nearest it.
    static plat::Vector2 ComputeKnee(const std::vector<BallFlyData>& batch, plat::Vector3 target);

private:
    GameData* m_PlayerData = nullptr;
    std::vector<BallFlyData> ballFlyDatas;
    int uptdteFlyFarme = 0;
    int m_Id = 0;
    plat::Vector2 m_Knee{};
};
