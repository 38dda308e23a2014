#pragma once
// The mirror shooter of mirror levels: a second shooter on the level's second stand with its own
// two-ball queue and a shot counter. Every shot of the player's shooter makes it fire too, in the
// mirror image of the player's aim, until its counter runs out; then it shakes, breaks and goes.
#include <optional>
#include <utility>
#include <vector>

#include "core/BallVo.h"
#include "core/FrameObject.h"
#include "core/StateMachine.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Math.h"

class GameData;
class BaseBall;
namespace EventType {
struct OpeningStageChange;
}  // namespace EventType

class TowerMirror final : public FrameObject {
public:
    enum class MirrorType : int { None = 0, PlayAnim = 1, EndAnim = 2, End = 3 };
    // Logic frames from the last shot to the break, and from the break to the end.
    static constexpr int kBreakDelayFrames = 25;
    static constexpr int kEndDelayFrames = 10;
    // From this many shots left the body shakes.
    static constexpr int kShakeFrom = 5;

    TowerMirror();
    ~TowerMirror() override;

    // Starts the mirror for a level: `ballCount` shots; `type` 1 takes refills from the mirror
    // backup pool first.
    void InitData(GameData* playerData, int ballCount, int type);
    // Aims at the mirror image of the player's aim for the finger's screen point.
    void Rotate(plat::Vector2 screenPoint);
    // Aims at the mirror image of the player's line of fire `u` (a unit vector towards where the
    // player's shot goes, whatever reversed the player's body).
    void AimAlong(plat::Vector2 u);
    // Fires once (the player's shooter calls it for every shot it performs).
    void DoShootAction();
    void GenerateBall();
    void SetReadyBallPos();
    void InitBallModelPos() { SetReadyBallPos(); }
    // Whether the mirror still moves with the player's shooter between stands.
    bool IsSwitch() const { return m_MirrorType == MirrorType::None || m_MirrorType == MirrorType::PlayAnim; }
    void PlaySwitchAnim(bool isFirst);
    void Release();
    void OnDestry();

    void UpdateLogic() override;

    int BallCount() const { return m_BallCount; }
    MirrorType Type() const { return m_MirrorType; }
    bool IsShaking() const { return m_Shaking; }
    const std::vector<BaseBall*>& Balls() const { return balls; }
    plat::Vector2 BodyUp() const { return m_BodyUp; }
    // The launch point in the level's ball space (y relative to the first player root).
    plat::Vector2 ShootPoint() const;

protected:
    void OnInit() override;
    void Awake() override;

private:
    std::optional<BallStyle> RandomBallStyle(bool isTower);
    void OpeningStageChange(const EventType::OpeningStageChange& e);
    void ShowCount();
    void ApplyBodyUp();
    void PlayAnim(const char* name, bool applyNow = false);
    plat::Vector3 WorldPosition() const;
    plat::Vector2 TowerWorld() const;

    std::vector<BaseBall*> balls;
    GameData* PlayerData = nullptr;
    int m_BallCount = 0;
    BallStyle lastBallStyle = BallStyle::Orange;
    float shootSpeed = 1;
    bool isGenerated = false;
    MirrorType m_MirrorType = MirrorType::None;
    int nextFrame = 0;
    int m_Type = 0;
    bool m_Shaking = false;
    std::pair<int, int> preBallInfo{-1, 0};
    // The body's up axis; its shots leave against it.
    plat::Vector2 m_BodyUp{0, 1};
    TypeEventUnregister<EventType::OpeningStageChange> m_Opening;
    StateArgs m_ShootArgs;
};
