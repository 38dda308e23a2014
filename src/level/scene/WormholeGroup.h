#pragma once
// A wormhole: an entry hole shortly before the end of one node group of a track and an exit
// hole shortly after the start of the next. Chain balls pass between them masked; a shot ball
// that flies into either hole is swallowed as if it had hit a tree hole.
#include <vector>

#include "core/FrameObject.h"
#include "level/balls/BaseBall.h"
#include "platform/engine/Math.h"

class Path;
struct WormholeSpot;

class WormholeGroup final : public FrameObject, public ICollision {
public:
    // The wormholes of a track made of several node groups (its drawing's last step), the
    // per-frame swallowing of shot balls, and their release with the track.
    static void CreateForPath(Path* path);
    static void UpdateForPath(Path* path);
    static void ReleaseForPath(Path* path);
    static const std::vector<WormholeGroup*>& WormholesOf(const Path* path);

    void InitData(Path* path, int index, plat::Vector3 enterPos, plat::Vector3 exitPos, float enterR,
                  float exitR, int enterProgres, int exitProgres);
    void UpdateLogic() override;
    bool IsCollision(BaseBall* baseBall) const { return baseBall && baseBall->isMask; }
    void Release();

    // Whether a ball at this logic position touches the entry or the exit hole's box.
    bool HitsEnter(plat::Vector3 ballPos) const;
    bool HitsExit(plat::Vector3 ballPos) const;

    ::CollisionType CollisionType() const override { return ::CollisionType::TreeHole; }
    float Radius() const override { return 0; }
    plat::Vector3 FixPosition() const override { return m_LogicPosition; }

    Path* ownerPath = nullptr;
    int index = 0;
    plat::Vector3 enterPos;
    plat::Vector3 exitPos;
    float enterR = 0;
    float exitR = 0;
    int enterProgres = 0;
    int exitProgres = 0;

protected:
    void OnInit() override;
    void OnDraw() override;

private:
    void Place();
    bool HitsHole(plat::Vector3 holePos, float holeR, plat::Vector3 ballPos) const;
};
