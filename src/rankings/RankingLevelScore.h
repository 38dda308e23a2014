#pragma once
// The score a level of a ranking event reports to its race while it is played: every collected
// item (gold, Christmas boxes, moles) as the level's logic counts it, and the whole seconds
// survived in a circus level when it ends or is left. It follows the level's logic events only,
// so a headless run and a replay settle exactly as a played level does.
#include "core/EventType.h"

class RankingLevelScore {
public:
    // A level starts: the running score is 0 and the collect handler listens.
    static void OnLevelStart();
    // The level ends or is left: the circus race takes the time survived.
    static void Settle();
    // The level's running score (points, gold or seconds).
    static int Score() { return s_Score; }

private:
    static void OnTargetValueChange(const EventType::TargetValueChange& e);
    static inline int s_Score = 0;
};
