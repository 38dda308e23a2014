/*
 * Runs one track's life cycle, its motion states and the entry of its balls. InitData builds the
 * geometry and starts the push state; after that the logic updates pass each frame to the state
 * machine, and StateChecking picks the next state from the queue, the ball count and the distance
 * to the end. Balls join the chain through MakeBall, GenerateAndInsert, GenerateAndReplaceBall and
 * Insert, which place them by progress, with 82 units to a ball. ReleaseData clears the level's
 * data so the pooled object can serve another track.
 */
#include "level/track/Path.h"

#include "actors/adornments/EnterHole.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/WormholeGroup.h"
#include "level/track/FeelController.h"
#include "level/track/NodeAction.h"
#include "level/track/PathRenderer.h"
#include "level/track/states/StatePathBacking.h"
#include "level/track/states/StatePathGoing.h"
#include "level/track/states/StatePathNearDeath.h"
#include "level/track/states/StatePathPause.h"
#include "level/track/states/StatePathPushing.h"
#include "level/track/states/StatePathQuick.h"
#include "level/track/states/StatePathReset.h"
#include "level/track/states/StatePathToEnd.h"
#include "shooter/skills/SkillObjectType.h"

Path::Path() : m_StateMachine(std::make_unique<StateMachine>()) {
    m_MovePointList.reserve(kMaxGroups);
    m_DrawPointList.reserve(kMaxGroups);
    m_NodeProgressList.reserve(32);
    m_GroupHeadProgressList.reserve(kMaxGroups);
    m_NodeLayerRecordList.reserve(8);
    m_NodeActionList.reserve(8);
}

Path::~Path() = default;

void Path::OnInit() {
    RegisterTrackComponents();
    m_AssetAddress = kTemplate;
}

void Path::OnCreate() {
    InitStateMachine();
    // The inner lists are made up front because DrawLine and MakeBall index them directly.
    for (int i = 0; i < kMaxGroups; ++i) {
        m_MovePointList.emplace_back().reserve(512);
        m_DrawPointList.emplace_back().reserve(512);
    }
}

void Path::InitStateMachine() {
    m_StateMachine->AddState<StatePathGoing>(this);
    m_StateMachine->AddState<StatePathQuick>(this);
    m_StateMachine->AddState<StatePathPushing>(this);
    m_StateMachine->AddState<StatePathBacking>(this);
    m_StateMachine->AddState<StatePathToEnd>(this);
    m_StateMachine->AddState<StatePathReset>(this);
    m_StateMachine->AddState<StatePathNearDeath>(this);
    m_StateMachine->AddState<StatePathPause>(this);
}

void Path::Awake() {
    pathRenderers.clear();
    if (plat::GameObject* go = GetGameObjectRaw()) {
        std::vector<PathRenderer*> found;
        go->GetComponentsInChildren<PathRenderer>(found, true);
        for (PathRenderer* r : found) pathRenderers.push_back(plat::MakeHandle(r));
    }
}

void Path::Start() {
    DrawLine();
}

void Path::MakeChain() {
    m_Chain = std::make_unique<Chain>(this);
}

void Path::InitData(GameData* playerData, const PathInfo* pathInfo, int pathStyle, int pathIndex) {
    m_PlayerData = playerData;
    m_PathInfo = pathInfo;
    m_PathStyle = pathStyle;
    m_Index = pathIndex;
    isOpenTempTotalD = false;
    // The geometry comes first so that the first push can take 30 % of the track's length when the
    // level gives no start count (before it, the length would still read 0).
    Refresh();
    static const StateArgs kFirstPush{true};
    TransitionState("push", kFirstPush);
}

// The state change comes first, while the path info, chain and points are still there for any
// state code it runs. Clearing calculated and m_PathInfo afterwards makes DrawLine return early.
void Path::ReleaseData() {
    TransitionState("going");
    calculated = false;
    isOpenTempTotalD = false;
    lastHeadProgress = 0;
    m_NodeProgressList.clear();
    m_NodeLayerRecordList.clear();
    // The list holds plain pointers, so each action must go back to the shared pool before the
    // list is cleared.
    for (NodeAction* a : m_NodeActionList) NodeAction::Release(a);
    m_NodeActionList.clear();
    m_PathInfo = nullptr;
    GetChain()->Release();
    ClearPointList();
    exitHole = nullptr;
    enterHole = nullptr;
}

