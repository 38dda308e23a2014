/*
 * Plays the scripted team steps as a small state machine that advances once per tick. Install cuts
 * the script into steps and registers Tick; Tick waits for the guild sign-in, hands the current
 * step to Start, then calls the poll Start left behind until an outcome exists or time runs out.
 * Start presses the screens' own handlers and returns without waiting for the network. Finish is
 * where an outcome is recorded and the script moves on. They share the one State behind S(), and
 * Summarise has to run before Uninstall, which drops the outcomes.
 */
#include "devtools/TeamScript.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/TeamDataMgr.h"
#include "core/EngineSystem.h"
#include "devtools/GM.h"
#include "guild/GiftsMsg.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Addressables.h"
#include "platform/ui/InputField.h"
#include "teams/ChatMsgMgr.h"
#include "teams/CreateTeam.h"
#include "teams/HelpLifePanel.h"
#include "teams/Item_JoinTeam.h"
#include "teams/Item_LifeAdd.h"
#include "teams/JoinTeam.h"
#include "teams/LoopItemScroll.h"
#include "teams/TeamTool.h"
#include "teams/TeamEditPanel.h"
#include "teams/TeamInfoPanel.h"
#include "teams/TeamSession.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace devtools {
namespace {
using Clock = std::chrono::steady_clock;
// The step limit counts from Start, the sign-in limit from Install. A sign-in that takes 12
// seconds therefore still leaves the first step its full 20.
constexpr double kStepSeconds = 20, kSignInSeconds = 30;

// One entry of the summary. What code holds depends on the step: lives, accept and members put a
// count there, a failure may put an error code such as 404 for something not found, and -1 marks a
// wait that ran out.
struct Outcome {
    std::string step;
    bool ok = false;
    int code = 0;
    std::string note;
};

struct State {
    bool installed = false;
    std::vector<std::string> steps;
    // Index of the current step, moved on by Finish; once it reaches steps.size() Tick quits the
    // application.
    size_t next = 0;
    bool waiting = false;  // the current step waits for its answer
    // Start of the wait being timed: Install stamps it for the sign-in, Start stamps it again for
    // the step.
    Clock::time_point since;
    std::vector<Outcome> done;
    // Stays empty for a step whose network callback calls Finish itself, so Tick tests it before
    // calling.
    std::function<bool()> poll;  // true once the current step has its outcome
    plat::Handle<plat::GameObject> createTab, joinTab;
    EngineSystem system;
};
State& S() {
    static State s;
    return s;
}

// Empty parts are dropped between steps but kept between a step's fields, so that fields hold
// their positions: "a;;b" gives two steps, while "create::closed" still has "closed" as its third
// field. A trailing separator adds no part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty() || sep == ':') out.push_back(part);
    return out;
}

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Ends the current step; steps[next] must exist, so the outcome is stored before next moves.
// Clearing poll destroys the closure that may be making this very call, which is why the polls
// touch none of their captures after Finish.
void Finish(bool ok, int code, std::string note = {}) {
    State& s = S();
    s.done.push_back({s.steps[s.next], ok, code, std::move(note)});
    s.waiting = false;
    s.poll = nullptr;
    ++s.next;
}

// The own team's information popup, loaded; then `act` on the member `user`.
void OnMember(const std::string& user, ChatMsgCode code) {
    if (!NVGuildAgent::isGuildMember()) return Finish(false, 0, "no team");
    UIManager::Instance().OpenUI<TeamInfoPanel>(std::make_shared<TeamInfoPanelData>(), nullptr, false);
    // Cleared before the message goes out, otherwise the poll would take the answer of an earlier
    // promote, demote or kick for this one's.
    TeamInfo::lastMemberAnswer.reset();
    // The poll runs many times but may trigger the message only once. The flag is shared because
    // the lambda cannot change its own copies; once it is set, later polls only look for the
    // answer.
    auto posted = std::make_shared<bool>(false);
    S().poll = [user, code, posted] {
        auto* panel = dynamic_cast<TeamInfoPanel*>(UIManager::Instance().FindView("TeamInfoPanel"));
        TeamInfo* info = panel ? panel->Info() : nullptr;
        if (!info) return false;
        if (!*posted) {
            // The member is looked up only after two loads have been counted; searching sooner
            // could report 404 for a list that has not filled yet.
            if (info->loadCount < 2) return false;
            for (const auto& p : info->players)
                if (p.user_id() == user) {
                    ChatMsgMgr::TriggerMessage(code, std::any(p));
                    *posted = true;
                    return false;
                }
            Finish(false, 404, "no such member");
            return true;
        }
        if (!TeamInfo::lastMemberAnswer) return false;
        Finish(TeamInfo::lastMemberAnswer->first, TeamInfo::lastMemberAnswer->second);
        UIManager::Instance().CloseUI<TeamInfoPanel>(false, false);
        return true;
    };
}

