#include "level/elements/TargetPicker.h"

#include <algorithm>

#include "app/configs/TargetPriorityConfig.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

namespace {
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
    void Add(BaseBall* g) {
        const int open = g->SurplusClear() - g->clearLockCount;
        if (open <= 0) return;
        sum += open;
        chosenOpen = g;
        if (g->clearLockCount == 0) chosen = g;
    }
    BaseBall* Chosen() const { return chosen ? chosen : chosenOpen; }
};
}  // namespace

TargetPicker::TargetPicker(GameData* playerData_) : playerData(playerData_) {
    m_Best.reserve(64);
}

void TargetPicker::Unreserve(BaseBall* ball) {
    if (!ball) return;
    ball->isSpriteSelect = false;
    if (ball->clearLockCount > 0) --ball->clearLockCount;
}

BaseBall* TargetPicker::CrownTarget(BaseBall* crown) {
    GuardSide tail, head;
    // Toward the tail: a gap lies behind a ball whose isBreak is set.
    for (BaseBall* g = crown; !g->isBreak && g->next && g->next->ClearStyle() == BallStyle::GuardBall;)
        tail.Add(g = g->next);
    for (BaseBall* g = crown; g->prev && !g->prev->isBreak && g->prev->ClearStyle() == BallStyle::GuardBall;)
        head.Add(g = g->prev);
    if (tail.sum == 0 || head.sum == 0) return crown;
    BaseBall* t = tail.Chosen();
    BaseBall* h = head.Chosen();
    if (!t || !h) return crown;
    return head.sum < tail.sum ? h : t;
}

bool TargetPicker::IsShieldedPiece(const BaseBall* b) {
    const BaseBall* p = b->prev;
    const BaseBall* n = b->next;
    if (!p || !n) return false;
    if (b->Style() == BallStyle::GemDiscolour)
        return p->Style() == BallStyle::GemDiscolour && !p->isSpriteSelect &&
               n->Style() == BallStyle::GemDiscolour && !n->isSpriteSelect;
    if (IsKingGuard(b))
        return IsKingGuard(p) && p->clearLockCount <= 0 && IsKingGuard(n) && n->clearLockCount <= 0;
    return false;
}

int TargetPicker::NoteScore(BaseBall* b) {
    const TargetPriorityConfigData* row = Row(b);
    if (!row) return 1560;
    return b->clearLockCount * 1000 + row->type * 10 + row->priority + 500;
}

void TargetPicker::Rank(BaseBall* b, int score) {
    if (b == m_Crown && m_CrownTarget) b = m_CrownTarget;
    if (score < m_BestScore) {
        m_Best.clear();
        m_BestScore = score;
    }
    if (score == m_BestScore) m_Best.push_back(b);
}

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
            c = 99999;
        }
    } else if ((b->IsObstacle() || b->IsHasExtraObstacle()) && b->IsClear() && row) {
        const bool oneHit = b->SurplusClear() - b->clearLockCount == 1;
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
        c = lock + type + priority + bonus + (b->IsHasExtraProp() ? 9999 : 10000);
        noteIt = true;
    } else {
        return -1;
    }
    const LevelType lt = LevelManager::Instance().playingLevelType;
    if ((lt == LevelType::MinerChallenge || lt == LevelType::Christmas) &&
        (style == BallStyle::GoldBall || style == BallStyle::ChristmasBox))
        c = 0;
    if (lt == LevelType::Mole && (style == BallStyle::DiglettBall || style == BallStyle::DiglettEliteBall))
        c = lock + (b->isFirstTarget ? 0 : 1);
    if (style == BallStyle::Machine && !b->isFirstTarget) c = -1;
    // TODO(EnterTarget): the jelly, bread-maker, alchemy, food and Oreo preferences need the
    // track's eater and the scene objects.
    return c;
}

BaseBall* TargetPicker::NewSelectTargetBall(bool isTarget, BallStyle targetBallType) {
    m_Best.clear();
    m_BestScore = 99999;
    BallElement& balls = *playerData->m_BallElement;
    for (BaseBall* b : balls.otherBalls) {
        if (!b || b->Style() != BallStyle::CycloneNinjaDog || b->m_IsKilled || b->clearLockCount != 0 ||
            !b->ownerPath)
            continue;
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
    balls.AccessAllBalls([&](BaseBall* b, int pathIndex) {
        if (pathIndex != track) {
            track = pathIndex;
            bonus = 1;
            clearableSeen = false;
            note = nullptr;
        }
        if (!b->StateEquals("going") || b->MoveStateEquals("generate") || b->isGrab ||
            (b->isColorSelect && IsColour(b) && !b->IsHasExtraObstacle()) ||
            b->Style() == BallStyle::GuardBall)
            return false;
        const int open = b->SurplusClear() - b->clearLockCount;
        if (clearableSeen && b->stoneIndexAdded() && collect &&
            playerData->m_ResultElement->BallStyleIsNeed(b->Style()))
            bonus = 100;
        else if (open > 0 && b->stoneIndexAddedSelsect())
            clearableSeen = true;
        if (open <= 0) return false;
        bool noteIt = false;
        int score = Score(b, bonus, noteIt);
        if (noteIt && bonus == 1 && !note) note = b;
        if (score < 0) return false;
        if (note && bonus == 100) {
            const int s = NoteScore(note);
            if (s < m_BestScore) {
                m_Best.assign(1, note);
                m_BestScore = s;
            }
            note = nullptr;
        }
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
    const int index = GameData::g_Random.Range(0, static_cast<int32_t>(m_Best.size()));
    BaseBall* picked = m_Best[static_cast<size_t>(index)];
    if (!isTarget) {
        picked->isSpriteSelect = true;
        ++picked->clearLockCount;
    }
    return picked;
}
