/*
 * Chooses one chain ball as the target of a flight by giving the candidates a score, where the
 * lowest wins and ties are settled by a random draw. NewSelectTargetBall sets up the collect
 * rules, walks the tracks, scores a ball with Score, adjusts that with CollectRules and enters it
 * through Rank. A crown behind guards is replaced by one of its guards on the way. Picks influence
 * one another through clearLockCount: a reserved hit makes a ball cost 1000 more and leaves it
 * fewer open hits, so flights spread out.
 */
#include "level/elements/TargetPicker.h"

#include <algorithm>

#include "actors/BaseAdornment.h"
#include "actors/adornments/EnterHole.h"
#include "actors/adornments/EnterTarget.h"
#include "app/configs/TargetPriorityConfig.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

namespace {
// Styles 0 to 99 count as plain colours. The collect rules narrow this to below 32 where a colour
// becomes a bit in a mask.
bool IsColour(const BaseBall* b) {
    const int s = static_cast<int>(b->Style());
    return s >= 0 && s < 100;
}
// Many kinds have no priority row by design (they score by the rowless rules), so a missing
// row is looked up quietly: no log line, no allocation, for every ball of every pick.
const TargetPriorityConfigData* Row(const BaseBall* b) {
    const auto& rows = TargetPriorityConfig::Instance().DataDic();
    auto it = rows.find(static_cast<int>(b->Style()));
    return it == rows.end() ? nullptr : it->second;
}
bool IsKingGuard(const BaseBall* b) {
    return b && (b->Style() == BallStyle::KingGuardBall || b->Style() == BallStyle::KingGuardBall2);
}

// One side of a fenced crown: the open hits of its guards and the guard chosen to take the shot.
struct GuardSide {
    int sum = 0;
    BaseBall* chosen = nullptr;
    BaseBall* chosenOpen = nullptr;  // outermost with open hits, locked or not
    // Must be fed from the crown outward, since the last guard that fits replaces the earlier
    // ones. Guards with 1 open hit and no lock, then 1 open hit and 1 lock, give a sum of 2,
    // chosen as the first and chosenOpen as the second.
    void Add(BaseBall* g) {
        const int open = g->SurplusClear() - g->clearLockCount;
        // A guard whose hits are all reserved adds nothing and cannot be chosen.
        if (open <= 0) return;
        sum += open;
        chosenOpen = g;
        if (g->clearLockCount == 0) chosen = g;
    }
    // An unlocked guard goes before a locked one, even if the locked one lies further out.
    BaseBall* Chosen() const { return chosen ? chosen : chosenOpen; }
};
}  // namespace

TargetPicker::TargetPicker(GameData* playerData_) : playerData(playerData_) {
    m_Best.reserve(64);
}

// Gives back one reservation made by NewSelectTargetBall, for a flight that will not deliver its
// hit. Null is accepted, and the lock count does not go below zero.
void TargetPicker::Unreserve(BaseBall* ball) {
    if (!ball) return;
    ball->isSpriteSelect = false;
    if (ball->clearLockCount > 0) --ball->clearLockCount;
}

// Decides who takes a shot meant for the crown: the crown itself once either side has no open hits
// left, otherwise a guard from the side with fewer.
BaseBall* TargetPicker::CrownTarget(BaseBall* crown) {
    GuardSide tail, head;
    // Toward the tail: a gap lies behind a ball whose isBreak is set.
    for (BaseBall* g = crown; !g->isBreak && g->next && g->next->ClearStyle() == BallStyle::GuardBall;)
        tail.Add(g = g->next);
    // Here the break flag to test is that of the ball ahead, because the gap lies behind the ball
    // that carries it.
    for (BaseBall* g = crown; g->prev && !g->prev->isBreak && g->prev->ClearStyle() == BallStyle::GuardBall;)
        head.Add(g = g->prev);
    if (tail.sum == 0 || head.sum == 0) return crown;
    BaseBall* t = tail.Chosen();
    BaseBall* h = head.Chosen();
    if (!t || !h) return crown;
    // With 1 open hit toward the head and 2 toward the tail the head's guard is taken; on equal
    // sums the tail's.
    return head.sum < tail.sum ? h : t;
}

// A gem or king guard between two unreserved neighbours of its own kind cannot be picked, so such
// a group is taken from its ends inward. Once a neighbour is reserved, the piece beside it opens
// up. Gems go by isSpriteSelect, king guards by the lock count.
bool TargetPicker::IsShieldedPiece(const BaseBall* b) {
    const BaseBall* p = b->prev;
    const BaseBall* n = b->next;
    // An end of the chain has a free side and is never shielded.
    if (!p || !n) return false;
    if (b->Style() == BallStyle::GemDiscolour)
        return p->Style() == BallStyle::GemDiscolour && !p->isSpriteSelect &&
               n->Style() == BallStyle::GemDiscolour && !n->isSpriteSelect;
    if (IsKingGuard(b))
        return IsKingGuard(p) && p->clearLockCount <= 0 && IsKingGuard(n) && n->clearLockCount <= 0;
    return false;
}

