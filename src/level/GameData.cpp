/*
 * Holds the level state of each player slot: a state machine for the level's flow, and the
 * elements that own its parts. GameController drives all slots through the static phase methods on
 * each logic frame, then hands them the drawing fraction. A GameStart event puts a slot into its
 * opening state; ReleaseScene empties it for the next level without destroying it, while ResetAll
 * destroys every slot. ResultWait tells whether the level has come to rest enough for its result
 * to be settled.
 */
#include "level/GameData.h"

#include "actors/BossFactory.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/PlayerRoot.h"
#include "level/balls/BaseBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/CollisionElement.h"
#include "level/elements/ComboElement.h"
#include "level/elements/EndingElement.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ExtraPropElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SceneSkillElement.h"
#include "level/elements/ScoreElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/elements/TowerElement.h"
#include "level/flow/StateGrant.h"
#include "level/flow/StateOpening.h"
#include "level/flow/StateOver.h"
#include "level/flow/StatePlaying.h"
#include "level/flow/StateReady.h"
#include "level/flow/StateResult.h"
#include "level/flow/StateRevive.h"
#include "level/flow/StateSkill.h"
#include "level/track/Map.h"
#include "level/track/MapElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/SkillObjectType.h"

GameData::GameData() {
    PlayerID = 0;
    // The states are added while the element pointers are still null, so a state's constructor
    // must not reach for an element through the slot.
    m_StateMachine.AddState<StateOpening>(this);
    m_StateMachine.AddState<StateGrant>(this);
    m_StateMachine.AddState<StateReady>(this);
    m_StateMachine.AddState<StatePlaying>(this);
    m_StateMachine.AddState<StateResult>(this);
    m_StateMachine.AddState<StateOver>(this);
    m_StateMachine.AddState<StateRevive>(this);
    m_StateMachine.AddState<StateSkill>(this);

    // The construction order is the order in which the elements react to each event.
    m_MapElement = std::make_unique<MapElement>(this);
    m_ResultElement = std::make_unique<ResultElement>(this);
    m_BeforeElement = std::make_unique<BeforeElement>(this);
    m_BallElement = std::make_unique<BallElement>(this);
    m_PathElement = std::make_unique<PathElement>(this);
    m_TowerElement = std::make_unique<TowerElement>(this);
    m_AdornmentElement = std::make_unique<AdornmentElement>(this);
    m_BossElement = std::make_unique<BossElement>(this);
    m_TriggerElement = std::make_unique<TriggerElement>(this);
    m_BuffElement = std::make_unique<BuffElement>(this);
    m_ExtraPropElement = std::make_unique<ExtraPropElement>(this);
    m_SkillElement = std::make_unique<SkillElement>(this);
    m_CollisionElement = std::make_unique<CollisionElement>(this);
    m_ScoreElement = std::make_unique<ScoreElement>(this);
    m_ClearElement = std::make_unique<ClearElement>(this);
    m_ComboElement = std::make_unique<ComboElement>(this);
    m_EnergyElement = std::make_unique<EnergyElement>(this);
    m_EndingElement = std::make_unique<EndingElement>(this);
    m_SkillObjectElement = std::make_unique<SkillObjectElement>(this);
    m_SceneSkillElement = std::make_unique<SceneSkillElement>(this);

    WoodDelayTime = 1;
    m_Events.Add(TypeEventSystem::Register<EventType::GameStart>(this, &GameData::GameStartCallback));
}

// Defined where the element types are complete, which unique_ptr needs to delete them.
GameData::~GameData() = default;

// Slots are made on demand, at most one per call: on an empty list PlayerData(0) makes the first,
// and with one slot PlayerData(3) adds a second and returns that. A negative index gives null. The
// slots are held by unique_ptr, so a returned pointer outlives growth of the list, but not
// ResetAll.
GameData* GameData::PlayerData(int player) {
    if (player < 0) return nullptr;
    if (player >= static_cast<int>(m_GameDataList.size()))
        m_GameDataList.push_back(std::make_unique<GameData>());
    if (player >= static_cast<int>(m_GameDataList.size())) return m_GameDataList.back().get();
    return m_GameDataList[static_cast<size_t>(player)].get();
}

