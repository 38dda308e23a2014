#pragma once
// The level file model: one LevelInfo per level (a LevelConfig holds a list of them). Field
// names are the JSON keys. Reading is strict about types and sizes so that a broken file is
// reported with the file and the field instead of producing a level that cannot run.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

enum class TargetType : int {
    ClearAll = 0,
    Living = 1,
    Boss = 2,
    Collect = 3,
    Reward = 4,
    SaveBird = 5,
    Multiwave = 6
};

enum class LevelType : int { Theme = 0, Event = 1, MinerChallenge = 2, Clown = 3, Mole = 4, Christmas = 5 };

struct TargetInfo {
    int type = 0;
    int subType = 0;
    int value = 0;
};

struct NodeInfo {
    int x = 0;
    int y = 0;
    int layer = 0;
    int type = 0;
    int cd = 0;
    int times = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    std::vector<int> extraParams;

    plat::Vector2 Position() const { return {x / 50.0f, y / 50.0f}; }
    plat::Vector3 FixPosition() const { return {x / 50.0f, y / 50.0f, 0.0f}; }
};

struct NodeGroup {
    std::vector<NodeInfo> nodeInfos;
};

struct FixedBallInfo {
    int style = 0;
    int clearStyle = 0;
    int obstacle = -1;
    int guide = 0;
    std::vector<int> extraParams;

    FixedBallInfo() = default;
    FixedBallInfo(int style_, int clearStyle_, int obstacle_, int guide_)
        : style(style_), clearStyle(clearStyle_), obstacle(obstacle_), guide(guide_) {}
};

struct BallInfo {
    int style = 0;
    int count = 0;
};
struct SeriesInfo {
    int style = 0;  // length of each run
    int count = 0;  // number of runs
};
struct ComboInfo {
    int style = 0;  // colour layers of a block
    int count = 0;  // number of blocks
};
struct ExtraObstacleInfo {
    int type = 0;
    int count = 0;
};
struct ExtraPropInfo {
    int type = 0;
    int count = 0;
};
struct TowerBallInfo {
    int style = 0;
    TowerBallInfo() = default;
    explicit TowerBallInfo(int style_) : style(style_) {}
};

struct FixedBallInfos {
    int count = 0;
    std::vector<FixedBallInfo> fixedBallInfos;
};

// One wave of a track's ball plan; the same sections as the track's own plan.
struct BallInfoList {
    std::vector<FixedBallInfo> fixedBallInfos;
    bool fixedBallsIsLoop = false;
    std::vector<BallInfo> ballInfos;
    std::vector<SeriesInfo> seriesInfos;
    std::vector<FixedBallInfos> centerFixedBallInfos;
    std::vector<ComboInfo> comboInfos;
    std::vector<ExtraObstacleInfo> extraObstacleInfos;
    std::vector<FixedBallInfo> fixedBallInfos_2;
    bool fixedBallsIsLoop_2 = false;
};

struct EnterTargetInfo {
    int style = 0;
    int x = 0;
    int y = 0;
    int r = 0;
    int layer = 0;
    std::vector<TargetInfo> enterTargetInfos;

    plat::Vector2 Position() const { return {x / 100.0f, y / 100.0f}; }
};

struct PathInfo {
    std::vector<NodeGroup> nodeGroups;
    std::vector<BallInfo> ballInfos;
    std::vector<SeriesInfo> seriesInfos;
    std::vector<ComboInfo> comboInfos;
    std::vector<ExtraObstacleInfo> extraObstacleInfos;
    std::vector<FixedBallInfo> fixedBallInfos;
    bool fixedBallsIsLoop = false;
    std::vector<FixedBallInfo> fixedBallInfos_1;
    std::vector<FixedBallInfos> centerFixedBallInfos;
    int fixedBallNext = 0;
    std::vector<FixedBallInfo> fixedBallInfos_2;
    bool fixedBallsIsLoop_2 = false;
    std::vector<BallInfoList> ballInfoList;
    int layer = 0;
    int startCount = 0;
    int accelerateCount = 0;
    int pushCount = 0;
    int dangerLength = 0;
    EnterTargetInfo enterTargetInfo;

    float StartLength(float totalLength) const {
        return startCount >= 1 ? startCount * 82.0f : totalLength * 0.3f;
    }
    float PushLength(float totalLength) const {
        return pushCount >= 1 ? pushCount * 82.0f : totalLength * 0.3f;
    }
    float QuickLength() const { return accelerateCount >= 1 ? accelerateCount * 82.0f : 820.0f; }
};

struct ParamList {
    std::vector<int> extraParams;
};

struct AdornmentInfo {
    int style = 0;
    float x = 0;
    float y = 0;
    int r = 0;
    int layer = 0;
    int param1 = 0;
    int param2 = 0;
    float param3 = 0;
    float param4 = 0;
    std::vector<BallInfo> paramList;
    std::vector<ParamList> multParamList;

    float FixX() const { return x / 50.0f; }
    float FixY() const { return y / 50.0f; }
    float Fixparam3() const { return param3 / 50.0f; }
    float Fixparam4() const { return param4 / 50.0f; }
};

