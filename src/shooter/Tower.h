#pragma once
// The player's shooter in a level: a queue of two balls (slot 0 ready, slot 1 next), aiming
// towards the finger, firing through the action layer, swapping the queue, special balls at the
// front, buff states and bodies, and the linear move along the level's shooter positions.
// The tower element takes it from its pool, sets it up per level and steps it.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BallVo.h"
#include "core/Disposable.h"
#include "core/EventEnums.h"
#include "core/FrameObject.h"
#include "core/StateMachine.h"
#include "core/Timer.h"
#include "platform/engine/Math.h"

class GameData;
class BaseBall;
namespace plat {
struct RaycastHit2D;
}
enum class TowerBodyState : int;
namespace EventType {
struct OpeningStageChange;
struct ShootBallAction;
struct ClearBall;
struct GoingBallChange;
struct CheckTowerBallColor;
struct BuffChanged;
struct BallBreak;
}  // namespace EventType

enum class TowerMoveType : int { Default = 0, Linear = 1, Mirror = 2 };

enum class TowerState : int {
    Normal = 0,
    Silent = 1,
    Snow = 2,
    Bee = 3,
    Fire = 4,
    FireSilent = 5,
    BossFire = 6,
    BossSnow = 7,
    BossSilent = 8
};

class BuffObject;
class TowerDarts;
class MinerBase;
class MinerTime;
class TowerMirror;
class Tower final : public FrameObject {
public:
    Tower();
    ~Tower() override;

    // --- set-up and teardown (tower element) ---
    void InitData(GameData* playerData, const std::vector<plat::Vector3>& positions, TowerMoveType moveType,
                  int moveSpeed, int towerRotate, bool towerLock);
    void Release();
    void DestoryTower();
    const std::string& GetAssetAddress() const { return AssetAddress(); }
    static std::string GetNewAssetAddress();

    // --- frame phases ---
    void UpdateLogic() override;
    void UpdateRender() override;
    void UpdateRenderPosition(float interpolation) override;
    void PlaySwitchAnim(bool isFirst);
    void PlayOutAnim();

    // --- queue and shots ---
    void GenerateBall();
    void Shoot();
    void Exchange();
    void Replace(BallStyle ballStyle);
    void ReplaceList(BallStyle ballStyle, int count);
    void ClearShootBall();
    bool IsEnergyBall() const;
    void SetEnergyEff(bool show);
    void TowerDarts(bool isPlayAnim);
    void MinerTransitionState(TowerBodyState state);
    // Fires from a recorded point and direction (never from the shooter's current ones), so a
    // replay repeats the shot exactly.
    void DoShootAction(plat::Vector2 shootPos, plat::Vector2 shootDir);

    // --- aiming and states ---
    // Turns towards a screen point (the finger).
    void Rotate(plat::Vector2 rotation);
    void RefreshAimLine();
    // The aim line's wanted y scale for a line of fire from `from` (world units): up to the first
    // ball hit within 1000 units, or the track edge within 84 units behind it; 1.8 without a ball.
    static float AimLineScale(plat::Vector2 from, plat::Vector2 fireDir, float bodyScaleY);
    static constexpr float kAimLineFree = 1.8f;
    static constexpr float kAimLineLength = 470;  // the line's picture at y scale 1
    static constexpr float kAimLineStep = 0.1f;   // most the length changes per drawn frame
    void DrawBody();
    void CreateBuffObject(int type, bool isCreate);
    // The held boss buff icon of a BuffObjectType, if one was shown.
    BuffObject* BuffIcon(int type) const;

    // The shot point (y relative to the first player root) and the body's up axis, as recorded.
    plat::Vector2 ShootPoint() const;
    plat::Vector2 BodyUp() const { return m_BodyUp; }
    // The text of a shot's arguments: "x,y,upX,upY".
    std::string ShootArgsText() const;

    // --- properties ---
    GameData* PlayerData() const { return playerData; }
    TowerBodyState BodyState() const { return bodyState; }
    bool CanShoot() const { return canShoot; }
    void SetCanShoot(bool v) { canShoot = v; }
    const std::vector<BaseBall*>& Balls() const { return balls; }
    BaseBall* ReadyBall() const { return balls.empty() ? nullptr : balls[0]; }
    // The z angle of the claw body in degrees: its up axis is the aim, never reversed.
    float minerBodyRotaion() const;
    plat::Vector2 MinerUp() const { return m_MinerUp; }
    // The shooter's centre in the level's ball space (where the hook and the shots start).
    plat::Vector2 BallSpaceCenter() const;
    // The claw body of miner levels, and the gauge every shooter owns; none before set-up.
    MinerBase* Miner() const { return m_Miner.get(); }
    MinerTime* GetMinerTime() const { return m_MinerTime.get(); }
    // The darts counter of darts levels; none elsewhere.
    ::TowerDarts* Darts() const { return m_TowerDarts.get(); }

