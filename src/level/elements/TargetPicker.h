#pragma once
// The live target picker of flights and props that go for one chain ball (colour-bomb rockets,
// flying sprites, gun shots, lightning): every candidate gets a score from its kind's priority
// row, the level's targets and its place on its track; among the lowest scores the level's
// seeded generator decides. A picked ball is reserved (isSpriteSelect, one more clear lock)
// unless the caller only asks whether a target exists.
#include <vector>

#include "core/BallVo.h"

class BaseBall;
class EnterTarget;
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

    // The collect-level rules of one pick: paired pieces, jelly and Oreo pieces the track's eater
    // takes, the colours bread makers and cauldrons want, food the eater refuses, spine stones.
    static constexpr int kBreadMakeStyle = 1013;
    static constexpr int kAlchemyStyle = 1021;
    struct CollectState {
        bool collect = false, bossOrCollect = false, compound = false, praise = false, diamonds = false,
             spineNeeded = false;
        unsigned breadColours = 0, alchemyColours = 0;  // one bit per colour
        int pair = -1, oreo = 1, spine = 1;             // counters across all tracks
    };
    void BeginCollectRules();
    // The score after the collect-level rules; a jelly the track delivers may raise the track's
    // bonus.
    int CollectRules(BaseBall* b, int score, int& bonus, bool clearableSeen);
    // The creature over the end hole of the ball's track, or none.
    static EnterTarget* Eater(const BaseBall* b);

    GameData* playerData;
    CollectState m_Rules;
    std::vector<BaseBall*> m_Best;
    int m_BestScore = 99999;
    // The last scored crown and the guard that takes its place in the ranking.
    mutable const BaseBall* m_Crown = nullptr;
    mutable BaseBall* m_CrownTarget = nullptr;
};
