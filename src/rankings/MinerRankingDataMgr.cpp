/*
 * Holds the player's gold score and the standings of a backend group, and closes the race when its
 * period ends. SetGoldCount only marks the data dirty; the readers call SetNoDirty, which writes
 * the score into the own row, triggers the upload and sorts again. A service bound under
 * ServerName fetches the group, and the first fetch that finds the race finished sets state 1 and
 * unbinds the service. ClaimPrize then reads the place and moves to state 2, which banks the
 * totals and resets the race.
 */
#include "rankings/MinerRankingDataMgr.h"

#include <algorithm>

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/configs/MinerRankingPrizeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "rankings/RoomRace.h"
#include "services/LumatraSdkTool.h"

namespace {
const char* kNode = "ps_challenge";

// The group lists the player under the backend user id it joined with.
int OwnIndex(const std::vector<MinerRankingInfoAndId>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (RoomRace::IsOwnMember(rows[i].playerId)) return static_cast<int>(i);
    return -1;
}
}  // namespace

void MinerRankingDataMgr::UpdateQVOPSItem() {
    // Read together with the item, since IsFinished trusts a missing item only while this flag is
    // true.
    isLegal = QuvaneSDK::GetOPSLegitimate(kNode);
    if (!_qVOPSItem || _qVOPSItem->GetEndTime() <= 0)
        _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_challenge);
}

bool MinerRankingDataMgr::IsFinished() {
    // An item without extra parameters also counts as over.
    if (_qVOPSItem && !_qVOPSItem->GetExtraParams("").empty() && _qVOPSItem->GetEndTime() > 0) return false;
    return isLegal;
}

bool MinerRankingDataMgr::isFreePlayGame() const {
    const int64_t now = RoomRace::Now();
    // More than 86399 means at least 86400 seconds, one full day. A stored time of 0 makes the
    // level free as soon as the clock is valid; a clock below 1 never does.
    return now >= 1 && now - freePlayTime > 86399;
}

void MinerRankingDataMgr::SetIsExpire(int value) {
    // Writing the same code again does nothing, so a race is banked only once.
    if (value == _isExpire) return;
    if (value == 2) {
        // The pending score has to be sorted in before the reset, or the win below would be judged
        // by an old place. Index 0 is first place.
        if (isDirty) SetNoDirty();
        maxCount = std::max(maxCount, _goldCount);
        if (_rankingIndex == 0) ++winCount;
        isFirstAotoBilling = true;
        minerGroupId.clear();
        preRanking = 100;
        severMinerRankingInfos.clear();
        _goldCount = 0;
        freePlayTime = 0;
        coinCount = 0;
        _rankingIndex = -1;
        // This string hides the int parameter inside the block only; the assignment after the
        // block stores the code.
        std::string value = std::to_string(RoomRace::Now());
        if (_qVOPSItem)
            value += "+" + _qVOPSItem->ID + "+" + _qVOPSItem->GROUP + "+" +
                     std::to_string(_qVOPSItem->GetEndTime()) + "+" +
                     std::to_string(_qVOPSItem->GetStartTime()) + "+" +
                     (_qVOPSItem->IsFirstShow() ? "True" : "False");
        else
            value += "+null";
        QuvaneSDK::Event("MinerRanking", value);
    }
    _isExpire = value;
}

int MinerRankingDataMgr::rankingIndex() {
    if (isDirty) SetNoDirty();
    return _rankingIndex;
}

const std::vector<MinerRankingInfoAndId>& MinerRankingDataMgr::SeverMinerRankingInfos() {
    if (isDirty) SetNoDirty();
    return severMinerRankingInfos;
}

void MinerRankingDataMgr::SetNoDirty() {
    if (!isDirty) return;
    const int i = OwnIndex(severMinerRankingInfos);
    if (i >= 0) {
        auto& own = severMinerRankingInfos[static_cast<size_t>(i)];
        // The comparison has to come before the assignment below, which makes both scores equal. A
        // score that is not better is not uploaded.
        if (own.info.goldCount < _goldCount) LumatraSdkTool::MinerGroupSaveData();
        own.info.goldCount = _goldCount;
    }
    std::stable_sort(severMinerRankingInfos.begin(), severMinerRankingInfos.end(),
                     [](const MinerRankingInfoAndId& a, const MinerRankingInfoAndId& b) {
                         return a.info.goldCount > b.info.goldCount;
                     });
    // Without an own row the last known index stays. With 50 in front and the own row going from
    // 40 to 60, the index changes from 1 to 0.
    if (const int at = OwnIndex(severMinerRankingInfos); at >= 0) _rankingIndex = at;
    isDirty = false;
}

MinerRankingInfo MinerRankingDataMgr::GetMyData() const {
    MinerRankingInfo info = RoomRace::ProfileEntry<MinerRankingInfo>();
    info.goldCount = _goldCount;
    return info;
}

void MinerRankingDataMgr::ReflushMinerService(bool isInstantlyUpdate) {
    ServerManager::Instance().BindMicroService(
        ServerName, 300,
        [](ServerManager::Completion done) {
            Instance()->UpdateMinerRankingsData([done](bool ok) {
                if (done) done(ok);
            });
        },
        isInstantlyUpdate);
}

void MinerRankingDataMgr::UpdateMinerRankingsData(std::function<void(bool)> completeFunc) {
    // One request runs at a time, and only while the player takes part. The reply clears the flag
    // on failure too, so a failed query does not block the next.
    if (isMinerRequesting || _isExpire != 0) return;
    isMinerRequesting = true;
    LumatraSdkTool::MinerGroupQuery(
        [completeFunc = std::move(completeFunc)](const std::optional<LumatraSdkTool::RoomMap>& map) {
            MinerRankingDataMgr* m = Instance();
            m->isMinerRequesting = false;
            if (map) {
                m->severMinerRankingInfos.clear();
                for (const auto& [member, text] : *map) {
                    // Parsing without exceptions gives a value that is not an object for broken
                    // text, so one bad entry is skipped and the rest are kept.
                    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
                    if (!j.is_object()) {
                        Log::E("金矿赛条目无法解析，跳过：", member);
                        continue;
                    }
                    m->severMinerRankingInfos.push_back({MinerRankingInfo::FromJson(j), member});
                }
                // The fetched own row may be behind the local score, so the dirty flag is set to
                // force the merge and the sort.
                m->isDirty = true;
                m->SetNoDirty();
                // The end is tested only after a successful fetch, so the final place rests on
                // fresh standings.
                if (IsFinished()) {
                    m->SetIsExpire(1);
                    ServerManager::Instance().UnbindMicroService(ServerName);
                }
                TypeEventSystem::Send(EventType::MinerRankingDataChange{});
            }
            if (completeFunc) completeFunc(map.has_value());
        });
}

std::vector<int> MinerRankingDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    // Place and score are read before state 2, which resets them to -1 and 0. Index 0 is paid as
    // place 1.
    const int k = rankingIndex();
    const int score = _goldCount;
    SetIsExpire(2);
    QuvaneSDK::onEventTaskEnd("event_miner", {{"task_rank", std::to_string(k + 1)}});
    return RoomRace::PayPlace<MinerRankingPrizeConfig>(k + 1, score, QVCResGetFrom::minerRewards);
}
