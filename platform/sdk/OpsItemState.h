#pragma once
// One remote operations item as the publisher SDK stand-in keeps it: an offer or event entry
// placed on a node, read from the remote items file. Shared between the stand-in and the
// game's item wrappers, so a wrapper stays valid when the file is read again.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct OpsItemState {
    using TextMap = std::vector<std::pair<std::string, std::string>>;  // in file order

    std::string node;
    std::string ID;
    std::string GROUP;
    std::string ACTION;
    std::string PRICE;
    TextMap infos;
    TextMap items;
    int64_t startTime = 0;         // UTC seconds
    int64_t outsideEndTime = 0;    // UTC seconds
    int64_t endTime = 0;           // UTC seconds; 0 with staged: not counting down yet
    bool staged = false;           // the stage count-down starts with Staged_StartCountdown
    int64_t stagedSeconds = 0;     // length of that count-down
    int64_t internalCdEnd = 0;     // UTC seconds
    int64_t nextDayEffective = 0;  // UTC seconds
    bool legal = true;
    bool actionFails = false;  // the item's action (purchase, video) reports failure
    int showsPerDay = 0;       // shows a UTC day before the item is withheld until the next; 0: no cap
    std::vector<std::shared_ptr<OpsItemState>> subItems;
    // A calendar item of the stand-in repeats every `period` seconds (0: it runs once, its times
    // relative to the reading of the file). Each run lies `periodStart` to `periodEnd` seconds
    // into its period (periods counted from Monday 1970-01-05 00:00 UTC) and takes the file's ID
    // `baseID` with the run's number, so every run is a new item to the game.
    int64_t period = 0;
    int64_t periodStart = 0;
    int64_t periodEnd = 0;
    int64_t occurrence = INT64_MIN;
    std::string baseID;
};

}  // namespace plat
