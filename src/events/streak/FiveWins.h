#pragma once
// The win-streak strip: five chests on a slider, one per main level won in a row. At a level's
// start it shows the streak as it stands, after a win the newest chest opens and the slider
// grows to it, and after a loss the chests close one by one from the highest down.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

class GameDiffictBackground;
namespace plat {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class FiveWins final : public plat::Component {
public:
    enum class E_WinningPanelState : int { GameStart = 0, GameLose = 1, GameWin = 2, Normal = 3 };

    plat::Handle<GameDiffictBackground> gameDiffictBackground;
    plat::Handle<plat::GameObject> effectTrans;  // the glow
    plat::Handle<plat::Animator> animator;
    std::vector<plat::Handle<plat::Animator>> chestAnimators;
    std::vector<plat::Handle<plat::Image>> sliderPonitImage;
    plat::Handle<plat::Text> sliderNumText;
    plat::Handle<plat::RectTransform> sliderImage;
    std::string greenImage, blackImage;

    void Awake() override;
    void Initialized(int difficulty, E_WinningPanelState state, int count);
    void PlayInAnimation();
    void SetSlider(int count);
    void OnClick_Tips(plat::GameObject* clicked);
    static int GetSliderW(int count);

    // The state chest i (0-based) shows now, "" without its animator.
    std::string ChestState(int i) const;
    float SliderWidth() const;

private:
    void Bind();
    void PlayChest(int i, const char* state);
    void TweenBar(int count, float seconds, bool linear);
    plat::Routine IE_Lose(int count);
    plat::Routine IE_Win(int count);
    plat::Routine IE_In();

    bool m_Bound = false;
    plat::RoutineHandle m_Lose, m_Win, m_In;
};