void GameData::ResetAll() {
    m_GameDataList.clear();
    // The level those states played is gone with them: nothing is loading any more, so the
    // next level may load.
    if (LevelManager::HasInstance()) LevelManager::Instance().isLoading = false;
}

// The frame number passed on is that of the logic frame about to run, since the counter goes up
// only after all phases. The cast relies on the name "opening" belonging to StateOpening.
void GameData::BeforeLogicFrame() {
    // The opening goes on between logic frames, on the frames it counted.
    for (auto& d : m_GameDataList)
        if (d->StateEquals("opening"))
            if (auto* opening = static_cast<StateOpening*>(d->m_StateMachine.GetState("opening")))
                opening->BeforeLogicFrame(GameController::g_CurLogicFrame);
}
// Each phase finishes for all slots before the next one begins. A state must not add or clear
// slots from inside a phase, as that would invalidate the loop over the list.
void GameData::EarlyLogicUpdate() {
    for (auto& d : m_GameDataList) d->m_StateMachine.EarlyUpdate();
}
void GameData::UpdateLogic() {
    for (auto& d : m_GameDataList) d->m_StateMachine.Update();
}
// The boss and result steps run once per logic frame, not once per slot, and in this order, so a
// result check already sees what a boss animation changed in the same frame.
void GameData::LateUpdateLogic() {
    for (auto& d : m_GameDataList) d->m_StateMachine.LateUpdate();
    // Bosses' animations run on logic frames in every state: what waits on them changes play.
    BossFactory::Instance().StepLiveFrame();
    // The result check decides at the end of a logic frame, whatever the state, so a record
    // and its replay settle on the same frame however engine frames fall.
    ResultElement::StepResultChecks();
}
void GameData::UpdateRenderPosition(float interpolation) {
    for (auto& d : m_GameDataList) d->m_StateMachine.UpdateRenderPosition(interpolation);
}
// Called on every engine frame, also while the level is paused or over, unlike the position update
// above.
void GameData::RenderUpdate() {
    for (auto& d : m_GameDataList) d->m_AdornmentElement->RenderUpdate();
}

void GameData::TransitionState(std::string_view state, const StateArgs& args) {
    m_StateMachine.TransitionState(state, args);
}

// Both a normal start and a replay send this event. Each slot subscribes for itself, so one event
// opens the level in all of them.
void GameData::GameStartCallback(const EventType::GameStart&) {
    WoodDelayTime = 1;
    TransitionState("opening");
}

// Buff values are thousandths: 1500 on a base speed of 25 gives 37.5, cut to 37. The two buffs
// don't multiply; BallSpeedInfinite hides BallSpeed while both are held.
int GameData::GoingSpeed() const {
    if (!m_IsGoing) return 0;
    if (auto v = m_BuffElement->BuffValue(BuffType::BallSpeedInfinite))
        return static_cast<int>(static_cast<float>(*v) / 1000.0f * static_cast<float>(m_GoingSpeed));
    if (auto v = m_BuffElement->BuffValue(BuffType::BallSpeed))
        return static_cast<int>(static_cast<float>(*v) / 1000.0f * static_cast<float>(m_GoingSpeed));
    return m_GoingSpeed;
}

// This is a factor, not a speed: a buff value of 1200 gives 1.2, and no buff gives 1. ShootSpeed
// takes precedence over BossShootSpeed.
float GameData::ShootSpeed() const {
    if (auto v = m_BuffElement->BuffValue(BuffType::ShootSpeed)) return static_cast<float>(*v) / 1000.0f;
    if (auto v = m_BuffElement->BuffValue(BuffType::BossShootSpeed)) return static_cast<float>(*v) / 1000.0f;
    return 1.0f;
}

Tower* GameData::MyTower() const {
    return m_TowerElement->GetTower();
}

