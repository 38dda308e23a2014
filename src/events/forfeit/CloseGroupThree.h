#pragma once
// The third forfeit block: the star race multiplier a give-up would lose (or a frog race layout,
// which the panels never ask for).
#include <vector>

#include "events/forfeit/CloseGroupBase.h"

class CloseGroupThree final : public CloseGroupBase {
public:
    enum class EThreeType : int { None = 0, Star = 1, Frog = 2 };

    std::vector<plat::Handle<plat::GameObject>> items;
    plat::Handle<plat::GameObject> bg_img, winningRank, FrogIcon, StarIcon;

    void Awake() override;
    void InItData(EThreeType type);
    // Star while the star race runs with a multiplier above 0, else None.
    static EThreeType TypeNow();
};
