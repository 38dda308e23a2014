/*
 * Supplies the non-template helpers the room races share: recognising and describing the player,
 * joining and reading a room, and paying a reward. A join or fetch answers later through the
 * caller's callback, so the code after the call must not rely on its result. No state is kept
 * here; profile and clock are read afresh from the app's singletons on each call.
 */
#include "rankings/RoomRace.h"

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "rankings/RankingDataInfoMgr.h"
#include "services/LumatraSdkTool.h"
#include "services/ranking/VEVozudARU.h"

namespace RoomRace {

std::string OwnId() {
    return PlayerDataMgr::Instance()->lumatraUserIdMD5();
}

// The empty check comes first, so a blank member id never matches, even if one of the player's own
// ids is blank too.
bool IsOwnMember(const std::string& id) {
    PlayerDataMgr* p = PlayerDataMgr::Instance();
    return !id.empty() && (id == p->lumatraUserIdMD5() || id == p->lumatraUserId());
}

// Without a profile manager the entry still gets usable values: blank name, portrait 0 and frame
// 1.
void FillProfile(std::string& name, int& headPortraitId, int& headFrameId, int& nameIndex) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    name = profile ? profile->UseName : std::string();
    headPortraitId = profile ? profile->headIconId : 0;
    headFrameId = profile ? profile->headFrameId : 1;
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    nameIndex = pass ? pass->GetNameColorIndex() : 0;
}

int64_t Now() {
    return QuvaneSDK::UTGetUtcTime();
}

void JoinRoom(const std::string& userId, const std::string& activityId, int64_t endTime,
              const std::string& entryText, int progress, const std::string& roomId,
              const std::string& errPrefix, JoinDone done) {
    LumatraSdkTool::JoinActivity(
        userId, activityId, endTime, entryText, progress,
        roomId.empty() ? std::nullopt : std::optional(roomId),
        [errPrefix, done = std::move(done)](bool ok, int code, const std::string& message,
                                            const std::optional<std::string>& room) {
            // The room id alone decides whether the join counts, so ok may be false while joined
            // is true.
            if (room && !room->empty()) {
                if (done) done(true, *room, ok, code);
                return;
            }
            QuvaneSDK::Event("join_server_error", errPrefix + message);
            Log::E("房间加入失败：", errPrefix, message, " code=", code);
            if (done) done(false, std::string(), ok, code);
        });
}

void FetchRoom(const std::string& activityId, const std::string& roomId, FetchDone done) {
    VEVozudARU::Instance().FetchActivityRoom(
        activityId, roomId,
        [done = std::move(done)](bool ok, int code, const VEVozudARU::Message&, const Members& list) {
            if (done) done(ok, code, list);
        });
}

// The id is logged before it is cleared. With code 802 and a stored id the first call returns
// true; a repeat finds the id empty and returns false.
bool DropGoneRoom(int code, std::string& roomId, const std::string& activityId) {
    if (code != kRoomGone || roomId.empty()) return false;
    Log::E("房间已不存在，下次重新加入：", activityId, " ", roomId);
    roomId.clear();
    return true;
}

void Grant(const std::vector<int>& reward, QVCResGetFrom source) {
    if (!reward.empty()) Tool::AddRes(reward, source);
}

}  // namespace RoomRace
