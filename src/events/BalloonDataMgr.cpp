/*
 * Tracks progress on a ladder of checkpoints, with one reward state per checkpoint. UpdateGameOver
 * applies a finished level: a win climbs a step and may unlock a reward, a loss between
 * checkpoints can drop progress back. OnEnter loads the rows, settles a level left open and brings
 * the reward states in line with progress. The remote item is static and shared, and results count
 * only while IsRunning holds, so UpdateQVOPSItem has to fetch it first. Checkpoint rows are
 * expected in ascending level order, as TopLevel and GetStartLevel rely on it.
 */
#include "events/BalloonDataMgr.h"

#include <string>

#include "app/QVCOPSNode.h"
#include "app/QVCString.h"
#include "app/QVOPSNode.h"
#include "app/QuvaneSDK.h"
#include "platform/engine/Debug.h"

namespace {
std::string TaskId() {
    return std::string(QVCName(QVCString::task_cycle_balloon));
}
}  // namespace

void BalloonDataMgr::UpdateQVOPSItem() {
    // Once a valid time has been seen the flag stays set, while the item is fetched again on each
    // call and may come back empty.
    if (!qVOPSItemSuccess) qVOPSItemSuccess = QuvaneSDK::UTGetUtcTime() > 0;
    _qVOPSItem = QVOPSNode().GetOPSItem(QVCOPSNode::ps_balloonRise);
}

bool BalloonDataMgr::IsRunning() {
    return _qVOPSItem && !_qVOPSItem->GetExtraParams("").empty();
}

void BalloonDataMgr::ResetStatics() {
    _qVOPSItem.reset();
    qVOPSItemSuccess = false;
}

void BalloonDataMgr::ResetStates() {
    _balloonRewardStates.assign(balloonConfigDatas.size(), static_cast<int>(BalloonRewardState::NoReward));
}

void BalloonDataMgr::OnEnter() {
    balloonConfigDatas = BalloonConfig::Instance().dataArray;
    // States and rows share an index, so a saved list of another length is started afresh.
    if (_balloonRewardStates.size() != balloonConfigDatas.size()) ResetStates();
    // A level that was begun but not settled counts as lost. This comes before the reward pass and
    // the copy to _progressUI, so both see the settled progress.
    if (!isSettlemented) UpdateGameOver(false);
    // Only NoReward is raised, which leaves rewards already taken as they are.
    for (size_t i = 0; i < balloonConfigDatas.size(); ++i)
        if (balloonConfigDatas[i].level <= _progress &&
            _balloonRewardStates[i] == static_cast<int>(BalloonRewardState::NoReward))
            _balloonRewardStates[i] = static_cast<int>(BalloonRewardState::CanReward);
    // Settling above may have set this flag; it is cleared after it on purpose of order, so
    // entering starts without a pending reset.
    resetBalloonUIShow = false;
    _progressUI = _progress;
}

BalloonRewardState BalloonDataMgr::RewardState(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _balloonRewardStates.size())
        return BalloonRewardState::NoReward;
    return static_cast<BalloonRewardState>(_balloonRewardStates[static_cast<size_t>(index)]);
}

int BalloonDataMgr::TopLevel() const {
    return balloonConfigDatas.empty() ? 0 : balloonConfigDatas.back().level;
}

void BalloonDataMgr::SetProgress(int value) {
    const int top = TopLevel();
    // Clamps to the range 0 to the top checkpoint; without rows the result is 0.
    _progress = value < 0 ? 0 : value > top ? top : value;
}

void BalloonDataMgr::UpdateGameOver(bool isWin) {
    // Set before the early return, so a result that arrives while the activity is not running is
    // settled too and is not charged on the next OnEnter.
    isSettlemented = true;
    if (!IsRunning() || balloonConfigDatas.empty()) return;
    if (isWin) {
        levelWin = 1;
        SetProgress(_progress + 1);
        int index = -1;
        // At the top the clamp keeps progress on the last checkpoint, so further wins come through
        // here again; the state test keeps a taken reward from reopening.
        if (IsBigLevel(_progress, index)) {
            if (_balloonRewardStates[static_cast<size_t>(index)] ==
                static_cast<int>(BalloonRewardState::NoReward))
                _balloonRewardStates[static_cast<size_t>(index)] =
                    static_cast<int>(BalloonRewardState::CanReward);
            _residueBalloon = 1;
        }
        return;
    }
    // Checkpoints and the bottom are safe ground: a loss there changes neither progress nor
    // balloons.
    if (_progress == 0 || IsBigLevel(_progress)) return;
    levelWin = -1;
    --_residueBalloon;
    // With a balloon still left, progress stays where it is.
    if (_residueBalloon >= 1) return;
    resetBalloonUIShow = true;
    _residueBalloon = 1;
    // The height before the fall is kept, since _progress is overwritten next. With checkpoints 3
    // and 7, a last balloon lost at 5 falls to 3, and one lost at 2 falls to 0.
    loseBeforProgress = _progress;
    _progress = GetStartLevel(_progress);
}

