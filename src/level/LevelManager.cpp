/*
 * Finds the level for a type, chapter and index, chooses its difficulty variant and carries it
 * through loading until play starts. LoadLevel stores that triple, resolves playingLevelConfig and
 * arms m_LoadStep; LoadingStep then advances over several frames, opens the HUD and calls
 * StartGame. Parsed levels stay in caches that own them, so the raw LevelInfo pointers handed
 * around point into those caches or into m_FileLevel. A failed lookup gives null and leaves its
 * reason in m_LastError. Chapters and levels are zero-based here, while running level numbers
 * start at 1 and are built by adding up the chapters' maxLevel values.
 */
#include "level/LevelManager.h"

#include <algorithm>

#include "app/ConfigLimits.h"
#include "app/GameStart.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/ThemeConfig.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "events/BalloonDataMgr.h"
#include "events/HundredBattlesDataMgr.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelAssetCheck.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/flow/LevelPass.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/FileIO.h"
#include "platform/store/Resources.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "shooter/Tower.h"
#include "shop/SavingPotManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// A key without a row reads as 0, which callers then take as no chapters or no levels.
int GlobalInt(Global_Key key) {
    const auto* row = GlobalConfig::GetData(key);
    return row ? row->value_int : 0;
}
// maxLevel of a theme row by position; 0 when the table has no such row. Kept inside the range
// datacheck allows, so sums over the chapters cannot overflow.
int MaxLevelOf(int theme) {
    const auto& rows = ThemeConfig::Instance().dataArray;
    if (theme < 0 || theme >= static_cast<int>(rows.size())) return 0;
    return std::clamp(rows[static_cast<size_t>(theme)].maxLevel, 0, ConfigLimits::MaxThemeLevels);
}
bool LeagueRuns() {
    return RankingDataInfoMgr::LeagueRuns();
}
}  // namespace

// Tops up the saved chapter list and never shortens it. With 3 saved records and a count of 5,
// records with theme 3 and 4 are appended. The repair comes last so that it sees the complete
// list.
void LevelManager::Init() {
    auto& data = DataMgrBase<LevelDataMgr>::Instance()->data;
    int count = GlobalInt(Global_Key::Theme_Count);
    if (static_cast<int>(data.themeDatas.size()) < count) {
        Log::I("章节数据缺失，自动填充章节数据");
        while (static_cast<int>(data.themeDatas.size()) < count) {
            LevelThemeData t;
            t.theme = static_cast<int>(data.themeDatas.size());
            data.themeDatas.push_back(t);
        }
    }
    // The count reaches the manager only when an instance already exists; Init does not create one
    // just for this.
    if (HasInstance()) Instance().maxThemeCount = count;
    RepairProgress();
}

// Brings saved progress back inside the chapter table, in memory, and returns whether anything
// changed.
bool LevelManager::RepairProgress() {
    auto* mgr = DataMgrBase<LevelDataMgr>::Instance();
    const int rows = static_cast<int>(ThemeConfig::Instance().dataArray.size());
    // With an empty table each maximum would be 0 and the clamp below would wipe the player's
    // passed counts, so nothing is touched.
    if (rows <= 0) return false;
    bool repaired = false;
    for (LevelThemeData& t : mgr->data.themeDatas) {
        // The limit comes from the record's own theme field, not from its position in the list. A
        // saved 25 in a chapter of 20 levels becomes 20; a negative count becomes 0.
        const int max = MaxLevelOf(t.theme);
        const int passed = std::clamp(t.passLevel, 0, max);
        if (passed == t.passLevel) continue;
        Log::E("saved passed count ", t.passLevel, " of chapter ", t.theme, " is outside 0..", max,
               "; using ", passed);
        t.passLevel = passed;
        repaired = true;
    }
    if (mgr->currentTheme < 0 || mgr->currentTheme >= rows) {
        // The player goes on where their passed counts say: the first chapter not yet finished
        // (the last one when all are), never straight to the last chapter's levels.
        int theme = rows - 1;
        // Runs after the clamping above, so a chapter counts as finished exactly when its count
        // equals its maximum. With 10 chapters, a saved chapter of 12 and chapters 0 to 3
        // finished, the player lands in chapter 4.
        for (int c = 0; c < rows; ++c)
            if (mgr->data.ThemeData(c).passLevel < MaxLevelOf(c)) {
                theme = c;
                break;
            }
        Log::E("saved chapter ", mgr->currentTheme, " is outside the chapters 0..", rows - 1, "; using ",
               theme);
        mgr->currentTheme = theme;
        repaired = true;
    }
    return repaired;
}

