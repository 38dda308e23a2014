#pragma once
// The three-step win-streak bar of the level start and lose panels: the streak up to three as a
// bar and a count ("2/3"), an icon per step, and a tap that opens the streak's explanation. On
// the lose panel the bar runs back from the streak the loss ended to nothing. The panel's
// template holds it with its `source`; shown while the streak is open, it fills itself a frame
// after it is shown, in the panel's difficulty colours.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class WinningBottom final : public plat::ComponentT<WinningBottom> {
public:
    WinningBottom() = default;
    WinningBottom(const WinningBottom& o) : ComponentT(o), source(o.source) {}

    enum class WinningPanel : int { GameStart = 0, GameLose = 1, GameWin = 2 };
    static constexpr float kBarWidth = 471, kBarHeight = 62;

    plat::Handle<plat::Image> m_BgImg, m_IconImg;
    plat::Handle<plat::Text> progressTxMP;
    plat::Handle<plat::RectTransform> progressRTrans;
    plat::Handle<plat::Animator> m_Animator, m_IconAnimator;
    plat::Handle<plat::GameObject> effObj, effObj1, trans;
    std::vector<std::string> bgSps;
    WinningPanel source = WinningPanel::GameStart;

    void Deserialize(const nlohmann::json& props) override;
    void OnEnable() override;
    void SetInfo(int background, WinningPanel source);
    void SetProgress(int n);
    void SetIcon(int n);
    void SetNumber(int n);
    void OpenPopPanel();

    float BarWidth() const;
    std::string Icon() const;

private:
    void Bind();
    void TweenBar(int n, float seconds, std::function<void()> done);

    plat::Routine FillNextFrame();

    bool m_Bound = false;
    TimerHandle m_Step, m_Icon;
    plat::RoutineHandle m_Fill;
};
