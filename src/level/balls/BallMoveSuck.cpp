/*
 * Closes gaps in a ball chain and knocks parts back after a join. A ball in "suck" lowers its own
 * progress at a growing speed and has its part laid again behind it, until the part's last ball is
 * within 82 of the ball across the gap. The join then either merges, through Merge, or bounces,
 * through KickBackHandOver, which turns the gathered speed into a "kickback". That state decays
 * the speed and, on the chain's last part, blends the track's own drive back in. Both states share
 * the speed through IBallPull, and the suck speed is still read after the ball has left "suck".
 */
#include "level/balls/BallMoveSuck.h"

#include <algorithm>
#include <vector>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"

namespace {
plat::Vector3 Midpoint(const BaseBall* l, const BaseBall* r) {
    const plat::Vector3 &a = l->m_LogicPosition, &b = r->m_LogicPosition;
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
}
// A missing argument and one of another type both give the fallback. The pointer form of any_cast
// yields null on a mismatch instead of throwing, and it does not convert: an int 5 passed where a
// float is wanted reads as the fallback, not as 5.
template <typename T>
T ArgOr(const StateArgs& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    return fallback;
}
// The cast goes from the current state to the IBallPull side, so a ball in "normal", or in no
// state at all, gives 0.
float PullOf(BaseBall* b) {
    if (auto* p = dynamic_cast<const IBallPull*>(b->MoveMachine().CurState())) return p->Pull();
    return 0;
}
bool Both(BaseBall* l, BaseBall* r, BallStyle s) {
    return l->Style() == s && r->Style() == s;
}
bool Either(BaseBall* l, BaseBall* r, BallStyle a, BallStyle b) {
    return (l->Style() == a && r->Style() == b) || (l->Style() == b && r->Style() == a);
}
// The old place has to be recorded before the refresh overwrites it.
void FollowTrack(BaseBall* b) {
    b->RecordLastPos();
    b->RefreshPositionAndRotation();
    b->Rotate();
}
void ComboBreak() {
    TypeEventSystem::Send(EventType::ComboBreak{});
}
}  // namespace

// ------------------------------------------------------------------ suck

void StateMoveSuck::OnEnter(const StateArgs& args) {
    suckFactor = ArgOr(args, 0, 0.0f);
}

// The tests run from strongest to weakest: a DiglettEliteBall on either side refuses even a ball
// flagged isAllSuck, and that flag in turn overrides the style comparison. The arguments 0 and 1
// ask each ball about the side facing the gap, so l and r cannot be swapped.
bool StateMoveSuck::IsCanSuck(BaseBall* l, BaseBall* r) {
    if (!l || !r) return false;
    if (l->ClearStyle() == BallStyle::DiglettEliteBall || r->ClearStyle() == BallStyle::DiglettEliteBall)
        return false;
    if (l->isAllSuck || r->isAllSuck) return true;
    return l->SuckStyle(0) == r->SuckStyle(1);
}

bool StateMoveSuck::IsSpecialPair(BaseBall* l, BaseBall* r) {
    using S = BallStyle;
    if (Both(l, r, S::OreoOneBall) || Both(l, r, S::SpineStone) || Both(l, r, S::PumpkinBall)) return true;
    if (Either(l, r, S::MagnetBlue, S::MagnetRed) || Either(l, r, S::CupidLove, S::CupidBow)) return true;
    // The three fish fossil pieces in order 153, 154, 155 from the head side.
    if (l->Style() == S::FishBall1 && r->Style() == S::FishBall2 && l->prev && !l->prev->isBreak &&
        l->prev->Style() == S::FishBall0)
        return true;
    // The other place for the gap: piece 153 is in front and 154 behind, with 155 already joined
    // to 154. A gap between 154 and 155 as well makes r->isBreak true and the pair is refused.
    return l->Style() == S::FishBall0 && r->Style() == S::FishBall1 && r->next && !r->isBreak &&
           r->next->Style() == S::FishBall2;
}