int LevelManager::CurrentTheme() {
    return DataMgrBase<LevelDataMgr>::Instance()->currentTheme;
}
void LevelManager::SetCurrentTheme(int theme) {
    DataMgrBase<LevelDataMgr>::Instance()->currentTheme = theme;
}

void LevelManager::PassLevel(LevelType levelType, int themeIndex, int levelIndex) {
    LevelPass::PassLevel(levelType, themeIndex, levelIndex);
}

// Reports the triple stored by the latest LoadLevel, so it has to run before another load replaces
// those fields.
void LevelManager::PassLevel() {
    LevelPass::PassLevel(playingLevelType, playingTheme, playingLevel);
}

int LevelManager::CurrentPassLevel() {
    return GetLevelThemeData(CurrentTheme()).passLevel;
}
// The passed count, read as a zero-based index, is the next level to play, so this is that level's
// running number. With chapters of 20 and 30 levels and 5 passed in chapter 1, it gives 20 + 5 + 1
// = 26.
int LevelManager::CurrentPlusPassLevel() {
    return PlusLevel(LevelType::Theme, CurrentTheme(), CurrentPassLevel());
}
int LevelManager::CurrentThemeMaxLevelCount() {
    return MaxLevelOf(CurrentTheme());
}

int LevelManager::GetLevelIndex(int theme, int levelIndex) {
    return PlusLevel(LevelType::Theme, theme, levelIndex);
}

// Turns a chapter and zero-based index into the one-based running number. With chapters of 20 and
// 30 levels, chapter 1 index 4 gives 20 + 4 + 1 = 25. Other level types have no chapters to add up
// and just get index + 1.
int LevelManager::PlusLevel(LevelType levelType, int theme, int level) {
    if (levelType != LevelType::Theme) return level + 1;
    int limit = GlobalInt(Global_Key::Level_Count);
    int sum = 0;
    for (int t = 0; t < theme && t < limit; ++t) sum += MaxLevelOf(t);
    return sum + level + 1;
}

// The inverse of PlusLevel for chapter levels. With chapters of 20 and 30, number 25 is more than
// 20, leaves 5, and 5 fits in the second chapter, giving {1, 4}.
std::pair<int, int> LevelManager::GetThemeAndIndex(int levelCount) {
    int limit = GlobalInt(Global_Key::Level_Count);
    int rest = levelCount;
    for (int theme = 0; theme < limit; ++theme) {
        int max = MaxLevelOf(theme);
        // A chapter without levels ends the search, which also covers running off the end of the
        // table, where MaxLevelOf returns 0.
        if (max <= 0) break;
        if (rest <= max) return {theme, rest - 1};
        rest -= max;
    }
    // A number past the last chapter ends up here as an index too large for chapter 0, which
    // GetThemeLevelConfig then refuses through IsHaveLevel.
    return {0, levelCount - 1};
}

LevelThemeData& LevelManager::GetLevelThemeData(int theme) {
    return DataMgrBase<LevelDataMgr>::Instance()->data.ThemeData(theme);
}

// Compares the next unpassed level's running number with the number of levels in the game. With 50
// levels, a next number of 50 is still new and 51 is not.
bool LevelManager::HasNewLevel() {
    return GlobalInt(Global_Key::Level_Count) >= CurrentPlusPassLevel();
}

// Turns a config name into the resource path: "LevelConfigs/Theme/1/5" becomes "levels/Theme/1/5".
// The rfind from position 0 matches only at the very start, so other names pass through unchanged.
// Callers keep the original name for their error messages.
std::string LevelManager::LevelResourceName(const std::string& levelConfigName) {
    static const std::string prefix = "LevelConfigs/";
    if (levelConfigName.rfind(prefix, 0) == 0) return "levels/" + levelConfigName.substr(prefix.size());
    return levelConfigName;
}

// The caller owns the result. A missing file only sets m_LastError, while a file that fails to
// parse is also logged.
std::unique_ptr<LevelInfo> LevelManager::ReadLevelResource(const std::string& levelConfigName) {
    auto text = plat::Resources::LoadText(LevelResourceName(levelConfigName));
    if (!text) {
        m_LastError = levelConfigName + ": level file not found";
        return nullptr;
    }
    std::string error;
    auto level = LevelInfoReader::ParseLevel(*text, levelConfigName, error);
    if (!level) {
        m_LastError = error;
        plat::Debug::LogError("关卡文件错误 " + error);
        return nullptr;
    }
    return std::make_unique<LevelInfo>(std::move(*level));
}

