#pragma once
// The supply of balls of one player's level: the planned queue of each track, the shooter's
// reserves, the colour counters, the balls in flight and outside the tracks, the walks over
// all track balls, the colour choice for new balls and the level-end predicates.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BallVo.h"
#include "core/Pools.h"
#include "level/elements/BaseElement.h"

class BaseBall;
class Path;
enum class GuidePanelType : int;
namespace EventType {
struct LevelLoaded;
struct MakeBall;
struct GoingBallChange;
}  // namespace EventType

struct SpecialCollectVo {
    int index = 0;
    SpecialCollectType type = SpecialCollectType::None;
    std::string ToString() const;
};

// Per-track position of the queue builder in the level's ball lists.
struct BallListIndex {
    int index = -1;
    bool isOne = true;
};

enum class FilterBallType : int {
    None = 0,
    Normal = 1,
    NormalNoProp = 2,
    NormalNoObstacle = 3,
    NormalNoPropOrObstacle = 4
};

// A non-owning callable (ball, track index) -> stop?, so walks over the balls allocate nothing
// whatever the visitor captures.
class AccessBallCallback {
public:
    template <typename F>
    AccessBallCallback(F&& f)  // NOLINT: implicit from any callable on purpose
        : m_Obj(const_cast<void*>(static_cast<const void*>(&f))),
          m_Fn([](void* o, BaseBall* b, int i) -> bool {
              return (*static_cast<std::remove_reference_t<F>*>(o))(b, i);
          }) {}
    bool operator()(BaseBall* ball, int pathIndex) const { return m_Fn(m_Obj, ball, pathIndex); }

private:
    void* m_Obj;
    bool (*m_Fn)(void*, BaseBall*, int);
};

class BallElement final : public BaseElement {
public:
    static constexpr int TrackSlots = 3;
    static constexpr int ColourCount = 7;
    // A chain longer than this is broken; walks stop there with an error.
    static constexpr int MaxWalkSteps = 556;

    explicit BallElement(GameData* playerData);
    void InitData();

    // Walks.
    void AccessAllBalls(AccessBallCallback callback);
    std::vector<BaseBall*> PathOfBalls(Path* path);
    void AccessShootBalls(AccessBallCallback callback);
    // A seeded pick of distinct track balls; the caller releases the pooled list.
    PooledList<BaseBall*> RandomGet(int Count, FilterBallType filterType);

    // Queues and reserves.
    void PushBallVo(const BallVo& vo, int pathIndex);
    void AddStyleCount(BallStyle ballStyle, int count, const char* oringin);
    void RemoveStyleCount(BallStyle ballStyle);
    BallVo GetBackupBallVo();
    BallVo GetMirrorBackupBallVo();
    void PushBackupBallVo(const BallVo& vo) { backupVoPool.push_back(vo); }
    void PushMirrorBackupBallVo(const BallVo& vo) { backupMirrorVoPool.push_back(vo); }
    int BackupPoolCount() const { return static_cast<int>(backupVoPool.size()); }
    int BackupMirrorPoolCount() const { return static_cast<int>(backupMirrorVoPool.size()); }
    int PoolCount(int pathIndex) const;
    int GetRemainBallCount() const;
    int GetLoopStyleCount() const { return static_cast<int>(loopStyleList.size()); }
    // The next planned ball of a track, or none.
    OptionalBallVo GetBallVo(int pathIndex);
    bool IsContinue();
    void ClearBallPool();
    bool IsInfiniteBall() const;
    void GenerateAllBallVo(bool first);
    void GenerateSpecialCollect();
    // Whether a level loaded now plans the seasonal snowflakes (a new main level from the 15th
    // on, the collection open and not completed), with the counts to draw between.
    static bool SpecialCollectOpen(int& minCount, int& maxCount);
    void GenerateTowerBallVo();

    // Level-end predicates.
    static bool IsRewardBall(BallStyle ballStyle);
    bool IsLastWave() const;
    bool IsClearAll();
    bool IsPathBallStyle(BallStyle style);
    bool IsMakeFull() const;

    void ObstacleBallSetGrey(bool isGrey);
    const std::vector<int>& GetRealStyleCountList();
    static void InsertDict(std::map<BallStyle, int>& dict, BallStyle ballStyle) { ++dict[ballStyle]; }
    // Lists the guide panel of a ball style (nothing for a style without one), or a panel itself
    // (an element that is no ball, such as the mirror shooter); each panel once.
    void SetGuideBall(int style);
    void SetGuideBall(GuidePanelType panel);
    const std::vector<int>& GetGuideBallList() const { return GuideBallList; }
    void LogStyleList(const std::string& str) const;
    void LogPoolCount(const std::string& tips) const;

    // Colour choice for balls made outside the planned queues.
    std::optional<BallStyle> RandomBallStyle(bool isTower, std::optional<BallStyle> limitStyle = std::nullopt,
                                             std::optional<std::pair<int, int>> preBallInfo = std::nullopt);
    std::optional<BallStyle> RandomBallStyleByInit(std::optional<BallStyle> limitStyle,
                                                   const std::vector<BallStyle>* noBall);
    std::optional<BallStyle> RangeBallStyleByInit(std::optional<BallStyle> limitStyle,
                                                  const std::vector<BallStyle>* noBall);
    std::optional<BallStyle> RangeSceneSteleByInit(std::optional<BallStyle> limitStyle,
                                                   const std::vector<BallStyle>* noBall);

    // Ticks of the balls in flight and outside the tracks, last to first.
    void EarlyUpdateLogic();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);

    void Release();
    void ReleaseShootingBalls();
    void ReleaseOtherBalls();

    std::vector<std::vector<BallVo>> ballVoPool;  // stacks: back() is the top
    std::vector<BallVo> backupVoPool;
    std::vector<BallVo> backupMirrorVoPool;
    std::vector<BaseBall*> shootBalls;
    std::vector<BaseBall*> otherBalls;
    std::vector<std::vector<SpecialCollectVo>> specialCollectVos;
    std::vector<int> pathBallIndexList;
    std::vector<int> styleCountList;
    std::vector<int> realStyleCountList;
    std::vector<BallStyle> initStyleList;
    std::vector<BallStyle> loopStyleList;
    std::vector<int> GuideBallList;
    std::vector<BaseBall*> goingNormalBalls;
    int makedBallCount = 0;
    int goingBallCount = 0;
    int ballTotalCount = 0;
    bool isClear = true;
    int randomBallCount = 0;
    int flashCount = 0;
    int birdcageCount = 0;
    std::vector<BallListIndex> ballListIndexs;
    std::map<BallStyle, int> targetBallDict;
    int cupidBow = 0, cupidLove = 0, butterfly = 0, owlNum = 0, snow = 0, sceneSnow = 0, MagnetRed = 0,
        MagnetBlue = 0, MachineTou = 0, MachineWei = 0, goldBall = 0, stoneBall = 0, magicHat = 0;
    bool setSuccess = false;
    int generateIndex = 0;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void MakeBallCallback(const EventType::MakeBall& e);
    void GoingBallChangeCallback(const EventType::GoingBallChange& e);
    void ChangeWeight(bool isCollect, bool isTower, std::vector<int>& weights,
                      const std::optional<std::pair<int, int>>& preBallInfo,
                      const std::vector<BallStyle>& colours);

    // Scratch of the colour choice, kept so a shot allocates nothing once warm.
    std::vector<int> m_Weights;
    std::vector<BallStyle> m_Colours;
    std::vector<BaseBall*> m_Candidates;
};
