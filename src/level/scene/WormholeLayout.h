#pragma once
// Where the wormholes of a track split into node groups go: one pair per jump between
// consecutive groups, the entry 40 units before the end of the group, the exit 90 units after
// the start of the next one, each turned to point along the track.
#include <vector>

#include "platform/engine/Math.h"

struct WormholeSpot {
    int index = 0;  // the group before the jump; also picks the colour
    plat::Vector3 enterPos;
    plat::Vector3 exitPos;
    float enterR = 0;  // whole degrees about z
    float exitR = 0;
    int enterProgres = 0;
    int exitProgres = 0;
};

class WormholeLayout {
public:
    // Move points of each node group, points 10 units apart. A group followed by another needs
    // at least 6 points and a group after a jump at least 11; a jump that lacks them gets no
    // wormhole (logged) instead of reading past the points.
    static void Build(const std::vector<const std::vector<plat::Vector3>*>& groups,
                      std::vector<WormholeSpot>& out);

    // Signed angle from (0, -1) to dir, counter-clockwise positive (a zero cross product counts
    // as positive), taken up to the next whole degree.
    static float HoleRotation(plat::Vector2 dir);
};
