/*
 * Keeps one collector's outgoing ball flights and recognises their landings by number. Setup gives
 * the collector a fresh id, Launch passes it to the flight and adds a flight id, and IsArrival
 * compares the collector id that comes back. Launches within one frame share ballFlyDatas, which
 * is sorted and re-timed with each new flight. Setup must come before Launch, and after Release
 * nothing launches or counts until the next Setup.
 */
#include "level/scene/CollectorFlights.h"

#include <cmath>

#include "core/EventType.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/BallFly.h"

namespace {
// Identities of collector lives and of launched flights; 0 is nobody's.
int g_NextCollector = 0;
int g_NextFlight = 0;
int Next(int& counter) {
    if (++counter <= 0) counter = 1;
    return counter;
}
// The live flight an entry launched, or null once it has landed or gone.
BallFly* LiveFlight(const BallFlyData& d, int collector) {
    // An entry can outlast its flight, so the pointer alone proves nothing: an object that has
    // since taken another flight carries a different flightId and is passed over.
    auto* fly = static_cast<BallFly*>(d.skill);
    if (!fly || fly->m_IsKilled || fly->type != SkillObjectType::BallFly) return nullptr;
    if (fly->flightId != d.flightId || fly->collectorId != collector) return nullptr;
    return fly;
}
}  // namespace

void CollectorFlights::Setup(GameData* playerData) {
    m_PlayerData = playerData;
    ballFlyDatas.clear();
    ballFlyDatas.reserve(32);  // a burst of clears in play then allocates nothing
    uptdteFlyFarme = 0;
    m_Id = Next(g_NextCollector);
    m_Knee = {};
}

void CollectorFlights::Release() {
    ballFlyDatas.clear();
    uptdteFlyFarme = 0;
    m_Id = 0;
    m_PlayerData = nullptr;
}

bool CollectorFlights::Accepts(const EventType::ClearBall& e, BallStyle needStyle) {
    return UtilsCore::IsNormalBall(e.ballStyle) && e.ballStyle == needStyle;
}

bool CollectorFlights::IsArrival(const EventType::BallFlyEnd& e, BallStyle needStyle) const {
    // Without the zero test a released collector would match an event of its colour whose
    // collectorId is 0.
    return m_Id != 0 && e.collectorId == m_Id && e.ballStyle == needStyle;
}

// With a target at (0, 100) and starts at (-80, 60) and (-200, 300) the knee is (-40, -340); a
// further start at x 30 would move its x to 0. A start exactly at the target's x counts as right
// of it.
plat::Vector2 CollectorFlights::ComputeKnee(const std::vector<BallFlyData>& batch, plat::Vector3 target) {
    plat::Vector2 knee{target.x, target.y};
    if (batch.empty()) return {knee.x, knee.y - 400};
    float lowest = target.y;
    for (const BallFlyData& d : batch) lowest = std::fmin(lowest, d.startPosition.y);
    float h = batch.back().startPosition.x;
    const bool right = h - target.x >= 0;
    bool bothSides = false;
    for (const BallFlyData& d : batch) {
        const float dx = d.startPosition.x - target.x;
        if ((dx >= 0) != right) {
            bothSides = true;
            break;
        }
        if (std::fabs(dx) < std::fabs(h - target.x)) h = d.startPosition.x;
    }
    knee.x = bothSides ? target.x : (target.x + h) / 2;
    knee.y = lowest - 400;
    return knee;
}

SkillObject* CollectorFlights::Launch(const EventType::ClearBall& e, plat::Vector3 target) {
    if (!m_PlayerData || !m_PlayerData->m_SkillObjectElement || m_Id == 0) return nullptr;
    const int now = GameController::g_CurLogicFrame;
    if (uptdteFlyFarme != now) {
        uptdteFlyFarme = now;
        ballFlyDatas.clear();
    }
    ballFlyDatas.emplace_back(e.position.x, e.position.y, 0.0f, target.x, target.y, target.z, e.ballStyle,
                              e.spriteIndex, nullptr);
    m_Knee = ComputeKnee(ballFlyDatas, target);
    BallFlyData& entry = ballFlyDatas.back();
    SkillObject* obj = m_PlayerData->m_SkillObjectElement->Create(
        SkillObjectType::BallFly,
        {entry.startPosition, target, e.ballStyle, e.spriteIndex, 1, m_Knee, e.rotation, m_Id});
    auto* fly = obj && !obj->m_IsKilled ? static_cast<BallFly*>(obj) : nullptr;
    if (!fly) {
        // A flight that could not be made leaves the batch, so it takes no place in the departure
        // order.
        ballFlyDatas.pop_back();
        return nullptr;
    }
    fly->flightId = Next(g_NextFlight);
    // Filled in before the sort below, which moves entries while this reference stays on its slot.
    entry.skill = fly;
    entry.flightId = fly->flightId;
    // Highest start first. A plain comparison of heights is a strict weak order; the insertion
    // keeps entries of equal height in launch order and allocates nothing.
    for (size_t i = 1; i < ballFlyDatas.size(); ++i)
        for (size_t j = i; j > 0 && ballFlyDatas[j - 1].startPosition.y < ballFlyDatas[j].startPosition.y;
             --j)
            std::swap(ballFlyDatas[j - 1], ballFlyDatas[j]);
    // With a start at height 300 and then one at 500, the second flight gets place 0 and the first
    // moves to 1.
    for (size_t i = 0; i < ballFlyDatas.size(); ++i)
        if (BallFly* f = LiveFlight(ballFlyDatas[i], m_Id)) f->UpdateInitData({static_cast<int>(i), m_Knee});
    return fly;
}
