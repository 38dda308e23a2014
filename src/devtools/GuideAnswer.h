#pragma once
// How the headless app run plays a tutorial step as a player would: it taps what the step
// lifts (the pointed button, the spot under the scene hand) or, for a step that only explains,
// the dark layer once the step has shown for a while; all through the event system.
#include <vector>

class GuideTips;

namespace devtools {

class GuideAnswer {
public:
    // One tap for the step showing; false while the step is not ready for one.
    static bool Answer(GuideTips& tips);
    // Tutorials whose last step the run tapped through, in order.
    static const std::vector<int>& Passed();
    static void Reset();
};

}  // namespace devtools