    int fireBuff = 0;
    float fireAngle = 90;
    GameData* playerData = nullptr;
    TowerState state = TowerState::Normal;
    TowerBodyState bodyState;
    std::vector<plat::Vector3> movePositions;
    int curMoveIndex = 0;
    int curMoveDir = 1;
    TowerMoveType moveType = TowerMoveType::Default;
    float moveSpeed = 0;
    float towerRotate = 0;
    bool towerLock = false;
    float shootSpeed = 1;
    std::vector<BaseBall*> balls;
    bool isGenerated = false;
    bool isShowAimLine = false;
    bool aimLineActive = false;
    int aimLineLastColor = -1;
    bool canShoot = true;
    BallStyle lastBallStyle = BallStyle::Orange;
    bool isclaw = false;
    std::pair<int, int> preBallInfo{-1, 0};

protected:
    void OnInit() override;
    void OnCreate() override;
    void Awake() override;
    void OnDraw() override;

private:
    std::optional<BallStyle> RandomBallStyle(bool isTower);
    void SetReadyBallPos();
    void UpdateSmallBallSprite();
    void ShowAimLineFor(BallStyle ready);
    void ArmBombFuse();
    void CheckBallStyle();
    void Draw();
    void ApplyBodyUp();
    void SetBodyActive(const char* path, bool on);
    // The glow plays its fade-out and hides 100 drawn frames later (a reversed aim ends).
    void FadeOutLight();
    void PlayAnim(const char* name);
    BaseBall* MakeQueueBall(BallStyle style);
    // The next target of the linear move; false when fewer than two usable positions exist.
    bool NextMoveTarget();
    // Y of the first player root (shot points are recorded relative to it).
    static float PlayerRootY();
    static bool HasTag(const plat::RaycastHit2D& hit, std::string_view tag);
    // The fizzle or smoke of a blocked shot, 300 ms after it.
    void PlayDelayedShotEffect(int effectId);
    // The counter's hand-over: cool-down restarted, ready seat moved, "tower_Darts" played.
    void PlayTowerDartsAnim();
    // The claw has arrived: the claw body shows and the claw is ready.
    void MinerArrived();

    void OpeningStageChange(const EventType::OpeningStageChange& e);
    void ShootBallAction(const EventType::ShootBallAction& e);
    void ClearBall(const EventType::ClearBall& e);
    void GoingBallChange(const EventType::GoingBallChange& e);
    void CheckTowerBallColor(const EventType::CheckTowerBallColor& e);
    void BuffChanged(const EventType::BuffChanged& e);
    void BallBreakChange(const EventType::BallBreak& e);

    // The body's up axis; shots leave against it. Kept here so the logic does not depend on the
    // template being loaded; applied to "body" when it is.
    plat::Vector2 m_BodyUp{0, 1};
    plat::Handle<plat::Transform> m_AimLine;
    bool m_HasLinearTarget = false;
    DisposableList m_Events;
    TimerHandle m_LightOff;
    // The bomb's fuse sound, lit a second after a bomb becomes the ready ball.
    TimerHandle m_BombFuseTimer;
    bool m_FuseLit = false;
    // Reused argument list of the "shooting" state, so a shot allocates nothing.
    StateArgs m_ShootArgs;
    // The boss buff icons over the body, by BuffObjectType; made on the first showing.
    std::array<std::unique_ptr<BuffObject>, 3> m_BuffObjects;
    // Icons made hidden when the level starts, taken when their buff first comes, so a buff in
    // the middle of play loads no template.
    std::array<std::unique_ptr<BuffObject>, 3> m_SpareBuffObjects;
    std::unique_ptr<BuffObject> MakeBuffObject(int type);
    std::unique_ptr<::TowerDarts> m_TowerDarts;
    std::unique_ptr<MinerBase> m_Miner;
    std::unique_ptr<MinerTime> m_MinerTime;
    // The claw body's up axis (the aim); kept apart from the body's, which a reversed aim turns.
    plat::Vector2 m_MinerUp{0, 1};
    // Where the template puts the ready ball's seat; the darts' ready pose moves the seat, and
    // the next level must find it back in place.
    plat::Vector3 m_ShootSeatHome{};
    bool m_HasShootSeatHome = false;
    // Logic frames until a claw that is arriving becomes ready (330 ms); 0 when none is due.
    int m_MinerInFrames = 0;
    // The level's mirror shooter, if any.
    TowerMirror* MirrorShooter() const;
};
