#pragma once
// The guild session of a started game: signs the player in to the guild service through
// QVGuildMgr, then keeps a team member's chat connection (history into the local message
// store, events to the main thread through the team chat bus, reconnection with growing
// pauses) and refreshes the lives given by teammates. Everything runs on the main thread and in
// the background; nothing waits for the service in a frame, and without it the game plays on
// as if the player had no team.
#include <cstdint>
#include <string>

#include "core/EngineSystem.h"
#include "teams/QVGuildMgr.h"

namespace plat {
class Component;
}

class TeamSession {
public:
    // Pauses before reconnecting: the first after a lost connection, doubled per failure.
    static constexpr double kFirstReconnectPause = 8.0, kMaxReconnectPause = 120.0;
    // History kept for help requests, in minutes (five days).
    static constexpr int64_t kHistoryMinutes = 7200;

    struct State {
        bool started = false;
        bool signedIn = false;     // the sign-in ended successfully
        bool signInEnded = false;  // it ended, either way
        int32_t signInCode = 0;
        bool chatConnected = false;
        int connectFailures = 0;    // since the last connection
        double nextConnectAt = -1;  // RetryBackoff::Now() of the next attempt; -1 when none is due
        int historyFetches = 0;     // answered history requests
    };

    // Starts the sign-in once per process; `host` runs the guild requests and the sign-in steps
    // (it lives as long as the main scene). Later calls do nothing.
    static void Start(const QVGuildMgr::Settings& settings, const QVGuildMgr::Sources& sources,
                      plat::Component* host);
    // The player's ids and the build flag from the publisher SDK.
    static QVGuildMgr::Sources SdkSources();
    // The guild service's addresses and app keys from the game's service settings.
    static QVGuildMgr::Settings ServiceGuildSettings();
    // Closes the chat connection; requests under way are left to the game's one quit wait.
    static void Stop();
    static const State& state();
    // The pause before the attempt after `failures` failed ones.
    static double ReconnectPause(int failures);
    static void ResetForTests();

private:
    static void OnSignIn(bool success, int32_t code);
    static void Connect();
    static void OnConnected();
    static void OnConnectionLost();
    static void Step();
};
