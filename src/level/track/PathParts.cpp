// Operations on the parts of a track's chain: the ends of a part, re-laying balls one ball size
// apart, the suction that pulls a front part back to a gap, closing gaps whose ends have met.
#include <algorithm>

#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "shooter/skills/SkillObjectType.h"

namespace {
// The pull of a ball in "suck" or "kickback", through the move state's own accessor.
float PullOf(BaseBall* b) {
    // A state without the pull interface counts as a pull of 0, so callers can take a maximum
    // without checking the state first.
    if (auto* s = dynamic_cast<const IBallPull*>(b->MoveMachine().CurState())) return s->Pull();
    return 0;
}
// Starts the suction with one reused argument list (no allocation per start).
void StartSuck(BaseBall* b, float pull) {
    // The list is shared by all starts and overwritten by the next one, so a state must read its
    // pull during the transition and not keep a reference to the list.
    static StateArgs args(1);
    args[0] = pull;
    b->TransitionMoveState("suck", args);
}
void RaisePull(BaseBall* b, float v) {
    // Raises the pull but never lowers it; a ball in a state without a pull is left alone.
    if (auto* s = dynamic_cast<IBallPull*>(b->MoveMachine().CurState())) s->SetPull(std::max(s->Pull(), v));
}
}  // namespace

// isBreak on a ball marks a gap between it and its next, so a part begins at the chain's head or
// right after a ball with that flag.
BaseBall* Path::FindPartHead(BaseBall* ball) {
    if (!ball) return nullptr;
    while (ball->prev && !ball->prev->isBreak) ball = ball->prev;
    return ball;
}

BaseBall* Path::FindPartTail(BaseBall* ball) {
    if (!ball) return nullptr;
    while (!ball->isBreak && ball->next) ball = ball->next;
    return ball;
}

// Re-lays balls towards the head, each one ball size ahead of its next. With the tail at 100 and
// sizes of 82, the balls before it go to 182 and 264. Without a start ball it begins just before
// the tail.
void Path::RefreshProgressFromTail(BaseBall* breakBall, bool isIgnoreKickBack) {
    Chain* chain = GetChain();
    BaseBall* tail = chain->Tail();
    if (!tail) return;
    if (!breakBall) breakBall = tail->prev;
    const bool inserting = tail->MoveStateEquals("insert");
    bool first = true;
    // Once a ball stops the re-laying, the balls before it keep their progress.
    for (BaseBall* b = breakBall; b; b = b->prev) {
        // The distance across a gap must survive, so a ball with a gap behind it ends the walk.
        if (b->isBreak || !b->next) break;
        bool moving = b->MoveStateEquals("normal") || (isIgnoreKickBack && b->MoveStateEquals("kickback"));
        // While the tail is being inserted, the first ball is moved whatever its state, to make
        // room.
        if (!moving && !(inserting && first)) break;
        b->progress = b->next->progress + b->next->size();
        first = false;
    }
}

// Counterpart working towards the tail: each ball goes its own size behind its prev. The first gap
// ends the re-laying, so a start ball that heads a part changes nothing.
void Path::RefreshProgressFromHead(BaseBall* breakBall) {
    Chain* chain = GetChain();
    if (!chain->Head()) return;
    if (!breakBall) breakBall = chain->Head()->next;
    bool gap = false;
    for (BaseBall* b = breakBall; b; b = b->next) {
        if (!gap && b->prev && !b->prev->isBreak)
            b->progress = b->prev->progress - b->size();
        else
            gap = true;
    }
}

bool Path::IsCanSuck(BaseBall* prev, BaseBall* next) const {
    if (!prev || !next) return false;
    // This refusal comes before the isAllSuck test, so such a ball is not sucked even next to one
    // that attracts everything.
    if (prev->ClearStyle() == BallStyle::DiglettEliteBall ||
        next->ClearStyle() == BallStyle::DiglettEliteBall)
        return false;
    if (prev->isAllSuck || next->isAllSuck) return true;
    return prev->SuckStyle(0) == next->SuckStyle(1);
}

