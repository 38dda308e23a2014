/*
 * Maps the win streak to one of four badges; without a LevelDataMgr the streak counts as 0, which
 * shows badge 0.
 */
#include "hud/CongratLadyAnimatorFunc.h"

#include "app/LevelDataMgr.h"

int CongratLadyAnimatorFunc::Count() const {
    return LevelDataMgr::Instance() ? LevelDataMgr::Instance()->winningCount : 0;
}

bool CongratLadyAnimatorFunc::BadgeShows(int i, int n) const {
    switch (i) {
        case 0:
            return n < 2;
        case 1:
            return n == 2 || n == 3;
        case 2:
            return n == 4;
        default:
            return n > 4;
    }
}
