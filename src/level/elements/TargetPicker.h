#pragma once
// The live target picker of flights and props that go for one chain ball (colour-bomb rockets,
// flying sprites, gun shots, lightning): every candidate gets a score from its kind's priority
// row, the level's targets and its place on its track; among the lowest scores the level's
// seeded generator decides. A picked ball is reserved (isSpriteSelect, one more clear lock)
// unless the caller only asks whether a target exists.
#include <vector>

#include "core/BallVo.h"

class BaseBall;
class GameData;

class TargetPicker {
public:
    explicit TargetPicker(GameData* playerData);
    // The chosen ball, reserved unless isTarget; none when no ball qualifies. The generator
    // draws once whenever there is a candidate, also for isTarget.
    BaseBall* NewSelectTargetBall(bool isTarget, BallStyle targetBallType);
    // Gives a reservation back (a flight that no longer takes its ball).
    static void Unreserve(BaseBall* ball);

private:
    // The ball's score, below 0 when it is no candidate.
    int Score(BaseBall* b, int bonus, bool& noteIt) const;
    // A noted front ball's score once a needed ball waits behind it on its track.
    static int NoteScore(BaseBall* b);
    // Ranks b, or the guard a fenced crown's score went to.
    void Rank(BaseBall* b, int score);
    // The guard a crown fenced by guards passes its score to, or the crown itself.
    static BaseBall* CrownTarget(BaseBall* crown);
    // A gem beside two unreserved gems, or a king guard between two unhit king guards: shooting
    // it is wasted while its neighbours hold.
    static bool IsShieldedPiece(const BaseBall* b);

    GameData* playerData;
    std::vector<BaseBall*> m_Best;
    int m_BestScore = 99999;
    // The last scored crown and the guard that takes its place in the ranking.
    mutable const BaseBall* m_Crown = nullptr;
    mutable BaseBall* m_CrownTarget = nullptr;
};
