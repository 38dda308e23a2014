/*
 * Fills in three colours for a throw and picks its three landing spots. Colours already present
 * are left alone, and the spots come from the candidate balls or, with fewer than three of them,
 * from the given path.
 */
#include "level/balls/kinds/ThreeSpotThrow.h"

#include <algorithm>
#include <optional>

#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/OwnParams.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"

void ThreeSpotThrow::PickColours(GameData* data, BallParams& params, OwnParams& own) {
    if ((params && !params->empty()) || !data) return;
    BallElement& balls = *data->m_BallElement;
    auto pick = [&balls] {
        return static_cast<int>(
            balls.RandomBallStyleByInit(std::nullopt, nullptr).value_or(BallStyle::Orange));
    };
    // Each initialiser is complete before the next begins, so the colours are always drawn in the
    // order a, b, c.
    const int a = pick(), b = pick(), c = pick();
    own.Write(params, {a, b, c, 0});
}

bool ThreeSpotThrow::DrawSpots(const std::vector<BaseBall*>& candidates, Path* own,
                               std::vector<BaseBallInfo>& out) {
    out.clear();
    const int count = static_cast<int>(candidates.size());
    const bool onBalls = count > 2;
    if (onBalls) {
        for (int i = 0; i < 3; ++i) {
            // The draws are independent, so one ball can supply more than one spot.
            BaseBall* b = candidates[static_cast<size_t>(GameData::g_Random.Range(0, count))];
            out.push_back({b->ownerPath, -1, b->progress, b->m_LogicPosition});
        }
    } else if (own) {
        const float total = own->TotalDistance();
        // A path 1000 long gives whole distances from 200 up towards 600.
        const int a = static_cast<int>(total * 0.2f), z = static_cast<int>(total * 0.6f);
        for (int i = 0; i < 3; ++i) {
            const float at = static_cast<float>(GameData::g_Random.Range(a, z));
            out.push_back({own, -1, at, own->GetPositionAtDis(at)});
        }
    }
    // Left to right; x alone orders them (a strict weak order).
    std::sort(out.begin(), out.end(),
              [](const BaseBallInfo& l, const BaseBallInfo& r) { return l.position.x < r.position.x; });
    return onBalls;
}