// Picks the step by its first field. A branch either calls Finish before returning, or leaves a
// poll or a callback that will do so on a later tick.
void Start(const std::string& step) {
    State& s = S();
    // Set before the step runs, because Finish clears it. Set afterwards, a step that ended at
    // once would leave the next one marked as waiting, never started and timed out after 20
    // seconds.
    s.waiting = true;
    s.since = Clock::now();
    const auto parts = Split(step, ':');
    const std::string verb = parts.empty() ? std::string() : parts[0];
    const std::string arg = parts.size() > 1 ? parts[1] : std::string();
    // Without a third field the step falls through to the end and is recorded as 400, unknown
    // step.
    if (verb == "gm" && parts.size() > 2) {
        const GM::IntAction* act = GM::intActionDict[0].Find(arg);
        if (!act || !*act) return Finish(false, 404, "no such debug command");
        (*act)(std::stoi(parts[2]));
        return Finish(true, 0);
    }
    if (verb == "create") {
        UIRoot* root = UIRoot::Ensure();
        plat::GameObject* tab =
            plat::Addressables::InstantiateSync(CreateTeam::kAddress, root ? root->ViewRoot() : nullptr);
        if (!tab) return Finish(false, 500, "no create tab");
        auto* create = tab->AddComponent<CreateTeam>();  // wakes as it is added
        // Only the exact word "closed" makes a closed team; a missing or different third field
        // gives an open one.
        create->isOpen = parts.size() < 3 || parts[2] != "closed";
        if (plat::InputField* f = create->teamNameIF.Get()) f->SetText(arg);
        create->OnClick_CreateTeam();
        s.createTab = tab->handle();
        // The poll keeps a handle, since the tab can go away between ticks. In that case it goes
        // on returning false and the step ends by the time limit.
        s.poll = [create = plat::MakeHandle(create)] {
            if (!create || create->isCreatingTeam) return false;
            // Success is read from the membership itself once the creating flag has dropped; the
            // note then carries the new team's id.
            const bool ok = NVGuildAgent::isGuildMember();
            Finish(ok, ok ? 0 : 1, ok ? NVGuildAgent::getMyGuild()->id() : "not created");
            return true;
        };
        return;
    }
    if (verb == "apply") {
        // The join tab: search the name, view the team found, press join in its popup.
        TeamInfo::lastJoinAnswer.reset();
        // The tab an earlier apply left open is removed first, so repeated applies do not pile up
        // join tabs.
        if (plat::GameObject* old = s.joinTab.Get()) plat::GameObject::Destroy(old);
        UIRoot* root = UIRoot::Ensure();
        plat::GameObject* tab =
            plat::Addressables::InstantiateSync(JoinTeam::kAddress, root ? root->ViewRoot() : nullptr);
        if (!tab) return Finish(false, 500, "no join tab");
        auto* join = tab->AddComponent<JoinTeam>();
        join->Awake();
        if (plat::InputField* f = join->searchIF.Get()) f->SetText(arg);
        join->OnClick_Search();
        s.joinTab = tab->handle();
        auto stage = std::make_shared<int>(0);  // 0 searching, 1 viewing, 2 joining
        s.poll = [arg, stage, join = plat::MakeHandle(join)] {
            if (*stage == 0) {
                // An active loading object means the search is still running, and guildInfos is
                // not read until it has gone.
                if (!join || (join->loadingGobj && join->loadingGobj->activeSelf()))
                    return false;
                LoopItemScroll* list = join->loopItemScroll.Get();
                // The search may return similar names, so only an exact match counts. The index in
                // guildInfos is also the row's index in the list; a match without a row is passed
                // over and ends as 404.
                for (size_t i = 0; list && i < join->guildInfos.size(); ++i)
                    if (join->guildInfos[i].name() == arg)
                        if (auto* row = dynamic_cast<Item_JoinTeam*>(list->GetItem(static_cast<int>(i)))) {
                            if (JoinTeam::IsPending(row->guildInfo)) {
                                Finish(false, 814, "pending");
                                return true;
                            }
                            row->OnClick_View();
                            *stage = 1;
                            return false;
                        }
                Finish(false, 404, "no such team");
                return true;
            }
            if (*stage == 1) {
                auto* panel = dynamic_cast<TeamInfoPanel*>(UIManager::Instance().FindView("TeamInfoPanel"));
                TeamInfo* info = panel ? panel->Info() : nullptr;
                // Join is pressed only after the popup has counted two loads. The poll then goes
                // straight on to the answer check, so an answer given during the press is taken in
                // the same tick.
                if (!info || info->loadCount < 2) return false;
                info->OnClick_Join();
                *stage = 2;
            }
            if (!TeamInfo::lastJoinAnswer) return false;
            Finish(TeamInfo::lastJoinAnswer->first, TeamInfo::lastJoinAnswer->second);
            return true;
        };
        return;
    }
    if (verb == "lives") {
        // The lives popup after a fresh gift list: every row collected, one after the other.
        TeamDataMgr::Instance()->helpInfos.clear();
        auto answered = std::make_shared<bool>(false);
        NVGuildAgent::getGiftsMsgList([answered](bool ok, int32_t, const std::string&,
                                                 const std::vector<GiftsMsg>* gifts) {
            TeamTool::ApplyGiftsMsgList(ok, gifts);
            *answered = true;
        });
        // -1 means the popup has not been opened yet. The count is taken just before opening, so
        // it can serve as the baseline for what the step collected.
        auto before = std::make_shared<int>(-1);
        s.poll = [answered, before] {
            if (!*answered) return false;
            AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
            if (*before < 0) {
                *before = lives.count();
                UIManager::Instance().OpenUI<HelpLifePanel>(nullptr, nullptr, false);
                return false;
            }
            auto* panel = dynamic_cast<HelpLifePanel*>(UIManager::Instance().FindView("HelpLifePanel"));
            HelpLife* life = panel ? panel->GetHelpLife() : nullptr;
            LoopItemScroll* list = life ? life->scrollRect.Get() : nullptr;
            if (!list) return false;
            const auto& waiting = TeamDataMgr::Instance()->helpInfos;
            // One row is pressed per poll, and it is always row 0. The loop over the ticks ends
            // when no gifts are left or the lives are full.
            if (!waiting.empty() && !lives.IsMax()) {
                if (auto* row = dynamic_cast<Item_LifeAdd*>(list->GetItem(0))) row->OnClick();
                return false;
            }
            if (!TeamDataMgr::Instance()->helpedIds.empty()) return false;  // deletions under way
            // With 2 lives before, 5 now and one gift remaining, the outcome is ok with code 3 and
            // note "1 left". Lives that were full from the start give 0, which counts as not ok.
            const int got = lives.count() - *before;
            Finish(got > 0, got, std::to_string(waiting.size()) + " left");
            UIManager::Instance().CloseUI<HelpLifePanel>(false, false);
            return true;
        };
        return;
    }
    if (verb == "accept") {
        // -1 while the list is under way, then the number of requests still unanswered; the poll
        // ends the step at exactly 0.
        auto pending = std::make_shared<int>(-1);
        auto accepted = std::make_shared<int>(0);
        GuildHandler::Instance().getApply2JoinUserList(
            [pending, accepted](bool ok, int32_t code, const std::string&,
                                const std::vector<gp::Message>* list) {
                if (!ok) return Finish(false, code, "no list");
                *pending = list ? static_cast<int>(list->size()) : 0;
                // The full count is stored before the first request, so an answer arriving inside
                // this loop cannot bring it to 0 early. Three applications with one refused end at
                // 0 pending and code 2; an empty list ends at once as not ok.
                if (list)
                    for (const auto& m : *list) {
                        NVApply2JoinMessage a;
                        a.messageid = m.mid();
                        a.fid = m.fid();
                        a.content = m.content();
                        a.ctime = static_cast<int64_t>(m.ctime());
                        NVGuildAgent::handleNVApply2JoinMessage(
                            a, true, [pending, accepted](bool done, int32_t, const std::string&) {
                                --*pending;
                                if (done) ++*accepted;
                            });
                    }
            });
        s.poll = [pending, accepted] {
            if (*pending != 0) return false;
            Finish(*accepted > 0, *accepted, std::to_string(*accepted) + " accepted");
            return true;
        };
        return;
    }
    if (verb == "promote") return OnMember(arg, ChatMsgCode::SetCo_Leader);
    if (verb == "demote") return OnMember(arg, ChatMsgCode::CancelCo_Leader);
    if (verb == "kick") return OnMember(arg, ChatMsgCode::KickPlayer);
    if (verb == "edit") {
        auto mine = NVGuildAgent::getMyGuild();
        if (!mine) return Finish(false, 0, "no team");
        // A copy, so the panel's data is built from it and not from the agent's own record.
        gp::GuildInfo info = *mine;
        TeamEditPanel::lastSaveAnswer.reset();
        plat::Handle<TeamEditPanel> panel = UIManager::Instance().OpenUI<TeamEditPanel>(
            std::make_shared<TeamEditPanelData>(info), nullptr, false);
        // If the panel did not open, nothing is saved and the poll below runs into the time limit.
        if (TeamEditPanel* p = panel.Get()) {
            if (auto* f = p->GetComponent<plat::InputField>("Content/desIF")) f->SetText(arg);
            p->OnClick_Save();
        }
        s.poll = [] {
            if (!TeamEditPanel::lastSaveAnswer) return false;
            Finish(*TeamEditPanel::lastSaveAnswer, 0);
            return true;
        };
        return;
    }
    if (verb == "members") {
        auto mine = NVGuildAgent::getMyGuild();
        if (!mine) return Finish(false, 0, "no team");
        // No poll here: the callback finishes the step, with the member count as code on success
        // and the request's error code otherwise.
        NVGuildAgent::getAllMembersWithGuild(
            mine->id(), [](bool ok, int32_t code, const std::string&, const std::vector<gp::Player>* list) {
                Finish(ok, ok ? static_cast<int>(list ? list->size() : 0) : code);
            });
        return;
    }
    Finish(false, 400, "unknown step");
}

