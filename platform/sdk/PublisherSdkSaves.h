#pragma once
// Holding what the publisher SDK stand-in saves: while held, the user record (purchases, shown
// offers, saved parameters) and the cloud archive change in memory only. A replay holds them, so
// that it leaves the player's files as it found them; PublisherSdk::Reset lets go.
namespace plat {
class PublisherSdkSaves {
public:
    static void Hold(bool held);
    static bool Held();
};
}  // namespace plat