// levelCount is a zero-based index here, and two limits apply: the chapter's own size and the
// game's level count. With chapters of 20 and 30 and a count of 45, chapter 1 ends at index 24
// (number 45) although its row allows 30.
bool LevelManager::IsHaveLevel(int theme, int levelCount) const {
    return levelCount >= 0 && levelCount < MaxLevelOf(theme) &&
           GetLevelIndex(theme, levelCount) <= GlobalInt(Global_Key::Level_Count);
}

// The cache keeps ownership; the returned pointer stays good as long as its entry does, because
// each level sits in its own heap object and does not move when the map changes.
LevelInfo* LevelManager::GetThemeLevelConfig(int theme, int levelCount) {
    if (!IsHaveLevel(theme, levelCount)) {
        m_LastError = "LevelConfigs/Theme/" + std::to_string(theme + 1) + "/" +
                      std::to_string(levelCount + 1) + ": no such level in the chapter table";
        return nullptr;
    }
    auto key = std::make_pair(theme, levelCount);
    auto it = themeLevelConfigDict.find(key);
    if (it == themeLevelConfigDict.end()) {
        auto level = ReadLevelResource("LevelConfigs/Theme/" + std::to_string(theme + 1) + "/" +
                                       std::to_string(levelCount + 1));
        if (!level) return nullptr;  // a missing or broken file is not cached
        it = themeLevelConfigDict.emplace(key, std::move(level)).first;
    }
    // Done after the lookup, so a level cached before the league began is changed too. The write
    // goes into the shared cached object, not into a copy.
    if (LeagueRuns()) it->second->difficulty = 0;
    return it->second.get();
}

// Pulls an index past the end back to a level that exists. With chapters of 20 and 30 and 45
// levels in the game, (1, 99) is first cut to index 29, which is number 50; that is above 45, so
// the game's last level, {1, 24}, is used. A negative index is not raised and is still refused.
LevelInfo* LevelManager::GetThemeLevelConfigSafe(int theme, int levelCount) {
    int max = MaxLevelOf(theme);
    if (levelCount > max - 1) levelCount = max - 1;
    if (GetLevelIndex(theme, levelCount) <= GlobalInt(Global_Key::Level_Count))
        return GetThemeLevelConfig(theme, levelCount);
    auto [t, l] = GetThemeAndIndex(GlobalInt(Global_Key::Level_Count));
    return GetThemeLevelConfig(t, l);
}

// What theme means depends on the type: a chapter for Theme, the EventConfig key for Event, and
// unused for the ranking modes, where level indexes the mode's map list.
LevelInfo* LevelManager::GetLevelInfo(LevelType levelType, int theme, int level) {
    if (levelType == LevelType::Theme) return GetThemeLevelConfig(theme, level);
    if (RankingMode* mode = RankingModeOf(levelType)) {
        // Called for its loading effect; the returned tiers are not needed here. The first lookup
        // in a mode therefore reads its tier files as well as its maps.
        RankingTiers(*mode);
        const std::vector<LevelInfo>& maps = RankingMaps(*mode);
        if (level < 0 || level >= static_cast<int>(maps.size())) {
            m_LastError = mode->mapFile + ": no map " + std::to_string(level) + " (the list holds " +
                          std::to_string(maps.size()) + ")";
            return nullptr;
        }
        // The list belongs to the non-const mode and only RankingMaps exposes it as const, so the
        // cast is legal. RankingMaps fills the list once, which keeps the pointer from being
        // invalidated by a later call.
        return const_cast<LevelInfo*>(&maps[static_cast<size_t>(level)]);
    }
    if (levelType == LevelType::Event) {
        const EventConfigData* row = EventConfig::GetData(theme);
        if (!row || row->levelConfig.empty()) {
            m_LastError = "event " + std::to_string(theme) + ": no row with a level file in EventConfig";
            return nullptr;
        }
        // Keyed by file name rather than event, so events that name the same file share one parsed
        // list.
        auto it = eventLevelConfigDict.find(row->levelConfig);
        if (it == eventLevelConfigDict.end()) {
            auto list = ReadLevelList("LevelConfigs/" + row->levelConfig);
            if (!list) return nullptr;  // a missing or broken file is not cached
            it = eventLevelConfigDict.emplace(row->levelConfig, std::move(list)).first;
        }
        auto& levels = it->second->levelInfos;
        if (level < 0 || level >= static_cast<int>(levels.size())) {
            m_LastError = "LevelConfigs/" + row->levelConfig + ": no level " + std::to_string(level) +
                          " (the list holds " + std::to_string(levels.size()) + ")";
            return nullptr;
        }
        return &levels[static_cast<size_t>(level)];
    }
    m_LastError = "level type " + std::to_string(static_cast<int>(levelType)) + " is not a level type";
    return nullptr;
}