// The score a remembered ball gets once its track's bonus has risen. Type 3, priority 4 and no
// locks give 30 + 4 + 500 = 534, where a plain colour would have scored 10035.
int TargetPicker::NoteScore(BaseBall* b) {
    const TargetPriorityConfigData* row = Row(b);
    if (!row) return 1560;
    return b->clearLockCount * 1000 + row->type * 10 + row->priority + 500;
}

void TargetPicker::Rank(BaseBall* b, int score) {
    if (b == m_Crown && m_CrownTarget) b = m_CrownTarget;
    // A better score throws out the earlier candidates; an equal one joins them for the draw.
    if (score < m_BestScore) {
        m_Best.clear();
        m_BestScore = score;
    }
    if (score == m_BestScore) m_Best.push_back(b);
}

// Lower is better and a negative score means not pickable. With type 2, priority 3, no locks and
// bonus 1, a needed target scores 23, an ordinary obstacle 524 and a colour 10024, so the three
// groups stay apart until locks pile up.
int TargetPicker::Score(BaseBall* b, int bonus, bool& noteIt) const {
    noteIt = false;
    m_Crown = nullptr;
    m_CrownTarget = nullptr;
    const ResultElement& result = *playerData->m_ResultElement;
    const bool collect = result.targetType == TargetType::Collect;
    const bool saveBird = result.targetType == TargetType::SaveBird;
    const TargetPriorityConfigData* row = Row(b);
    const int lock = b->clearLockCount * 1000;
    const int type = row ? row->type * 10 : 0;
    const int priority = row ? row->priority : 0;
    const BallStyle style = b->Style();
    int c;
    // A ball under snow counts as needed when the level collects snow, whatever its own style.
    const bool snowNeeded =
        b->GetExtraObstacleType() == ExtraObstacleType::Snow && result.BallStyleIsNeed(BallStyle::SceneSnow);
    if ((collect && (result.BallStyleIsNeed(style) || snowNeeded) && b->IsClear()) ||
        (saveBird && result.BallStyleIsNeed(style) && b->IsClear())) {
        c = row ? lock + type + (b->IsReduce() ? 0 : priority) : 1;
        if (ClearElement::IsGuardedCrown(b)) {
            m_Crown = b;
            m_CrownTarget = CrownTarget(b);
        } else if (IsShieldedPiece(b)) {
            c = -1;
        } else if (style == BallStyle::NinjaDogBall && b->SurplusClear() >= 2) {
            // Equal to the starting best score, so a dog with two or more hits left is taken when
            // nothing scored lower.
            c = 99999;
        }
    } else if ((b->IsObstacle() || b->IsHasExtraObstacle()) && b->IsClear() && row) {
        const bool oneHit = b->SurplusClear() - b->clearLockCount == 1;
        // These balls, when a single open hit is left, are put back among the colours with 10000
        // added, so other obstacles are hit first.
        if (oneHit && (b->IsGainBall() || style == BallStyle::Sprite || style == BallStyle::FlashBall ||
                       style == BallStyle::GunBall)) {
            c = lock + type + priority + bonus + 10000;
            noteIt = true;
        } else if (style == BallStyle::CrownBall) {
            // The guard that takes the crown's place brings its own locks.
            m_Crown = b;
            m_CrownTarget = CrownTarget(b);
            c = m_CrownTarget->clearLockCount * 1000 + type + priority + bonus;
        } else {
            c = lock + type + (b->IsReduce() ? 0 : priority) + 500 + bonus;
            if (IsShieldedPiece(b))
                c = -1;
            else if (style == BallStyle::NinjaDogBall && b->SurplusClear() >= 2)
                c = 99999;
        }
    } else if (IsColour(b)) {
        // An extra prop puts a colour one point ahead of an equal one without.
        c = lock + type + priority + bonus + (b->IsHasExtraProp() ? 9999 : 10000);
        noteIt = true;
    } else {
        return -1;
    }
    const LevelType lt = LevelManager::Instance().playingLevelType;
    if ((lt == LevelType::MinerChallenge || lt == LevelType::Christmas) &&
        (style == BallStyle::GoldBall || style == BallStyle::ChristmasBox))
        c = 0;
    // These level rules replace the score worked out above, but reach only balls that fitted one
    // of the branches. The first target scores 0 and the others 1, or 1000 and 1001 with one lock.
    if (lt == LevelType::Mole && (style == BallStyle::DiglettBall || style == BallStyle::DiglettEliteBall))
        c = lock + (b->isFirstTarget ? 0 : 1);
    if (style == BallStyle::Machine && !b->isFirstTarget) c = -1;
    return c;
}

