#pragma once
// The bookkeeping of a won level: the player's progress, the coin reward of a main level, the
// win streaks, the difficulty control, the chapter chest, the battle pass, the running rankings,
// the saving pot and the guild report, then a save.
#include "level/LevelInfo.h"

class LevelPass {
public:
    // Records a won level.
    static void PassLevel(LevelType levelType, int themeIndex, int levelIndex);
    // The same for the playing level.
    static void PassLevel();
    // The coins of a won main level of that difficulty.
    static int LevelCoins(int difficulty) { return difficulty * 20 + 10; }
    // Successes reported to the difficulty control for a first-time win at global level g.
    static int DifficultySuccesses(int g, int usedStep, int rewards);
    // Cups of a league win that makes the round's streak winningCount.
    static int LeagueCups(int winningCount);
    // Battle-pass experience of a won main level of that difficulty.
    static int BattlePassExp(int difficulty, bool leagueRuns);
};
