#pragma once
// The game's bridge to the makers' services: uploads of the player's entries to the leaderboard
// and activity rooms after a won level. Asynchronous; their results are not awaited.
// TODO(LumatraSdkTool): the backend session (InitSdk, login, room joins) is not wired into the
// game yet, so each upload logs what it would send.
class LumatraSdkTool {
public:
    // The player's newest leaderboard entry.
    static void SaveNewestUserData();
    // The league entry (feathers) to the league room.
    static void LeagueGroupSaveData();
    // The sailing-race progress to its room.
    static void SeaMissionSaveData();
    // The weekly entry to the week's room.
    static void WeeklySaveData();
};
