#pragma once
// One track of a level: the curve sampled from the level file's node groups into points 10 units
// apart, the chain of balls riding it, the motion state machine that moves the chain, the balls that
// enter from the ball supply, and the operations on the chain's parts (gaps, suction, merging).
// Everything that moves along a track asks it for positions by progress (distance from the start).
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BallVo.h"
#include "core/StateMachine.h"
#include "core/VornObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class BaseBall;
class Chain;
class GameData;
class NodeAction;
class PathRenderer;
class BaseAdornment;
struct PathInfo;

// From this progress on, balls draw on this sorting layer.
struct NodeLayerRecord {
    float progress = 0;
    int layer = 0;
};

class Path : public VornObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/PathLine.prefab";
    static constexpr int kMaxGroups = 4;
    static constexpr float kPointsDistance = 10;  // spacing of the sampled points
    static constexpr float kBallDiameter = 82;

    Path();
    ~Path() override;

    // --- runtime ---
    void InitData(GameData* playerData, const PathInfo* pathInfo, int pathStyle, int pathIndex);
    void ReleaseData();
    void Release();
    virtual void InitStateMachine();
    void TransitionState(std::string_view state, const StateArgs& args = StateMachine::NoArgs());
    bool StateEquals(std::string_view state) const;
    StateMachine* GetStateMachine() { return m_StateMachine.get(); }

    void EarlyUpdateLogic();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);

    // Calls action on every ball, head to tail (or tail to head); the link is read after the call.
    template <typename F>
    void AccessBallFromHead(F&& action);
    template <typename F>
    void AccessBallFromTail(F&& action);

    // Lets the next queued ball enter when there is room at the start.
    void MakeBall();
    // Makes the next queued ball at progress extraTime and appends it; nullptr when none is queued.
    BaseBall* MakeBall(float extraTime);
    BaseBall* GenerateAndInsert(BallStyle style, BallStyle clearStyle, const BallParams& extraParams,
                                BaseBall* lastBall, float delay);
    BaseBall* GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall);
    void Insert(BaseBall* ball, BaseBall* lastBall, float delay);

    // Picks the motion state from the chain's length and distance to the end.
    void StateChecking();
    bool IsFlyRocket() const;
    float GetDisDriverHeadToEnd();
    float GetDisDriverMoleToEnd(float distance);
    BaseBall* FindPartMole();
    // Head of the part that holds the tail.
    BaseBall* TailPartHead();

    // --- parts of the chain ---
    static BaseBall* FindPartHead(BaseBall* ball);
    static BaseBall* FindPartTail(BaseBall* ball);
    void RefreshProgressFromTail(BaseBall* breakBall, bool isIgnoreKickBack = false);
    void RefreshProgressFromHead(BaseBall* breakBall);
    bool IsCanSuck(BaseBall* prev, BaseBall* next) const;
    bool IsRocketFly() const;
    bool SuckChecking(bool isCheck);
    void MergeChecking();
    bool IsCanCombo() { return SuckChecking(true); }
    bool TailIsStone() const;
    bool IsRemainObstacle() const;

    // --- properties ---
    // Inline: every chain walk of every logic frame starts here.
    Chain* GetChain() {
        if (!m_Chain) MakeChain();
        return m_Chain.get();
    }
    GameData* PlayerData() const { return m_PlayerData; }
    const PathInfo* GetPathInfo() const { return m_PathInfo; }
    int Index() const { return m_Index; }
    int PathStyle() const { return m_PathStyle; }
    float HeadProgress();
    float LastHeadProgress() const { return lastHeadProgress; }
    // Distance the chain moves per logic frame; negative runs it backward.
    float PathSpeed() const;

    // --- geometry ---
    void Refresh();
    void GetDrawPoints();
    void ClearPointList();
    void RecordNodeInfo();
    void DrawLine();
    // The length of the sampled points; kept with the point lists (asked by every ball every frame).
    float TotalDistance() const { return m_TotalDistance; }
    // Inline for the common case, a point of the first group: every riding ball asks it twice
    // per logic frame.
    plat::Vector3 GetPositionAtDis(float progress) const {
        plat::Vector3 p;
        if (FirstGroupPosition(progress, p)) return p;
        return PositionAtDisInLaterGroup(progress);
    }
    plat::Vector3 GetDirectionAtDis(float progress) const;
    // The direction at `progress` when its position `p` (GetPositionAtDis(progress)) is known;
    // inline too, so a ball's position and direction share their look-ups.
    plat::Vector3 GetDirectionAtDis(float progress, plat::Vector3 p) const {
        if (m_MovePointList.empty()) return {};
        float groupProgress = progress;
        // Within the first group (most tracks have only one) the progress is the group's own.
        if (!(progress < m_FirstGroupEnd)) {
            int groupIndex = 0;
            GetPosFromGroup(progress, groupIndex, groupProgress);
        }
        plat::Vector3 v =
            groupProgress > 10 ? p - GetPositionAtDis(progress - 10) : GetPositionAtDis(progress + 10) - p;
        const float m = v.Magnitude();
        // The same as Normalized(), with the length worked out once.
        return m <= 1e-5f ? plat::Vector3{} : plat::Vector3{v.x / m, v.y / m, v.z / m};
    }
    void GetPosFromGroup(float progress, int& groupIndex, float& groupProgress) const;
    plat::Vector3 GetBackDirectionAtDis(float startProgress, float progress) const;
    plat::Vector3 GetPositionAtEndHowfar(float distance) const {
        return GetPositionAtDis(TotalDistance() - distance);
    }
    plat::Vector3 GetDirectionAtEndHowfar(float distance) const {
        return GetDirectionAtDis(TotalDistance() - distance);
    }
    float GetProgressToEnd(float progress) const { return TotalDistance() - progress; }
    float NearDeathLimit() const;
    bool IsProgressToEnd(float progress) const { return TotalDistance() - progress <= NearDeathLimit(); }
    float GetDisHeadBallToEnd();
    // Rotation of the start hole and the turn of the end hole, in whole degrees (rounded up).
    float StartHoleRotation() const;
    float EndHoleAngle() const;

    const std::vector<float>& NodeProgressList() const { return m_NodeProgressList; }
    const std::vector<float>& GroupHeadProgressList() const { return m_GroupHeadProgressList; }
    const std::vector<NodeLayerRecord>& NodeLayerRecordList() const { return m_NodeLayerRecordList; }
    const std::vector<NodeAction*>& NodeActionList() const { return m_NodeActionList; }
    const std::vector<std::vector<plat::Vector3>>& MovePointList() const { return m_MovePointList; }
    const std::vector<std::vector<plat::Vector3>>& DrawPointList() const { return m_DrawPointList; }
    BaseAdornment* getExitHole() const { return exitHole; }
    BaseAdornment* EnterHole() const { return enterHole; }
    bool Calculated() const { return calculated; }

    // A temporary end a scene skill may set (the track only switches it off).
    float tempTotalDistance = 0;
    bool isOpenTempTotalD = false;

    std::vector<plat::Handle<PathRenderer>> pathRenderers;

