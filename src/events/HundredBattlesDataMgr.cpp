/*
 * Runs an eight-stage race against simulated players. NewInitData draws how many players reach the
 * end and splits the others into losses per stage; InningOver then settles one stage at a time and
 * takes its losses off the player count. The result waits in _needShowUI, with the old count in
 * _playerBeforCount, until showUISuccess marks it as displayed.
 */
#include "events/HundredBattlesDataMgr.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/QVCOPSNode.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/HundredBattlesConfig.h"
#include "core/EngineRandom.h"
#include "core/Log.h"
#include "level/LevelManager.h"

namespace {
std::string TaskId() {
    return std::string(QVCName(QVCString::task_cycle_100Race));
}
void TaskEnd(int process) {
    QuvaneSDK::onEventTaskEnd(TaskId(), {{"task_process", std::to_string(process)}, {"task_id", TaskId()}});
}
// A share of c players, truncated toward zero.
int Share(float fraction, int c) {
    return static_cast<int>(fraction * static_cast<float>(c));
}
}  // namespace

// A stage still unsettled on entry is counted as lost.
void HundredBattlesDataMgr::OnEnter() {
    if (!isSettlemented) InningOver(false);
}

void HundredBattlesDataMgr::RefreshItem() {
    qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_100Race);
}

// Stricter than the checks in GameNeedData and InningOver, which do not ask for an end time.
bool HundredBattlesDataMgr::ItemLive() const {
    return qVOPSItem && !qVOPSItem->GetExtraParams("").empty() && qVOPSItem->GetEndTime() > 0;
}

void HundredBattlesDataMgr::UpdateQVOPSItem() {
    isSuccessQVOPSItem = QuvaneSDK::UTGetUtcTime() > 0;
    RefreshItem();
    // A pending display of the last stage survives a restart; earlier ones are dropped.
    if (firest && (!_needShowUI || _levelCount < kStages)) {
        _playerBeforCount = _playerCount;
        _needShowUI = false;
        _levelstate = 0;
        newGameFirstEnter = false;
    }
    // Cleared after the first call, so later calls refresh the item without dropping a pending
    // display.
    firest = false;
}

// The old count catches up with the current one, so the next display starts from where this one
// ended.
void HundredBattlesDataMgr::showUISuccess() {
    _playerBeforCount = _playerCount;
    _needShowUI = false;
    _levelstate = 0;
    newGameFirstEnter = false;
}

// The text names the stage to be played, "3/8" after two settled stages, and is filled even when
// the result is false.
bool HundredBattlesDataMgr::GameNeedData(std::string& stageText) {
    stageText = std::to_string(_levelCount + 1) + "/8";
    RefreshItem();
    return qVOPSItem && !qVOPSItem->GetExtraParams("").empty() && _join;
}

void HundredBattlesDataMgr::InningOver(bool isWin) {
    // Set before the early return, so a result without a joined race also counts as settled.
    isSettlemented = true;
    RefreshItem();
    if (!qVOPSItem || qVOPSItem->GetExtraParams("").empty() || !_join) return;
    ++_levelCount;
    bool finished = false;
    if (isWin && _levelCount >= kStages) {
        finished = true;
        _join = false;
        qVOPSItem->SetNextDayEffectiveTime(QuvaneSDK::UTGetUtcTime());
        TaskEnd(_levelCount);
        started = false;
        _levelstate = 1;
    } else if (isWin) {
        _levelstate = 1;
    } else {
        qVOPSItem->SetInternalCDTime(kLostCoolDown);
        _join = false;
        // The lost stage was already counted above, so one is taken off: losing the third stage
        // reports 2.
        TaskEnd(_levelCount - 1);
        started = false;
        _levelstate = 2;
    }
    _needShowUI = true;
    // Turns the stage number into an index, 3 into 2. The losses are taken off on a defeat as
    // well.
    const int stage = std::clamp(_levelCount, 1, kStages) - 1;
    _playerCount -= levelreducePlayerNum[static_cast<size_t>(stage)];
    if (finished && QuvaneSDK::UTGetUtcTime() > 0) lastWinTime = QuvaneSDK::UTGetUtcTime();
    Log::I("百人赛结算：第", _levelCount, "关 ", isWin, " 剩余 ", _playerCount);
}

