#pragma once
// A cup of the sort-the-balls prototype: a stack of balls standing on its floor marker. Pouring
// moves the run of same-typed balls from the top into another cup, as far as it has room.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
class GameObject;
}  // namespace plat
class SortBall_Ball;

class SortBall_Cup final : public plat::ComponentT<SortBall_Cup> {
public:
    static constexpr float kLiftY = 282;
    static constexpr float kSpeed = 3000;
    static constexpr int kCapacity = 4;

    mutable plat::Handle<plat::GameObject> chassisTrans;  // the floor marker's object
    std::vector<plat::Handle<SortBall_Ball>> balls;       // bottom first; the top is the last

    // Binds the floor marker, the child "chassis".
    void Awake() override;
    void Initializ(const std::vector<int>& ballTypes);
    SortBall_Ball* Peek() const;
    SortBall_Ball* Pop();
    void Push(SortBall_Ball* ball);
    int Count() const { return static_cast<int>(balls.size()); }
    float GetEmptySlotY(const plat::SpriteRenderer& spriteRenderer, int count) const;
    bool Selected();
    void Unselected();
    bool PourBall(SortBall_Cup& cup);
    void IntoCup(SortBall_Ball& ball, SortBall_Cup& cup);

private:
    float SlotY(const SortBall_Ball& ball, int count) const;
};
