#include "services/LumatraSdkTool.h"

#include "core/Log.h"
#include "level/LevelManager.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"

void LumatraSdkTool::SaveNewestUserData() {
    Log::I("排行榜上传（未连接服务）：level=", LevelManager::CurrentPlusPassLevel());
}

void LumatraSdkTool::LeagueGroupSaveData() {
    RankingDataInfoMgr* m = RankingDataInfoMgr::Instance();
    if (!m || m->groupId.empty()) return;
    Log::I("联赛上传（未连接服务）：group=", m->groupId);
}

void LumatraSdkTool::SeaMissionSaveData() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m || m->isSuccessUpload) return;
    Log::I("航海赛上传（未连接服务）：group=", m->groupId, " levelCount=", m->levelCount());
}

void LumatraSdkTool::WeeklySaveData() {
    WeeklyRankingDataMgr* m = WeeklyRankingDataMgr::Instance();
    if (!m || m->groupId.empty()) return;
    Log::I("周榜上传（未连接服务）：group=", m->groupId, " count=", m->count());
}
