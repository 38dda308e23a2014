#pragma once
// The state of one level for one player slot: the game-flow state machine, the twenty elements
// (one per concern), the chain and shot speeds, the decided outcome, and the seeded generator
// shared by all slots. Created when the first level loads and reused for every later level:
// the level-loaded event fills the elements, ReleaseScene empties them.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Disposable.h"
#include "core/SRandom.h"
#include "core/StateMachine.h"

namespace plat {
class Transform;
}
namespace EventType {
struct GameStart;
}

class MapElement;
class BallElement;
class PathElement;
class TowerElement;
class AdornmentElement;
class BossElement;
class TriggerElement;
class BuffElement;
class ExtraPropElement;
class CollisionElement;
class SkillElement;
class BeforeElement;
class ResultElement;
class ScoreElement;
class ClearElement;
class ComboElement;
class EnergyElement;
class EndingElement;
class SkillObjectElement;
class SceneSkillElement;
class Tower;

class GameData {
public:
    // The one shared seeded generator of all levels: seeded with 1000 once, never re-seeded.
    static inline SRandom g_Random{1000};
    static inline int PlayerCount = 1;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The slot's GameData, created on first use (one new slot per call at most).
    static GameData* PlayerData(int player);
    static GameData* MyGameData() { return PlayerData(0); }
    // Slots created so far (without creating one).
    static int SlotCount() { return static_cast<int>(m_GameDataList.size()); }
    static bool HasMyGameData() { return !m_GameDataList.empty(); }

    // Phases of every slot's state machine, in slot order.
    // Before each logic frame (before a replay's actions of the frame): what waits between frames.
    static void BeforeLogicFrame();
    static void EarlyLogicUpdate();
    static void UpdateLogic();
    static void LateUpdateLogic();
    static void UpdateRenderPosition(float interpolation);
    static void RenderUpdate();

    StateMachine& GetStateMachine() { return m_StateMachine; }
    void TransitionState(std::string_view state, const StateArgs& args = StateMachine::NoArgs());
    bool StateEquals(std::string_view state) const { return m_StateMachine.StateEquals(state); }
    bool IsPlaying() const { return StateEquals("playing"); }
    bool IsOver() const { return StateEquals("over") || StateEquals("result"); }
    // True when nothing in motion still has to finish before the result may be settled.
    bool ResultWait();
    void ReleaseScene();

    int GoingSpeed() const;
    void SetGoingSpeed(int v) { m_GoingSpeed = v; }
    float ShootSpeed() const;
    bool IsGoing() const { return m_IsGoing; }
    void SetIsGoing(bool v) { m_IsGoing = v; }
    float BallBackingSpeed() const { return m_BallBackingSpeed; }
    const std::optional<bool>& Result() const { return m_Result; }
    void SetResult(std::optional<bool> r) { m_Result = r; }
    Tower* MyTower() const;

    // Scene parents of this slot's level objects (the PlayerRoot of PlayerID); null without a
    // level scene (logic tests).
    plat::Transform* MapRoot() const;
    plat::Transform* PathRoot() const;
    plat::Transform* TowerRoot() const;
    plat::Transform* BallRoot() const;
    plat::Transform* AdornmentRoot() const;
    plat::Transform* BossRoot() const;
    plat::Transform* TriggerRoot() const;
    plat::Transform* EmptyBallRoot() const;
    plat::Transform* SkillObjectRoot() const;

    // The elements, in declaration order; each is created by the constructor and lives as long
    // as the slot.
    std::unique_ptr<MapElement> m_MapElement;
    std::unique_ptr<BallElement> m_BallElement;
    std::unique_ptr<PathElement> m_PathElement;
    std::unique_ptr<TowerElement> m_TowerElement;
    std::unique_ptr<AdornmentElement> m_AdornmentElement;
    std::unique_ptr<BossElement> m_BossElement;
    std::unique_ptr<TriggerElement> m_TriggerElement;
    std::unique_ptr<BuffElement> m_BuffElement;
    std::unique_ptr<ExtraPropElement> m_ExtraPropElement;
    std::unique_ptr<CollisionElement> m_CollisionElement;
    std::unique_ptr<SkillElement> m_SkillElement;
    std::unique_ptr<BeforeElement> m_BeforeElement;
    std::unique_ptr<ResultElement> m_ResultElement;
    std::unique_ptr<ScoreElement> m_ScoreElement;
    std::unique_ptr<ClearElement> m_ClearElement;
    std::unique_ptr<ComboElement> m_ComboElement;
    std::unique_ptr<EnergyElement> m_EnergyElement;
    std::unique_ptr<EndingElement> m_EndingElement;
    std::unique_ptr<SkillObjectElement> m_SkillObjectElement;
    std::unique_ptr<SceneSkillElement> m_SceneSkillElement;

    int PlayerID = 0;
    int WoodDelayTime = 1;
    int retryRandomProp = -1;

    // Drops every slot (their elements unregister); tests only. g_Random is not touched.
    static void ResetAll();

private:
    void GameStartCallback(const EventType::GameStart& e);

    static inline std::vector<std::unique_ptr<GameData>> m_GameDataList = [] {
        std::vector<std::unique_ptr<GameData>> v;
        v.reserve(5);
        return v;
    }();

    StateMachine m_StateMachine;
    std::optional<bool> m_Result;
    int m_GoingSpeed = 10;
    bool m_IsGoing = true;
    float m_BallBackingSpeed = 50;

    DisposableList m_Events;
};
