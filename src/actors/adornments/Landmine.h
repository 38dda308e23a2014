#pragma once
// A mine of the pre-level booster, laid near the end of a track. It blows up when a chain front
// near the end of its track comes within reach, or when rotten food rolling to the end passes
// it: the blast clears the chain balls around it, takes rotten food near it off the tracks and
// adds a buff to the level. A mine blows up once.
#include "actors/BaseAdornment.h"
#include "fx/OwnedEffect.h"

class Landmine final : public BaseAdornment {
public:
    static constexpr float triggerRange = 70;
    // How close to the track end a chain front or rotten food must be to set the mine off.
    static constexpr float EndReach = 300;
    static constexpr float ChainClearRadius = 246;
    static constexpr float FoodClearRadius = 287;
    static constexpr int BuffId = 10004;

    Landmine() : BaseAdornment("Landmine") {}

    void UpdateLogic() override;
    void Boom();
    void Release() override;

protected:
    void Draw() override;

private:
    bool InReach(plat::Vector3 p) const;
    // The blink goes back to its pool by itself when its time is up, and may play for another mine
    // by the time this one is placed again or goes off.
    OwnedEffect winkEffect;
};