// Like ReadLevelResource but for a file holding a list of levels, and here a missing file is
// logged too.
std::unique_ptr<LevelConfig> LevelManager::ReadLevelList(const std::string& levelConfigName) {
    auto text = plat::Resources::LoadText(LevelResourceName(levelConfigName));
    if (!text) {
        m_LastError = levelConfigName + ": level file not found";
        plat::Debug::LogError("关卡文件缺失 " + levelConfigName);
        return nullptr;
    }
    std::string error;
    auto list = LevelInfoReader::ParseConfig(*text, levelConfigName, error);
    if (!list) {
        m_LastError = error;
        plat::Debug::LogError("关卡文件错误 " + error);
        return nullptr;
    }
    return std::make_unique<LevelConfig>(std::move(*list));
}

// Null means the type is not a ranking mode; GetLevelInfo uses that to move on to its event
// branch.
LevelManager::RankingMode* LevelManager::RankingModeOf(LevelType type) {
    switch (type) {
        case LevelType::MinerChallenge:
            return &minerRanking;
        case LevelType::Clown:
            return &clownRanking;
        case LevelType::Mole:
            return &moleRanking;
        case LevelType::Christmas:
            return &christmasRanking;
        default:
            return nullptr;
    }
}

const std::vector<LevelInfo>& LevelManager::RankingMaps(RankingMode& mode) {
    if (!mode.mapRead) {
        // Set before the read, so a missing or broken map file is tried once and the list then
        // stays empty. Event lists behave differently: their failures are tried again on each
        // request.
        mode.mapRead = true;
        if (auto list = ReadLevelList(mode.mapFile)) mode.maps = std::move(list->levelInfos);
    }
    return mode.maps;
}

std::vector<std::vector<LevelInfo>>& LevelManager::RankingTiers(RankingMode& mode) {
    // An empty ladder doubles as the mark for not yet read, so when no file gave a tier the next
    // call reads them again.
    if (mode.tiers.empty()) {
        // Files in numeric order; a missing or broken one is skipped (logged) so the others
        // still make a ladder.
        for (int n = mode.firstSet; n <= mode.lastSet; ++n)
            if (auto list = ReadLevelList(mode.setPrefix + std::to_string(n)))
                if (!list->levelInfos.empty()) mode.tiers.push_back(std::move(list->levelInfos));
    }
    return mode.tiers;
}

// Returns a cached variant or reads it on first use; the cache owns it. Most callers treat null as
// a cue to step down to another difficulty.
LevelInfo* LevelManager::ReadVariant(std::unordered_map<std::string, std::unique_ptr<LevelInfo>>& cache,
                                     const std::string& folder, const std::string& key) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    std::string name = "LevelConfigs/" + folder + "/" + key;
    // Not having a variant is an ordinary case, so existence is tested first and m_LastError stays
    // untouched; only a file that is there but cannot be read reports an error.
    if (!plat::Resources::Exists(LevelResourceName(name))) return nullptr;
    auto level = ReadLevelResource(name);
    if (!level) return nullptr;
    return cache.emplace(key, std::move(level)).first->second.get();
}

// Looks for a variant file of the chapter level and lowers difficulty when there is none, so
// afterwards the field names what will really be played. If nothing is found, playingLevelConfig
// is left as it was.
void LevelManager::ReloadABCPlayingLevelConfig() {
    if (playingLevelType != LevelType::Theme) return;
    // Both parts are one-based: chapter 0, index 4 gives "1_5".
    std::string key = std::to_string(playingTheme + 1) + "_" + std::to_string(playingLevel + 1);
    using D = DifficultyControl::Difficulty;
    LevelInfo* found = nullptr;
    // The order of these blocks makes the fallback chain: a missing C_1 file lowers C_one to
    // Difficulty, which the next block then tries in the C folder, and a miss there gives Normal.
    // Simple has its own single step, from the AB folder to Normal.
    if (difficulty == D::C_one) {
        found = ReadVariant(c_1_LevelDict, "C_1", key);
        if (!found) difficulty = D::Difficulty;
    }
    if (!found && difficulty == D::Difficulty) {
        found = ReadVariant(cLevelDict, "C", key);
        if (!found) difficulty = D::Normal;
    }
    if (!found && difficulty == D::Simple) {
        found = ReadVariant(abLevelDict, "AB", key);
        if (!found) difficulty = D::Normal;
    }
    if (found) {
        playingLevelConfig = found;
        if (LeagueRuns()) found->difficulty = 0;
    }
}

