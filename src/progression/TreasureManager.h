#pragma once
// The battle pass's shared rules: whether the premium pass is owned, its purchase and grant,
// the start of a season and the season's count-down text. Holds no state of its own.
#include <string>

#include "core/Singleton.h"

class TreasureManager : public Singleton<TreasureManager> {
public:
    // Whether the golden treasure map (the premium pass) is owned.
    bool GlodMapIsOwned() const;
    // Buys the premium pass ("9.99", in-app); a failed purchase changes nothing.
    void BuyTreasureMap();
    // Grants the premium pass: the flag, full lives, adverts off and the views' follow-up.
    void BuySuccess();
    // Starts a new season: level 2, no exp, empty bank, no pass (the season start window runs it).
    static void StartSeason();
    // "00:00" without network time, the season's time left, or the season-over text.
    static std::string SeasonCountdownText();
    // The adverts check of a season's start and end: adverts come back on unless a rewarded
    // advert-free half hour still runs.
    static void CheckTempRemoveAds();
};
