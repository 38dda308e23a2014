#pragma once
// How the headless app run answers a popup as a player would: for each view, the buttons to tap,
// the first one shown wins. Rewards and chests are claimed, offers, tips and lists closed.
#include <string>
#include <vector>

namespace devtools {

class PopupAnswers {
public:
    // The buttons of view `viewName` in the order they are tried; a view without an entry of
    // its own gets the usual close buttons; none for a view that closes by itself.
    static const std::vector<std::string>& ButtonsFor(const std::string& viewName);
};

}  // namespace devtools