// The fractions come in pairs adding up to 0.45, 0.25, 0.15 and 0.15, the whole of c. Truncation
// loses players (with c 90, a share of 0.22 gives 19, not 19.8), so the first stage takes the
// difference and the sum stays c.
void HundredBattlesDataMgr::NormalSplit(int c) {
    const float e1 = EngineRandom::Range(0.20f, 0.25f);
    const float e2 = EngineRandom::Range(0.15f, 0.20f);
    const float e3 = EngineRandom::Range(0.07f, 0.10f);
    const float e4 = EngineRandom::Range(0.07f, 0.10f);
    const float fractions[kStages] = {e1, 0.45f - e1, e2, 0.25f - e2, e3, 0.15f - e3, e4, 0.15f - e4};
    for (int i = 0; i < kStages; ++i) levelreducePlayerNum[static_cast<size_t>(i)] = Share(fractions[i], c);
    const int sum = std::accumulate(levelreducePlayerNum.begin(), levelreducePlayerNum.end(), 0);
    levelreducePlayerNum[0] += c - sum;
}

// Each cut is a share of those still left: 98 at 0.4 loses 39 and leaves 59.
void HundredBattlesDataMgr::WeekSplit(int c) {
    int rest = c;
    auto take = [&rest](float lo, float hi) {
        const int n = Share(EngineRandom::Range(lo, hi), rest);
        return n;
    };
    auto& r = levelreducePlayerNum;
    r[0] = take(0.3f, 0.5f);
    rest -= r[0];
    r[1] = take(0.4f, 0.5f);
    rest -= r[1];
    r[2] = take(0.3f, 0.5f);
    rest -= r[2];
    r[3] = take(0.2f, 0.5f);
    rest -= r[3];
    r[4] = take(0.3f, 0.5f);
    rest -= r[4];
    r[5] = take(0.3f, 0.5f);
    rest -= r[5];
    r[6] = take(0.3f, 0.5f);
    // Whoever is left after the seventh cut moves to the first stage, so the total is c and the
    // last stage loses nobody. With 5 left and a cut of 2, the first stage gains 3.
    r[0] += rest - r[6];
    r[7] = 0;
}

// Spreads g drop-outs over the stages. A g of 10 draws between 1 and 2 per stage, and the clamp
// stops the total from passing g.
void HundredBattlesDataMgr::DrawMapDropOuts() {
    int g = 14 - _winPlayerNum;
    if (_winPlayerNum >= 6) g = std::max(g, EngineRandom::Range(9, 14));
    g = std::clamp(g, 0, kShownRivals);
    int remaining = g;
    const int lo = g / kStages;
    const int hi = (g + kStages - 1) / kStages;
    for (int i = 0; i < kStages; ++i) {
        const int d = std::clamp(EngineRandom::Range(lo, hi + 1), 0, remaining);
        failCounts[static_cast<size_t>(i)] = d;
        remaining -= d;
    }
    if (remaining > 0) {
        // Rounded up so that one pass hands out everything: 3 left over give one more to each of
        // the first three stages.
        const int m = (remaining + kStages - 1) / kStages;
        for (int i = 0; i < kStages && remaining > 0; ++i) {
            const int d = std::min(m, remaining);
            failCounts[static_cast<size_t>(i)] += d;
            remaining -= d;
        }
    }
}

void HundredBattlesDataMgr::NewInitData(int n) {
    newGameFirstEnter = true;
    _otherPlayerIconList.clear();
    for (int i = 0; i < n; ++i) _otherPlayerIconList.push_back(EngineRandom::Range(1, 19));
    _levelstate = 0;
    _playerBeforCount = playerNum;
    newData = true;
    _levelCount = 0;
    _playerCount = playerNum;
    _join = true;

    const auto& rows = HundredBattlesConfig::Instance().dataArray;
    int total = 1;
    for (const auto& row : rows) total += row.WinWeight;
    // With weights 5 and 3, a draw of 6 lands on the second row and gives 2 winners; a draw of 8
    // passes both rows, leaves k at 2 and gives 3.
    const int r = EngineRandom::Range(0, total);
    int k = static_cast<int>(rows.size());
    int acc = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        acc += rows[i].WinWeight;
        if (acc > r) {
            k = static_cast<int>(i);
            break;
        }
    }
    _winPlayerNum = std::clamp(k + 1, 2, 14);

    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // Needs player level 200, a known time and seven days since the last full win. It replaces the
    // weighted draw, so it must come before c is computed.
    const bool week = LevelManager::CurrentPlusPassLevel() >= 200 && now >= 1 && now - lastWinTime >= 604800;
    if (week)
        _winPlayerNum = QVDUserData::GetInstance().u_rfm_frequency <= 0 ? EngineRandom::Range(1, 3)
                                                                        : EngineRandom::Range(3, 6);
    const int c = playerNum - _winPlayerNum;
    if (week)
        WeekSplit(c);
    else
        NormalSplit(c);
    isLives.fill(1);
    DrawMapDropOuts();
    started = true;
    QuvaneSDK::onEventTaskBegin(TaskId());
}