// Null when the ball has no path, the path has no EnterHole at its end, or the hole has no eater;
// callers check for it.
EnterTarget* TargetPicker::Eater(const BaseBall* b) {
    const Path* path = b->ownerPath;
    auto* hole = path ? dynamic_cast<EnterHole*>(path->EnterHole()) : nullptr;
    return hole ? hole->GetEnterTargetObj() : nullptr;
}

// Runs once per pick, before the walk: it clears the counters CollectRules advances from ball to
// ball and works out the level's needs in advance.
void TargetPicker::BeginCollectRules() {
    const ResultElement& result = *playerData->m_ResultElement;
    m_Rules = {};
    m_Rules.collect = result.targetType == TargetType::Collect;
    m_Rules.bossOrCollect = m_Rules.collect || result.targetType == TargetType::Boss;
    m_Rules.compound = m_Rules.collect && result.IsCompoundCollect();
    m_Rules.praise = m_Rules.collect && result.BallStyleIsNeed(BallStyle::Praise);
    m_Rules.diamonds = m_Rules.collect && result.BallStyleIsNeed(BallStyle::Diamonds);
    m_Rules.spineNeeded = m_Rules.collect && result.BallStyleIsNeed(BallStyle::SpineStone);
    if ((m_Rules.praise || m_Rules.diamonds) && playerData->m_AdornmentElement) {
        // The colours the bread makers and the cauldrons of the level still collect.
        for (const BaseAdornment* a : playerData->m_AdornmentElement->m_Adornments) {
            if (!a || a->m_IsKilled) continue;
            // Bread makers keep their colour in Param2, cauldrons in Param1. The range check keeps
            // the shift within 32 bits; colour 3 sets the mask value 8.
            if (a->Style() == kBreadMakeStyle && a->Param2() >= 0 && a->Param2() < 32)
                m_Rules.breadColours |= 1u << a->Param2();
            if (a->Style() == kAlchemyStyle && a->Param1() >= 0 && a->Param1() < 32)
                m_Rules.alchemyColours |= 1u << a->Param1();
        }
    }
}

// Depends on the chain's order, since it counts pieces as they pass, so it must see the balls in
// walk order. It can also raise the caller's bonus for the balls that follow.
int TargetPicker::CollectRules(BaseBall* b, int score, int& bonus, bool clearableSeen) {
    if (!m_Rules.bossOrCollect) return score;
    const TargetPriorityConfigData* row = Row(b);
    // The favoured score, 100 below NoteScore when there is a row: type 3 and priority 4 give 434.
    // Without a row it is 1560.
    const int e = row ? b->clearLockCount * 1000 + row->type * 10 + row->priority + 400 : 1560;
    const BallStyle style = b->Style();
    const ResultElement& result = *playerData->m_ResultElement;
    // Paired targets: the balls after the first piece of a pair, up to the second, are favoured.
    if (m_Rules.compound) {
        if (m_Rules.pair == 0 && score > e) score = e - 100;
        if (result.IsCompoundTargetCollect(style)) ++m_Rules.pair;
    }
    if (m_Rules.collect && style == BallStyle::JellyBall && m_Rules.praise) {
        const EnterTarget* eater = Eater(b);
        if (eater && eater->IsClearBall(static_cast<int>(BallStyle::JellyBall))) {
            // The jelly is delivered by its track, not shot.
            score = -1;
            if (clearableSeen) bonus = 100;
        }
    }
    const int colour = static_cast<int>(style);
    if (m_Rules.collect && IsColour(b) && colour < 32) {
        if (m_Rules.praise) {
            // A colour still wanted drops from the 10000 range to e plus bonus, for example from
            // 10035 to 435, ahead of the other colours.
            if (m_Rules.breadColours & (1u << colour)) score = e + bonus;
        } else if (m_Rules.diamonds && (m_Rules.alchemyColours & (1u << colour))) {
            score = e + bonus;
        }
    }
    // Bad food is shot first.
    if (b->IsFoodBall())
        if (EnterTarget* eater = Eater(b); eater && eater->isNoLikeFood(colour, false)) score = 0;
    if (m_Rules.collect) {
        if (style == BallStyle::OreoOneBall && m_Rules.praise) {
            const EnterTarget* eater = Eater(b);
            if (eater && eater->IsClearBall(static_cast<int>(BallStyle::OreoBall)))
                m_Rules.oreo = std::min(m_Rules.oreo + 1, 6);
        }
        // The count was raised just above, so the second piece is itself included; a third one
        // ends the effect. The minimum can improve a score but not worsen it, and rejected balls
        // stay rejected.
        if (m_Rules.oreo == 2 && score >= 0) score = std::min(score, e + bonus);
        if (style == BallStyle::SpineStone && m_Rules.spineNeeded)
            m_Rules.spine = std::min(m_Rules.spine + 1, 6);
        if (m_Rules.spine == 2 && score >= 0) score = std::min(score, e + bonus);
    }
    return score;
}

