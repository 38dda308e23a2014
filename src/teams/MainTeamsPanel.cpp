/*
 * Chooses which team view the player sees and creates each view when it is first needed. Build
 * loads the page, hooks up the sign-in result and the chat messages, and starts the sign-in; those
 * events lead back to OnOpen or ShowConnectionLost, and both end in SetActive. Views are kept in
 * objDict and switched on and off after that. Beside this, a routine polls for an accepted join
 * application while the page is enabled, and coin messages add the reward and play its animation.
 */
#include "teams/MainTeamsPanel.h"

#include <cstdlib>

#include "app/AssetDataMgr.h"
#include "app/GameStart.h"
#include "app/QVCResGetFrom.h"
#include "app/TeamDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "fx/FlyCoinAnimation.h"
#include "fx/SoundManager.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "home/MainWindow.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamSession.h"
#include "teams/TeamTool.h"
#include "teams/Teams.h"
#include "teams/Teams_NoJoin.h"
#include "ui/ResPanel.h"
#include "ui/UtilsUI.h"

namespace {
// Tolerates a missing root or path, so the page's lookups can run against a template that lacks a
// part.
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// An override of 0 or more wins, then the environment value, then the default. The environment is
// read at the first call that gets that far and kept for the rest of the run.
int MainTeamsPanel::OpenLevel() {
    if (s_OpenLevelOverride >= 0) return s_OpenLevelOverride;
    static const int fromEnv = [] {
        const char* v = std::getenv("BALLCHAIN_TEAM_OPEN_LEVEL");
        if (!v || !*v) return kDefaultOpenLevel;
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        // The whole text must be a number in range: "30" gives 30, while "12x" and "-1" are logged
        // and give the default. An unset or empty variable gives the default without a log entry.
        if (*end != '\0' || n < 0 || n > kDefaultOpenLevel) {
            Log::E("BALLCHAIN_TEAM_OPEN_LEVEL \"", v, "\" is no level count from 0 to ", kDefaultOpenLevel,
                   "; using ", kDefaultOpenLevel);
            return kDefaultOpenLevel;
        }
        return static_cast<int>(n);
    }();
    return fromEnv;
}

// Can be called again for the same object: the component is reused and Build returns at once the
// second time.
MainTeamsPanel* MainTeamsPanel::AttachTo(plat::GameObject* pageObject) {
    if (!pageObject) return nullptr;
    auto* page = pageObject->GetComponent<MainTeamsPanel>();
    if (!page) page = pageObject->AddComponent<MainTeamsPanel>();
    page->Build();
    return page;
}

void MainTeamsPanel::Build() {
    if (m_Built) return;
    m_Built = true;
    s_Instance = plat::MakeHandle(this);
    plat::GameObject* root = gameObject();
    // The page's own template is made once; its children are only looked up after that.
    plat::GameObject* page = nullptr;
    // The object may already hold a child named Page; making another would leave two, and the path
    // lookups below depend on that name.
    for (plat::Transform* child : root->transform()->children())
        if (child->gameObject()->name() == "Page") page = child->gameObject();
    if (!page) {
        page = plat::Addressables::InstantiateSync(kPageAddress, root->transform());
        if (!page) return Log::E("MainTeamsPanel: team page template missing ", kPageAddress);
        page->SetName("Page");
    }
    m_Title = plat::MakeHandle(UtilsUI::GetComponent<plat::Text>(root, "Page/Title/titleTMP"));
    m_Animator = plat::MakeHandle(UtilsUI::GetComponent<plat::Animator>(root, "Page/Title"));
    m_Loading = plat::MakeHandle(Child(root, "Page/Loading"));
    m_Views = plat::MakeHandle(Child(root, "Page/Views"));

    // The callback is added before the sign-in starts, so even an immediate result reaches it. It
    // holds a handle rather than the page itself, because OnDestroy does not take it out of the
    // list.
    QVGuildMgr::Instance().InitSuccessAction.push_back([h = plat::MakeHandle(this)](bool ok, int32_t code) {
        if (MainTeamsPanel* p = h.Get()) p->OnInitResult(ok, code);
    });
    // The page starts the guild sign-in, whatever the player's progress.
    plat::Component* host = GameStart::gameStart.Get();
    TeamSession::Start(TeamSession::ServiceGuildSettings(), TeamSession::SdkSources(),
                       host ? host : static_cast<plat::Component*>(this));
    ChatMsgMgr::AttachListener(ChatMsgCode::GetCoin, this, &MainTeamsPanel::OnGetCoin);
    ChatMsgMgr::AttachListener(ChatMsgCode::GuildStateChange, this, &MainTeamsPanel::OnGuildStateChange);
    ChatMsgMgr::AttachListener(ChatMsgCode::ConnectionLost, this, &MainTeamsPanel::OnConnectionLost);
    // Tells OnDestroy that there are listeners to remove; a Build that stopped at a missing
    // template has attached none.
    m_Listening = true;
    // A sign-in that ended before this page existed (a second home window) is shown at once.
    // While it is still under way (the service may be out of reach, and the sign-in then keeps
    // trying) the page shows the not-open view to players it is not open for, else its loading
    // indicator, instead of staying blank.
    if (TeamSession::state().signInEnded && !TeamSession::state().signedIn)
        ShowConnectionLost(std::to_string(TeamSession::state().signInCode));
    else
        OnOpen();
}

// The poll starts anew with each enable, and OnDisable stops it together with the page's other
// routines. A request still waiting for its reply keeps isRequestGuildState set, so the new poll
// sends no second one.
void MainTeamsPanel::OnEnable() {
    plat::Routines::Start(this, IE_CheckIsJoinGuild());
}

void MainTeamsPanel::OnDisable() {
    plat::Routines::StopAll(this);
}

void MainTeamsPanel::OnDestroy() {
    if (m_Listening) {
        m_Listening = false;
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::GetCoin, this, &MainTeamsPanel::OnGetCoin);
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::GuildStateChange, this,
                                         &MainTeamsPanel::OnGuildStateChange);
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ConnectionLost, this,
                                         &MainTeamsPanel::OnConnectionLost);
    }
    // A newer page may have taken over the instance; its handle must survive the end of this one.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