// Resolves the level on first use and then returns the stored pointer, so a caller wanting a
// different level must clear playingLevelConfig first. Without a variant, GetLevelInfo supplies
// the ordinary file; the result can still be null.
LevelInfo* LevelManager::PlayingLevelConfig() {
    if (playingLevelConfig) return playingLevelConfig;
    for (int i = 0; i < 2 && !playingLevelConfig; ++i) ReloadABCPlayingLevelConfig();
    if (!playingLevelConfig) playingLevelConfig = GetLevelInfo(playingLevelType, playingTheme, playingLevel);
    return playingLevelConfig;
}

// The passed count equals the index of the first unpassed level: with 5 passed, indices 0 to 4 are
// old and 5 is new.
bool LevelManager::PlayingIsNewLevel() const {
    return playingLevel >= GetLevelThemeData(playingTheme).passLevel;
}

const std::vector<TargetInfo>& LevelManager::PlayingTargetInfos() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<TargetInfo> none;
    LevelInfo* level = PlayingLevelConfig();
    if (!level) return none;
    // A reward level already won (a saved score above 0) plays as a plain clear-all level.
    const LevelItemData* saved =
        useSavedTargets ? GetLevelItemData(playingLevelType, playingTheme, level->levelIndex) : nullptr;
    // No record, or useSavedTargets switched off, counts as a score of 0. The record was looked up
    // under the index written in the level file, not under playingLevel.
    return level->TargetInfos(saved ? saved->score : 0);
}

LevelThemeData& LevelManager::GetEventData(int theme) {
    return DataMgrBase<LevelDataMgr>::Instance()->data.EventData(theme);
}

// A pure lookup: an index outside the saved lists gives null and no record is added. Types other
// than Theme all read the event records. The pointer goes into the saved vectors, so it should not
// be held while those may grow.
const LevelItemData* LevelManager::GetLevelItemData(LevelType levelType, int theme, int level) {
    if (theme < 0 || level < 0) return nullptr;
    const LevelData& data = DataMgrBase<LevelDataMgr>::Instance()->data;
    const auto& chapters = levelType == LevelType::Theme ? data.themeDatas : data.eventDatas;
    if (static_cast<size_t>(theme) >= chapters.size()) return nullptr;
    const auto& levels = chapters[static_cast<size_t>(theme)].levels;
    if (static_cast<size_t>(level) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(level)];
}

// Turns a passed count into a playable index: in a chapter of 20 levels, 5 stays 5, but a finished
// chapter's 20 becomes 19, its last level.
int LevelManager::GetPassLevel(int curTheme, const LevelThemeData& levelData) {
    return std::min(levelData.passLevel, MaxLevelOf(curTheme) - 1);
}

// levelPlus counts from zero, unlike the numbers from PlusLevel. With chapters of 20 and 30, 19 is
// the last level of chapter 0, and 20 leaves a rest of 0, the first level of chapter 1.
void LevelManager::JumpToLevel(int levelPlus) {
    const int chapters = GlobalInt(Global_Key::Theme_Count);
    int rest = levelPlus;
    for (int theme = 0; theme < chapters; ++theme) {
        const int max = MaxLevelOf(theme);
        if (rest < max) {
            JumpToLevel(theme, rest);
            return;
        }
        rest -= max;
    }
    JumpToLevel(0, rest);
}

// Rewrites the player's progress as if they had just reached this level; progress beyond it is
// dropped.
void LevelManager::JumpToLevel(int theme, int level) {
    auto& data = DataMgrBase<LevelDataMgr>::Instance()->data;
    const int rows = static_cast<int>(ThemeConfig::Instance().dataArray.size());
    for (int t = 0; t < rows; ++t) {
        LevelThemeData& record = data.ThemeData(t);
        // Earlier chapters become complete, the target chapter gets level as its passed count so
        // that this index is next to play, and later chapters go back to 0.
        record.passLevel = t < theme ? MaxLevelOf(t) : t == theme ? level : 0;
    }
    SetCurrentTheme(theme);
    if (PlayerDataMgr* player = PlayerDataMgr::Instance()) player->MainPanelCurTheme = theme;
    // The chapter at index 15 has its own menu music; the rest share one track.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBgAndEnvMusic(CurrentTheme() == 15 ? "BGM_Xmas" : "BGM_Menu", "", 0);
}

