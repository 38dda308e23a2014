#pragma once
// The bookkeeping of a won level: the player's progress, the coin reward of a main level, the
// win streak, the difficulty control, the chapter chest, then a save. The rankings, the battle
// pass, the sea mission, the saving pot and the guild report come with their subsystems.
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
};
