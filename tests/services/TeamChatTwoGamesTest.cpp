// Two headless game processes in one team on guild-service: one creates the team, sends chat
// lines (one typed, one with markup as a modified client could send it) and asks for lives;
// the other joins, sees the lines in its chat room as plain text and gives a life; the first
// sees its request answered once and the life waiting to be collected once.
//
// The two games are this test program started again, each running one of the TeamChatGame
// client tests (skipped unless the parent names a role); they meet through files in a shared
// folder.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "../home/HomeFixture.h"
#include "ChildService.h"
#include "app/TeamDataMgr.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/MainTeamsPanel.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamSession.h"
#include "teams/Teams.h"
#include "teams/rows/Item_TeamsHelpLife.h"
#include "teams/rows/Item_TeamsMessage.h"

namespace fs = std::filesystem;

namespace {
// Both processes run this same program, so they compare the chat lines with identical text.
const char* kTyped = "Hello team, who needs a life?";
const char* kMarkup = "<color=#FF0000><size=300>HUGE</size></color> <b>bold</b>";

// Gives an empty string for an unset variable, because getenv returns null then and a std::string
// must not be built from null.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Fixture for one game process. The parent passes the role, the shared folder and the two service
// ports in environment variables. SetUp signs the player in, and the tests then take turns by
// leaving marker files for each other in the shared folder.
class TeamChatGame : public HomeFixture {
protected:
    void SetUp() override {
        // The skip returns before the base class is set up. GoogleTest still calls TearDown after
        // a skip, so TearDown makes the same check.
        if (Env("TEAM_CHAT_ROLE").empty()) GTEST_SKIP() << "run by TeamChatTwoGames as a game process";
        HomeFixture::SetUp();
        meet = Env("TEAM_CHAT_DIR");
        plat::PublisherSdk::SetTimeKnown(true);
        MainTeamsPanel::SetOpenLevelForTests(0);
        QVGuildMgr::Settings s;
        s.httpHost = "http://127.0.0.1:" + Env("TEAM_CHAT_HTTP");
        s.socketIP = "127.0.0.1";
        s.socketPort = static_cast<uint16_t>(std::stoi(Env("TEAM_CHAT_CHAT")));
        // Derived from the role, so the two processes sign in as different players.
        const std::string id = Env("TEAM_CHAT_ROLE") + "-player";
        // The id is captured by value, because the session can call the lambda after SetUp has
        // returned.
        QVGuildMgr::Sources src{[id] { return id; }, [] { return std::string("us"); }, [] { return false; }};
        TeamSession::Start(s, src, UIRoot::Instance());
        // Waits for the sign-in to end either way and checks its success separately, so a refusal
        // shows its code at once and does not run into the timeout.
        ASSERT_TRUE(Until([] { return TeamSession::state().signInEnded; })) << "sign-in";
        ASSERT_TRUE(TeamSession::state().signedIn) << TeamSession::state().signInCode;
    }
    void TearDown() override {
        if (Env("TEAM_CHAT_ROLE").empty()) return;
        // The session was started with the UI root, so it is stopped before the base class takes
        // the home screen down.
        TeamSession::Stop();
        HomeFixture::TearDown();
    }
    // Runs frames (real time, so the service's answers arrive) until pred holds; false after 60 s.
    bool Until(const std::function<bool()>& pred, double seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Tested before a frame is run, so a condition that already holds costs no time.
            if (pred()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One last look, for a condition that became true in the final frame.
        return pred();
    }
    // Writes under a temporary name and then renames within the same folder. The rename is atomic,
    // so the other process sees either no marker or a complete one, which matters for the guild id
    // carried in it.
    void Mark(const std::string& name, const std::string& text = "") {
        std::ofstream((fs::path(meet) / (name + ".tmp"))) << text;
        fs::rename(fs::path(meet) / (name + ".tmp"), fs::path(meet) / name);
    }
    bool Marked(const std::string& name) { return fs::exists(fs::path(meet) / name); }
    std::string ReadMark(const std::string& name) {
        std::ifstream f(fs::path(meet) / name);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Opens the home screen, taps the team button and waits until the team page shows its content.
    // Returns null as soon as a step fails, so callers check the result.
    Teams* OpenRoom() {
        MainWindow* home = OpenHome(1);
        if (!home) return nullptr;
        Tap(home->GetGameObject("bottom/team"));
        MainTeamsPanel* page = home->teamsPanel.Get();
        if (!page) return nullptr;
        page->OnOpen();
        if (!Until([page] { return page->teamsPanel() && page->teamsPanel()->contentShown(); }))
            return nullptr;
        return page->teamsPanel();
    }
    // Counts exact matches of the decoded text, so a line delivered twice shows up as 2.
    static int CountText(Teams* room, const std::string& text) {
        int n = 0;
        for (const auto& m : room->messages())
            if (m->msgType == MessageType::TEXT && Teams::GetChatMsg(*m).content == text) ++n;
        return n;
    }
    std::string meet;
};

// The first player's half. It leaves "guild" once the team exists, waits for "joined" before it
// sends anything, leaves "asked" after its request, waits for "gave", and ends with "asker-done".
// The giver waits for these names in the same order.
TEST_F(TeamChatGame, Asker) {
    bool created = false, done = false;
    QVGuildMgr::Instance().CreateGuild("Lily Pads", "1", "", 0, 1,
                                       [&](bool ok) { created = ok, done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    ASSERT_TRUE(created);
    // The marker carries the team's id, which the other process needs in order to join.
    Mark("guild", NVGuildAgent::getMyGuild()->id());
    Teams* room = OpenRoom();
    ASSERT_NE(room, nullptr);
    // Nothing is sent until the teammate's room is open, so the lines reach it as live messages.
    ASSERT_TRUE(Until([&] { return Marked("joined"); }));

    // A typed line goes out through the input field's submit.
    plat::InputField* field = room->input();
    ASSERT_NE(field, nullptr);
    field->ActivateInputField();
    field->ProcessTyped(kTyped);
    field->ProcessSubmit();
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(Until([&] { return CountText(room, kTyped) == 1; })) << "own line shown once sent";
    // A line with markup, as another client could send it.
    TeamTool::ChatMsg raw = TeamTool::GetChatMsg(kMarkup);
    NVGuildAgent::sendMessage(std::make_shared<NVMessage>(raw.ToJson()));
    ASSERT_TRUE(Until([&] { return CountText(room, kMarkup) == 1; }));

    // Asking for lives (popups the home screen opened meanwhile are closed first).
    UIManager::Instance().CloseAllPanel();
    Frames(30);
    Tap(room->gameObject()->transform()->Find("Content/Bottom/help_btn")->gameObject());
    NVHelpMessage* mine = nullptr;
    // Scans the messages on each pass and remembers the request when it turns up. The text after
    // it is printed only on failure, to show what held the request back.
    ASSERT_TRUE(Until([&] {
        for (const auto& m : room->messages())
            if (m->msgType == MessageType::SUPPORT_REQUEST) mine = dynamic_cast<NVHelpMessage*>(m.get());
        return mine != nullptr;
    })) << "own request shown; server time "
        << plat::PublisherSdk::UtcTime() << ", asked at " << room->lastRequstLifeTime << ", top view "
        << (UIManager::Instance().TopView() ? UIManager::Instance().TopView()->ViewName() : "none");
    EXPECT_EQ(mine->Target, 5);
    EXPECT_GT(TeamDataMgr::Instance()->lastRequstLifeTime, 0) << "a sent request counts for the cool-down";
    Mark("asked");

    // The teammate's life: the request shows it once, and one life waits to be collected.
    ASSERT_TRUE(Until([&] { return mine->Received >= 1 && TeamDataMgr::Instance()->helpInfos.size() >= 1; }));
    ASSERT_TRUE(Until([&] { return Marked("gave"); }));
    // The condition never holds, so this just keeps frames running for three seconds.
    Until([] { return false; }, 3);  // anything sent twice would have arrived by now
    EXPECT_EQ(mine->Received, 1);
    EXPECT_EQ(TeamDataMgr::Instance()->helpInfos.size(), 1u);
    EXPECT_EQ(CountText(room, kTyped), 1);
    Mark("asker-done");
}

// The second player's half. It joins the team named in the "guild" marker, checks both chat lines,
// answers the request, and then stays signed in until the asker has finished its own checks.
TEST_F(TeamChatGame, Giver) {
    ASSERT_TRUE(Until([&] { return Marked("guild"); }));
    bool joined = false, done = false;
    NVGuildAgent::apply2JoinGuild(ReadMark("guild"), TeamTool::GetMyExtentMsgStr(),
                                  [&](bool ok, int32_t, const std::string&) { joined = ok, done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    ASSERT_TRUE(joined);
    Teams* room = OpenRoom();
    ASSERT_NE(room, nullptr);
    // Left only after the room is open, because the asker starts sending as soon as it sees this.
    Mark("joined");

    // Both lines arrive live and show as the text they carry, markup and all.
    ASSERT_TRUE(Until([&] { return CountText(room, kTyped) == 1 && CountText(room, kMarkup) == 1; }));
    for (size_t i = 0; i < room->messages().size(); ++i) {
        if (room->messages()[i]->msgType != MessageType::TEXT) continue;
        // Scrolls to the end and lets the list update, since a message has a row object only while
        // it is in view.
        room->ContentToButton();
        room->OnScrollMove();
        auto* row = dynamic_cast<Item_TeamsOtherMessage*>(room->RowAt(i));
        ASSERT_NE(row, nullptr) << "a teammate's line in view has its row";
        auto* text =
            row->gameObject()->transform()->Find("bg/message")->gameObject()->GetComponent<plat::Text>();
        // With rich text off the tags are drawn as ordinary characters, so the label must equal
        // the message, markup included.
        EXPECT_FALSE(text->richText);
        EXPECT_EQ(text->text(), Teams::GetChatMsg(*room->messages()[i]).content);
    }

    // The request arrives; one press gives one life.
    ASSERT_TRUE(Until([&] { return Marked("asked"); }));
    size_t at = 0;
    ASSERT_TRUE(Until([&] {
        // The comma expression stores the index and then returns true.
        for (size_t i = 0; i < room->messages().size(); ++i)
            if (room->messages()[i]->msgType == MessageType::SUPPORT_REQUEST) return (at = i), true;
        return false;
    }));
    room->ContentToButton();
    room->OnScrollMove();
    auto* row = dynamic_cast<Item_TeamsOtherHelpLife*>(room->RowAt(at));
    ASSERT_NE(row, nullptr);
    // One request waits for this player. The tap below has to bring the number to 0 and grey the
    // button without waiting for the service.
    EXPECT_EQ(room->needHelpCount, 1);
    UIManager::Instance().CloseAllPanel();
    Frames(30);
    Tap(row->gameObject()->transform()->Find("help_btn")->gameObject());
    EXPECT_TRUE(row->isGrey());
    EXPECT_EQ(room->needHelpCount, 0) << "answered requests no longer wait for the player";
    Mark("gave");
    // Longer than the usual limit, because the asker still has its own waits and the extra three
    // seconds to get through.
    ASSERT_TRUE(Until([&] { return Marked("asker-done"); }, 90));
}

// A suite name of its own: the children filter on TeamChatGame, so they can never select this test
// and start further processes.
class TeamChatTwoGames : public ::testing::Test {};

// Starts the guild service, runs both roles as child processes at the same time, and judges them
// by exit code and printed result. The process id in the folder name keeps parallel runs apart.
TEST_F(TeamChatTwoGames, OneAsksForLivesTheOtherSeesTheLinesAndGivesOne) {
    const fs::path root = fs::path(TEST_TMP_DIR) / ("teamchat-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "meet");
    testsvc::Child guild = testsvc::SpawnService(
        GUILD_SERVICE_EXE, {"--http-port", "0", "--chat-port", "0", "--db", (root / "guild.db").string()});
    ASSERT_GT(guild.port, 0);
    int chatPort = 0;
    // The chat port is printed on a line of its own, so up to five lines are searched for it.
    for (int i = 0; i < 5 && chatPort == 0; ++i) {
        const std::string line = testsvc::NextLine(guild);
        const auto at = line.find("chat listening on 127.0.0.1:");
        // 28 is the length of the text searched for, so the number starts right behind it.
        if (at != std::string::npos) chatPort = std::stoi(line.substr(at + 28));
    }
    ASSERT_GT(chatPort, 0);
    // Keeps reading so that the service cannot block on a full pipe. It ends when NextLine returns
    // nothing, once the service is gone.
    std::thread drain([&guild] {
        while (!testsvc::NextLine(guild).empty()) {
        }
    });
    auto run = [&](const std::string& role) {
        const fs::path dir = root / role;
        fs::create_directories(dir);
        // Names this process by its number, because /proc/self would mean whichever program looks
        // it up. Each role gets its own user folder and output file, and dummy video and audio
        // drivers.
        const std::string cmd = "env TEAM_CHAT_ROLE=" + role + " TEAM_CHAT_DIR='" + (root / "meet").string() +
                                "' TEAM_CHAT_HTTP=" + std::to_string(guild.port) +
                                " TEAM_CHAT_CHAT=" + std::to_string(chatPort) + " GAME_USER_DIR='" +
                                dir.string() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=TeamChatGame." + role +
                                " >'" + (dir / "out.txt").string() + "' 2>&1";
        // system() blocks until the child ends, so each role needs its own thread, as the two
        // games wait for each other. The command is copied because run() returns before it is
        // used.
        return std::async(std::launch::async, [cmd] { return std::system(cmd.c_str()); });
    };
    auto asker = run("Asker");
    auto giver = run("Giver");
    const int a = asker.get(), g = giver.get();
    auto read = [&](const char* role) {
        std::ifstream f(root / role / "out.txt");
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(a, 0) << read("Asker");
    EXPECT_EQ(g, 0) << read("Giver");
    // A skipped test or a filter that matches nothing also exits with 0, so the output must say
    // that one test really passed.
    EXPECT_NE(read("Asker").find("[  PASSED  ] 1 test"), std::string::npos) << read("Asker");
    EXPECT_NE(read("Giver").find("[  PASSED  ] 1 test"), std::string::npos) << read("Giver");
    // The signal comes before the join, because the drain thread ends only when the service closes
    // its output. The handle is closed last, when nobody reads it any more.
    kill(guild.pid, SIGTERM);
    drain.join();
    int status = 0;
    waitpid(guild.pid, &status, 0);
    fclose(guild.out);
    // After a failure the folder stays, with both games' output and the guild database.
    if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
