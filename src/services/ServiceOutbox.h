#pragma once
// What the game owes the ranking service, kept in the player's saved data (key "ServiceOutbox")
// until the service acknowledges it: the latest score commit of each board and a weekly upload
// that did not get through. A failed send is tried again after a pause that grows per failure
// (5 s doubled up to 5 minutes, spread by a fifth, wall-clock seconds kept across starts), one
// request per entry at a time. A commit never lowers what the board is known to hold for the
// identity: before the first commit of a board and identity the board is read, and a commit
// below what it holds is dropped. Saves without the key load with an empty outbox.
#include <cstdint>
#include <string>
#include <vector>

class ServiceOutbox {
public:
    static constexpr const char* kKey = "ServiceOutbox";
    static constexpr double kFirstPause = 5.0, kMaxPause = 300.0;

    // Queues the player's scores and entry for a board (replacing an older pending commit of it)
    // and sends it when no pause runs.
    static void Commit(const std::string& userId, const std::string& rankingId,
                       const std::vector<int32_t>& scores, const std::string& entry);
    // The weekly upload failed (true) or got through (false).
    static void SetWeeklyPending(bool pending);
    // Sends what is due (with force: everything pending, pauses or not, as at quit).
    static void Pump(bool force = false);
    // Sends what is due once per frame from now on.
    static void Install();
    static size_t PendingCommits();
    static bool WeeklyPending();
    // The highest scores the board is known to hold for the identity; empty when none or unread.
    static std::vector<int32_t> KnownBoard(const std::string& rankingId, const std::string& userId);
    // Wall-clock seconds (UTC) the pauses are counted in; tests replace it (nullptr restores).
    static void SetClockForTests(int64_t (*clock)());
    // Forgets the loaded state (tests; the saved data is read again on next use).
    static void ResetForTests();
};
