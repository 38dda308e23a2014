/*
 * Keeps the player's side of a race within a room: own entry and score, room id, standings and
 * round end. _isExpire steers it: 0 while a round runs, 1 once CheckRoundEnd finds it over, 2
 * after ClaimPrize; any non-zero value makes the next UpLoadMoleData with an item start afresh.
 * UpLoadMoleData joins the room with the current score, and GetRankingInfo needs a room id before
 * it can fetch, merge and sort the standings.
 */
#include "rankings/ChristmasRankingDataMgr.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ChristmasRankingPrizeConfig.h"
#include "app/configs/ConfigKeys.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "rankings/RoomRace.h"

namespace {
constexpr int64_t kDay = 86400;
constexpr int64_t kRoundSpan = 172800;    // to the end of the next UTC day
constexpr int64_t kRivalWindow = 129599;  // at most 36 hours of the round left
}  // namespace

void ChristmasRankingDataMgr::UpdateQVOPSItem() {
    qVOPSItemSuccess = QuvaneSDK::UTGetUtcTime() > 0;
    _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_christmas23);
    // A player who has not joined cannot start a round in the event's last day.
    ChristmasRankingDataMgr* m = Instance();
    if (_qVOPSItem && _qVOPSItem->GetEndTime() <= 86399 && m && m->_isExpire != 0) _qVOPSItem.reset();
}

std::string ChristmasRankingDataMgr::ActivityID() {
    return QuvaneSDK::IsDebugBuild() ? "all_xmas_race_test" : "all_xmas_race";
}

const MinerRankingInfoAndId& ChristmasRankingDataMgr::myInfo() {
    // An empty id marks an entry not yet made, so the first reader creates it.
    if (_myInfo.playerId.empty()) NewMyData();
    return _myInfo;
}

// Resets entry, score, room and rival, but leaves _isExpire and _roundEndTime alone.
void ChristmasRankingDataMgr::NewMyData() {
    fakePlayerId.clear();
    _moleCount = 0;
    currentJoinRoomID.clear();
    freePlayTime = true;
    _myInfo = {};
    _myInfo.playerId = RoomRace::OwnId();
    _myInfo.info = RoomRace::ProfileEntry<MinerRankingInfo>();
    _myInfo.info.headFrameId = 1;
    _myInfo.info.goldCount = _moleCount;
}

void ChristmasRankingDataMgr::SaveMoleCount(int num) {
    RoomRace::KeepBetterScore(*this, num);
}

void ChristmasRankingDataMgr::UpdateMyToCloud() {
    if (_moleCount != beforMoleNum && qVOPSItemSuccess && _qVOPSItem) UpLoadMoleData(nullptr);
}

void ChristmasRankingDataMgr::JoinRoomSuccessSetEndTime() {
    // Cuts the time to UTC midnight and adds two days: joined at 10:00, a round ends at the second
    // midnight after, 38 hours later.
    _roundEndTime = RoomRace::Now() / kDay * kDay + kRoundSpan;
}

void ChristmasRankingDataMgr::UpLoadMoleData(std::function<void(bool)> callback) {
    UpdateQVOPSItem();
    if (!_qVOPSItem) return;
    if (_isExpire != 0) {
        NewMyData();
        JoinRoomSuccessSetEndTime();
    }
    // Read after the reset, so a new round is sent with a score of 0 and an empty room id.
    const MinerRankingInfoAndId& own = myInfo();
    RoomRace::JoinRoom(own.playerId, ActivityID(), _roundEndTime, own.ToText(), own.info.goldCount,
                       currentJoinRoomID,
                       "Christmas+err:", RoomRace::JoinedInto<ChristmasRankingDataMgr>(std::move(callback)));
}

void ChristmasRankingDataMgr::GetRankingInfo(std::function<void()> callBack) {
    if (currentJoinRoomID.empty()) {
        Log::E(" 房间号为空无法查找");
        if (callBack) callBack();
        return;
    }
    RoomRace::FetchRoom(
        ActivityID(), currentJoinRoomID,
        [callBack = std::move(callBack)](bool, int code, const RoomRace::Members& members) {
            ChristmasRankingDataMgr* m = Instance();
            RoomRace::DropGoneRoom(code, m->currentJoinRoomID, ActivityID());
            if (members && !members->empty()) {
                m->_allInfo =
                    RoomRace::MergeMembers(*members, m->myInfo(), m->fakePlayerId, m->fakePlayerCount);
                RoomRace::SortByScore(m->_allInfo);
                const std::string me = m->_myInfo.playerId;
                // A rival is picked once per round, as its id stays set until NewMyData, and only
                // with more than one entry in the room and at most 36 hours left.
                if (m->_allInfo.size() > 1 && m->fakePlayerId.empty() && m->DownTime() <= kRivalWindow) {
                    const int i = RoomRace::LastRival(m->_allInfo, me);
                    if (i >= 0) {
                        auto& rival = m->_allInfo[static_cast<size_t>(i)];
                        m->fakePlayerId = rival.playerId;
                        // A multiple of ten from 1490 up; it is stored so that later merges are
                        // given the same score.
                        m->fakePlayerCount = 10 * EngineRandom::Range(149, 170);
                        // rival refers into _allInfo, so it is written before the sort moves the
                        // entries.
                        rival.info.goldCount = m->fakePlayerCount;
                        RoomRace::SortByScore(m->_allInfo);
                    }
                }
                m->currentRanking = 1 + RoomRace::IndexOf(m->_allInfo, me);
            }
            // Runs after a failed fetch too, with the old standings still in place.
            if (callBack) callBack();
            TypeEventSystem::Send(EventType::ChristmasRankingDataChange{});
        });
}

int64_t ChristmasRankingDataMgr::DownTime() const {
    const int64_t now = RoomRace::Now();
    if (now < 1) return 0;
    // Without a running round this is the length one started now would have: at 10:00 UTC, 172800
    // - 36000 = 136800 s, or 38 hours.
    if (_isExpire != 0) return kRoundSpan - now % kDay;
    return _roundEndTime - now;
}

std::string ChristmasRankingDataMgr::DownTimeString() const {
    const int64_t now = RoomRace::Now();
    if (now < 1) return "00:00";
    // State 1 and a missing item fall through to the finish text; other non-zero states show the
    // length of a possible new round.
    if (_qVOPSItem && _isExpire != 1) {
        if (_isExpire != 0) return UtilsTime::GetTimeStr(kRoundSpan - now % kDay);
        if (now < _roundEndTime) return UtilsTime::GetTimeStr(_roundEndTime - now);
    }
    return UtilsString::LanguageText(Language_Key::Goldmap_Timefinish);
}

bool ChristmasRankingDataMgr::CheckRoundEnd() {
    // Only a running round can expire, so a claimed one (2) does not return to 1.
    if (_isExpire == 0 && qVOPSItemSuccess && _roundEndTime < RoomRace::Now()) _isExpire = 1;
    return _isExpire == 1;
}

std::vector<int> ChristmasRankingDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    // The place is read from the saved standings: the cached place starts at 1 after a restart,
    // which would pay the first prize to whoever claims before the next fetch.
    const int place = 1 + RoomRace::IndexOf(_allInfo, myInfo().playerId);
    const int score = _moleCount;
    // Marked as claimed before paying, so a second call returns an empty list.
    _isExpire = 2;
    return RoomRace::PayPlace<ChristmasRankingPrizeConfig>(place, score, QVCResGetFrom::christmasRewards);
}
