#pragma once
// The catalogue of levels and the loader of the level being played: numbering of main levels
// across chapters, lookup and caching of level files (with the difficulty variants), the
// playing level's state, the loading sequence that ends in GameController::GameStart, and the
// queries on the player's level progress.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/DifficultyControl.h"
#include "core/Singleton.h"
#include "level/LevelInfo.h"

class LevelItemData;
class LevelThemeData;

enum class TowerBodyState : int { Tower = 0, Miner = 1, Cat = 2 };
enum class TowerShootState : int { None = 0, Darts = 1 };
enum class MainFailType : int { None = 0, NoStep = 1, ToEnd = 2, Quit = 3 };

class LevelManager : public Singleton<LevelManager> {
public:
    // Level files live under data/levels/; "LevelConfigs/<rest>" resolves to "levels/<rest>".
    static std::string LevelResourceName(const std::string& levelConfigName);

    // Progress (the player's level data).
    static void Init();
    // Brings saved progress outside the chapter table back to the nearest valid value (the
    // current chapter into the table's rows, each passed count into 0..its chapter's levels),
    // logged; true when something was repaired. Init runs it.
    static bool RepairProgress();
    static int CurrentTheme();
    static void SetCurrentTheme(int theme);
    static int CurrentPassLevel();
    static int CurrentPlusPassLevel();
    static int CurrentThemeMaxLevelCount();
    static int GetLevelIndex(int theme, int levelIndex);
    static std::pair<int, int> GetThemeAndIndex(int levelCount);
    static LevelThemeData& GetLevelThemeData(int theme);
    // The event record of an id; missing records up to it are created empty.
    static LevelThemeData& GetEventData(int theme);
    // A level's saved record (main chapters for Theme, events otherwise); null when the chapter
    // or the level has none yet.
    static const LevelItemData* GetLevelItemData(LevelType levelType, int theme, int level);
    // The next level to play in a chapter record, at most its last level.
    static int GetPassLevel(int curTheme, const LevelThemeData& levelData);
    // Sets progress directly (debugging): every chapter before `theme` passed, `level` levels
    // of `theme`, none after; the overload takes a 0-based global number.
    static void JumpToLevel(int levelPlus);
    static void JumpToLevel(int theme, int level);
    static int PlusLevel(LevelType levelType, int theme, int level);
    static bool HasNewLevel();
    // Records a won level (LevelPass keeps the bookkeeping); the overload passes the playing one.
    static void PassLevel(LevelType levelType, int themeIndex, int levelIndex);
    void PassLevel();

    bool IsHaveLevel(int theme, int levelCount) const;
    // A main level record (cached); null when the chapter has no such level or its file is
    // missing or broken (see LastError()).
    LevelInfo* GetThemeLevelConfig(int theme, int levelCount);
    LevelInfo* GetThemeLevelConfigSafe(int theme, int levelCount);
    LevelInfo* GetLevelInfo(LevelType levelType, int theme, int level);

    // The record being played; null when none could be found.
    LevelInfo* PlayingLevelConfig();
    int PlayingPlusLevel() const { return PlusLevel(playingLevelType, playingTheme, playingLevel); }
    std::string PlayingLevelText() const { return std::to_string(PlayingPlusLevel()); }
    bool PlayingIsNewLevel() const;
    const std::vector<TargetInfo>& PlayingTargetInfos();

    // Loads and starts a level; false (logged) when a level is already loading or its record is
    // missing or broken.
    bool LoadLevel(LevelType levelType, int theme, int level, bool isShowLoading);
    bool LoadAfresh() { return LoadLevel(playingLevelType, playingTheme, playingLevel, false); }
    // Loads a level from a file path outside the catalogue (the headless runner, level
    // authoring); it plays as main chapter 0's level 0 for numbering. False with LastError().
    bool LoadLevelFile(const std::string& path);
    // Reads and checks one level resource by name ("LevelConfigs/Theme/1/1"); null on failure.
    std::unique_ptr<LevelInfo> ReadLevelResource(const std::string& levelConfigName);

    // The last load or read error: "<file>: <field>: <what>"; empty when none.
    const std::string& LastError() const { return m_LastError; }
    // One engine frame of the loading sequence (installed as an engine system while loading).
    void LoadingStep();
    bool IsLoadingRoutineRunning() const { return m_LoadStep >= 0; }

    // Caches of the difficulty variants by key "chapter_level" (both from 1).
    std::unordered_map<std::string, std::unique_ptr<LevelInfo>> abLevelDict;
    std::unordered_map<std::string, std::unique_ptr<LevelInfo>> cLevelDict;
    std::unordered_map<std::string, std::unique_ptr<LevelInfo>> c_1_LevelDict;
    std::set<int> mapStyleIsCache;
    // Event level lists by the event's file name (EventConfig levelConfig).
    std::unordered_map<std::string, std::unique_ptr<LevelConfig>> eventLevelConfigDict;