// A failed sign-in shows its code on the connection-lost view and goes no further. After a success
// the view is chosen first; the player report that follows does not affect it, and a refusal is
// merely logged.
void MainTeamsPanel::OnInitResult(bool success, int32_t code) {
    if (!success) return ShowConnectionLost(std::to_string(code));
    // Brings the local message store up to date; the room reads its own copy when it connects.
    NVGuildAgent::getAllHistoryMessage(TeamSession::kHistoryMinutes, GuildHandler::Now());
    OnOpen();
    NVGuildAgent::updateCurrentUser(LevelManager::CurrentPlusPassLevel(),
                                    TeamTool::GetMyPlayerExtenInfo().ToJson(), TeamTool::GetScore(),
                                    [](bool ok, int32_t c, const std::string&) {
                                        if (!ok) Log::E("guild: player report refused, code ", c);
                                    });
}

// The badge is the parent of its count text, so switching the parent covers both. A text the home
// window does not have is skipped.
void MainTeamsPanel::SetTabBadges(bool green, bool red) {
    if (plat::Text* t = MainWindow::teamGreenPointCountTMP.Get())
        if (plat::Transform* p = t->transform()->parent()) p->gameObject()->SetActive(green);
    if (plat::Text* t = MainWindow::teamRedPointCountTMP.Get())
        if (plat::Transform* p = t->transform()->parent()) p->gameObject()->SetActive(red);
}

// Checks come in a fixed order: level, then sign-in, then membership. A player below the level
// therefore gets the not-open view without waiting for the service.
void MainTeamsPanel::OnOpen() {
    TeamDataMgr* team = TeamDataMgr::Instance();
    // The open level itself is still closed: with 20, a count of 20 shows the not-open view and 21
    // passes.
    if (LevelManager::CurrentPlusPassLevel() <= OpenLevel()) {
        SetActive(UIType::NoOpen);
    } else {
        const bool ready = QVGuildMgr::Instance().m_IsInitSuccess;
        if (plat::GameObject* l = m_Loading.Get()) l->SetActive(!ready);
        if (!ready) return SetActive(UIType::Null);
        if (NVGuildAgent::isGuildMember()) {
            plat::GameObject* lost = View(UIType::ConnectionLost);
            Teams* room = m_Teams.Get();
            // A connection-lost view on display stays until the room exists and is connected, so a
            // mere state change does not hide the message.
            if (lost && lost->activeSelf() && (!room || !NVGuildAgent::isConnected())) return;
            // A member has no application waiting; the zero also stops the poll's clock.
            team->applyCount = 0;
            SetActive(UIType::Team);
            if (plat::Text* t = m_Title.Get())
                t->SetText(UtilsString::LanguageText(Language_Key::Team_JoinedTitle));
            if (plat::Text* t = MainWindow::teamTitleTMP.Get())
                t->SetText(UtilsString::LanguageText(Language_Key::Home_Team_Joined));
            return;
        }
        team->isBuyPassport = false;
        SetActive(UIType::NoJoin);
    }
    // Shared by the not-open and no-team views. The room returns earlier and so keeps its badges.
    if (plat::Text* t = m_Title.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Team_UnjoinTitle));
    if (plat::Text* t = MainWindow::teamTitleTMP.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Home_Team_Unjoin));
    SetTabBadges(false, false);
}