namespace {
// The SDK's "last try" tag: the player is on a streak or in a race where a loss costs much.
bool IsLastTry() {
    const int streak = LevelDataMgr::Instance()->winningCount;
    if (streak > 2) return true;  // covers the league's rule of more than 3
    // Any one of the following checks is enough, and a manager without an instance is skipped.
    if (StarRankingDataMgr* star = StarRankingDataMgr::Instance())
        if (star->isExpire() == 0 && star->multipleIndex() > 1) return true;
    if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance())
        if (QuvaneSDK::GetOPSItem(QVCOPSNode::ps_100Race) && race->join() && race->levelCount() > 0)
            return true;
    if (BalloonDataMgr::qVOPSItem())
        if (BalloonDataMgr* balloon = BalloonDataMgr::Instance()) {
            // The balloon's steps 20-22, 25-27 and 29-49.
            const int p = balloon->progress();
            if ((p >= 20 && p <= 49) && p != 23 && p != 24 && p != 28) return true;
        }
    if (MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
        mine && MineMissoinDataMgr::qVOPSItem() && mine->isExpire() == 0) {
        const int stage = mine->currentStage();
        const int wins = mine->successiveVictoryCount();
        if ((stage == 2 && wins > 1) || (stage == 3 && wins > 2)) return true;
    }
    if (FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance()) {
        const int stage = frog->CurrentStage();
        if ((stage == 2 && frog->MyScore() > 4) || (stage == 3 && frog->MyScore() > 6)) return true;
    }
    return false;
}
}  // namespace

// Asks DifficultyControl for chapter levels only; other types play as Normal. Besides choosing, it
// sets the SDK tag, so calling it is not free of side effects.
DifficultyControl::Difficulty LevelManager::ChooseDifficulty(LevelType levelType, int theme, int level) {
    using D = DifficultyControl::Difficulty;
    if (levelType != LevelType::Theme) {
        QuvaneSDK::UAddTag("");
        return D::Normal;
    }
    QuvaneSDK::UAddTag(IsLastTry() ? "isLast" : "");
    int mode = DifficultyControl::Instance()->GetDifficulty(theme, level);
    // The debug override is stored one higher than the mode, because 0 means off: a value of 1
    // forces mode 0.
    if (QuvaneSDK::IsDebugBuild() && Global::GM_Diffict != 0) mode = Global::GM_Diffict - 1;
    // An answer outside the four modes plays the chapter file.
    if (mode < static_cast<int>(D::Simple) || mode > static_cast<int>(D::C_one)) return D::Normal;
    return static_cast<D>(mode);
}