void BalloonDataMgr::GMUpdateBox() {
    balloonConfigDatas = BalloonConfig::Instance().dataArray;
    if (_balloonRewardStates.size() != balloonConfigDatas.size()) ResetStates();
    for (size_t i = 0; i < balloonConfigDatas.size(); ++i)
        if (balloonConfigDatas[i].level <= _progress &&
            _balloonRewardStates[i] == static_cast<int>(BalloonRewardState::NoReward))
            _balloonRewardStates[i] = static_cast<int>(BalloonRewardState::CanReward);
}

void BalloonDataMgr::ChangedRewardState(int index, BalloonRewardState state) {
    if (_balloonRewardStates.empty() || index < 0 ||
        static_cast<size_t>(index) >= _balloonRewardStates.size()) {
        plat::Debug::LogError("错误，   没有列表");
        return;
    }
    _balloonRewardStates[static_cast<size_t>(index)] = static_cast<int>(state);
}

int BalloonDataMgr::HaveCanRewards() const {
    int n = 0;
    for (int s : _balloonRewardStates) n += s == static_cast<int>(BalloonRewardState::CanReward);
    return n;
}

bool BalloonDataMgr::IsBigLevel(int level, int& index) const {
    for (size_t i = 0; i < balloonConfigDatas.size(); ++i)
        if (balloonConfigDatas[i].level == level) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

// Searches from the top down for the highest checkpoint at or below the level, or gives 0 below
// the first.
int BalloonDataMgr::GetStartLevel(int level) const {
    for (auto it = balloonConfigDatas.rbegin(); it != balloonConfigDatas.rend(); ++it)
        if (it->level <= level) return it->level;
    return 0;
}

// Gives the filled share of the current stretch. With checkpoints 3 and 7, progress 1 gives 1/3
// and progress 5 gives 2/4 = 0.5. Exactly on a checkpoint the stretch is either just completed or
// just beginning, so `win` picks 1 or 0.
float BalloonDataMgr::GetItemLevelSchedule(bool win) const {
    if (balloonConfigDatas.empty()) return win ? 1.0f : 0.0f;
    const int p = _progress;
    const int first = balloonConfigDatas.front().level;
    if (p < first) return first > 0 ? static_cast<float>(p) / static_cast<float>(first) : 0.0f;
    for (size_t i = 0; i + 1 < balloonConfigDatas.size(); ++i) {
        const int lo = balloonConfigDatas[i].level;
        const int hi = balloonConfigDatas[i + 1].level;
        if (p > lo && p < hi) return static_cast<float>(p - lo) / static_cast<float>(hi - lo);
    }
    return win ? 1.0f : 0.0f;
}

std::vector<int> BalloonDataMgr::CanReceiveAllRewards() const {
    std::vector<int> merged;
    for (size_t i = 0; i < balloonConfigDatas.size() && i < _balloonRewardStates.size(); ++i) {
        if (_balloonRewardStates[i] != static_cast<int>(BalloonRewardState::CanReward)) continue;
        const std::vector<int>& r = balloonConfigDatas[i].rewards;
        // Rewards are flat triples: the first two numbers identify an entry and the third is its
        // amount. {1,5,10} and {1,5,20} merge into {1,5,30}; an incomplete triple at the end is
        // ignored.
        for (size_t k = 0; k + 2 < r.size(); k += 3) {
            bool found = false;
            for (size_t m = 0; m + 2 < merged.size(); m += 3)
                if (merged[m] == r[k] && merged[m + 1] == r[k + 1]) {
                    merged[m + 2] += r[k + 2];
                    found = true;
                    break;
                }
            if (!found) merged.insert(merged.end(), {r[k], r[k + 1], r[k + 2]});
        }
    }
    return merged;
}

void BalloonDataMgr::EndDoDot() {
    // A missing item means the activity has ended only once a valid time was seen. ActivityClose
    // then makes the report go out once.
    if (!qVOPSItemSuccess || _qVOPSItem || ActivityClose) return;
    ActivityClose = true;
    QuvaneSDK::onEventTaskEnd(TaskId(), {{"task_process", std::to_string(_progress)}, {"task_id", TaskId()}});
}

void BalloonDataMgr::ActivityOver() {
    if (IsRunning()) {
        _qVOPSItem->ForcedEnd();
        // Fetches again after the forced end, so the static copy does not keep the old state.
        UpdateQVOPSItem();
    }
    Clear();
}

void BalloonDataMgr::Clear() {
    _progress = 0;
    _progressUI = 0;
    _residueBalloon = 1;
    ResetStates();
}

bool BalloonDataMgr::HasSomethingToLose() const {
    return IsRunning() && _progress != 0 && !IsBigLevel(_progress);
}