// Returns null when no ball qualifies. With isTarget false the pick is reserved and must be given
// back through Unreserve if the hit does not happen; with true the ball is left unmarked.
BaseBall* TargetPicker::NewSelectTargetBall(bool isTarget, BallStyle targetBallType) {
    m_Best.clear();
    m_BestScore = 99999;
    BallElement& balls = *playerData->m_BallElement;
    for (BaseBall* b : balls.otherBalls) {
        if (!b || b->Style() != BallStyle::CycloneNinjaDog || b->m_IsKilled || b->clearLockCount != 0 ||
            !b->ownerPath)
            continue;
        // Such a dog is entered at 1500 before the chains are walked: a chain ball below that
        // displaces it, while colours at their usual 10000 do not. If several are in reach, the
        // last one found stays.
        if (b->progress - b->ownerPath->HeadProgress() < 410) {
            m_Best.assign(1, b);
            m_BestScore = 1500;
        }
    }
    int track = -1;
    int bonus = 1;
    bool clearableSeen = false;
    BaseBall* note = nullptr;
    const bool collect = playerData->m_ResultElement->targetType == TargetType::Collect;
    BeginCollectRules();
    balls.AccessAllBalls([&](BaseBall* b, int pathIndex) {
        // The bonus, the seen flag and the remembered ball belong to one track, so they start
        // afresh when the index changes.
        if (pathIndex != track) {
            track = pathIndex;
            bonus = 1;
            clearableSeen = false;
            note = nullptr;
        }
        // Balls not in normal motion, grabbed ones and colours already selected are passed over.
        // Guards are too, because they are reached through their crown.
        if (!b->StateEquals("going") || b->MoveStateEquals("generate") || b->isGrab ||
            (b->isColorSelect && IsColour(b) && !b->IsHasExtraObstacle()) ||
            b->Style() == BallStyle::GuardBall)
            return false;
        // Hits not yet promised to a flight: a ball needing 2 hits with 2 locks has none open and
        // drops out below.
        const int open = b->SurplusClear() - b->clearLockCount;
        // Stands before the open-hits check, so a needed ball with all its hits reserved can still
        // raise the bonus for the rest of its track.
        if (clearableSeen && b->stoneIndexAdded() && collect &&
            playerData->m_ResultElement->BallStyleIsNeed(b->Style()))
            bonus = 100;
        else if (open > 0 && b->stoneIndexAddedSelsect())
            clearableSeen = true;
        if (open <= 0) return false;
        bool noteIt = false;
        int score = Score(b, bonus, noteIt);
        if (noteIt && bonus == 1 && !note) note = b;
        score = CollectRules(b, score, bonus, clearableSeen);
        if (score < 0) return false;
        // The bonus has risen, so the first ball remembered on this track competes with its much
        // lower NoteScore. It is then forgotten, so this happens at most once per track.
        if (note && bonus == 100) {
            const int s = NoteScore(note);
            if (s < m_BestScore) {
                m_Best.assign(1, note);
                m_BestScore = s;
            }
            note = nullptr;
        }
        // For a flash ball the owls come before everything else, Owl3 first; lifting the other
        // scores to at least 3 keeps them behind.
        if (targetBallType == BallStyle::FlashBall) {
            switch (b->Style()) {
                case BallStyle::Owl3:
                    score = 0;
                    break;
                case BallStyle::Owl2:
                    score = 1;
                    break;
                case BallStyle::Owl1:
                    score = 2;
                    break;
                default:
                    score = std::max(score, 3);
            }
        }
        Rank(b, score);
        return false;
    });
    if (m_Best.empty()) return nullptr;
    // The draw is made even for a single candidate, but not for an empty list, so a failed pick
    // leaves the shared random sequence where it was.
    const int index = GameData::g_Random.Range(0, static_cast<int32_t>(m_Best.size()));
    BaseBall* picked = m_Best[static_cast<size_t>(index)];
    if (!isTarget) {
        picked->isSpriteSelect = true;
        // The lock raises this ball's score by 1000 in most branches and uses up one open hit,
        // which steers the next pick elsewhere.
        ++picked->clearLockCount;
    }
    return picked;
}
