/*
 * Runs a score race in rooms, with the item of the current period deciding when a round ends. The
 * own entry is uploaded by joining a room, and GetRankingInfo merges that entry into the room's
 * members, sorts them and announces the change. State 0 is a running round; CheckRoundEnd turns it
 * into 1 when the item is gone, and ClaimPrize turns 1 into 2 and pays the place.
 */
#include "rankings/MoleRankingDataMgr.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/configs/MoleRankingPrizeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "rankings/RoomRace.h"

void MoleRankingDataMgr::UpdateQVOPSItem() {
    // Without a valid server time a missing item says nothing about the round, and CheckRoundEnd
    // would otherwise end it too early.
    qVOPSItemSuccess = QuvaneSDK::UTGetUtcTime() > 0;
    _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_mole);
}

std::string MoleRankingDataMgr::ActivityID() {
    return QuvaneSDK::IsDebugBuild() ? "gp_mole_test" : "gp_mole";
}

const MinerRankingInfoAndId& MoleRankingDataMgr::myInfo() {
    // An empty id means there is no entry yet, so a fresh one is made before the reference is
    // handed out.
    if (_myInfo.playerId.empty()) NewMyData();
    return _myInfo;
}

void MoleRankingDataMgr::NewMyData() {
    _moleCount = 0;
    currentJoinRoomID.clear();
    freePlayTime = true;
    _myInfo = {};
    _myInfo.playerId = RoomRace::OwnId();
    _myInfo.info = RoomRace::ProfileEntry<MinerRankingInfo>();
}

void MoleRankingDataMgr::SaveMoleCount(int num) {
    RoomRace::KeepBetterScore(*this, num);
}

void MoleRankingDataMgr::UpdateMyToCloud() {
    if (_moleCount != beforMoleNum && qVOPSItemSuccess && _qVOPSItem) UpLoadMoleData(nullptr);
}

void MoleRankingDataMgr::UpLoadMoleData(std::function<void(bool)> callback) {
    UpdateQVOPSItem();
    if (!_qVOPSItem) return;
    // Outside a running round the old score and room are dropped first, so the join starts with a
    // new entry.
    if (_isExpire != 0) NewMyData();
    const MinerRankingInfoAndId& own = myInfo();
    RoomRace::JoinRoom(own.playerId, ActivityID(), _qVOPSItem->GetOutsideEndTime(), own.ToText(),
                       own.info.goldCount, currentJoinRoomID,
                       "Mole+err:", RoomRace::JoinedInto<MoleRankingDataMgr>(std::move(callback)));
}

void MoleRankingDataMgr::GetRankingInfo(std::function<void()> callBack) {
    if (currentJoinRoomID.empty()) {
        Log::E(" 房间号为空无法查找");
        // The callback runs even without a room, so the caller can go on; the event is sent only
        // if there are standings to show.
        if (callBack) callBack();
        if (!_allInfo.empty()) TypeEventSystem::Send(EventType::MoleRankingDataChange{});
        return;
    }
    RoomRace::FetchRoom(ActivityID(), currentJoinRoomID,
                        [callBack = std::move(callBack)](bool, int code, const RoomRace::Members& members) {
                            MoleRankingDataMgr* m = Instance();
                            RoomRace::DropGoneRoom(code, m->currentJoinRoomID, ActivityID());
                            // An empty reply keeps the last standings, while the callback and the
                            // event still follow.
                            if (members && !members->empty()) {
                                m->_allInfo = RoomRace::MergeMembers(*members, m->myInfo(), std::string(), 0);
                                RoomRace::SortByScore(m->_allInfo);
                                // The index counts from 0 in the sorted list, so index 2 is place
                                // 3. This has to follow the sort.
                                m->currentRanking = 1 + RoomRace::IndexOf(m->_allInfo, m->_myInfo.playerId);
                            }
                            if (callBack) callBack();
                            TypeEventSystem::Send(EventType::MoleRankingDataChange{});
                        });
}

bool MoleRankingDataMgr::CheckRoundEnd() {
    // Only a running round can end here, so a claimed one in state 2 is not reopened.
    if (_isExpire == 0 && qVOPSItemSuccess && !_qVOPSItem) _isExpire = 1;
    return _isExpire == 1;
}

std::vector<int> MoleRankingDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    // The place comes from the saved standings (the cached one starts at 1 after a restart).
    const int place = 1 + RoomRace::IndexOf(_allInfo, myInfo().playerId);
    const int score = _moleCount;
    // The state changes before the payment, so a second call returns empty.
    _isExpire = 2;
    return RoomRace::PayPlace<MoleRankingPrizeConfig>(place, score, QVCResGetFrom::moleRewards);
}