namespace {
// Null when there is no GameRoot, when the id has no entry in its list, or when the entry's object
// is gone.
PlayerRoot* RootOf(int id) {
    GameRoot* root = GameRoot::Instance();
    if (!root || id < 0 || id >= static_cast<int>(root->PlayerRoots.size())) return nullptr;
    return root->PlayerRoots[static_cast<size_t>(id)].Get();
}
}  // namespace

// The accessor and the PlayerRoot member must share one name. The root is looked up anew on each
// call, so nothing goes stale when the scene changes, but callers have to expect null.
#define GAMEDATA_ROOT(Name)                   \
    plat::Transform* GameData::Name() const { \
        PlayerRoot* r = RootOf(PlayerID);     \
        return r ? r->Name.Get() : nullptr;   \
    }
GAMEDATA_ROOT(MapRoot)
GAMEDATA_ROOT(PathRoot)
GAMEDATA_ROOT(TowerRoot)
GAMEDATA_ROOT(BallRoot)
GAMEDATA_ROOT(AdornmentRoot)
GAMEDATA_ROOT(BossRoot)
GAMEDATA_ROOT(TriggerRoot)
GAMEDATA_ROOT(EmptyBallRoot)
GAMEDATA_ROOT(SkillObjectRoot)
#undef GAMEDATA_ROOT

bool GameData::ResultWait() {
    // True means the result may be settled now, false that something must finish first. The first
    // check that fails decides, and most of them log their reason through the comma operator
    // before returning false.
    const char* stone = "<color=#ff00ff>有滚动中的石头球，延迟结算</color>";
    const char* drill = "<color=#ff00ff>有钻头在跑，延迟结算</color>";
    auto rollingStone = [this] {
        for (BaseBall* b : m_BallElement->otherBalls)
            if (b && b->Style() != BallStyle::CycloneNinjaDog) return true;
        return false;
    };
    // Once the playing time has passed every target value, a Living or Boss level waits only for
    // rolling stones and drills, not for the longer list below. With targets of 60 and 90, a time
    // of 75 or exactly 90 still goes through the full list, while 90.5 takes this shorter way. A
    // level without a config or targets takes it at once.
    TargetType target = LevelManager::Instance().targetType;
    if (target == TargetType::Living || target == TargetType::Boss) {
        bool beyond = true;
        if (LevelInfo* level = LevelManager::Instance().PlayingLevelConfig()) {
            for (const auto& t : level->levelTargetInfos)
                if (!(m_ResultElement->playingTime > static_cast<float>(t.value))) beyond = false;
            if (level->levelTargetInfos.empty()) beyond = true;
        }
        if (beyond) {
            if (rollingStone()) return Log::I(stone), false;
            if (m_SkillObjectElement->HasSkillObject(SkillObjectType::Drill)) return Log::I(drill), false;
            return true;
        }
    }
    // A combo that can still go on, or a stone at the tail, holds the result back on any path; the
    // stone does so without a log line, as does the revive state below.
    for (Path* p : m_PathElement->m_Paths) {
        if (!p) continue;
        if (p->IsCanCombo()) return Log::I("<color=#ff00ff>Combo在继续，延迟结算</color>"), false;
        if (p->TailIsStone()) return false;
    }
    if (StateEquals("revive")) return false;
    if (m_BallElement->flashCount >= 1)
        return Log::I("<color=#ff00ff>有待释放的闪电球，延迟结算</color>"), false;
    if (!m_BallElement->shootBalls.empty())
        return Log::I("<color=#ff00ff>有发射中的球，延迟结算</color>"), false;
    // m_AnimTime is a logic frame number, not seconds: with 500 stored, frame 499 still waits and
    // frame 500 passes.
    if (GameController::g_CurLogicFrame < m_ResultElement->m_AnimTime)
        return Log::I("<color=#ff00ff>有播放中的动画，延迟结算</color>"), false;
    bool inserting = false;
    // The flag is only ever set, so a later ball can't undo a find, and it doubles as the
    // callback's return value.
    m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (b->MoveStateEquals("insert")) inserting = true;
        return inserting;
    });
    if (inserting) return Log::I("<color=#ff00ff>有插入中的球，延迟结算</color>"), false;
    // Cages left over matter only when saving birds is the target.
    if (m_ResultElement->targetType == TargetType::SaveBird && m_BallElement->birdcageCount >= 1)
        return Log::I("<color=#ff00ff>有待释放的小鸟，延迟结算</color>"), false;
    // Objects in flight may still change the level when they land. The order of these checks
    // affects only which reason is logged, so a new kind of flying object that should delay the
    // result needs its own check here.
    auto has = [this](SkillObjectType type) { return m_SkillObjectElement->HasSkillObject(type); };
    if (has(SkillObjectType::SpriteFly))
        return Log::I("<color=#ff00ff>有飞行中的精灵，延迟结算</color>"), false;
    if (rollingStone()) return Log::I(stone), false;
    if (has(SkillObjectType::BallFly)) return Log::I("<color=#ff00ff>有飞行中的球，延迟结算</color>"), false;
    if (has(SkillObjectType::Drill)) return Log::I(drill), false;
    if (has(SkillObjectType::VineSpriteFly))
        return Log::I("<color=#ff00ff>有飞行中的藤蔓，延迟结算</color>"), false;
    if (has(SkillObjectType::EggFly)) return Log::I("<color=#ff00ff>有飞行中的蛋，延迟结算</color>"), false;
    if (has(SkillObjectType::SocksFly))
        return Log::I("<color=#ff00ff>有飞行中的袜子，延迟结算</color>"), false;
    if (has(SkillObjectType::SnowFly))
        return Log::I("<color=#ff00ff>有飞行中的雪球，延迟结算</color>"), false;
    if (has(SkillObjectType::KnifeFly))
        return Log::I("<color=#ff00ff>有飞行中的飞刀，延迟结算</color>"), false;
    if (has(SkillObjectType::RocketFly) || has(SkillObjectType::BoomerangFly) ||
        has(SkillObjectType::RocketPropFly))
        return Log::I("<color=#ff00ff>有飞行中的增益技能，延迟结算</color>"), false;
    if (has(SkillObjectType::DiamondsFly))
        return Log::I("<color=#ff00ff>有飞行中的钻石球，延迟结算</color>"), false;
    return true;
}

