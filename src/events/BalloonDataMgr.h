#pragma once
// The balloon activity: each won main level climbs one step up a ladder of checkpoints, a lost
// one between checkpoints costs the balloon and, with none left, falls back to the last
// checkpoint passed (saved under "h1"). It runs while the remote item "ps_balloonRise" is held
// and its run was started on the home page (extra parameters saved as "0").
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "app/configs/BalloonConfig.h"

enum class BalloonRewardState : int { NoReward = 1, CanReward = 2, Rewarded = 3 };

class BalloonDataMgr : public DataMgrBase<BalloonDataMgr> {
public:
    bool FirestOpen = true;
    bool ActivityClose = true;
    bool isSettlemented = true;
    int _progress = 0;
    int _residueBalloon = 1;
    bool resetBalloonUIShow = false;
    std::vector<int> _balloonRewardStates;

    // Not saved.
    int levelWin = 0;  // 1 won, -1 balloon lost, 0 none or already shown
    int loseBeforProgress = 0;
    bool canCleamItem = true;

    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool qVOPSItemSuccess = false;

    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    // The item is held and its run was started on the home page.
    static bool IsRunning();
    // Drops the fetched item and the time flag (tests).
    static void ResetStatics();

    int progress() const { return _progress; }
    int progressUI() const { return _progressUI; }
    int residueBalloon() const { return _residueBalloon; }
    const std::vector<int>& balloonRewardStates() const { return _balloonRewardStates; }
    const std::vector<BalloonConfigData>& BalloonConfigDatas() const { return balloonConfigDatas; }
    BalloonRewardState RewardState(int index) const;
    // The top checkpoint's step (0 without rows).
    int TopLevel() const;

    void UpdateGameOver(bool isWin);
    void SetProgress(int value);
    void GMUpdateBox();
    void ChangedRewardState(int index, BalloonRewardState state);
    int HaveCanRewards() const;
    bool IsBigLevel(int level, int& index) const;
    bool IsBigLevel(int level) const {
        int i = -1;
        return IsBigLevel(level, i);
    }
    int GetStartLevel(int level) const;
    float GetItemLevelSchedule(bool win) const;
    std::vector<int> CanReceiveAllRewards() const;
    void UIBalloonOver() { _progressUI = _progress; }
    void EndDoDot();
    void ActivityOver();
    void Clear();
    // A loss now would cost the balloon: running, above the bottom and not on a checkpoint.
    bool HasSomethingToLose() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BalloonDataMgr, key, FirestOpen, ActivityClose,
                                                isSettlemented, _progress, _residueBalloon,
                                                resetBalloonUIShow, _balloonRewardStates)

protected:
    void OnEnter() override;

private:
    void ResetStates();
    int _progressUI = 0;
    std::vector<BalloonConfigData> balloonConfigDatas;
};
