#pragma once
// The tutorials' single entry point: which tutorials the player has finished, starting a step
// tutorial by id, and the intro card shown at the start of a level (saved under "f8").
// TODO(GuideManager): the step overlay (GuideTips) and the intro cards (GuidePanel) are not built,
// so Begin and PopGuide show nothing yet: a tutorial that would start is logged and stays
// unfinished, so the player still gets it once the overlay exists.
#include <functional>
#include <vector>

#include "app/DataMgrBase.h"

class GuideManager : public DataMgrBase<GuideManager> {
public:
    std::vector<int> finishGuides;
    int _id = 0;

    bool isGuiding = false;  // not saved
    bool toggle = true;      // not saved

    // Starts step tutorial id; true when its overlay opened.
    static bool Begin(int id, bool force = false, std::function<void()> finishCallback = nullptr);
    // Opens the intro card of the level about to start; true only when a card was opened (then
    // closeCall runs when it closes, otherwise the caller goes on at once).
    static bool PopGuide(int level, std::function<void()> closeCall);
    bool IsFinished(int id) const;
    void Finish(int id) { finishGuides.push_back(id); }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GuideManager, key, finishGuides, _id)

protected:
    void Initialize() override;
};
