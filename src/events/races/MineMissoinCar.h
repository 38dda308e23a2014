#pragma once
// The cart in one lane of the mining race screen: its height shows one player's streak in the
// stage (0 at the bottom, the stage target at the top). Each fill hands it the count to show; it
// animates the change from the count it showed last: a rise climbs with an ore-gain flash, a
// fall breaks the ore and rolls back first, and the winning cart drives past the finish.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class MineMissoinCar final : public plat::Component {
public:
    using Callback = std::function<void()>;

    plat::Handle<plat::Text> numTMP;
    plat::Handle<plat::Image> frame, icon, cover;
    std::array<plat::Handle<plat::GameObject>, 6> effArray;
    float startPovot = -760;
    float endPovot = 0;
    float oneLevelDistance = 0;
    int beforNum = -1;
    int maxLeveNum = 3;
    int currentStage = 1;

    // Finds its parts under its own object (numTMP, frame, icon, cover, eff_0 ... eff_5) and
    // stands at count 0.
    void Bind();
    void SetCarInfo(int stage, float top, int num, bool isMe, bool winCar, Callback middlecallback,
                    Callback callback);
    void ShowAnimator(int num, bool isme, bool winCar, Callback middlecallback, Callback callback);
    void SetCarUIInfo(int num, bool isme, bool setPos);
    std::string GetCarImgName(int num, bool isMe) const;
    void Move(int endNum, bool isme, bool winCar, Callback middlecallback, Callback callback, float delay);
    void ShowEff(bool forword);
    void newRound() { beforNum = -1; }
    float LocalY() const;
    // A move or a fall in progress.
    bool Animating() const { return m_Busy > 0; }

    // The picture prefix of a stage: blue, yellow, purple for 1, 2, 3; empty otherwise.
    static std::string StagePrefix(int stage);

private:
    void SetLocalY(float y);
    int EffIndex(bool forword) const;
    void HideEffects();

    int m_Busy = 0;
};
