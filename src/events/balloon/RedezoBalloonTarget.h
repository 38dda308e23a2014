#pragma once
// One checkpoint's reward box in the balloon window: a tap on the picture shows the rewards, the
// claim button claims them (granted at once, floating up from the box); claiming the top's reward
// as the last one ends the run and closes the window.
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"

namespace plat {
class Animator;
class Button;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace plat

class RedezoBalloonTarget final : public plat::Component {
public:
    int confirmIndex = 0;
    std::vector<int> rewards;

    void Awake() override;
    void SetConfirmBtnShow(bool show, bool doAnim);
    bool ConfirmBtnShown() const;
    void ShowOpened(bool on);
    bool OpenedShown() const;
    void ClickImgBtn();
    void ClickConfirmBtn();
    // Floating reward copies made so far by this box (tests).
    int flownRewards() const { return m_Flown; }

private:
    plat::Routine FlyRewards();
    void ClaimSteps();
    plat::GameObject* Child(const char* path) const;

    plat::Handle<plat::GameObject> ImgBtn, confirmBtn, flyAssetPrefab, centrTrans, bingoSke;
    plat::Handle<plat::Animator> animator;
    TimerHandle m_BtnTimer;
    int m_Flown = 0;
};
