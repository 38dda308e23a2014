#include "home/GuideManager.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DataManager.h"
#include "app/Global.h"
#include "app/configs/GuidePanelConfig.h"
#include "core/Log.h"
#include "level/LevelManager.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"

namespace {
// The claw events: the intro card once, then the gold-claw tutorial once the player owns a claw.
template <class Record>
bool ClawEventGuide(int guideId) {
    Record* r = Record::Instance();
    if (!r) return false;
    if (r->isGuide) {
        if (!r->isGameGuide && AssetDataMgr::GetAssetData(AssetType::TowerMiner).count() > 0) {
            r->isGameGuide = true;
            GuideManager::Begin(guideId);
        }
        return false;
    }
    // TODO(GuideManager): pause the game and open the event's intro card (Gold 29, ChristmasBox 45)
    // with closeCall; isGuide is set once the card can be shown.
    Log::I("活动介绍卡待展示（界面未实现）：", guideId);
    return false;
}
}  // namespace

void GuideManager::Initialize() {
    std::vector<int> legacy = DataManager::GetListData<int>();
    if (!legacy.empty()) finishGuides = std::move(legacy);
}

bool GuideManager::IsFinished(int id) const {
    return std::find(finishGuides.begin(), finishGuides.end(), id) != finishGuides.end();
}

bool GuideManager::Begin(int id, bool force, std::function<void()> /*finishCallback*/) {
    GuideManager* m = Instance();
    if (!m) return false;
    if (!force && (!Global::isGuideToggle || !m->toggle || m->IsFinished(id))) return false;
    // TODO(GuideManager): mark it finished (unless repeatable), pause the game and open GuideTips
    // with finishCallback once the overlay exists.
    Log::I("新手引导待开启（引导界面未实现）：", id);
    return false;
}

bool GuideManager::PopGuide(int level, std::function<void()> /*closeCall*/) {
    if (!Global::isGuideToggle) return false;
    const LevelType type = LevelManager::Instance().playingLevelType;
    if (type == LevelType::MinerChallenge) return ClawEventGuide<MinerRankingDataMgr>(10809);
    if (type == LevelType::Christmas) return ClawEventGuide<ChristmasRankingDataMgr>(10815);
    for (const GuidePanelConfigData& row : GuidePanelConfig::Instance().dataArray) {
        if (row.level != level) continue;
        // TODO(GuideManager): pause the game and open GuidePanel with the row and closeCall.
        Log::I("关卡介绍卡待展示（界面未实现）：", row.id);
        return false;
    }
    return false;
}
