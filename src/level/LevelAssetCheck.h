#pragma once
// Whether the data folder holds the templates a level is made of: the track, the map, the shooter
// with its stand, the balls, and the adornments and bosses the level file names. A level without
// them would play with nothing to shoot and be lost; it is refused before it starts instead.
#include <string>

struct LevelInfo;

class LevelAssetCheck {
public:
    // The first template address the level needs that resolves to nothing; "" when all are there.
    static std::string MissingTemplate(const LevelInfo& level);
};