    // The four ranking-event modes: a list of maps (the level entered is one of them) and tiers
    // of ball sets drawn from as the player climbs (see BallWaves::DrawTier).
    struct RankingMode {
        RankingMode(std::string map, std::string prefix, int first, int last)
            : mapFile(std::move(map)), setPrefix(std::move(prefix)), firstSet(first), lastSet(last) {}
        std::string mapFile;            // "LevelConfigs/..._Map"
        std::string setPrefix;          // ball-set files are prefix + n
        int firstSet = 0, lastSet = 0;  // n runs over firstSet..lastSet
        bool mapRead = false;
        std::vector<LevelInfo> maps;
        std::vector<std::vector<LevelInfo>> tiers;
    };
    RankingMode minerRanking{"LevelConfigs/MinerChallenge_Map", "LevelConfigs/MinerChallenge_", 1, 5};
    RankingMode clownRanking{"LevelConfigs/Circus_Map", "LevelConfigs/Circus_", 0, 5};
    RankingMode moleRanking{"LevelConfigs/MoleMap", "LevelConfigs/Mole_", 0, 5};
    RankingMode christmasRanking{"LevelConfigs/0Xmas_Map", "LevelConfigs/0Xmas_", 1, 5};
    // The mode of a ranking level type; null for main and event levels.
    RankingMode* RankingModeOf(LevelType type);
    // The map list of a mode, read on first use and kept (empty when its file is missing).
    const std::vector<LevelInfo>& MinerRankingMapConfigs() { return RankingMaps(minerRanking); }
    const std::vector<LevelInfo>& ClownRankingMapConfigs() { return RankingMaps(clownRanking); }
    const std::vector<LevelInfo>& MoleRankingMapConfigs() { return RankingMaps(moleRanking); }
    const std::vector<LevelInfo>& ChristmasRankingMapConfigs() { return RankingMaps(christmasRanking); }
    // The tiers of ball sets of a mode, read on first use (each file one tier).
    std::vector<std::vector<LevelInfo>>& RankingTiers(RankingMode& mode);
    // The mole mode's first draw of a run plays its first set once it has been won.
    bool setSuccess = false;

    LevelType playingLevelType = LevelType::Theme;
    int playingTheme = 0;
    int playingLevel = 0;
    LevelInfo* playingLevelConfig = nullptr;
    int maxThemeCount = 0;
    bool isLoading = false;
    bool isMiner = false;
    TowerBodyState towerBodyState = TowerBodyState::Tower;
    TowerShootState towerShootState = TowerShootState::None;
    MainFailType mainFail = MainFailType::None;
    // The intro-card type (GuidePanelType) whose demo scene the next demo loads.
    int guidePanelType = 0;
    TargetType targetType = TargetType::ClearAll;
    int minerRankingDiffict = 0, minerRankingCount = 0;
    int clownRankingDiffict = 0, clownRankingCount = 0;
    int moleRankingDiffict = 0, moleRankingCount = 0;
    int christmasRankingDiffict = 0, christmasRankingCount = 0;
    DifficultyControl::Difficulty difficulty = DifficultyControl::Difficulty::Normal;
    // Set by the headless runner: its levels play this difficulty whatever the player's skill
    // level, so a level, seed and shot record give the same run on every machine.
    std::optional<DifficultyControl::Difficulty> fixedDifficulty;
    // Cleared by the headless runner: a won reward level plays as clear-all from the saved
    // score, and a recorded first win must replay with the targets it was recorded with.
    bool useSavedTargets = true;
    int winningsCount = 0;
    bool isOpenWinnings = false;

    static inline std::map<std::pair<int, int>, std::unique_ptr<LevelInfo>> themeLevelConfigDict;

    // Tells the SDK the player's tag and takes the difficulty it answers for a main level.
    static DifficultyControl::Difficulty ChooseDifficulty(LevelType levelType, int theme, int level);

    // Drops the caches and the playing level; tests only.
    static void ResetForTests();

private:
    // Variant rule of main levels: picks the variant file of the chosen difficulty, dropping
    // the difficulty a step when a file is missing.
    void ReloadABCPlayingLevelConfig();
    LevelInfo* ReadVariant(std::unordered_map<std::string, std::unique_ptr<LevelInfo>>& cache,
                           const std::string& folder, const std::string& key);
    void StartGame();
    // Another level than the last one loaded: its revive streak and per-level counters restart.
    void ResetPerLevelCounters();
    const std::vector<LevelInfo>& RankingMaps(RankingMode& mode);
    std::unique_ptr<LevelConfig> ReadLevelList(const std::string& levelConfigName);

    std::unique_ptr<LevelInfo> m_FileLevel;  // the level read by LoadLevelFile
    bool m_UseFileLevel = false;
    std::string m_LastError;
    int m_LoadStep = -1;
    int m_LoadWait = 0;
};