// Null for a view not made yet and for one whose object is gone; SetActive then makes it.
plat::GameObject* MainTeamsPanel::View(UIType type) const {
    auto it = objDict.find(type);
    return it == objDict.end() ? nullptr : it->second.Get();
}

void MainTeamsPanel::SetActive(UIType uIType) {
    if (uIType != UIType::Null && !View(uIType)) {
        const char* address = uIType == UIType::NoJoin           ? kNoJoinAddress
                              : uIType == UIType::Team           ? kTeamsAddress
                              : uIType == UIType::ConnectionLost ? kConnectionLostAddress
                                                                 : kNoOpenAddress;
        plat::Transform* parent = m_Views ? m_Views->transform() : transform();
        if (plat::GameObject* go = plat::Addressables::InstantiateSync(address, parent)) {
            objDict[uIType] = go->handle();
            if (uIType == UIType::NoJoin) {
                auto* v = go->GetComponent<Teams_NoJoin>();
                if (!v) v = go->AddComponent<Teams_NoJoin>();
                m_NoJoin = plat::MakeHandle(v);
                v->Build();
            } else if (uIType == UIType::Team) {
                // The room stays inactive while it is built, and the loop below turns it on.
                go->SetActive(false);
                auto* v = go->GetComponent<Teams>();
                if (!v) v = go->AddComponent<Teams>();
                m_Teams = plat::MakeHandle(v);
                v->Build();
            }
        } else {
            Log::E("MainTeamsPanel: view template missing ", address);
        }
    }
    // Must run before the loop, which changes the active state tested here. Leaving the room puts
    // an existing no-team view back to its first choice and shows the top teams again, so it does
    // not reappear in an old state.
    plat::GameObject* room = View(UIType::Team);
    if (room && room->activeSelf() && uIType != UIType::Team)
        if (Teams_NoJoin* noJoin = m_NoJoin.Get()) {
            noJoin->OnClick(0);
            noJoin->ShowTopTeams();
        }
    // Null is never a key here, so asking for it hides every view.
    for (auto& [type, h] : objDict)
        if (plat::GameObject* go = h.Get()) go->SetActive(type == uIType);
    m_Shown = uIType;
    // Runs on each request for the room, even when it is already showing, and after the room has
    // become active.
    if (uIType == UIType::Team)
        if (Teams* t = m_Teams.Get()) t->OnOpen();
}

// The detail, a code or a text, is appended in colour behind the translated message. If the view
// could not be made, the message is skipped but the badges still go.
void MainTeamsPanel::ShowConnectionLost(const std::string& detail) {
    SetActive(UIType::ConnectionLost);
    if (auto* t = UtilsUI::GetComponent<plat::Text>(View(UIType::ConnectionLost), "Title")) {
        std::string s = UtilsString::LanguageText(Language_Key::Game_NoInternet);
        s += " <color=#FFC934>";
        s += detail;
        t->SetText(s);
    }
    SetTabBadges(false, false);
}

// The payload type must match exactly: a std::string or an int32_t. Anything else gives an empty
// detail, and the view is shown all the same.
void MainTeamsPanel::OnConnectionLost(const std::any& payload) {
    std::string detail;
    if (const auto* s = std::any_cast<std::string>(&payload))
        detail = *s;
    else if (const auto* n = std::any_cast<int32_t>(&payload))
        detail = std::to_string(*n);
    ShowConnectionLost(detail);
}

