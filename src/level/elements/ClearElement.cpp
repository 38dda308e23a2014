/*
 * Gathers balls by a shape or rule (circle, ray, neighbours, colour) and passes them to ClearList,
 * which records the group, moves each ball to "clearing" and sends the record. ClearCheck follows
 * the same order on its own because it also announces the match and its neighbours. The chain is
 * walked through prev and next, where isBreak on a ball means a gap between it and its next.
 * Working lists are borrowed from ListPool and must be given back after use.
 */
#include "level/elements/ClearElement.h"

#include <cmath>

#include "actors/BaseAdornment.h"
#include "actors/BaseBoss.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Pools.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsMath.h"
#include "fx/EffectManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"

namespace {
float SqrDistance(const BaseBall* b, plat::Vector2 c) {
    const float dx = b->m_LogicPosition.x - c.x, dy = b->m_LogicPosition.y - c.y;
    return dx * dx + dy * dy;
}
// Accepts null, so a neighbour past the end of the chain can be passed directly.
bool IsGuard(const BaseBall* b) {
    return b && b->Style() == BallStyle::GuardBall;
}
}  // namespace

ClearElement::ClearElement(GameData* playerData_) : BaseElement(playerData_) {}

void ClearElement::Release() {}

// The crown is guarded only when a GuardBall touches it on both sides: a gap before it
// (prev->isBreak) or after it (its own isBreak) ends the protection.
bool ClearElement::IsGuardedCrown(BaseBall* b) {
    return b && b->Style() == BallStyle::CrownBall && b->prev && !b->prev->isBreak && IsGuard(b->prev) &&
           IsGuard(b->next) && !b->isBreak;
}

void ClearElement::ClearList(const std::vector<BaseBall*>& balls, ClearType groupType, ClearType ballType,
                             ClearAudioType audioType, bool withIndex) {
    if (balls.empty()) return;
    // The record is taken before any ball changes state, so positions are those of the clear.
    EventType::ClearGroupBall record = UtilsCore::MakeClearBall(balls, groupType);
    for (size_t i = 0; i < balls.size(); ++i) {
        // Without withIndex each ball gets index 0; with it, the ball's place in the list.
        const int index = withIndex ? static_cast<int>(i) : 0;
        balls[i]->TransitionState("clearing", BallArgs::Three(ballType, index, audioType));
    }
    TypeEventSystem::Send(record);
}

// Builds the run outwards from clearBall in both directions and needs three balls or more. With
// isCheck the answer is returned before any state changes or events.
bool ClearElement::ClearCheck(BaseBall* clearBall, bool isMerge, bool isCheck) {
    Log::I("消除检查");
    if (!clearBall || !clearBall->IsCanClear()) return false;
    const BallStyle colour = clearBall->ClearStyle();
    auto same = [colour](BaseBall* b) { return b && b->IsCanClear() && b->ClearStyle() == colour; };

    PooledList<BaseBall*> run = ListPool<BaseBall*>::Get();
    run->push_back(clearBall);
    if (!clearBall->isBreak) {
        for (BaseBall* b = clearBall->next; same(b); b = b->next) {
            run->push_back(b);
            // A ball with a gap after it still belongs to the run, but nothing beyond it does.
            if (!b->next || b->isBreak) break;
        }
    }
    // Reversing puts the run in one direction. For a chain A B C D linked by next and clearBall C,
    // the list C D becomes D C, and the prev walk appends B and A. The run then starts at its
    // next-most ball and ends at its prev-most one, which rear and front rely on.
    std::reverse(run->begin(), run->end());
    for (BaseBall* b = clearBall->prev; b && !b->isBreak && same(b); b = b->prev) run->push_back(b);

    bool result = run->size() >= 3;
    if (result && !isCheck) {
        BaseBall* rear = run->front();
        BaseBall* front = run->back();
        EventType::MatchClear match{colour, nullptr, nullptr};
        // A neighbour across a gap is not reported, so prevBall or nextBall stays null there.
        if (front->prev && !front->prev->isBreak) match.prevBall = front->prev;
        if (!rear->isBreak) match.nextBall = rear->next;
        ClearType type = ClearType::Normal;
        // A merge wins over the distance test. Otherwise a spaceProgress of 500 against a progress
        // of 700 differs by 200, above 164, and gives Space, while 600 gives Normal.
        if (isMerge)
            type = ClearType::Combo;
        else if (clearBall->spaceProgress && std::fabs(*clearBall->spaceProgress - clearBall->progress) > 164)
            type = ClearType::Space;
        // Taken before the transitions below, so it describes the balls as they were when matched.
        // The type goes to the group only; each ball is told Normal.
        EventType::ClearGroupBall record = UtilsCore::MakeClearBall(*run, type);
        for (size_t i = 0; i < run->size(); ++i)
            (*run)[i]->TransitionState("clearing", BallArgs::Two(ClearType::Normal, static_cast<int>(i)));
        TypeEventSystem::Send(match);
        TypeEventSystem::Send(record);
    }
    ListPool<BaseBall*>::Release(std::move(run));
    return result;
}