protected:
    void OnInit() override;
    void OnCreate() override;
    void Awake() override;
    void Start() override;

private:
    void MakeChain();
    void EmitPoint(int group, plat::Vector3 p);
    void RecountTotalDistance();

    GameData* m_PlayerData = nullptr;
    int m_PathStyle = 0;
    int m_Index = 0;
    std::unique_ptr<Chain> m_Chain;
    const PathInfo* m_PathInfo = nullptr;
    std::unique_ptr<StateMachine> m_StateMachine;
    float lastHeadProgress = 0;

    // GetPositionAtDis within the first group: false when `progress` lies outside it (or is not a
    // number). Points lie 10 apart; for a progress that is not negative the truncation below is
    // its floor, and the fraction lies in [0, 1).
    bool FirstGroupPosition(float progress, plat::Vector3& out) const {
        if (!(progress >= 0)) return false;
        const float f = progress / 10;
        if (!(f < 2.0e9f)) return false;
        const long long i = static_cast<long long>(f);
        if (i >= m_FirstLastIndex) return false;
        const float frac = f - static_cast<float>(i);
        const plat::Vector3& a = m_FirstPoints[i];
        out = a + (m_FirstPoints[i + 1] - a) * frac;
        return true;
    }
    // GetPositionAtDis past the first group (and the logged error for a negative progress).
    plat::Vector3 PositionAtDisInLaterGroup(float progress) const;
    std::vector<std::vector<plat::Vector3>> m_MovePointList;
    float m_TotalDistance = 0;  // see TotalDistance; recounted whenever m_MovePointList changes
    // The progress where the first group's last stretch ends, recounted with m_TotalDistance
    // (minus infinity while there is no first point).
    float m_FirstGroupEnd = -std::numeric_limits<float>::infinity();
    // The first group's points and the index of its last point (-1 while it has none), recounted
    // with m_TotalDistance: the riding balls look their positions up there several times a frame.
    const plat::Vector3* m_FirstPoints = nullptr;
    long long m_FirstLastIndex = -1;
    std::vector<std::vector<plat::Vector3>> m_DrawPointList;
    std::vector<float> m_NodeProgressList;
    std::vector<float> m_GroupHeadProgressList;
    std::vector<NodeLayerRecord> m_NodeLayerRecordList;
    std::vector<NodeAction*> m_NodeActionList;
    bool calculated = false;
    BaseAdornment* exitHole = nullptr;
    BaseAdornment* enterHole = nullptr;
};

#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"

template <typename F>
void Path::AccessBallFromHead(F&& action) {
    BaseBall* b = GetChain()->Head();
    while (b) {
        action(b);
        b = b->next;
    }
}

template <typename F>
void Path::AccessBallFromTail(F&& action) {
    BaseBall* b = GetChain()->Tail();
    while (b) {
        action(b);
        b = b->prev;
    }
}
