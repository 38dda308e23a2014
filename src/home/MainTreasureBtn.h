#pragma once
// The battle-pass button of the explore page: a ring with the progress within the current pass
// level, a red dot with the number of pass rewards waiting, and the chest of the free or bought
// pass. After a level the won exp flies in, the ring fills and a level-up shakes the button.
#include <string>

#include "core/Disposable.h"
#include "core/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace plat

class MainTreasureBtn final : public plat::Component {
public:
    static constexpr float minProgress = 0.132f;
    static constexpr float maxProgress = 0.888f;
    // "add{n}_An" for 1..7 (n capped at 5), else "add8_An"; the frog and star icons use it too.
    static std::string GetAddAnimationName(int count);
    // The ring's fill for a fraction t of the way.
    static float FillFor(float t) { return minProgress + (maxProgress - minProgress) * t; }
    // The pass rewards waiting to be claimed (the red dot's number).
    static int WaitingRewards(int shownLevel);

    void InitData();
    void ShowTreasureBtn() { InitUI(); }
    // True when an add animation has started.
    bool RefreshTreasure();
    void OnClickTreasureBtn();
    void RefreshRedPoint();
    bool Animating() const { return m_Animating; }
    int ShownLevel() const { return curLevel; }
    int ShownExp() const { return curExp; }
    float Fill() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitUI();
    bool DetectIsAddProgress();
    void AddStep();
    void FinalFill();
    void EndAdd();
    void ShowShakeEffect();
    void TweenProgress(float target, std::function<void()> action);
    void CopySaved();

    plat::Handle<plat::Image> progressImg;
    plat::Handle<plat::Text> addCountTx;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Image> chestIconImg;
    plat::Handle<plat::GameObject> redPointImg;
    plat::Handle<plat::Text> numTx;
    plat::Handle<plat::GameObject> openGObj;
    int curLevel = 2;
    int curExp = 0;
    int maxProgressValue = 0;
    bool m_Animating = false;
    DisposableList m_Events;
    std::vector<TimerHandle> m_Timers;
};
