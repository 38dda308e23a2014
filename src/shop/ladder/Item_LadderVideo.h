#pragma once
// One step of the rewarded-video coin ladder: its coins, the claimed mark, and the highlight
// and touchable picture of the current step.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
class GameObject;
class SkeletonAnimation;
}  // namespace plat

class Item_LadderVideo final : public plat::ComponentT<Item_LadderVideo> {
public:
    enum class State { Unlock = 0, Ing = 1, Lock = 2 };

    Item_LadderVideo() = default;
    Item_LadderVideo(const Item_LadderVideo& o) : ComponentT(o) {}

    State state() const { return _state; }
    void SetState(State s);
    int coinCount() const { return m_Coins; }
    void SetCoinCount(int coins);
    // The claim of this step: the mark plays, the highlight fades away.
    void Unlock();
    // This step becomes current: touchable, the highlight fades in.
    void Ing();
    void OnClick();

    std::function<void()> buyFunc;
    bool isInit = false;

private:
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::Image> bgImg;
    plat::Handle<plat::Text> coinCountTMP;
    plat::Handle<plat::GameObject> bingoSpine;
    plat::Handle<plat::Image> selectGObj;
    State _state = State::Lock;
    int m_Coins = 0;
};
