#pragma once
// Writes all of the player's data to disk: every live data manager saves itself, the SDK's user
// record is saved and the key-value store is flushed. Called after every settled level, when a
// life is spent, on focus loss and on quit, so a restart never hands out the starting lives and
// coins again.
class PlayerDataSaver {
public:
    // Local save; with uploadCloud the cloud archive is uploaded as well (focus loss, quit).
    static void SaveAll(bool uploadCloud = false);
    // Saves made since start-up (diagnostics and tests).
    static int SaveCount() { return s_Count; }

private:
    static inline int s_Count = 0;
    static inline bool s_Saving = false;
};