// True when neither skill object nor the speed buff is present, which is the condition
// SuckChecking needs to start a suction. Without player data it is also true.
bool Path::IsRocketFly() const {
    if (!m_PlayerData) return true;
    const SkillObjectElement* skills = m_PlayerData->m_SkillObjectElement.get();
    return !skills->HasSkillObject(SkillObjectType::RocketFly) &&
           !skills->HasSkillObject(SkillObjectType::ColorsSkill) &&
           !m_PlayerData->m_BuffElement->HasBuff(BuffType::BallSpeedInfinite);
}

bool Path::SuckChecking(bool isCheck) {
    // A blocked call still reports whether some gap has matching ends, but changes no state.
    const bool blocked = isCheck || !IsRocketFly();
    bool any = false;
    const auto& breaks = GetChain()->BreakBalls();
    // Starting a suction changes move states, never the break list, so indices stay valid.
    for (size_t i = breaks.size(); i-- > 0;) {
        BaseBall* p = breaks[i];
        BaseBall* n = p->next;
        if (!n) continue;
        bool c = IsCanSuck(p, n);
        if (blocked || !c) {
            any = any || c;
            continue;
        }
        float s = 0;
        // The part's head alone carries the pull. Walking from the gap to the head, inner balls
        // return to normal and their strongest pull is collected: inner pulls of 3 and 5 raise a
        // head already sucking at 4 to 5.
        for (BaseBall* b = p; b; b = b->prev) {
            const bool isPartHead = !b->prev || b->prev->isBreak;
            if (!isPartHead) {
                if (b->MoveStateEquals("suck") || b->MoveStateEquals("kickback")) {
                    // The pull has to be read before the transition, which replaces the state that
                    // holds it.
                    s = std::max(s, PullOf(b));
                    b->TransitionMoveState("normal");
                }
                continue;
            }
            if (b->MoveStateEquals("suck"))
                RaisePull(b, s);
            else if (b->MoveStateEquals("kickback"))
                StartSuck(b, std::max(PullOf(b), s));
            else
                StartSuck(b, s);
            break;
        }
        any = true;
    }
    return any;
}

void Path::MergeChecking() {
    if (m_PlayerData && m_PlayerData->m_BuffElement->HasBuff(BuffType::BallSpeedInfinite)) return;
    const auto& breaks = GetChain()->BreakBalls();
    for (size_t i = breaks.size(); i-- > 0;) {
        if (i >= breaks.size()) continue;  // an earlier merge shortened the list
        BaseBall* p = breaks[i];
        BaseBall* h = FindPartHead(p);
        BaseBall* n = p->next;
        // Ends at 500 and 420 are 80 apart, so the gap closes; at 500 and 410 it stays. A part
        // whose head is still in "suck" is not joined yet, however near it is.
        if (n && p->progress - n->progress <= 82 && !(h && h->MoveStateEquals("suck"))) p->SetIsBreak(false);
    }
}

// The ball examined is the chain's head. A missing or empty chain gives false.
bool Path::TailIsStone() const {
    if (!m_Chain || !m_Chain->Head()) return false;
    using S = BallStyle;
    switch (m_Chain->Head()->Style()) {
        case S::Stone:
        case S::DesertStone:
        case S::CakeBall:
        case S::BreadBall:
        case S::DonutBall:
        case S::JellyBall:
        case S::OreoBall:
        case S::OreoOneBall:
            return true;
        default:
            return false;
    }
}

// True once the chain has been fully made and no ball in it passes IsNormal(true). An empty chain
// gives false, so it does not count as obstacles remaining.
bool Path::IsRemainObstacle() const {
    if (!m_PlayerData || !m_PlayerData->m_BallElement->IsMakeFull()) return false;
    if (!m_Chain || !m_Chain->Head()) return false;
    for (BaseBall* b = m_Chain->Head(); b; b = b->next)
        if (b->IsNormal(true)) return false;
    return true;
}
