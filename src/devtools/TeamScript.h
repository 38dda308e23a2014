#pragma once
// The headless team run (`game --headless --team-script "STEP;STEP;..."`): once the guild sign-in
// has ended it plays the steps one after the other through the team screens, as a player would
// press them, and quits; each step's outcome goes into the summary's "team" list. Steps:
//   gm:NAME:N       runs the debug input command NAME with N (debug mode only)
//   create:NAME:open|closed   the create tab with that name and join mode
//   apply:NAME      the join tab: searches NAME, views the team found and presses join
//   lives           collects every life given by teammates in the lives popup
//   accept          accepts every waiting application (a manager's chat rows do the same)
//   promote:USER, demote:USER, kick:USER   the member bubble's actions on the own team's popup
//   edit:TEXT       a manager's save of a new description
//   members         the own team's member count
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace devtools {

class TeamScript {
public:
    static void Install(const std::string& steps);
    static bool Installed();
    static void Summarise(nlohmann::ordered_json& summary);
    static void Uninstall();
};

}  // namespace devtools