void StateMoveSuck::OnEarlyStay(const StateArgs&) {
    BaseBall* s = owner;
    Path* path = s->ownerPath;
    if (!path) return;
    // isBreak marks a gap behind a ball, so l is the last ball before the gap and r the first one
    // after it. With no r there is nothing to be pulled to.
    BaseBall* l = Path::FindPartTail(s);
    BaseBall* r = l->next;
    if (!s->next || !r) {
        ComboBreak();
        s->TransitionMoveState("normal");
        return;
    }
    if (!IsCanSuck(l, r)) {
        if (!path->SuckChecking(true)) ComboBreak();
        s->TransitionMoveState("normal");
        return;
    }

    // Faster every frame, up to the top speed.
    const float lo = FeelController::SuckMinSpeed(), hi = FeelController::SuckMaxSpeed();
    // With speeds of 1 and 5, each tick adds (1 + 4 * 0.025) * 20 = 22, and the clamp holds the
    // result within 20 to 100. The first tick therefore moves the ball by 22 * 0.02 = 0.44, and
    // the fifth reaches the top at 2 a tick. std::clamp needs the minimum not to exceed the
    // maximum.
    suckFactor += (lo + (hi - lo) * 0.025f) * 20;
    suckFactor = std::clamp(suckFactor, lo * 20, hi * 20);
    s->progress -= suckFactor * 0.02f;
    path->RefreshProgressFromHead(s->next);
    if (l->progress - r->progress > 82) return;

    // The parts touch.
    l->SetIsBreak(false);
    path->RefreshProgressFromTail(r, false);
    const bool special = IsSpecialPair(l, r);
    ClearElement* clear = s->playerData ? s->playerData->m_ClearElement.get() : nullptr;
    // The same check is made twice with its flags swapped: here to choose between merge and
    // bounce, and in Merge to get the value reported as cleared. Without a ClearElement, or with
    // different clear styles, it is not called at all.
    const bool match = clear && l->ClearStyle() == r->ClearStyle() && l->IsCanClear() && r->IsCanClear() &&
                       clear->ClearCheck(l, false, true);
    if (!special && !match) {
        // The owner is still in "suck" here. KickBackHandOver moves it to "kickback" with its own
        // speed when no other ball of the part pulls or kicks.
        KickBackHandOver(s);
        if (!path->SuckChecking(true)) ComboBreak();
        return;
    }

    s->TransitionMoveState("normal");
    const bool cleared = Merge(l, r);
    // s may have gone with the clear; its part then has nothing left to re-lay or knock back.
    if (s->m_IsKilled) {
        if (!cleared || !path->SuckChecking(true)) ComboBreak();
        return;
    }
    // Searched for again, since the merge may have taken l or r out and left another ball at the
    // end of the part.
    BaseBall* t = Path::FindPartTail(s);
    if (t->prev) path->RefreshProgressFromTail(t->prev, false);
    // With nothing cleared the combo ends at once and no further gap is looked at, because the ||
    // skips SuckChecking.
    if (!cleared || !path->SuckChecking(true)) ComboBreak();
    if (t->next) KickBackHandOver(t->next);
}

bool StateMoveSuck::Merge(BaseBall* l, BaseBall* r) {
    using S = BallStyle;
    GameData* data = owner->playerData;
    if (!data) return false;
    ClearElement* clear = data->m_ClearElement.get();
    // Style checks read the balls before the combo clear may release them.
    const bool spines = Both(l, r, S::SpineStone);
    const bool pumpkins = Both(l, r, S::PumpkinBall);
    const bool magnets = Either(l, r, S::MagnetBlue, S::MagnetRed);
    const bool cupid = Either(l, r, S::CupidLove, S::CupidBow);
    const bool firstTarget = l->isFirstTarget || r->isFirstTarget;
    bool cleared = clear->ClearCheck(l, true, false);
    // A released ball must not be cleared a second time, so the special pairs below are handled
    // only while both balls are alive.
    if (l->m_IsKilled || r->m_IsKilled) return cleared;
    if (spines || pumpkins) {
        if (spines)
            SoundManager::PlayAudioEffect(firstTarget ? "Match_RagingStoneBoth" : "Match_RagingStone_Strike");
        clear->SingleClear(r, ClearType::Impact, ClearAudioType::Normal);
        clear->SingleClear(l, ClearType::Impact, ClearAudioType::Normal);
        return true;
    }
    if (magnets) {
        // Only the sound and the effect depend on the level's goal; the pair is cleared either
        // way.
        if (!data->m_ResultElement->BallStyleIsNeed(S::MagnetRed)) {
            SoundManager::PlayAudioEffect("MagnetBreak");
            EffectManager::Instance().Play(10143, Midpoint(l, r), {}, "animation");
        }
        PairGroupClear(l, r);
        return true;
    }
    if (cupid) {
        EffectManager::Instance().Play(10128, Midpoint(l, r));
        if (!data->m_ResultElement->BallStyleIsNeed(S::CupidLove))
            EffectManager::Instance().Play(10129, Midpoint(l, r), {}, "animation_shouji");
        PairGroupClear(l, r);
        return true;
    }
    // Oreo and fish pairs pass IsSpecialPair but have no branch above, so for them the clear check
    // alone decides.
    return cleared;
}

// The event record and both sprite indices are taken before either ball enters "clearing", so the
// state change cannot alter what is reported. The static vector keeps its two slots between calls
// and saves an allocation per pair.
void StateMoveSuck::PairGroupClear(BaseBall* l, BaseBall* r) {
    static std::vector<BaseBall*> pair = [] {
        std::vector<BaseBall*> v;
        v.reserve(2);
        return v;
    }();
    pair.assign({l, r});
    EventType::ClearGroupBall record = UtilsCore::MakeClearBall(pair, ClearType::Cupid);
    const int li = l->SpriteIndex(), ri = r->SpriteIndex();
    l->TransitionState("clearing", BallArgs::Two(ClearType::Cupid, li));
    r->TransitionState("clearing", BallArgs::Two(ClearType::Cupid, ri));
    TypeEventSystem::Send(record);
}

