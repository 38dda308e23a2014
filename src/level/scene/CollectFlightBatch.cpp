/*
 * Sends cleared balls to a collector as BallFly skills, grouping those of one logic frame. Launch
 * adds the new ball to the batch, gets the shared bend from KneePoint and creates the flight, then
 * sorts the batch and passes the flights their new places and knee.
 */
#include "level/scene/CollectFlightBatch.h"

#include <algorithm>
#include <cmath>

#include "core/EventType.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/SkillObject.h"

bool CollectFlightBatch::Accepts(const EventType::ClearBall& e, BallStyle needStyle) {
    return UtilsCore::IsNormalBall(e.ballStyle) && e.ballStyle == needStyle;
}

// The newest start fixes the side to compare with; a start on the other side puts the knee
// straight at the target's x. With a target at (100, 200) and starts at (300, 50) and (160, 90)
// the knee is (130, -350).
plat::Vector2 CollectFlightBatch::KneePoint(const std::vector<BallFlyData>& batch, size_t newest,
                                            plat::Vector3 t) {
    float y = t.y;
    for (const BallFlyData& d : batch) y = std::min(y, d.startPosition.y);
    float h = batch[newest].startPosition.x;
    bool bothSides = false;
    auto side = [&t](float x) { return x - t.x >= 0; };
    for (const BallFlyData& d : batch) {
        const float x = d.startPosition.x;
        if (side(x) != side(h)) {
            bothSides = true;
            break;
        }
        if (std::fabs(x - t.x) < std::fabs(h - t.x)) h = x;
    }
    return {bothSides ? t.x : (t.x + h) / 2, y - 400};
}

void CollectFlightBatch::Launch(GameData* data, const EventType::ClearBall& e, plat::Vector3 target) {
    if (!data || !data->m_SkillObjectElement) return;
    const int now = GameController::g_CurLogicFrame;
    if (uptdteFlyFarme != now) {
        uptdteFlyFarme = now;
        ballFlyDatas.clear();
    }
    const plat::Vector3 start{e.position.x, e.position.y, 0};
    ballFlyDatas.push_back({start, target, e.ballStyle, e.spriteIndex, nullptr});
    const plat::Vector2 knee = KneePoint(ballFlyDatas, ballFlyDatas.size() - 1, target);
    SkillObject* fly = data->m_SkillObjectElement->Create(
        SkillObjectType::BallFly, {start, target, e.ballStyle, e.spriteIndex, 1, knee, e.rotation});
    // Stored before the sort, while the new entry is still the last.
    ballFlyDatas.back().skill = fly;
    // Highest start first; heights within one unit may come in either order.
    std::stable_sort(ballFlyDatas.begin(), ballFlyDatas.end(),
                     [](const BallFlyData& a, const BallFlyData& b) {
                         return std::ceil(b.startPosition.y - a.startPosition.y) < 0;
                     });
    // A later launch can change the place of flights already sent this frame, so the whole batch
    // is updated.
    for (size_t i = 0; i < ballFlyDatas.size(); ++i)
        if (SkillObject* s = ballFlyDatas[i].skill) s->UpdateInitData({static_cast<int>(i), knee});
}
