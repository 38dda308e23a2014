#include "level/elements/TargetPicker.h"

#include <algorithm>

#include "app/configs/TargetPriorityConfig.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

namespace {
bool IsColour(const BaseBall* b) {
    const int s = static_cast<int>(b->Style());
    return s >= 0 && s < 100;
}
// A style without a priority row is an ordinary case (it scores by its other rules), so the
// lookup does not log: the picker runs in logic frames, over every ball.
const TargetPriorityConfigData* Row(const BaseBall* b) {
    const auto& rows = TargetPriorityConfig::Instance().DataDic();
    auto it = rows.find(static_cast<int>(b->Style()));
    return it == rows.end() ? nullptr : it->second;
}
}  // namespace

TargetPicker::TargetPicker(GameData* playerData_) : playerData(playerData_) {
    m_Best.reserve(64);
}

void TargetPicker::Unreserve(BaseBall* ball) {
    if (!ball) return;
    ball->isSpriteSelect = false;
    if (ball->clearLockCount > 0) --ball->clearLockCount;
}

int TargetPicker::NoteScore(BaseBall* b) {
    const TargetPriorityConfigData* row = Row(b);
    if (!row) return 1560;
    return b->clearLockCount * 1000 + row->type * 10 + row->priority + 500;
}

void TargetPicker::Rank(BaseBall* b, int score) {
    if (score < m_BestScore) {
        m_Best.clear();
        m_BestScore = score;
    }
    if (score == m_BestScore) m_Best.push_back(b);
}

int TargetPicker::Score(BaseBall* b, int bonus, bool& noteIt) const {
    noteIt = false;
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
        if (style == BallStyle::NinjaDogBall && b->SurplusClear() >= 2) c = 99999;
        // TODO(BallKinds): the crown, gem and king-guard rules come with those ball kinds.
    } else if ((b->IsObstacle() || b->IsHasExtraObstacle()) && b->IsClear() && row) {
        const bool oneHit = b->SurplusClear() - b->clearLockCount == 1;
        if (oneHit && (b->IsGainBall() || style == BallStyle::Sprite || style == BallStyle::FlashBall ||
                       style == BallStyle::GunBall)) {
            c = lock + type + priority + bonus + 10000;
            noteIt = true;
        } else {
            c = lock + type + (b->IsReduce() ? 0 : priority) + 500 + bonus;
            if (style == BallStyle::NinjaDogBall && b->SurplusClear() >= 2) c = 99999;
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
