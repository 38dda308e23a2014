/*
 * Fills a level title from the level being played: one of three backgrounds by difficulty, and a
 * text that depends on the level type and the league. RefreshUI runs on each open and fetches the
 * level first, because both later steps read the stored pointer and do nothing when it is null.
 */
#include "hud/GameWindowLevel.h"

#include "app/LevelDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"

void GameWindowLevel::OnAwake() {
    plat::GameObject* go = GameObject();
    if (!go) return;
    // A background that is not found leaves its handle empty, and InitBg passes over it.
    for (int i = 0; i < 3; ++i)
        if (plat::Transform* t = go->transform()->Find("bg_" + std::to_string(i) + "_img"))
            bgImgs[static_cast<size_t>(i)] = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* t = go->transform()->Find("title_text"))
        levelText = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
}

void GameWindowLevel::RefreshUI() {
    levelInfo = LevelManager::Instance().PlayingLevelConfig();
    InitBg();
    RefreshLevel();
}

void GameWindowLevel::InitBg() {
    if (!levelInfo) return;
    // The difficulty is used as the index; a value outside 0 to 2 hides all three backgrounds.
    for (int i = 0; i < 3; ++i)
        if (plat::Image* img = bgImgs[static_cast<size_t>(i)].Get())
            img->gameObject()->SetActive(i == levelInfo->difficulty);
}

std::string GameWindowLevel::TitleText(const LevelInfo* info) {
    if (!info) return {};
    LevelManager& lm = LevelManager::Instance();
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    LevelDataMgr* levels = LevelDataMgr::Instance();
    // All four conditions must hold for the round's number; if the league or the level data is
    // absent, the ordinary title is used.
    const bool round = league && league->isExpire == 0 && lm.playingLevelType == LevelType::Theme && levels;
    if (!round) return UtilsString::LanguageText(Language_Key::Home_Shortlevel) + " " + lm.PlayingLevelText();
    return UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " + std::to_string(levels->RoundLevel);
}

void GameWindowLevel::RefreshLevel() {
    if (!levelInfo) return;
    if (plat::Text* t = levelText.Get()) t->SetText(TitleText(levelInfo));
}
