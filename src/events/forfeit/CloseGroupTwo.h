#pragma once
// The second forfeit block: what a give-up ends of the mining race streak, of the 100-player
// race and of the balloon climb.
#include "events/forfeit/CloseGroupBase.h"

class CloseGroupTwo final : public CloseGroupBase {
public:
    plat::Handle<plat::GameObject> mine, HundredBattles, balloonObj;
    plat::Handle<plat::Image> m_MineItemImg, m_balloonImg;
    plat::Handle<plat::Text> m_MineText, m_HundredBattlesText;

    void Awake() override;
    void InItData();
    void SetInfo(int groupTwo, int count);

    static bool MineHolds();
    static bool HundredHolds();
    static bool BalloonHolds();
    static int Count();
};
