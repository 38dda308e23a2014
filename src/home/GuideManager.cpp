#include "home/GuideManager.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DataManager.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/GuideConfig.h"
#include "app/configs/GuidePanelConfig.h"
#include "core/Log.h"
#include "home/GuidePanel.h"
#include "home/GuideTips.h"
#include "hud/GameStartPanel.h"
#include "level/GameController.h"
#include "level/LevelManager.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "ui/UIManager.h"

namespace {
// The claw events: the intro card once, then the gold-claw tutorial once the player owns a claw.
void OpenCard(int type, std::function<void()> closeCall) {
    auto data = std::make_shared<GuidePanelData>();
    data->type = static_cast<GuidePanelType>(type);
    data->closeCall = std::move(closeCall);
    UIManager::Instance().OpenUI<GuidePanel>(data);
}

template <class Record>
bool ClawEventGuide(int guideId, int cardType, std::function<void()> closeCall) {
    Record* r = Record::Instance();
    if (!r) return false;
    if (r->isGuide) {
        if (!r->isGameGuide && AssetDataMgr::GetAssetData(AssetType::TowerMiner).count() > 0) {
            r->isGameGuide = true;
            GuideManager::Begin(guideId);
        }
        return false;
    }
    r->isGuide = true;
    GameController::GamePause();
    OpenCard(cardType, std::move(closeCall));
    return true;
}
}  // namespace

void GuideManager::Initialize() {
    std::vector<int> legacy = DataManager::GetListData<int>();
    if (!legacy.empty()) finishGuides = std::move(legacy);
    GameStartPanel::beginTutorialOnce = [](int id) {
        GuideManager* m = Instance();
        return m && !m->IsFinished(id) && Begin(id);
    };
}

bool GuideManager::IsFinished(int id) const {
    return std::find(finishGuides.begin(), finishGuides.end(), id) != finishGuides.end();
}

bool GuideManager::Begin(int id, bool force, std::function<void()> finishCallback) {
    GuideManager* m = Instance();
    if (!m) return false;
    if (!force && (!Global::isGuideToggle || !m->toggle || m->IsFinished(id))) return false;
    const GuideConfigData* row = GuideConfig::GetData(id);
    if (!row) {
        // Without its steps there is nothing to show; the tutorial stays unfinished.
        Log::E("新手引导配置不存在：", id);
        return false;
    }
    m->_id = id;
    // Marked at the start, so an abandoned or failed tutorial still counts as finished.
    if (!row->isRepeat) m->Finish(id);
    GameController::GamePause();
    m->isGuiding = true;
    auto data = std::make_shared<GuideTipsData>();
    data->id = id;
    data->finishCallback = std::move(finishCallback);
    UIManager::Instance().OpenUI<GuideTips>(data);
    return true;
}

bool GuideManager::PopGuide(int level, std::function<void()> closeCall) {
    if (!Global::isGuideToggle) return false;
    const LevelType type = LevelManager::Instance().playingLevelType;
    if (type == LevelType::MinerChallenge)
        return ClawEventGuide<MinerRankingDataMgr>(10809, static_cast<int>(GuidePanelType::Gold),
                                                   std::move(closeCall));
    if (type == LevelType::Christmas)
        return ClawEventGuide<ChristmasRankingDataMgr>(10815, static_cast<int>(GuidePanelType::ChristmasBox),
                                                       std::move(closeCall));
    // A main level's card introduces what the level brings the first time it is played to a
    // win: a level already passed, replayed, shows no card again.
    if (level < LevelManager::CurrentPlusPassLevel()) return false;  // (the next level to play)
    for (const GuidePanelConfigData& row : GuidePanelConfig::Instance().dataArray) {
        if (row.level != level) continue;
        GameController::GamePause();
        OpenCard(row.id, std::move(closeCall));
        return true;
    }
    return false;
}

void GuideManager::GiveBackUsedTriggers() {
    if (isTriggersGivenBack) return;
    isTriggersGivenBack = true;
    // Before the overlay existed a trigger cleared its flag yet showed nothing: a flag used up
    // with its tutorial never recorded is set back, so the player still sees that tutorial once.
    if (PlayerDataMgr* p = PlayerDataMgr::Instance()) {
        if (!p->isFirstFail && !IsFinished(10200)) p->isFirstFail = true;
        if (p->isGuild_Wave && !IsFinished(10020)) p->isGuild_Wave = false;
    }
    if (MinerRankingDataMgr* r = MinerRankingDataMgr::Instance(); r && r->isGameGuide && !IsFinished(10809))
        r->isGameGuide = false;
    if (ChristmasRankingDataMgr* r = ChristmasRankingDataMgr::Instance();
        r && r->isGameGuide && !IsFinished(10815))
        r->isGameGuide = false;
}
