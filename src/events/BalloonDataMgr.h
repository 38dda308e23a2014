#pragma once
// The balloon activity: each won main level climbs one step towards the top, a lost one costs a
// balloon and, with none left, falls back to the last checkpoint (saved under "h1"); it runs
// while the remote item "ps_balloonRise" is held and started.
// TODO(BalloonDataMgr): the checkpoints' reward states, the fall-back and the window come with the
// balloon views; a level result of a running activity is only logged until then.
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"

class BalloonDataMgr : public DataMgrBase<BalloonDataMgr> {
public:
    bool FirestOpen = true;
    bool ActivityClose = true;
    bool isSettlemented = true;
    int _progress = 0;
    int _residueBalloon = 1;
    bool resetBalloonUIShow = false;
    std::vector<int> _balloonRewardStates;

    int levelWin = 0;  // not saved

    static inline std::optional<QVOPSItem> _qVOPSItem;

    int progress() const { return _progress; }
    static void UpdateQVOPSItem();
    // The item is held and its run was started on the home page.
    static bool IsRunning();
    // Applies one main level's result.
    void UpdateGameOver(bool isWin);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BalloonDataMgr, key, FirestOpen, ActivityClose,
                                                isSettlemented, _progress, _residueBalloon,
                                                resetBalloonUIShow, _balloonRewardStates)
};
