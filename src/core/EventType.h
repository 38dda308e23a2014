/*
 * Declares plain aggregates with no behaviour of their own; what an event does lies with its
 * senders and handlers. An empty struct is a bare signal whose handler looks the current state up
 * elsewhere, so that state must be up to date before the send. Braces fill the other structs by
 * position, so reordering fields or inserting one in the middle changes what existing sends mean;
 * a new field belongs at the end.
 */
#pragma once
// Payloads of the event bus (TypeEventSystem): one small value struct per kind of event; the
// struct type is the registration key. Fields default to zero, false or empty, which is what a
// send without a value delivers. Build them with braces in field order:
//   TypeEventSystem::Send(EventType::GameOver{true, level});
// Reference fields (prevBall, nextBall, currentPanel, item) may be null; handlers test them.
#include <string>

#include "core/BallVo.h"
#include "core/EventEnums.h"
#include "platform/engine/Math.h"

// Payloads carry plain pointers to these, so declaring the names is enough, and a payload does not
// own what it points to.
class BaseBall;
class BaseView;
class QVOPSItem;
// Defined with the player's assets; carried here by value.
enum class AssetType : int;
// The publisher's remote-operations nodes; only an unused payload carries one.
enum class QVCOPSNode : int;

namespace EventType {

struct GameStart {};
struct GamePause {};
struct GameContinue {};
struct GameQuit {};
struct LevelLoaded {};
struct OpeningStageChange {
    OpeningStage stage = OpeningStage{};
};
struct GameBeReady {};
struct GameShowTarget {};
struct StepChange {};
struct GameHideHand {};
struct GameOver {
    bool result = false;
    int level = 0;
};
struct PassGameResult {};
struct GameResultComplete {
    bool result = false;
    int level = 0;
    bool isNewLevel = false;
};
struct RewardLevelCompleted {
    int rewards = 0;
};
struct RewardLevelTargetRefresh {};
struct ThemeLevelPass {};
struct UpdateMainTreasureSeasonBtn {};
struct TouchDown {
    plat::Vector2 mousePosition{};
};
struct TouchUp {};
// Both fields have the same type, so swapping them still compiles; the position comes first, then
// the direction.
struct ShootBallAction {
    plat::Vector2 shootPos{};
    plat::Vector2 shootDir{};
};
// BallStyle{} is 0, which is Orange rather than None (-1); the same holds for the other payloads
// here that carry a BallStyle.
struct ShootBall {
    BallStyle ballStyle = BallStyle{};
};
struct ShootingOver {};
struct GoingBallChange {
    int changeValue = 0;
    BallStyle ballStyle = BallStyle{};
};
struct BallBreak {};
struct CheckTowerBallColor {};
struct MakeBall {};
struct BallToEnd {
    FailType failType = FailType{};
};
struct ClearBall {
    ClearType clearType = ClearType{};
    BallStyle ballStyle = BallStyle{};
    BallStyle ballClearStyle = BallStyle{};
    plat::Vector2 position{};
    int spriteIndex = 0;
    float rotation = 0;
};
struct ClearGroupBall {
    ClearType clearType = ClearType{};
    int baseCount = 0;
    int obstacleCount = 0;
    plat::Vector2 position{};
};
struct MatchClear {
    BallStyle clearStyle = BallStyle{};
    BaseBall* prevBall = nullptr;
    BaseBall* nextBall = nullptr;
};
// Like ClearGroupBall, but with a count in first place. The three ints can be swapped without a
// compile error: ComboClear{3, 5, 1} means count 3, baseCount 5 and obstacleCount 1.
struct ComboClear {
    int count = 0;
    int baseCount = 0;
    int obstacleCount = 0;
    plat::Vector2 position{};
};
struct ComboBreak {};
struct PathPush {
    plat::Vector3 position{};
};
// comboCount precedes changeValue: ScoreChange{ScoreType::Combo, 3, 50} means a combo count of 3
// and a change of 50.
struct ScoreChange {
    ScoreType type = ScoreType{};
    int comboCount = 0;
    int changeValue = 0;
    plat::Vector2 position{};
};
// The first three fields are plain ints, not enums, and the change comes fourth:
// TargetValueChange{1, 2, 0, 5} is type 1, subType 2, extraType 0 and a change of 5.
struct TargetValueChange {
    int type = 0;
    int subType = 0;
    int extraType = 0;
    int changeValue = 0;
    bool isFinish = false;
    plat::Vector2 position{};
    int spriteIndex = 0;
    float rotation = 0;
};
struct BallFlyTarget {
    BallStyle ballStyle = BallStyle{};
    BallStyle clearStyle = BallStyle{};
    plat::Vector2 position{};
};
struct BallFlyEnd {
    BallStyle ballStyle = BallStyle{};
    // The collector that launched the flight (0 for none).
    int collectorId = 0;
};
struct BirdcageBreak {};
struct BirdFlyEnd {};
// A freed bird is drawn landing in the HUD's target counter. Drawing only: the counter lowers its
// shown bird count on it; the level's logic never listens to it (its figures follow BirdFlyEnd).
struct BirdLandShown {};
struct BossHurt {
    int id = 0;
    int remainHp = 0;
    plat::Vector2 position{};
};
struct BossDied {};
struct BuffChanged {
    BuffType type = BuffType{};
};
struct StaticWood {
    bool isStatic = false;
};
struct ClearWood {
    plat::Vector2 position{};
    float rotation = 0;
};
struct ForgetFire {
    bool isOpen = false;
    bool attack = false;
    int fireCount = 0;
};
struct PlayScreenEffect {
    ScreenEffectType type = ScreenEffectType{};
};
// The default type is NearDeath (0). To name all effects a sender must write
// ScreenEffectType::All, which is -1.
struct StopScreenEffect {
    ScreenEffectType type = ScreenEffectType{};
};
struct SceneNinjaDogContinue {
    int pathIndex = 0;
};
struct CheckSpineStoneBall {};
struct DartsChange {};
struct DartboardLight {
    bool IsOpen = false;
};
// Same layout as DartboardLight, yet a separate type and so a separate event: a handler registered
// for one is not called for the other.
struct MinerGoldLight {
    bool IsOpen = false;
};
struct ButterflyValueChange {};
struct ButterflyMultiwaveChange {};
struct EnergyChange {};
struct EnergyFull {};
struct EnergyClear {};
struct MinerEnergyChange {};
struct MinerEnergyFull {};
struct MinerClaw {};
struct GameWindowShowMinerIcon {};
struct GetPushOrSpaceEnergy {
    plat::Vector3 position{};
    int type = 0;
};
struct SaveDataMgr {};
struct RefreshDataMgr {};
// AssetType is known here by its declaration alone; its fixed int base makes that enough to store
// it and to start it at 0.
struct AssetChange {
    AssetType type = AssetType{};
};
struct RefreshPerSecond {};
// InfiniteAsset does not listen to this: it compares the language each time it is enabled.
struct UpdateLangUage {};
struct AdaptUI {};
struct PanelBackActive {
    int panelCount = 0;
    BaseView* currentPanel = nullptr;
};
struct ShowMainOtherUI {};
struct RefreshMainWindow {};
struct GoShopUI {};
struct HideExplorePanelEffect {};
struct AnimationCallFuncMsg {
    std::string msg{};
};
struct LifeToStartGame {
    bool isReplayGame = false;
};
struct ContactUsCount {};
// HeadPortrait answers by reading headIconId from RankingDataInfoMgr, so the new id must be stored
// there first.
struct ChangeHead {};
// SpecialName does not follow this; it reads the name again when it is next enabled.
struct ChangeName {};
struct ChangePossPartState {};
struct HelpCountChange {};
struct ShopBuySuccess {};
struct PromotionIconRefresh {};
struct PromotionIconCountChange {};
struct SavingPotShow {
    bool m_open = false;
};
struct RefreshPropCount {};
struct BuyHydrogenBalloons {};
struct WatchLadderVideo {};
struct ShopVideoRefresh {};
struct CrownNotWorth {};
struct PurchasingRefresh {};
struct UpdatePremium {};
struct Buy1_99 {};
struct AfterBuyTreasure {};
struct TreasureBuySuccess {};
struct NewTreasureSeason {};
struct RefreshAfterSenson {};
struct ShowTreasureBtn {};
struct ReceiveBonusBankReward {};
struct DailyMissionRenew {};
struct TowerSkinItemUpdate {};
struct TowerSkinItemAnimatorUpdate {
    int TowerSkinId = 0;
};
struct EventActivityType {
    int id = 0;
    bool m_open = false;
};
struct EventActivityNew {
    std::string group{};
};
struct EventEff {};
struct NewEventOpen {};
struct BalloonRewardChange {};
struct StarRankingUpdate {};
struct FrogRewardUpdate {};
struct Frog_FinishActivityMessage {};
struct HoldOnTime {};
// A multiwave level has finished a wave (sent by the level core as the next wave comes in).
struct MultiwaveComplete {
    int finishedWaves = 0;
};
struct LockTreasureRewardByLevel {
    int level = 0;
};
struct SavingPotBuyRefresh {};
struct FlySavingPotCoinAnimation {
    int coinCount = 0;
};
struct CollectionRedUpdate {
    int redCount = 0;
};
struct UpdateNoAdsUI {
    bool IsStart = false;
};
struct SavingPigIsOpen {
    bool isOpen = false;
};
struct StoneToEnd {};
struct OpenUnLockChapterAnimation {};
// Both numbers default to 0, so a handler that turns them into a fraction must first check
// maxCount.
struct AssetGroupLoaded {
    int index = 0;
    int maxCount = 0;
};
struct EventCloseActivity {};
struct ClickStreakBird {};
// Works as ChangeHead does, with headFrameId as the value to store first.
struct ChangeHeadFrame {};
struct FrogRankingUpdate {};
struct MoveToSpecialLevel {
    int level = 0;
};
struct PlayTreasureUnlockSpine {};
struct ShowComingSoon {};
struct UpdateTreasure {};
struct HideMainOtherUI {};
struct GoRelicUI {};
struct GoEventUI {};
struct GoCarftUI {
    bool isUpgrade = false;
};
struct LeagueRankingDataChange {};
struct MinerRankingDataChange {};
struct ClownRankingDataChange {};
struct MoleRankingDataChange {};
struct FrogRankingDataChang {};
struct ChristmasRankingDataChange {};
struct StarRankingDataChange {};
struct WeeklyRankingDataChange {};
struct SeaMissionRankingDataChange {};
struct MineMissionRankingDataChange {};
struct LevelConfigLoaded {};
struct TouchClick {};
struct InsertOver {};
struct PathToEndOver {};
struct ComboOver {};
struct RoomAllUnlock {};
struct GetCoinAnim {};
struct UserAgreement {};
struct AuthenticationSuccessful {};
struct PlayLevelChest {};
struct PlayIslandItem {};
struct RefreshLevelText {};
struct RelicUnlock {};
struct ChristmasClaimRewards {};
struct LeftTaskUpdate {};
struct ExtraPropCheck {
    ExtraPropType type = ExtraPropType{};
};
// The default scale is 0, not 1, so a send without a value does not mean an unchanged speed.
struct BallSpeedChange {
    float scale = 0;
};
// The zero default is FailType::None here, so a send without a value names no kind of failure.
struct Revive {
    FailType type = FailType{};
};
// Value 0 is PaintBucket, a real skill, so a send without a value releases that one rather than
// none.
struct ReleaseSkill {
    SkillType type = SkillType{};
};
struct FoundMuseum {
    int id = 0;
};
struct DecryptMuseum {
    int id = 0;
};
struct RoomUnlock {
    int id = 0;
};
struct RoomAnimator {
    int id = 0;
};
struct OpenNotDecrypted {
    int id = 0;
};
struct MoneyStatus {
    AssetStatus assetStatus = AssetStatus{};
};
struct ItemBuyRoomTask {
    int id = 0;
    int count = 0;
};
struct UnlockTreasureRewardByLevel {
    int level = 0;
};
struct AfterBuyTreasureUnlockGoldState {
    int level = 0;
};
struct OpenExhibition {
    bool isPlayUnlockAni = false;
};
// item comes last and starts as null, so PromotionIconActive{node, true} is a complete send
// without one.
struct PromotionIconActive {
    QVCOPSNode node = QVCOPSNode{};
    bool isShow = false;
    QVOPSItem* item = nullptr;
};
struct RoomRedUpdate {
    int redCount = 0;
};
struct HideRoomEffect {
    bool IsOpen = false;
};

// The energy launch of the level core: the bottle shows the sphere flying to the shooter.
struct EnergyLaunch {
    int player = 0;
};

}  // namespace EventType
