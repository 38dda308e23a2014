#pragma once
// The tutorials' single entry point: which tutorials the player has finished, starting a step
// tutorial by id, and the intro card shown at the start of a level (saved under "f8").
#include <functional>
#include <vector>

#include "app/DataMgrBase.h"

class GuideManager : public DataMgrBase<GuideManager> {
public:
    std::vector<int> finishGuides;
    int _id = 0;
    // The one-time triggers used up while no tutorial could show were given back (once).
    bool isTriggersGivenBack = false;

    bool isGuiding = false;  // not saved
    bool toggle = true;      // not saved

    // Starts step tutorial id; true when its overlay opened.
    static bool Begin(int id, bool force = false, std::function<void()> finishCallback = nullptr);
    // Opens the intro card of the level about to start; true only when a card was opened (then
    // closeCall runs when it closes, otherwise the caller goes on at once).
    static bool PopGuide(int level, std::function<void()> closeCall);
    bool IsFinished(int id) const;
    void Finish(int id) { finishGuides.push_back(id); }
    // Once per profile, at start-up after every record has loaded: a one-time tutorial flag that
    // was cleared with its tutorial never recorded as finished is set back.
    void GiveBackUsedTriggers();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GuideManager, key, finishGuides, _id, isTriggersGivenBack)

protected:
    void Initialize() override;
};