void Path::Release() {
    WormholeGroup::ReleaseForPath(this);
    ReleaseData();
    ObjectPool<Path>::Release(this);
}

void Path::TransitionState(std::string_view state, const StateArgs& args) {
    if (!m_StateMachine) {
        Log::E("状态切换失败，状态机未初始化");
        return;
    }
    m_StateMachine->TransitionState(state, args);
}

bool Path::StateEquals(std::string_view state) const {
    return m_StateMachine && m_StateMachine->StateEquals(state);
}

void Path::EarlyUpdateLogic() {
    m_StateMachine->EarlyUpdate();
}

void Path::UpdateLogic() {
    m_StateMachine->Update();
    for (NodeAction* a : m_NodeActionList) a->UpdateLogic();
    // Read after the state machine has run, so it holds this frame's position. An empty chain
    // leaves the old value in place, whereas HeadProgress gives 0.
    if (BaseBall* head = GetChain()->Head()) lastHeadProgress = head->progress;
    WormholeGroup::UpdateForPath(this);
}

void Path::LateUpdateLogic() {
    m_StateMachine->LateUpdate();
}

void Path::UpdateRenderPosition(float interpolation) {
    m_StateMachine->UpdateRenderPosition(interpolation);
}

float Path::HeadProgress() {
    BaseBall* head = GetChain()->Head();
    return head ? head->progress : 0;
}

// ballSpeed is a percentage added to the base speed. With ballSpeed 50, the default slider value
// 14 and a going speed of 10, this gives 1.5 x (14 x 0.02 x 10) = 4.2 units per logic frame.
// Without player data the speed is 0.
float Path::PathSpeed() const {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    int ballSpeed = level ? level->ballSpeed : 0;
    int goingSpeed = m_PlayerData ? m_PlayerData->GoingSpeed() : 0;
    return (static_cast<float>(ballSpeed) / 100 + 1) *
           ((FeelController::MoveSpeed() * 0.02f) * static_cast<float>(goingSpeed));
}

void Path::DrawLine() {
    if (!IsLoaded() || !m_PathInfo || !calculated) return;
    for (int i = 0; i < kMaxGroups && i < static_cast<int>(pathRenderers.size()); ++i) {
        PathRenderer* r = pathRenderers[i].Get();
        if (!r) continue;
        // A line needs two points. A group with fewer is hidden, not just skipped, because its
        // renderer may still show an earlier line.
        if (m_DrawPointList[i].size() < 2) {
            r->Hide();
        } else {
            r->Show();
            r->DrawLine(m_PathStyle, m_DrawPointList[i]);
        }
    }
    if (m_PlayerData && m_PlayerData->m_AdornmentElement) {
        AdornmentElement* adornments = m_PlayerData->m_AdornmentElement.get();
        plat::Vector3 start = GetPositionAtDis(0);
        exitHole = adornments->CreateAdornment(3, 80, static_cast<int>(StartHoleRotation()), 0, 0, false,
                                               nullptr, start.x, start.y, 0, 0, nullptr);
        plat::Vector3 end = GetPositionAtDis(TotalDistance());
        // Only path style 11 turns the end hole; the other styles keep angle 0. The same angle is
        // passed on to SetEnterTargetInfo.
        int endAngle = m_PathStyle == 11 ? static_cast<int>(EndHoleAngle()) : 0;
        enterHole =
            adornments->CreateAdornment(4, 2, endAngle, 0, 0, false, nullptr, end.x, end.y, 0, 0, nullptr);
        // The leading :: is needed: inside Path, the plain name EnterHole finds the getter, not
        // the class. The cast also covers a null or different adornment.
        if (auto* hole = dynamic_cast<::EnterHole*>(enterHole))
            hole->SetEnterTargetInfo(m_PathInfo->enterTargetInfo, this, endAngle);
    }
    WormholeGroup::CreateForPath(this);
}

BaseBall* Path::TailPartHead() {
    BaseBall* tail = GetChain()->Tail();
    return tail ? FindPartHead(tail) : nullptr;
}