struct BossInfo {
    int style = 0;
    float x = 0;
    float y = 0;
    int r = 0;
    int layer = 0;
    int id = 0;

    plat::Vector2 Position() const { return {x / 50.0f, y / 50.0f}; }
    plat::Vector3 FixPosition() const { return {x / 50.0f, y / 50.0f, 0.0f}; }
    // The facing as a unit vector: up (0, 1) turned by r degrees; (0, 0) when degenerate.
    plat::Vector2 FixRotation() const;
};

struct TowerInfo {
    int x = 0;
    int y = 0;
    int param1 = 0;
    int param2 = 0;

    plat::Vector2 Position() const { return {x / 50.0f, y / 50.0f}; }
    plat::Vector3 FixPosition() const { return {x / 50.0f, y / 50.0f, 0.0f}; }
};

struct TriggerInfo {
    int style = 0;
    float x = 0;
    float y = 0;
    int r = 0;
    int width = 0;
    int height = 0;
    int hEnterValue = 0;
    int hExitValue = 0;
    int vEnterValue = 0;
    int vExitValue = 0;

    plat::Vector2 Position() const { return {x / 50.0f, y / 50.0f}; }
    plat::Vector3 FixPosition() const { return {x / 50.0f, y / 50.0f, 0.0f}; }
};

struct LevelInfo {
    int levelIndex = 0;
    int abThemeIndex = 0;
    int abLevelIndex = 0;
    int mapStyle = 0;
    int pathStyle = 0;
    int difficulty = 0;
    int towerMoveType = 0;
    int stepCount = 0;
    bool stepLimit = false;
    int energyFull = 0;
    int minerFull = 0;
    int ballSpeed = 0;
    int nearSpeed = 0;
    int towerSpeed = 0;
    int towerRotate = 0;
    int extraPropFull = 0;
    bool towerLock = false;
    std::vector<int> starScore;
    std::vector<TargetInfo> levelTargetInfos;
    std::vector<PathInfo> pathInfos;
    std::vector<AdornmentInfo> adornmentInfos;
    std::vector<ExtraPropInfo> extraPropInfos;
    std::vector<BossInfo> bossInfos;
    std::vector<TowerInfo> towerInfos;
    std::vector<TriggerInfo> triggerInfos;
    std::vector<TowerBallInfo> towerBallInfos;
    std::vector<TowerBallInfo> towerMirror;

    int LevelIndex() const { return levelIndex + 1; }
    std::string LevelText() const { return std::to_string(levelIndex + 1); }
    int EnergyFull() const { return energyFull < 1 ? 200 : energyFull; }
    int MinerFull() const { return minerFull < 1 ? 150 : minerFull; }
    int ExtraPropFull() const { return extraPropFull < 1 ? 150 : extraPropFull; }
    // The main target's kind (ClearAll when the list is empty).
    TargetType MainTargetType() const {
        return levelTargetInfos.empty() ? TargetType::ClearAll
                                        : static_cast<TargetType>(levelTargetInfos[0].type);
    }
    // The target list as the game uses it: a Reward level already won plays as ClearAll.
    // The saved score comes from the caller (the player's record of this level, 0 when none).
    const std::vector<TargetInfo>& TargetInfos(int savedScore);

private:
    std::vector<TargetInfo> m_WonRewardTargets;
};

struct LevelConfig {
    std::vector<LevelInfo> levelInfos;
};

// Reading and checking level files. `source` names the file in messages.
class LevelInfoReader {
public:
    // Limits that keep a broken or hostile file from making a level that never ends loading.
    static constexpr int MaxTracks = 3;
    static constexpr int MaxNodesPerTrack = 4000;
    static constexpr int MaxCount = 2000;         // any single count field
    static constexpr int MaxBallsPerPlan = 5000;  // balls one pass of a track's plan can make
    static constexpr int MaxComboLayers = 6;
    // A level file above this size is refused before it is parsed.
    static constexpr size_t MaxFileBytes = 4u << 20;
    // Positions as stored (times 50): the level's frame is 1080 x 1920, so a point more than
    // 2000 level units from the centre can never be part of a playable level.
    static constexpr int MaxStoredCoordinate = 100000;
    // Length of one track through its control points (level units); a Bezier curve is never
    // longer than its control polygon, so this bounds what the track sampler produces.
    static constexpr float MaxTrackLength = 50000.0f;
    // The most entries a list of the given key may hold (0: the key names no list).
    static int MaxListLength(std::string_view key);

    // Parses a LevelInfo from JSON text; on failure returns nullopt and sets error to
    // "<source>: <field path>: <what is wrong>".
    static std::optional<LevelInfo> ParseLevel(const std::string& text, const std::string& source,
                                               std::string& error);
    static std::optional<LevelInfo> FromJson(const nlohmann::json& j, const std::string& source,
                                             std::string& error);
    static std::optional<LevelConfig> ParseConfig(const std::string& text, const std::string& source,
                                                  std::string& error);
    // Checks what the level needs to run (tracks, points, sane counts); empty when fine.
    static std::string Validate(const LevelInfo& level);
};