void Tick() {
    State& s = S();
    if (!s.installed) return;
    // Tested before the sign-in, so an empty script quits on its first tick. The quitRequested
    // check keeps Quit from being called again on the ticks that follow.
    if (s.next >= s.steps.size()) {
        if (!plat::Application::quitRequested()) plat::Application::Quit();
        return;
    }
    // The answers come from the network in real time: a short pause keeps the loop from spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto& session = TeamSession::state();
    if (!session.signInEnded) {
        if (Since(s.since) > kSignInSeconds) {
            // Finish advances next, which is what ends this loop. Each remaining step gets its own
            // failed entry, and the next tick quits.
            for (; s.next < s.steps.size();) Finish(false, -1, "guild sign-in did not end");
        }
        return;
    }
    if (!s.waiting) return Start(s.steps[s.next]);
    // The poll comes before the time check, so an answer that is there on the last tick still
    // counts.
    if (s.poll && s.poll()) return;
    if (s.waiting && Since(s.since) > kStepSeconds) Finish(false, -1, "no answer");
}
}  // namespace

void TeamScript::Install(const std::string& steps) {
    State& s = S();
    s.installed = true;
    s.next = 0;
    s.waiting = false;
    s.done.clear();
    s.steps = Split(steps, ';');
    // Starts the sign-in limit; Start will overwrite it for the first step.
    s.since = Clock::now();
    s.system.Ensure(plat::FramePhase::Late, Tick);
}

bool TeamScript::Installed() {
    return S().installed;
}

void TeamScript::Summarise(nlohmann::ordered_json& summary) {
    // Created as an array so that a run without outcomes writes an empty list, not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& o : S().done)
        list.push_back({{"step", o.step}, {"ok", o.ok}, {"code", o.code}, {"note", o.note}});
    summary["team"] = list;
    summary["userId"] = GuildHandler::Instance().getUserId();
}

void TeamScript::Uninstall() {
    S().system.Remove();
    S().installed = false;
    S().done.clear();
}

}  // namespace devtools
