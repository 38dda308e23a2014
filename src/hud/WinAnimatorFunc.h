#pragma once
// The steps of a win celebration, called by events placed in the celebration's animation: the
// reward items start one after another, the coins count up from 10 to the level's reward, and
// a badge shows a count (the win streak, the star multiplier) with an effect and sounds when it
// is above 1. The animation decides when each step happens; the family member decides what the
// badge counts and which badge object shows. It only shows.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Animator;
class GameObject;
class SkeletonAnimation;
class Text;
struct AnimationEvent;
}  // namespace plat

class WinAnimatorFunc : public plat::Component {
public:
    plat::Handle<plat::SkeletonAnimation> girlSpine;
    plat::Handle<plat::Text> coinTMP;
    std::vector<plat::Handle<plat::Animator>> animators;
    plat::Handle<plat::Animator> animator;
    // The four badge objects, from the lowest count to the highest, and the badge's count text.
    std::array<plat::Handle<plat::GameObject>, 4> badges;
    plat::Handle<plat::Text> badgeText;

    // Listens to `animator`'s events while it plays `state` (every state when empty).
    void Listen(plat::Animator* a, std::string state);

    void PlayGirlAni_1();
    void ShowRes_1();
    void AddCoin();
    void SoundAudio();
    // The badge step (`CupWinning` or `StarWinning` in the animation).
    void Winning();

    // What the badge counts, and whether badge i (0..3) shows for count n.
    virtual int Count() const = 0;
    virtual bool BadgeShows(int i, int n) const = 0;
    virtual const char* WinningStep() const = 0;
    // The coin text while counting: 10 + p (N - 10), to the nearest integer (halves to even).
    static int CoinAt(float progress, int total);

    ~WinAnimatorFunc() override;

protected:
    virtual void StartGirl() {}
    void OnEvent(const plat::AnimationEvent& e);

private:
    int m_Listener = -1;
    plat::Handle<plat::Animator> m_Listened;
    std::string m_State;
    plat::Sequence m_Res;
    plat::Tween m_Coin;
};
