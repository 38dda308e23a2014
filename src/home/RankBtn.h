#pragma once
// The win-streak multiplier badge on the league face of the play button: a picture and a "*n"
// text chosen by the league streak, swapped with an out and in animation when the streak
// changes (after the league feathers land).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Text;
class Image;
class Animator;
}  // namespace plat

class RankBtn final : public plat::Component {
public:
    void Awake() override;
    void OnEnable() override;

    // Shows the badge for a streak (hidden at 0) with its picture and multiplier text.
    void GetWinningSprite(int winning);
    // Plays the badge's change for the current league streak.
    void UpdateWinning();
    void MultipleIndexChange() {}

    bool BadgeShown() const;
    std::string BadgeText() const;
    std::string BadgePicture() const;
    // The animator state the badge played last ("" before any).
    const std::string& LastState() const { return m_LastState; }

private:
    void Play(const char* state);

    plat::Handle<plat::GameObject> maxLevelGObj, ranking2_4;
    plat::Handle<plat::Text> ranking2_4Text;
    plat::Handle<plat::Image> m_RankingWinningImage;
    plat::Handle<plat::Animator> cupWinningAnimatoer;
    std::string m_LastState;
    bool m_Bound = false;
};