// Empties the slot but keeps its elements, states and subscription, so the next GameStart can
// reuse it. The state machine isn't moved here; it stays in its last state until that event.
void GameData::ReleaseScene() {
    LevelManager::Instance().isLoading = false;
    if (Map* map = m_MapElement->GetMap()) map->Release();
    m_PathElement->Release();
    m_TowerElement->Release();
    m_BallElement->Release();
    m_AdornmentElement->Release();
    m_BossElement->Release();
    m_TriggerElement->Release();
    m_BuffElement->Release();
    // This element, like the score and energy ones below, is reset field by field, so a new
    // per-level field in them has to be cleared here too.
    m_ExtraPropElement->energy = 0;
    m_SkillElement->Release();
    m_BeforeElement->Release();
    m_CollisionElement->Release();
    m_ResultElement->Release();
    m_ScoreElement->score = 0;
    m_ScoreElement->combo = 0;
    m_ClearElement->Release();
    m_ComboElement->Release();
    m_EnergyElement->energy = 0;
    m_EnergyElement->minerEnergy = 0;
    m_EnergyElement->isFullAnim = false;
    m_EnergyElement->isMinerFullAnim = false;
    m_EndingElement->Release();
    m_SkillObjectElement->Release();
    m_SceneSkillElement->Release();
    // Left false, this would make GoingSpeed return 0 in the next level.
    m_IsGoing = true;
    // DeductLife reads the result to decide whether leaving costs a life, so GameExit calls it
    // before this release; a result left over would be counted for the next level.
    m_Result.reset();
}
