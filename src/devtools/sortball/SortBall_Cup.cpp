/*
 * Keeps a cup's balls as a stack of handles and animates them as they are lifted, dropped or
 * poured. Initializ refills the cup from the shared pool G::ballPool, and PourBall moves balls to
 * another cup through Pop, IntoCup and Push. The stacks change at once while the tweens are still
 * running, so the logic reads the vectors for what a cup holds, not the positions on screen.
 */
#include "devtools/sortball/SortBall_Cup.h"

#include <cmath>

#include "app/G.h"
#include "app/GameObjectPool.h"
#include "devtools/sortball/SortBall_Ball.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

void SortBall_Cup::Awake() {
    if (plat::Transform* c = transform()->Find("chassis")) chassisTrans = c->gameObject()->handle();
}

void SortBall_Cup::Initializ(const std::vector<int>& ballTypes) {
    // Old balls go back to the pool before new ones are taken, so a reused cup can get its own
    // balls again.
    for (auto& h : balls)
        if (SortBall_Ball* b = h.Get(); b && G::ballPool) G::ballPool->Push(b);
    balls.clear();
    for (size_t i = 0; i < ballTypes.size(); ++i) {
        SortBall_Ball* ball = G::ballPool ? G::ballPool->Pop<SortBall_Ball>(transform()) : nullptr;
        if (!ball) continue;
        // This comes before SlotY because it binds the ball's renderer if needed; without a
        // renderer SlotY gives 0.
        ball->Initializ(ballTypes[i]);
        ball->transform()->SetLocalPosition({0, SlotY(*ball, static_cast<int>(i)), 0});
        Push(ball);
    }
}

SortBall_Ball* SortBall_Cup::Peek() const {
    return balls.empty() ? nullptr : balls.back().Get();
}

SortBall_Ball* SortBall_Cup::Pop() {
    if (balls.empty()) return nullptr;
    SortBall_Ball* b = balls.back().Get();
    balls.pop_back();
    return b;
}

void SortBall_Cup::Push(SortBall_Ball* ball) {
    if (ball) balls.push_back(plat::MakeHandle(ball));
}

// Gives the centre height of slot `count`, counted from 0 at the floor marker. With a scaled ball
// height of 100 and the marker at -200, slot 2 lies at 200 + 50 - 200 = 50.
float SortBall_Cup::GetEmptySlotY(const plat::SpriteRenderer& sr, int count) const {
    const float h = sr.size.y * sr.transform()->localScale().x;
    // A cup made from its template wakes before its children exist: the marker is found on first use.
    if (!chassisTrans)
        if (plat::Transform* c = transform()->Find("chassis")) chassisTrans = c->gameObject()->handle();
    const plat::GameObject* chassis = chassisTrans.Get();
    return h * static_cast<float>(count) + h * 0.5f +
           (chassis ? chassis->transform()->localPosition().y : 0.0f);
}

float SortBall_Cup::SlotY(const SortBall_Ball& ball, int count) const {
    const plat::SpriteRenderer* sr = ball.spriteRenderer.Get();
    return sr ? GetEmptySlotY(*sr, count) : 0.0f;
}

bool SortBall_Cup::Selected() {
    SortBall_Ball* top = Peek();
    if (!top) return false;
    plat::Tween::LocalMoveY(top->transform(), kLiftY, 0.1f);
    return true;
}

void SortBall_Cup::Unselected() {
    SortBall_Ball* top = Peek();
    if (!top) return;
    // The top ball's own slot is Count() - 1, because it never left the stack while lifted.
    plat::Tween::LocalMoveY(top->transform(), SlotY(*top, Count() - 1), 0.1f);
}

bool SortBall_Cup::PourBall(SortBall_Cup& cup) {
    // An empty target accepts any type; otherwise the two top types must match. Pouring 1,2,2 into
    // 2,2,2 moves one ball, fills the target to four and still returns true.
    if (balls.empty() || cup.Count() > kCapacity - 1) return false;
    SortBall_Ball* mine = Peek();
    SortBall_Ball* theirs = cup.Peek();
    if (!mine || (theirs && theirs->type != mine->type)) return false;
    SortBall_Ball* leading = Pop();
    SortBall_Ball* ball = leading;
    while (ball) {
        // IntoCup reads cup.Count() as the landing slot, so it has to run before the ball is
        // pushed.
        IntoCup(*ball, cup);
        cup.Push(ball);
        if (balls.empty() || cup.Count() > kCapacity - 1) break;
        SortBall_Ball* next = Peek();
        if (!next || next->type != leading->type) break;
        ball = Pop();
    }
    return true;
}

void SortBall_Cup::IntoCup(SortBall_Ball& ball, SortBall_Cup& cup) {
    plat::Transform* t = ball.transform();
    auto seq = plat::Sequence::Create();
    const float y = t->localPosition().y;
    // A ball that is already fully lifted skips the rise.
    if (y != kLiftY)
        seq.Append(
            plat::Tween::LocalMoveY(t, kLiftY, std::fabs(kLiftY - y) / kSpeed).SetEase(plat::Ease::Linear));
    const plat::Vector3 from = transform()->localPosition(), to = cup.transform()->localPosition();
    const float across = std::hypot(to.x - from.x, to.y - from.y);
    const float slot = cup.SlotY(ball, cup.Count());
    // The callback runs after the rise, when either object may be gone, so it holds handles and
    // checks them.
    seq.AppendCallback([h = ball.gameObject()->handle(), target = cup.gameObject()->handle()] {
        if (h && target) h->transform()->SetParent(target->transform(), true);
    });
    // Once reparented, the ball's local origin is the target cup, so x = 0 is right above it. Cups
    // 200 apart take 200 / 3000, about 0.07 s.
    seq.Append(plat::Tween::LocalMove(t, {0, kLiftY, 0}, across / kSpeed).SetEase(plat::Ease::Linear));
    seq.Append(
        plat::Tween::LocalMoveY(t, slot, std::fabs(kLiftY - slot) / kSpeed).SetEase(plat::Ease::Linear));
}