void StateMoveSuck::KickBackHandOver(BaseBall* b) {
    // Read from the field because the owner may already be back in "normal": OnExit leaves
    // suckFactor alone, and OnEarlyStay relies on that when it knocks back the part behind.
    float s = suckFactor;
    enum class Mode { None, Suck, Kick } mode = Mode::None;
    BaseBall* h = Path::FindPartHead(b);
    // The part head keeps its own pull or kick while the others are gathered: it is the one that
    // carries the result, and whether a kick restarts depends on its speed before the hand-over
    // (b is often the head itself, and resetting it here would make every kick a fresh one).
    auto visit = [&](BaseBall* x) {
        if (x == owner) return;
        const bool sucking = x->MoveStateEquals("suck");
        if (!sucking && !x->MoveStateEquals("kickback")) return;
        // The speed is the largest one met, while the mode is that of the ball visited last. With
        // 60 of its own and a kick of 90 found, 90 is handed on.
        s = std::max(s, PullOf(x));
        mode = sucking ? Mode::Suck : Mode::Kick;
        if (x != h) x->TransitionMoveState("normal");
    };
    // Going forward, the flag of the ball ahead ends the walk; going back, the ball's own flag
    // does.
    for (BaseBall* x = b; x && x->prev && !x->prev->isBreak; x = x->prev) visit(x);
    for (BaseBall* x = b; x && x->next && !x->isBreak; x = x->next) visit(x);

    switch (mode) {
        case Mode::Kick:
            if (auto* kick = dynamic_cast<StateMoveKickBack*>(h->GetMoveState("kickback"))) {
                // A kick at or below 50 has set isMarch, which stops its steps and its decay.
                // Writing 120 into it would leave it above 50 for good, returning early on each
                // tick, so the state is entered anew and OnEnter clears the flag.
                if (s > 50 && kick->suckSpeed <= 50) {
                    h->TransitionMoveState("normal");
                    h->TransitionMoveState("kickback", BallArgs::One(s));
                } else {
                    kick->suckSpeed = s;
                }
            } else {
                h->TransitionMoveState("kickback", BallArgs::One(s));
            }
            if (b != h) b->TransitionMoveState("normal");
            break;
        case Mode::Suck:
            if (auto* suck = dynamic_cast<StateMoveSuck*>(h->GetMoveState("suck")))
                suck->suckFactor = s;
            else
                h->TransitionMoveState("suck", BallArgs::One(s));
            if (b != h) b->TransitionMoveState("normal");
            break;
        case Mode::None:
            b->TransitionMoveState("kickback", BallArgs::One(s));
            break;
    }
}

void StateMoveSuck::OnStay(const StateArgs&) {
    FollowTrack(owner);
}

void StateMoveSuck::OnExit(const StateArgs&) {
    Log::I("退出回吸状态");
}

// ------------------------------------------------------------------ kickback

void StateMoveKickBack::OnEnter(const StateArgs& args) {
    Log::I("进入回弹状态 Fc");
    suckSpeed = ArgOr(args, 0, 0.0f);
    isMarch = false;
    isIn = false;
    t = 0;
    if (owner->next && owner->ownerPath) owner->ownerPath->RefreshProgressFromHead(owner->next);
}

void StateMoveKickBack::OnEarlyStay(const StateArgs&) {
    Path* path = owner->ownerPath;
    if (!path) return;
    // The first tick only raises the flag, so the knock starts one tick after the state was
    // entered.
    if (!isIn) {
        isIn = true;
        return;
    }
    if (!isMarch) {
        // The speed drops before it is used. From 100 it runs 80, 64, 51.2, 40.96 and moves the
        // ball by 1.6, 1.28, 1.02 and 0.82; the fourth value is below 50 and ends the knock in
        // that same tick.
        suckSpeed *= 0.8f;
        owner->progress -= suckSpeed * 0.02f;
        if (owner->next) path->RefreshProgressFromHead(owner->next);
    }
    if (suckSpeed > 50) return;
    isMarch = true;
    BaseBall* last = Path::FindPartTail(owner);
    Chain* chain = path->GetChain();
    if (last == chain->Tail()) {
        // The tail part eases back into the track's drive.
        float step = path->PathSpeed();
        // The buff value is a percentage: 50 halves the step. Without one the plain path speed is
        // used.
        if (GameData* data = path->PlayerData())
            if (std::optional<int> v = data->m_BuffElement->BuffValue(BuffType::BallSpeedPriority))
                step *= static_cast<float>(*v) / 100;
        if (step > 0) {
            // t grows by about 0.1 a tick and its cube scales the step, so at 0.5 the tail gets an
            // eighth of the normal drive. At 1, or when the track is not driving forward, control
            // falls through to "normal".
            t += 0.02f * 5;
            if (t < 1) {
                chain->Tail()->progress += step * t * t * t;
                path->RefreshProgressFromTail(nullptr, true);
                return;
            }
        }
    }
    owner->TransitionMoveState("normal");
    path->RefreshProgressFromTail(last, false);
}

void StateMoveKickBack::OnStay(const StateArgs&) {
    FollowTrack(owner);
}

void StateMoveKickBack::OnExit(const StateArgs&) {
    Log::I("退出回弹状态 Fc");
}