void ClearElement::SingleClear(BaseBall* clearBall, ClearType clearType, ClearAudioType audioType) {
    if (!clearBall) return;
    PooledList<BaseBall*> list = ListPool<BaseBall*>::Get();
    list->push_back(clearBall);
    ClearList(*list, clearType, clearType, audioType, false);
    ListPool<BaseBall*>::Release(std::move(list));
}

void ClearElement::GroupClear(const std::vector<BaseBall*>& clearBalls, ClearType clearType) {
    ClearList(clearBalls, clearType, clearType, ClearAudioType::Normal, true);
}

void ClearElement::CircleClear(plat::Vector2 center, float radius, ClearType clearType,
                               ClearAudioType audioType, BallStyle ballStyle, bool isWood) {
    const float reach = radius + 41;
    // Sent before any ball is looked at, so wood is notified even when no ball is in reach.
    if (isWood) TypeEventSystem::Send(EventType::ClearWood{center, reach});
    PooledList<BaseBall*> list = ListPool<BaseBall*>::Get();
    const bool bomb = ballStyle == BallStyle::GainBomb;
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // Squared distances are compared to avoid a square root; a ball exactly at reach is left
        // out.
        if (b->isGrab || SqrDistance(b, center) >= reach * reach) return false;
        // In a GainBomb circle other bombs are timed and ColoursBall is left untouched. A bomb
        // caught at frame 100 is set to 107; caught again at 103 it keeps 107, because that frame
        // is still ahead.
        if (bomb && b->Style() == BallStyle::GainBomb) {
            // A bomb caught by another bomb goes off a little later instead.
            if (b->delayBomb < GameController::g_CurLogicFrame)
                b->delayBomb = GameController::g_CurLogicFrame + 7;
        } else if (bomb && b->Style() == BallStyle::ColoursBall) {
        } else if (!IsGuardedCrown(b)) {
            list->push_back(b);
        }
        return false;
    });
    ClearList(*list, clearType, clearType, audioType, false);
    ListPool<BaseBall*>::Release(std::move(list));
    // Only a GainBomb circle goes on to hit bosses.
    if (!bomb) return;
    for (BaseBoss* boss : playerData->m_BossElement->Bosses()) {
        const plat::Vector3 at = boss->LogicPosition();
        const float dx = at.x - center.x, dy = at.y - center.y;
        if (dx * dx + dy * dy < reach * reach) boss->Hit();
    }
}

bool ClearElement::CircleClearHasBall(plat::Vector2 center, float radius) {
    const float reach = radius + 41;
    bool found = false;
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // found is overwritten for each ball, so the result depends on the walk ending at the
        // first true.
        found = !b->isGrab && SqrDistance(b, center) < reach * reach;
        return found;
    });
    if (found) return true;
    // Balls in otherBalls are looked at separately, and only a CycloneNinjaDog that has not been
    // killed counts.
    for (BaseBall* b : playerData->m_BallElement->otherBalls)
        if (b->Style() == BallStyle::CycloneNinjaDog && !b->m_IsKilled &&
            SqrDistance(b, center) < reach * reach)
            return true;
    return false;
}

bool ClearElement::AdornmentElement(plat::Vector2 center, float radius) {
    const float reach = radius + 62.5f;
    for (BaseAdornment* a : playerData->m_AdornmentElement->m_Adornments) {
        if (!a || a->m_IsKilled) continue;
        const int s = a->Style();
        const bool wood = s == 1011 || (s >= 1014 && s <= 1017);
        const bool tentacle = s >= 1025 && s <= 1028;
        // Other styles, such as 1012 or 1020, are ignored however close they are.
        if (!wood && !tentacle) continue;
        const float dx = a->logicPosition.x - center.x, dy = a->logicPosition.y - center.y;
        if (dx * dx + dy * dy < reach * reach) return true;
    }
    return false;
}

