/*
 * Looks up the level at the event's current progress and opens the start panel for it; if the
 * lookup finds none, it logs the id and level, opens nothing and returns false.
 */
#include "events/views/EventLevelStart.h"

#include <memory>

#include "app/EventDatas.h"
#include "core/Log.h"
#include "hud/GameStartPanel.h"
#include "level/LevelManager.h"
#include "ui/UIManager.h"

bool StartEventLevel(const EventData& e) {
    LevelInfo* info = LevelManager::Instance().GetLevelInfo(LevelType::Event, e.id, e.passLevel);
    if (!info) {
        Log::E("活动关卡不存在：", e.id, " ", e.passLevel);
        return false;
    }
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Event, e.id, info, false, nullptr));
    return true;
}