// Returning true means loading has begun, not that the level is ready; LoadingStep does the rest
// over later frames. isLoading is still set at that point, and while it is set another call is
// refused before it can change the playing triple.
bool LevelManager::LoadLevel(LevelType levelType, int theme, int level, bool isShowLoading) {
    if (isLoading) {
        Log::E("关卡正在载入中，无法重复载入");
        m_LastError = "a level is already loading";
        return false;
    }
    playingLevelType = levelType;
    playingTheme = theme;
    playingLevel = level;
    mainFail = MainFailType::None;
    isLoading = true;
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) winningsCount = tasks->winningCount;
    isOpenWinnings = DailyTaskDataMgr::WinningIsOpen();
    minerRankingDiffict = minerRankingCount = clownRankingDiffict = clownRankingCount = 0;
    // The pig's fill of the last win has been shown or is stale now.
    SavingPotManager::Instance().SacingPotAddCoin = 0;
    moleRankingDiffict = moleRankingCount = christmasRankingDiffict = christmasRankingCount = 0;
    Global::turntableIndex = 0;
    difficulty = ChooseDifficulty(levelType, theme, level);
    // The override is applied after ChooseDifficulty, so the SDK tag is still sent when the
    // difficulty is fixed.
    if (fixedDifficulty) difficulty = *fixedDifficulty;
    Log::I("载入关卡 章节 ", theme + 1, " 关卡 ", level + 1, " 难度 ", static_cast<int>(difficulty));
    // Cleared here so that a message left by an earlier load is not reported for this one.
    m_LastError.clear();
    // A level opened from a file skips the variant search and the caches.
    if (m_UseFileLevel && m_FileLevel) {
        playingLevelConfig = m_FileLevel.get();
    } else {
        // Without this reset PlayingLevelConfig would return the previous level's pointer instead
        // of looking up the new one.
        playingLevelConfig = nullptr;
        ReloadABCPlayingLevelConfig();
        if (!PlayingLevelConfig()) {
            ReloadABCPlayingLevelConfig();
            PlayingLevelConfig();
        }
    }
    if (!playingLevelConfig) {
        // Each failing exit has to drop the flag, or every later load would be refused as already
        // running.
        isLoading = false;
        plat::Debug::LogError("关卡配置错误，请检查关卡类型:" + std::to_string(static_cast<int>(levelType)) +
                              ",章节:" + std::to_string(theme) + ",关卡:" + std::to_string(level));
        return false;
    }
    // A data folder without the level's templates would play it with nothing to shoot, lose it and
    // charge a life for it: the level does not start, and says which template is missing.
    if (const std::string missing = LevelAssetCheck::MissingTemplate(*playingLevelConfig); !missing.empty()) {
        isLoading = false;
        playingLevelConfig = nullptr;
        m_LastError =
            "the level cannot start: its template \"" + missing + "\" is missing from the data folder";
        plat::Debug::LogError(m_LastError);
        return false;
    }
    // The start cover hides the level while it loads (it goes when the level starts); the
    // sequence runs one step per frame.
    if (isShowLoading)
        if (GameStart* start = GameStart::gameStart.Get()) start->ShowStartLoginPanel(true);
    // Arms LoadingStep: 0 is its first step and a negative value means idle.
    m_LoadStep = 0;
    m_LoadWait = 0;
    // The level's clock starts as on the first level of the session, so a retry plays as that
    // did: logic frames run through the loading frames (a level that ended left the clock
    // stopped), from a whole logic frame (a part of a frame left over from before would shift
    // every engine-timed step of the level, the opening and the shooter's pace, against them).
    GameController::g_GameState = GameState::Playing;
    GameController::g_RealTime = GameController::g_LogicTime;
    // One loader step for whichever manager instance is current (tests make new ones).
    static EngineSystem s_LoadStep;
    s_LoadStep.Ensure(plat::FramePhase::Routines + 1, [] {
        if (HasInstance()) Instance().LoadingStep();
    });
    // Reached only once the load has really begun, so a level that could not start leaves the
    // revive streak and counters alone.
    ResetPerLevelCounters();
    return true;
}

void LevelManager::ResetPerLevelCounters() {
    // A retry of the same level keeps the revive streak and the counters of what the level
    // added; another level starts them again.
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (!player) return;
    const int type = static_cast<int>(playingLevelType);
    if (player->revivedLevelType == type && player->revivedLevelTheme == playingTheme &&
        player->revivedLevelIndex == playingLevel)
        return;
    // The player's record now holds this level, which is what lets the next load of the same one
    // return early above.
    player->revivedLevelType = type;
    player->revivedLevelTheme = playingTheme;
    player->revivedLevelIndex = playingLevel;
    player->revivedCount = 0;
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) tasks->tempCount = 0;
    if (SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance()) sea->isAddCount = false;
    if (StarRankingDataMgr* star = StarRankingDataMgr::Instance()) star->addCount = 0;
    if (FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance()) frog->addCount = 0;
    if (MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance()) mine->isWinLevel = false;
    SavingPotManager::Instance().SacingPotAddCoin = 0;
    if (TreasureDataMgr* pass = TreasureDataMgr::Instance()) pass->mainAniAddExp = 0;
    // Sent after the season pass value has been zeroed, so a listener that reads it gets the reset
    // value.
    TypeEventSystem::Send(EventType::UpdateMainTreasureSeasonBtn{});
}

bool LevelManager::LoadLevelFile(const std::string& path) {
    // A level file is outside input: one above the size limit is refused before it is parsed.
    std::string readError;
    auto text = plat::FileIO::ReadAll(path, LevelInfoReader::MaxFileBytes, &readError);
    if (!text) {
        m_LastError = path + ": cannot read the level file (" + readError + ")";
        return false;
    }
    std::string error;
    auto level = LevelInfoReader::ParseLevel(*text, path, error);
    if (!level) {
        m_LastError = error;
        return false;
    }
    m_FileLevel = std::make_unique<LevelInfo>(std::move(*level));
    m_UseFileLevel = true;
    // The file plays as the main level it names, so what unlocks with the level number (the
    // energy bar and the claw gauge from the second level on) is there as in that level.
    const int index = std::max(0, m_FileLevel->levelIndex);
    // The index is zero-based: a file with levelIndex 4 plays as chapter 0, level 5. A negative
    // one was raised to 0.
    bool ok = LoadLevel(LevelType::Theme, 0, index, false);
    // The flag is up only during that one call, so later loads go through the normal lookup.
    // m_FileLevel itself is kept, because playingLevelConfig points at it.
    m_UseFileLevel = false;
    return ok;
}

