#pragma once
// The cauldron: collects `param2` balls of colour `param1`, then, 11 logic frames after showing
// the full count, throws three diamond balls of drawn colours at hittable chain balls (or, with
// only one or two of those, at points 20-60 % along the first one's track). The throw waits
// while the level clears all its balls.
#include <vector>

#include "actors/adornments/BallCollector.h"

class Alchemy final : public BallCollector {
public:
    Alchemy() : BallCollector("Alchemy") {}
    void UpdateLogic() override;
    void Release() override;

    // The skin of the colour collected.
    const char* GetAnimName() const;

    std::vector<BaseBallInfo> infoList;

protected:
    void InitData() override;
    void Draw() override;

private:
    void Throw();
    std::vector<BaseBallInfo> m_Candidates;
};
