#pragma once
// The pause panel of a level: the sound, music and vibration switches, the automatic-energy
// switch, the level's ball guide, customer support and leaving the level. Opening pauses the
// level and lowers the music; its own close plays the close animation, whose end resumes them.
// Closed any other way (the view manager closes it when another view opens) it still resumes
// the level unless it handed the level on to the quit confirmation.
#include <string>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct AnimationCallFuncMsg;
}
namespace plat {
class Canvas;
class Animator;
}  // namespace plat

class GameOptionPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClickVibrate();
    void OnClickMusic();
    void OnClickSound();
    void OnClickEnergyAuto();
    void OnClickGuide();
    void OnClickContactUs();
    void OnClickExit();
    // The level's caption on the panel.
    static std::string CaptionText();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void Reopen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void RefreshUI();
    void RefreshSwitch(const char* button, bool on);
    void RefreshEnergy();
    void OnAnimationMsg(const EventType::AnimationCallFuncMsg&);
    void CloseGameOptionPanel();
    // Resumes what opening paused: the level, the music and the looping sounds.
    static void Resume();
    plat::Canvas* PauseButtonCanvas() const;

    int m_EventListener = 0;
    plat::Handle<plat::Animator> m_PanelAnimator;
    // Set while the panel closes itself or hands the level on, so OnClose does not resume twice.
    bool m_Handled = false;
    bool m_Paused = false;
};