// Runs once per frame and does nothing while m_LoadStep is negative. The first active frame
// prepares and sets the wait to 3, the next three count it down to 0, and the fifth opens the HUD
// and starts the game.
void LevelManager::LoadingStep() {
    if (m_LoadStep < 0) return;
    LevelInfo* level = playingLevelConfig;
    if (!level) {
        m_LoadStep = -1;
        return;
    }
    if (m_LoadStep == 0) {
        // The loading cover shows while a new map style is set up.
        if (!mapStyleIsCache.count(level->mapStyle)) UIRoot::ShowLoadingAssetPanel(true);
        for (int i = 0; i < GameData::PlayerCount; ++i) GameData::PlayerData(i);
        TypeEventSystem::Send(EventType::LevelLoaded{});
        // The same three frames whether or not the style was set up before: the level clock runs
        // while loading, so a retry that loaded faster would meet its shots at other frames of play.
        m_LoadWait = 3;
        m_LoadStep = 1;
        return;
    }
    if (m_LoadWait > 0) {
        --m_LoadWait;
        return;
    }
    // The style is marked as set up only after the wait. Later levels with it skip the loading
    // cover but not the three frames.
    mapStyleIsCache.insert(level->mapStyle);
    UIRoot::ShowLoadingAssetPanel(false);
    if (GameRoot* root = GameRoot::Instance()) root->InitGameCameraSize();
    // Closing comes before OpenUI below, so the new HUD is not among the panels being closed.
    UIManager::Instance().CloseAllPanel();
    if (GameStart* start = GameStart::gameStart.Get()) start->ShowStartLoginPanel(false);
    // The HUD over the level: a window left open by an earlier level closes first.
    if (UIManager::Instance().IsOpen<GameWindow>()) UIManager::Instance().CloseUI<GameWindow>(false, false);
    UIManager::Instance().OpenUI<GameWindow>();
    if (GameData::HasMyGameData())
        if (Tower* tower = GameData::MyGameData()->MyTower()) tower->GenerateBall();
    // Set before StartGame rather than after it, so a load begun from inside that call would not
    // have its step overwritten.
    m_LoadStep = -1;
    StartGame();
}

// Fills the pools before GameStart so that the first balls of a style need not be created during
// play.
void LevelManager::StartGame() {
    LevelInfo* level = playingLevelConfig;
    if (!level) return;
    // Warm the ball pools with one object of every style the level names.
    std::vector<int> styles;
    auto add = [&styles](int s) {
        // Keeps each style once: a level naming 1, 2, 1 and 3 warms three balls.
        if (std::find(styles.begin(), styles.end(), s) == styles.end()) styles.push_back(s);
    };
    for (const auto& p : level->pathInfos) {
        // The series and combo sections are left out because their style field holds a run length
        // or a number of colour layers, not a ball style.
        for (const auto& b : p.ballInfos) add(b.style);
        for (const auto& f : p.fixedBallInfos) add(f.style);
        for (const auto& f : p.fixedBallInfos_1) add(f.style);
        for (const auto& g : p.centerFixedBallInfos)
            for (const auto& f : g.fixedBallInfos) add(f.style);
        for (const auto& f : p.fixedBallInfos_2) add(f.style);
    }
    std::vector<BaseBall*> warm;
    for (int s : styles) {
        BaseBall* b = UtilsCore::GetBallObj(static_cast<BallStyle>(s));
        // Parked far from the tracks for the short time until it is released.
        b->SetLogicPosition({10000, 10000, 0});
        warm.push_back(b);
    }
    // Released before GameStart, so the warm-up balls are back in the pool and not part of the
    // level.
    for (BaseBall* b : warm) b->Release();
    GameController::GameStart();
}

// The chapter cache is cleared separately from the instance. Pointers obtained from
// GetThemeLevelConfig are dead after this.
void LevelManager::ResetForTests() {
    themeLevelConfigDict.clear();
    if (HasInstance()) ResetInstance();
}