void MainTeamsPanel::OnGetCoin(const std::any& payload) {
    const auto* p = std::any_cast<TeamCoinPayload>(&payload);
    if (!p) return;
    // Counts rewards whose animation is still running. With two overlapping, the first to finish
    // lowers it from 2 to 1 and the title stays; the second brings it to 0 and plays the closing
    // animation.
    ++flyCoinCount;
    if (plat::Animator* a = m_Animator.Get()) a->Play("MainTeamsTitle_In", 0, 0);
    // The payload names no source, so the amount decides: exactly HelpGetCoin counts as team help,
    // any other amount as a pass gift.
    const QVCResGetFrom reason = p->coins == TeamConfig::HelpGetCoin ? QVCResGetFrom::teamHelpRewards
                                                                     : QVCResGetFrom::teamMasterGiftRewards;
    auto* counter = UtilsUI::GetComponent<ResPanel>(gameObject(), "Page/CoinPanel");
    if (counter) counter->isUpdateUI = false;
    // The coins are added before the animation starts, so the balance does not depend on the page
    // living until it ends. isUpdateUI is off just for this call.
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(p->coins, reason);
    if (counter) counter->isUpdateUI = true;
    const plat::Vector3 from = p->startPos;
    const int coins = p->coins;
    // The values are passed as parameters because a coroutine keeps those in its own frame;
    // captures would live in the temporary lambda, which is gone once the routine has suspended.
    plat::Routines::Start(
        this, [](plat::Handle<MainTeamsPanel> self, plat::Vector3 from, int coins) -> plat::Routine {
            co_await plat::WaitSeconds(0.1f);
            SoundManager::PlayAudioEffect("TeamClaim");
            MainTeamsPanel* page = self.Get();
            if (!page) co_return;
            bool done = false;
            auto* fly = UtilsUI::GetComponent<FlyCoinAnimation>(page->gameObject(), "Page/CoinPanel");
            // Looked up again rather than carried over from the caller, since the page's objects
            // may have changed during the wait.
            auto* counter = UtilsUI::GetComponent<ResPanel>(page->gameObject(), "Page/CoinPanel");
            // Integer division sets the number of flying coins: 23 gives 4, and fewer than 5 gives
            // none, the case the wait below leaves out.
            if (fly && counter)
                fly->Fly(from, counter, coins, coins / 5, [&done] { done = true; });
            else
                done = true;
            // A flight of no coin never completes: the title comes back after the wait alone.
            if (coins / 5 > 0) {
                for (int i = 0; i < 600 && !done; ++i) co_await plat::WaitFrames(1);
            }
            co_await plat::WaitSeconds(0.7f);
            // The page may have been destroyed during the waits, so the handle is resolved again
            // before its members are touched.
            page = self.Get();
            if (!page) co_return;
            if (--page->flyCoinCount <= 0) {
                page->flyCoinCount = 0;
                if (plat::Animator* a = page->m_Animator.Get()) a->Play("MainTeamsTitle_Out", 0, 0);
            }
        }(plat::MakeHandle(this), from, coins));
}

// Each frame adds to the clock only while the no-team view is visible and an application is
// waiting. When the interval is reached, one request goes out, and the loop rests until its reply
// clears the flag. Time gathered before the view was hidden is kept.
plat::Routine MainTeamsPanel::IE_CheckIsJoinGuild() {
    for (;;) {
        co_await plat::WaitFrames(1);
        Teams_NoJoin* noJoin = m_NoJoin.Get();
        if (noJoin && noJoin->gameObject()->activeInHierarchy() && TeamDataMgr::Instance()->applyCount > 0)
            requestSpaceTime += plat::Time::deltaTime();
        if (requestSpaceTime < TeamConfig::GetGuildStateSpaceTime || isRequestGuildState) continue;
        isRequestGuildState = true;
        plat::Handle<MainTeamsPanel> self = plat::MakeHandle(this);
        // Every way out of the two replies must call this, or the loop below would wait on. It
        // goes through a handle, as a reply can arrive after the page is gone.
        auto reset = [self] {
            if (MainTeamsPanel* p = self.Get()) {
                p->isRequestGuildState = false;
                p->requestSpaceTime = 0;
            }
        };
        NVGuildAgent::getPlayerInfo(GuildHandler::Instance().getUserId(), [reset](bool ok, int32_t,
                                                                                  const std::string&,
                                                                                  const gp::Player* player) {
            // An error, a missing player or role 1 ends the round here; the interval then starts
            // again from 0.
            if (!ok || !player || player->role() == 1) return reset();
            NVGuildAgent::getGuildInfo(
                player->guild_id(), [reset, role = static_cast<int32_t>(player->role())](
                                        bool ok2, int32_t, const std::string&, const gp::GuildInfo* guild) {
                    reset();
                    if (!ok2 || !guild) return;
                    // Guild and role are stored before the message goes out, because the message
                    // leads to OnOpen, which picks the view by membership.
                    NVGuildAgent::setMyGuild(guild);
                    NVGuildAgent::setMyGuildRole(role);
                    ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
                });
        });
        while (isRequestGuildState) co_await plat::WaitFrames(1);
    }
}

// Clears what is shared between pages. Level -1 makes OpenLevel use the environment or default
// again, but an environment value already read stays. The page object itself is not destroyed.
void MainTeamsPanel::ResetForTests() {
    badWordDict.clear();
    s_OpenLevelOverride = -1;
    s_Instance.Reset();
}
