#include "home/GuideManager.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/Global.h"
#include "app/configs/GuidePanelConfig.h"
#include "core/Log.h"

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
    for (const GuidePanelConfigData& row : GuidePanelConfig::Instance().dataArray) {
        if (row.level != level) continue;
        // TODO(GuideManager): pause the game and open GuidePanel with the row and closeCall.
        Log::I("关卡介绍卡待展示（界面未实现）：", row.id);
        return false;
    }
    return false;
}