void Path::MakeBall() {
    if (!m_PlayerData) return;
    BallElement* balls = m_PlayerData->m_BallElement.get();
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    const bool multiwave = level && level->MainTargetType() == TargetType::Multiwave;
    BaseBall* tail = GetChain()->Tail();
    // A new ball needs the tail to be at least one ball diameter, 82, from the start.
    if (!balls->IsMakeFull() && (!tail || tail->progress >= 82)) {
        // Up to 164 the new ball is set touching the tail: a tail at 100 puts it at 18, a tail at
        // 164 puts it at 82. Beyond that the gap is wider than a ball, so it starts at 0, apart
        // from the tail.
        if (!tail || tail->progress > 164) {
            BaseBall* made = MakeBall(0);
            // In a multiwave level the old tail is marked as a break, which separates the new wave
            // from the one ahead. The first ball of an empty chain has no prev, so nothing is
            // marked.
            if (made && multiwave && made->prev) made->prev->SetIsBreak(true);
        } else {
            MakeBall(tail->progress - 82);
        }
        return;
    }
    if (multiwave && balls->IsClearAll()) MakeBall(0);
}

BaseBall* Path::MakeBall(float extraTime) {
    if (!m_PlayerData) return nullptr;
    OptionalBallVo vo = m_PlayerData->m_BallElement->GetBallVo(m_Index);
    if (!vo) return nullptr;
    BaseBall* ball = UtilsCore::GetBallObj(vo->style);
    if (!ball) return nullptr;
    ball->SetParent(m_PlayerData->BallRoot(), false);
    ball->Init(m_PlayerData, this, extraTime);
    ball->InitData(*vo);
    TypeEventSystem::Send(EventType::MakeBall{});
    // The ball starts at the track's start; set directly rather than as a state argument, so making
    // a ball allocates nothing.
    plat::Vector3 start = m_MovePointList[0].empty() ? plat::Vector3{} : m_MovePointList[0][0];
    ball->m_LastPosition = start;
    ball->m_LogicPosition = start;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    ball->UpdateRenderPosition(0);
    // The ball joins the chain last, once its data, position and states are set, so a chain walk
    // does not meet a half-prepared ball.
    GetChain()->AddLast(ball);
    return ball;
}

BaseBall* Path::GenerateAndInsert(BallStyle style, BallStyle clearStyle, const BallParams& extraParams,
                                  BaseBall* lastBall, float /*delay*/) {
    if (!lastBall || !m_PlayerData) return nullptr;
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return nullptr;
    ball->SetParent(m_PlayerData->BallRoot(), false);
    ball->Init(m_PlayerData, this, 0);
    // The new ball goes one diameter behind lastBall, but its first position lies halfway between
    // the two: with lastBall at 500, progress is 418 and the position is taken at 459. The insert
    // move state takes over from there.
    ball->progress = lastBall->progress - 82;
    plat::Vector3 pos = GetPositionAtDis(ball->progress + 41);
    ball->SetLogicPosition(pos);
    ball->SetLocalPosition(pos);
    ball->SetLogicRotation(lastBall->m_LogicRotation);
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, extraParams,
                   BallStyle::None, BallStyle::None, nullptr);
    GetChain()->InsertAfter(lastBall, ball);
    ball->UpdateRenderPosition(0);
    ball->TransitionState("going");
    // One reused argument list, so a ball made mid-level (a boss's mole) allocates nothing here.
    static StateArgs insertArgs(3);
    // The list is shared by all tracks and overwritten on each call, so its values hold only until
    // the next insert.
    insertArgs[0] = ball->progress;
    insertArgs[1] = lastBall->layer;
    insertArgs[2] = false;
    ball->TransitionMoveState("insert", insertArgs);
    return ball;
}

BaseBall* Path::GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall) {
    if (!oldBall || !m_PlayerData) return nullptr;
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return nullptr;
    ball->SetParent(m_PlayerData->BallRoot(), false);
    ball->Init(m_PlayerData, this, 0);
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                   BallStyle::None, BallStyle::None, nullptr);
    // A missing neighbour on either side is only logged; the replacement still goes ahead.
    if (!oldBall->next) Log::E("111");
    if (!oldBall->prev) Log::E("222");
    GetChain()->Replace(oldBall, ball);
    // oldBall is still read after the swap, so Replace has to leave its progress and logic
    // position intact. Copying them lets the new ball carry on from the same spot.
    ball->progress = oldBall->progress;
    ball->lastProgress = oldBall->lastProgress;
    ball->TransitionState("going", {oldBall->m_LogicPosition});
    ball->TransitionMoveState("normal");
    return ball;
}