void ClearElement::AdjoinClear(BaseBall* selectBall, int count, ClearType clearType,
                               ClearAudioType audioType) {
    if (!selectBall) return;
    PooledList<BaseBall*> list = ListPool<BaseBall*>::Get();
    list->push_back(selectBall);
    BaseBall* b = selectBall->prev;
    // A guarded crown is skipped but still uses up a step: with count 3 and one such crown among
    // the three, two balls are added on this side.
    for (int i = 0; b && i < count; ++i, b = b->prev) {
        if (b->isBreak) break;
        if (!IsGuardedCrown(b)) list->push_back(b);
    }
    b = selectBall->next;
    for (int j = 0; b && j < count; ++j, b = b->next) {
        // Walking towards next, the gap is stored on the ball just left, hence the test on
        // b->prev; the prev walk tests b itself.
        if (b->prev && b->prev->isBreak) break;
        if (!IsGuardedCrown(b)) list->push_back(b);
    }
    ClearList(*list, clearType, clearType, audioType, false);
    ListPool<BaseBall*>::Release(std::move(list));
}

// Uses the same reach and gap rules as AdjoinClear but keeps guarded crowns. selectBall is at
// index 0, which DyeingBall relies on.
std::vector<BaseBall*> ClearElement::GetAdjoinBalls(BaseBall* selectBall, int count) {
    std::vector<BaseBall*> out;
    if (!selectBall) return out;
    out.push_back(selectBall);
    BaseBall* b = selectBall->prev;
    for (int i = 0; b && i < count && !b->isBreak; ++i, b = b->prev) out.push_back(b);
    b = selectBall->next;
    for (int j = 0; b && j < count && !(b->prev && b->prev->isBreak); ++j, b = b->next) out.push_back(b);
    return out;
}

void ClearElement::StyleClear(BallStyle ballStyle, ClearType clearType) {
    PooledList<BaseBall*> list = ListPool<BaseBall*>::Get();
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // Compares the clear colour, not the kind, so a special ball that clears as this colour is
        // taken too.
        if (!b->isGrab && b->ClearStyle() == ballStyle) list->push_back(b);
        return false;
    });
    ClearList(*list, clearType, clearType, ClearAudioType::Normal, false);
    ListPool<BaseBall*>::Release(std::move(list));
}

void ClearElement::RayClear(plat::Vector2 startPoint, plat::Vector2 direction, float width,
                            ClearType clearType) {
    const plat::Vector2 dir = direction.Normalized();
    auto onRay = [&](plat::Vector2 at) {
        const plat::Vector2 d = at - startPoint;
        // A ball practically at startPoint gives no usable direction, so it counts as hit before
        // the normalisation.
        if (d.SqrMagnitude() < 1e-10f) return true;
        // The ray runs against direction: what lies behind startPoint along it is on the ray.
        return plat::Vector2::Dot(d.Normalized(), dir) < 0 &&
               UtilsMath::DistanceByPoint2Line(at, startPoint, direction) <= width + 41;
    };
    PooledList<BaseBall*> list = ListPool<BaseBall*>::Get();
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (!b->isGrab && onRay({b->m_LogicPosition.x, b->m_LogicPosition.y})) list->push_back(b);
        return false;
    });
    ClearList(*list, clearType, clearType, ClearAudioType::Normal, false);
    ListPool<BaseBall*>::Release(std::move(list));
    // Bosses go through the same onRay test as the balls, with the same 41 added to the width.
    for (BaseBoss* boss : playerData->m_BossElement->Bosses()) {
        const plat::Vector3 at = boss->LogicPosition();
        if (onRay({at.x, at.y})) boss->Hit();
    }
}

void ClearElement::DyeingBall(BaseBall* selectBall, int count) {
    if (!selectBall) return;
    const BallStyle colour = selectBall->ClearStyle();
    std::vector<BaseBall*> balls = GetAdjoinBalls(selectBall, count);
    BallElement* be = playerData->m_BallElement.get();
    // Starts at 1 to pass over selectBall, which already has the colour.
    for (size_t i = 1; i < balls.size(); ++i) {
        BaseBall* b = balls[i];
        if (!b->IsNormal(true)) continue;
        const int c = static_cast<int>(colour);
        // Colour values 0 to 6 select effects 10035 to 10041, so 3 plays 10038; other values play
        // none.
        if (c >= 0 && c <= 6) EffectManager::Instance().Play(10035 + c, b->m_LogicPosition);
        // The style counts must move before SetStyle, because RemoveStyleCount needs the ball's
        // old clear colour. Balls in other states leave the counts alone.
        if (b->StateEquals("going")) {
            be->AddStyleCount(colour, 1, "DyeingBall");
            be->RemoveStyleCount(b->ClearStyle());
        }
        // A plain colour ball changes colour outright; a special kind keeps its kind.
        b->SetStyle(b->IsNormal(false) ? colour : b->Style(), colour);
    }
}

BaseBall* ClearElement::TouchBall(plat::Vector2 center) {
    BaseBall* found = nullptr;
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // 1681 is 41 squared; a centre exactly 41 away does not touch.
        if (b->isGrab || SqrDistance(b, center) >= 1681) return false;
        found = b;
        return true;
    });
    return found;
}
