#pragma once
// The level scene's root: the per-player scene roots, the shared effect, pool and scratch roots,
// the game camera's size rule and the opening zoom, and the switches level code reads. One
// instance, created with the level scene.
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/Disposable.h"
#include "core/MSingleton.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace plat
namespace EventType {
struct OpeningStageChange;
}
class PlayerRoot;

class GameRoot final : public MSingleton<GameRoot> {
public:
    // Builds the level scene root with `players` player roots (the runner and tests).
    static GameRoot* CreateScene(int players = 1);

    void Awake() override;
    // Once the scene's cameras exist: the game camera draws the level's layers (game, body, ball).
    void Start();
    void OnDestroy() override;
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }

    // A level on screen: the game and game-top cameras draw, and the interface's camera keeps
    // their picture (it clears nothing). Between levels both are off and the interface's camera
    // paints its background colour first.
    void ShowGame();
    void HideGame();
    bool IsGameShown() const { return m_Shown; }
    void InitGameCameraSize();
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float v) { orthographicSize = v; }
    float GameCameraSize() const { return m_CameraSize; }
    // The opening zoom: the camera snaps to the zoomed-out size, and one engine frame later
    // eases down to orthographicSize over entryTime; endcall (if any) runs when it ends. A new
    // opening kills a running one without its callback. The game window opens the goal intro
    // 500 ms into the zoom.
    void PlayOpening(std::function<void()> endcall = {});
    bool IsOpeningRunning() const { return m_OpenWait || openTween.IsActive(); }
    // The game camera's conversions between world and screen points (all three components); the
    // point itself without a camera.
    plat::Vector3 WorldToScreenPoint(plat::Vector3 world) const;
    plat::Vector3 ScreenToWorldPoint(plat::Vector3 screen) const;
    // `point` (z 0) in `parent`'s local space, through world space, into `exchange`'s local space.
    static plat::Vector3 LocalPointExchange(const plat::Transform* parent, const plat::Transform* exchange,
                                            plat::Vector2 point);
    // A short shake of the level camera (blasts, rockets, hammer blows): one frame later the
    // rig's animator plays "GameCameraShake", then "idle", and is switched off again. Only
    // drawing moves: the level's logic never reads the camera. A shake asked for while one
    // runs starts it again.
    void CameraShake();
    bool IsShaking() const { return m_ShakeStep != 0; }
    void Update(float deltaTime) override;
    // The full-screen tap catcher over a won level (made under the interface's view root on
    // first use): a tap goes on to the end of the level at once. Nothing without an interface.
    void ShowSuccessTapCatcher(bool show);
    bool IsSuccessTapCatcherShown() const;
    // Closes the target banner and moves the local player to "over"; hides the catcher.
    void OnClick_ToGameSuccessPanel();
    // Level objects are laid out in level units (a ball is 82 across); the camera sizes above are
    // in camera units of 100 level units.
    static constexpr float LevelUnitsPerCameraUnit = 100;
    // The game camera's culling mask: 1 << (layer & 31) summed over the layers. The prop panel
    // sets it while it lifts the aimed-at objects above its background.
    static int CullingMask(std::initializer_list<int> layers);
    void SetCullingMask(std::initializer_list<int> layers);
    int GameCullingMask() const;
    // The layers the game camera draws during play, and the one of each other camera.
    static constexpr int kGameLayer = 9, kBodyLayer = 10, kBallLayer = 12;
    static constexpr int kGameTopLayer = 13, kUiLayer = 5;

    plat::Handle<plat::Camera> GameCamera;
    // Draws the level's top layer (birds flying off) over the game camera and over the in-level
    // window's bars, under the views opened above that window; it sees the top layer as the game
    // camera sees the level (it rides on it, so it follows the shake).
    plat::Handle<plat::Camera> GameTopCamera;
    // Draws the interface's world objects (effects on the UI layer) in canvas units.
    plat::Handle<plat::Camera> UiCamera;
    plat::Handle<plat::Animator> cameraAnimator;
    plat::Handle<plat::GameObject> clickToGameSuccessPanel;
    // The rain over the level (hidden; the adornment set-up shows it on a boss event's first level).
    plat::Handle<plat::GameObject> RainObj;
    std::vector<plat::Handle<PlayerRoot>> PlayerRoots;
    plat::Handle<plat::Transform> EffectRoot, PoolRoot, TempRoot;
    bool isNewInsertBall = false;
    float orthographicPercentage = 1;
    float entryTime = 3;
    float orthographicSize = 8.6f;
    float maxOrthographicSize = 0;
    float maxHeight = 3258;

private:
    void OnOpeningStageChange(const EventType::OpeningStageChange& e);
    void SetCameraSize(float size);

    void StartOpeningTween();

    bool m_Shown = false;
    bool m_OpenWait = false;  // the opening waits its one engine frame
    int m_OpenFrame = 0;
    std::function<void()> m_OpenEnd;
    int m_ShakeStep = 0;  // 0 idle, 1 waits a frame, 2 shaking, 3 switches the animator off
    float m_CameraSize = 8.6f;
    plat::Tween openTween;
    DisposableList m_Events;
};