void Path::Insert(BaseBall* ball, BaseBall* lastBall, float delay) {
    if (!ball || !lastBall) return;
    GetChain()->InsertAfter(lastBall, ball);
    // The ball starts at lastBall's own progress, not 82 behind it as in GenerateAndInsert; the
    // generate move state receives the delay.
    ball->progress = lastBall->progress;
    ball->TransitionState("going");
    ball->TransitionMoveState("generate", {delay});
}

bool Path::IsFlyRocket() const {
    if (!m_PlayerData) return false;
    return m_PlayerData->m_SkillObjectElement->HasSkillObject(SkillObjectType::RocketFly) ||
           m_PlayerData->m_BuffElement->HasBuff(BuffType::BallSpeedInfinite);
}

// Measures from the head of the part that holds the tail, so parts further ahead do not count. On
// a track of 3000 with the chain's head at 2500 and the tail part's head at 1800, this gives 1200,
// while GetDisHeadBallToEnd gives 500. An empty chain gives the full length.
float Path::GetDisDriverHeadToEnd() {
    BaseBall* h = TailPartHead();
    return h ? TotalDistance() - h->progress : TotalDistance();
}

BaseBall* Path::FindPartMole() {
    BaseBall* head = GetChain()->Head();
    // The walk begins behind the head and goes towards the tail, so the match nearest the end is
    // returned.
    for (BaseBall* b = head ? head->next : nullptr; b; b = b->next)
        if (b->ClearStyle() == BallStyle::DiglettEliteBall) return b;
    return nullptr;
}

float Path::GetDisDriverMoleToEnd(float distance) {
    BaseBall* mole = FindPartMole();
    if (!mole) return distance;
    // The walk to the part head does not change the measure: it is taken from the mole itself.
    return TotalDistance() - mole->progress;
}

// The tests run in order of priority: push, quick, back, then neardeath or going. A flying rocket
// or the pause state leaves the current state alone.
void Path::StateChecking() {
    if (IsFlyRocket() || StateEquals("pause") || !m_PlayerData) return;
    Chain* chain = GetChain();
    // Push and quick need queued balls and no suction pending; the true argument makes
    // SuckChecking a query, as in IsCanCombo. During push the whole block is skipped, so a call
    // made then moves on to back, neardeath or going.
    if (m_PlayerData->m_BallElement->PoolCount(m_Index) > 0 && !SuckChecking(true) && !StateEquals("push")) {
        if (chain->Count() <= FeelController::PathPushLimit()) {
            BaseBall* h = TailPartHead();
            if (h && m_PathInfo && h->progress < m_PathInfo->PushLength(TotalDistance())) {
                TransitionState("push");
                return;
            }
        }
        BuffElement* buffs = m_PlayerData->m_BuffElement.get();
        // With the default limits of 5 and 10, a chain of 8 balls is too long for push but can
        // still go quick. Buffs 10002 and 10003 block quick, not push.
        if (!StateEquals("quick") && !buffs->HasBuff(10002) && !buffs->HasBuff(10003) &&
            chain->Count() <= FeelController::PathQuickLimit()) {
            BaseBall* h = TailPartHead();
            if (h && m_PathInfo && h->progress < m_PathInfo->QuickLength()) {
                TransitionState("quick");
                return;
            }
        }
    }
    // Tested after push and quick, so either of them wins over a negative speed.
    if (PathSpeed() < 0) {
        TransitionState("back");
        return;
    }
    float d = GetDisDriverHeadToEnd();
    // In a mole level the mole's distance decides; without a mole the distance already measured is
    // kept.
    if (LevelManager::Instance().playingLevelType == LevelType::Mole) d = GetDisDriverMoleToEnd(d);
    if (d <= NearDeathLimit())
        TransitionState("neardeath");
    else
        TransitionState("going");
}

float Path::GetDisHeadBallToEnd() {
    BaseBall* head = GetChain()->Head();
    return head ? TotalDistance() - head->progress : TotalDistance();
}
