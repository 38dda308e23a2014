#pragma once
// The screen over a level while it is played: the target row or the survival clock and the
// step counter at the top; the prop buttons, the energy bottle and the pause button at the
// bottom. It shows the level; it never changes it. The anchors other parts fly things to are
// class-wide, since the window is cached and kept for the life of the process.
#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "ui/ViewKinds.h"

class GameWindowTarget;
class GameWindowStep;
class GameWindow_Time;
class FlyTargetAnimation;
class GameWindowProp;
class GameWindowEnergy;
namespace EventType {
struct OpeningStageChange;
struct AssetChange;
struct GetPushOrSpaceEnergy;
}  // namespace EventType
namespace plat {
class RectTransform;
class Animator;
class Button;
}  // namespace plat

class GameWindow final : public BaseWindow {
public:
    GameWindow();
    ~GameWindow() override;

    GameWindowTarget* ResultElement() const { return m_Target.get(); }
    GameWindowStep* StepElement() const { return m_Step.get(); }
    // The prop buttons in the row's order: paint bucket, colour bomb, hammer, drill.
    GameWindowProp* PropElement(int index) const;
    GameWindowEnergy* EnergyElement() const { return m_Energy.get(); }

    static void ComputeTargetPos();
    static plat::Vector3 GetHammerVector3();
    void OnClickOption();

    static inline plat::Vector3 targetPos{}, stepPos{};
    // Where the goal intro flies the event emblems: the origins of the event levels' strips, in
    // view-root space, moved to their icon; a strip never loaded keeps its last anchor.
    static inline plat::Vector3 gameMinerRankingPos{}, gameClownRankingPos{}, gameMoleRankingPos{},
        gameChristmasRankingPos{};
    // The target row in the level's scene units (the game root's space).
    static inline plat::Vector3 targetScenePos{};
    static inline plat::Handle<plat::RectTransform> targetLayoutTrans, stepRectTrans, HammerPos;
    // The energy bottle: where every energy flight ends.
    static inline plat::Handle<plat::RectTransform> energyCollectRtrans;
    static inline plat::Handle<GameWindow_Time> timeTopPanel;
    static inline plat::Handle<plat::Animator> animator;
    // The flights into the HUD's counters (collected balls, coins).
    static inline plat::Handle<FlyTargetAnimation> flyTargetAnimation;
    // The boss cards' holder ("chuxu") and the turntable indicator that the grant shows.
    static inline plat::Handle<plat::Animator> chuxu, turntableAnimator;
    static void CardHolderIn();
    // "chuxu_scale" with its burst, `delay` seconds from now.
    static void CardHolderBump(float delay);
    // "chuxu_out", then hidden, `delay` seconds from now.
    static void CardHolderOut(float delay);
    // Plays "Winning_Out" and hides the turntable when it is shown.
    static void HideTurntable();

    void OpenGameInfo();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);
    void AssetChangeCallback(const EventType::AssetChange& e);
    void GetPushOrSpaceEnergy(const EventType::GetPushOrSpaceEnergy& e);
    void PlayOpenAnim();
    void RefreshUI();

    std::unique_ptr<GameWindowTarget> m_Target;
    std::unique_ptr<GameWindowStep> m_Step;
    std::unique_ptr<GameWindowProp> m_Props[4];
    std::unique_ptr<GameWindowEnergy> m_Energy;
    plat::Handle<plat::RectTransform> topRectTrans, bottomRectTrans;
    plat::Handle<plat::GameObject> m_bottomBg;
    plat::Sequence m_IntroDelay;
};
