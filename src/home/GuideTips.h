#pragma once
// The step tutorial overlay: plays one tutorial's steps in order. Each step finds its objects by
// hierarchy path (interface objects or level objects), lifts them above a dark layer, points at
// the first with an arrow or a hand, shows a description box and waits for the tap that ends it;
// a scene step can hand the player's tap on to the level as a simulated tap. Closes itself after
// the last step, on the skip button, or on an error (logged).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routines.h"
#include "ui/ViewKinds.h"

class GuideHand;
class GuideItemConfigData;
namespace plat {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace plat

class GuideTipsData final : public IUIData {
public:
    int id = 0;
    std::function<void()> finishCallback;
};

class GuideTips final : public BaseTips {
public:
    static constexpr float kBallDiameter = 82.0f;
    // Dark layer alpha of a darkening step (160 of 255).
    static constexpr float kDarkAlpha = 0.627451f;

    GuideTips();
    ~GuideTips() override;

    void NextStep();
    void Error(const std::string& message);
    void OnClickBackGround();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void HandIn();
    void ArrowIn();
    void SetBackActive(bool active);

    // The pointer root (the home page scales it for two of its tutorials).
    plat::RectTransform* arrowRectTrans() const { return m_ArrowRoot.Get(); }
    int Id() const { return id; }
    int PlayingIndex() const { return playingIndex; }
    size_t StepCount() const { return steps.size(); }
    bool IsShowed() const { return isShowed; }
    // The row of the step showing, or none before the first step.
    const GuideItemConfigData* PlayingStep() const { return playingStepData; }
    // The interface objects lifted in this step, first the pointed one.
    std::vector<plat::GameObject*> LiftedObjects() const;
    // The scene objects moved to the guide layer in this step.
    std::vector<plat::GameObject*> LiftedSceneObjects() const;
    // Where the scene hand points, in screen pixels, while one shows.
    std::optional<plat::Vector2> HandScreenPoint() const;
    // Game seconds since the step became visible.
    float ShownSeconds() const;

    // The shooter's object name put in place of "Tower(Clone)" in a step path: the golden body
    // for a subscriber, otherwise the equipped skin's.
    static std::string ShooterPath(const std::string& path, int subState, int useSkin);
    // The active object at a full hierarchy path (every root of that name is tried), else none.
    static plat::GameObject* FindActive(const std::string& path);

    // Called with the tutorial's id when its last step is done (before finishCallback); the app
    // run counts the tutorials it passed through it.
    static inline std::function<void(int)> onCompleted;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Routine ShowStep();
    void ResetStep();
    void SetArrow(plat::Vector3 position);
    void OnClickLightArea();
    void ShowDesc();
    void ClearArrowClones();

    int id = 0;
    std::function<void()> finishCallback;
    std::vector<std::string> steps;
    int playingIndex = 0;
    const GuideItemConfigData* playingStepData = nullptr;
    plat::RoutineHandle showCoroutine;
    std::vector<plat::Handle<plat::GameObject>> playingGoList;
    std::vector<plat::Handle<plat::Canvas>> addCanvasList;
    std::vector<bool> isHasCanvas;
    std::vector<int> oldCanvasOrderList;
    std::vector<bool> oldOverrideList;
    plat::Handle<plat::Button> lightButton;
    std::vector<plat::Handle<plat::Button>> lightChildsButtons;
    std::vector<int> m_LightListenerIds;
    int m_LightButtonListener = 0;
    std::vector<plat::Handle<plat::GameObject>> sceneGos;
    std::vector<int> sceneOriginLayers;
    std::unique_ptr<GuideHand> sceneHand;
    float stepShowTime = 0;
    int touchRange = 0;
    bool isShowed = false;
    std::optional<plat::Vector3> m_ArrowPosition;
    bool m_Closing = false;

    plat::Handle<plat::GameObject> m_Background;
    plat::Handle<plat::GameObject> m_Main;
    plat::Handle<plat::GameObject> m_LeftBtn;
    plat::Handle<plat::GameObject> m_RightBtn;
    plat::Handle<plat::RectTransform> m_ArrowRoot;
    plat::Handle<plat::GameObject> m_Camera;
    std::vector<plat::Handle<plat::GameObject>> arrows;
    std::vector<plat::Handle<plat::GameObject>> m_ArrowClones;
};
