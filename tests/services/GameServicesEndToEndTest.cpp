// The whole game against the three service executables: the headless app run plays three levels
// on a fresh profile with the services as child processes on loopback, and its won levels end up
// on the country and world boards under the player's identity, which a second run keeps. The
// same run with every service stopped ends with the same level results.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildService.h"
#include "ServiceFixture.h"
#include "platform/engine/Component.h"
#include "services/ServiceSettings.h"
#include "services/common/Database.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/VEVozudARU.h"

namespace {
namespace fs = std::filesystem;
using Opt = std::optional<std::string>;

using testsvc::FreePort;
using testsvc::ReadFile;

// One service child whose request log is collected while it runs.
struct LoggedChild {
    testsvc::Child child;
    std::thread reader;
    std::vector<std::string> lines;

    void Start(const std::string& exe, const std::vector<std::string>& args) {
        child = testsvc::SpawnService(exe, args);
        reader = std::thread([this] {
            char buf[4096];
            while (fgets(buf, sizeof buf, child.out)) lines.emplace_back(buf);
        });
    }
    int Stop() {
        if (child.pid <= 0) return -1;
        kill(child.pid, SIGTERM);
        int status = 0;
        waitpid(child.pid, &status, 0);
        reader.join();
        fclose(child.out);
        child = {};
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~LoggedChild() { Stop(); }
};

class GameServicesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(TEST_TMP_DIR) / ("e2e-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        QVRWebRequestMgr::ResetInstance();
        fs::remove_all(root);
    }

    // Each test starts its services from a port range of its own, so that two of these tests
    // run side by side (ctest -j) never find and use each other's services.
    void StartServices(int firstPort = 25000) {
        rankingPort = FreePort(firstPort);
        ranking.Start(RANKING_SERVICE_EXE,
                      {"--port", std::to_string(rankingPort), "--db", (root / "ranking.db").string()});
        ASSERT_EQ(ranking.child.port, rankingPort);
        backendPort = FreePort(rankingPort + 1);
        backend.Start(BACKEND_SERVICE_EXE, {"--port", std::to_string(backendPort), "--db",
                                            (root / "backend.db").string(), "--project", "ballchain"});
        ASSERT_EQ(backend.child.port, backendPort);
        guildPort = FreePort(backendPort + 1);
        chatPort = FreePort(guildPort + 1);
        guild.Start(GUILD_SERVICE_EXE, {"--http-port", std::to_string(guildPort), "--chat-port",
                                        std::to_string(chatPort), "--db", (root / "guild.db").string()});
    }

    // Runs the headless app for `levels` levels on the profile folder `user` (the ranking service
    // looked for at `rankingAt` when given); the summary line.
    nlohmann::json RunGame(const fs::path& user, int levels = 3, int rankingAt = 0) {
        fs::create_directories(user);
        auto url = [](int port) { return "http://127.0.0.1:" + std::to_string(port); };
        std::string cmd =
            "env GAME_USER_DIR='" + user.string() +
            "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BALLCHAIN_RANKING_URL=" +
            url(rankingAt ? rankingAt : rankingPort) + " BALLCHAIN_BACKEND_URL=" + url(backendPort) +
            " BALLCHAIN_GUILD_URL=" + url(guildPort) +
            " BALLCHAIN_CHAT_ADDR=127.0.0.1:" + std::to_string(chatPort) +
            " BALLCHAIN_BACKEND_PROJECT=ballchain '" + GAME_EXE + "' --headless --autoplay --max-levels " +
            std::to_string(levels) + " 2>'" + (user / "stderr.txt").string() + "'";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out, lastJson;
        char buf[8192];
        while (p && fgets(buf, sizeof buf, p)) {
            std::string line = buf;
            if (!line.empty() && line[0] == '{') lastJson = line;
        }
        const int rc = p ? pclose(p) : -1;
        EXPECT_EQ(rc, 0) << ReadFile(user / "stderr.txt");
        nlohmann::json j = nlohmann::json::parse(lastJson, nullptr, false);
        EXPECT_TRUE(j.is_object()) << lastJson;
        return j;
    }

    static std::string Identity(const fs::path& user) {
        auto j = nlohmann::json::parse(ReadFile(user / "sdk_user.json"), nullptr, false);
        return j.is_object() ? j.value("/identity/attribution_id"_json_pointer, std::string())
                             : std::string();
    }

    std::vector<QVRankingInfo> Board(const std::string& id) {
        std::vector<QVRankingInfo> out;
        VEVozudARU::Instance().FetchRanking(id, 0, 1000,
                                            [&](bool ok, int code, const Opt&, const auto& list) {
                                                EXPECT_TRUE(ok) << id << " " << code;
                                                if (list) out = *list;
                                            });
        EXPECT_TRUE(testsvc::Drain());
        return out;
    }

    // The backend's users (uid of each) as its database holds them.
    static std::vector<std::string> BackendUsers(const fs::path& db) {
        svc::Database d;
        std::string err;
        std::vector<std::string> uids;
        if (!d.Open(db.string(), err)) return uids;
        svc::Statement s(d.handle(), "SELECT uid, project_id, uid_category FROM app_user ORDER BY seq");
        while (s.Step()) uids.push_back(s.Text(2) + ":" + s.Text(0) + "@" + s.Text(1));
        return uids;
    }

    // One record of the player's saved data (a JSON text kept under `key`).
    static nlohmann::json Saved(const fs::path& user, const std::string& key) {
        auto prefs = nlohmann::json::parse(ReadFile(user / "prefs.json"), nullptr, false);
        if (!prefs.is_object()) return {};
        const auto at = nlohmann::json::json_pointer("/values/" + key + "/value");
        if (!prefs.contains(at)) return {};
        return nlohmann::json::parse(prefs[at].get<std::string>(), nullptr, false);
    }

    static std::string DeviceId(const fs::path& user) {
        // The player's record holds the device id the backend login used.
        const std::string prefs = ReadFile(user / "prefs.json");
        const std::string key = "\\\"deviceId\\\":\\\"";
        const size_t at = prefs.find(key);
        if (at == std::string::npos) return std::string();
        const size_t start = at + key.size();
        return prefs.substr(start, prefs.find("\\\"", start) - start);
    }

    fs::path root;
    int rankingPort = 0, backendPort = 0, guildPort = 0, chatPort = 0;
    LoggedChild ranking, backend, guild;
    plat::Component runner;
};

TEST_F(GameServicesEndToEnd, WonLevelsReachTheBoardsUnderOneIdentityAndPlayWithoutServicesEndsTheSame) {
    StartServices();
    const fs::path user = root / "player";
    const nlohmann::json first = RunGame(user);
    ASSERT_TRUE(first.is_object());
    const int won = first.value("levelsWon", -1);
    ASSERT_EQ(first.value("levelsPlayed", 0), 3) << first.dump();
    ASSERT_GT(won, 0) << "the bot wins some of the first levels: " << first.dump();
    const std::string id = Identity(user);
    ASSERT_EQ(id.size(), 32u);

    VEVozudARU::Instance().Init(ServiceSettings::kBundleId, "e2e-reader", "us");
    VEVozudARU::Instance().setMonBehaviour(&runner);
    QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(rankingPort) + "/");
    for (const char* board : {"country.player.ranking", "world.player.ranking"}) {
        auto rows = Board(board);
        ASSERT_EQ(rows.size(), 1u) << board;
        EXPECT_EQ(rows[0].user_id, id) << board;
        ASSERT_FALSE(rows[0].scores.empty());
        // The player's main level (the next one to play, as the summary's nextLevel): one past
        // the levels won on a fresh profile.
        EXPECT_EQ(rows[0].scores[0], first.value("nextLevel", -1)) << board;
        EXPECT_EQ(rows[0].scores[0], won + 1) << board;
        auto entry = nlohmann::json::parse(rows[0].extends_info, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << rows[0].extends_info;
        EXPECT_EQ(entry.value("level", -1), won + 1);
        EXPECT_EQ(entry.begin().key(), "country") << "the entry's keys keep their order";
    }
    const std::string device = DeviceId(user);
    ASSERT_FALSE(device.empty());

    // A second run on the same profile plays on under the same identity.
    const nlohmann::json second = RunGame(user);
    ASSERT_TRUE(second.is_object());
    const int wonBoth = won + second.value("levelsWon", 0);
    EXPECT_EQ(Identity(user), id);
    EXPECT_EQ(DeviceId(user), device);
    for (const char* board : {"country.player.ranking", "world.player.ranking"}) {
        auto rows = Board(board);
        ASSERT_EQ(rows.size(), 1u) << board << ": still one player";
        EXPECT_EQ(rows[0].user_id, id);
        if (second.value("levelsWon", 0) > 0) {
            EXPECT_EQ(rows[0].scores[0], wonBoth + 1) << board;
            EXPECT_EQ(rows[0].scores[0], second.value("nextLevel", -1)) << board;
        }
    }

    EXPECT_EQ(ranking.Stop(), 0);
    EXPECT_EQ(backend.Stop(), 0);
    guild.Stop();
    // One backend user for the two runs: logged in by the saved device id.
    EXPECT_EQ(BackendUsers(root / "backend.db"),
              std::vector<std::string>{"deviceId:" + device + "@ballchain"});

    // The requests of the first run, in the order the services logged them.
    std::printf("ranking-service log:\n");
    for (const auto& l : ranking.lines) std::printf("  %s", l.c_str());
    std::printf("backend-service log:\n");
    for (const auto& l : backend.lines) std::printf("  %s", l.c_str());
    std::printf("guild-service log:\n");
    for (const auto& l : guild.lines) std::printf("  %s", l.c_str());

    // Every service down: the same profile start plays the same levels to the same results.
    const nlohmann::json offline = RunGame(root / "offline");
    ASSERT_TRUE(offline.is_object());
    for (const char* key : {"levelsPlayed", "levelsWon", "levelsLost", "nextLevel", "coins", "lives"})
        EXPECT_EQ(offline[key], first[key])
            << key << "\nonline:  " << first.dump() << "\noffline: " << offline.dump();
}

// Ranking-service down for the first five levels (its port closed) and up for the next five: the
// commits and the weekly wins of the first run wait in the player's data and reach the service in
// the second, so the boards hold the final progress and the weekly room counts every win once.
// Then a member whose entry is no JSON object joins the room: the next run still shows the
// other rows.
TEST_F(GameServicesEndToEnd, CommitsMadeWhileTheRankingServiceIsDownReachItLaterEachWinOnce) {
    StartServices(31000);
    const fs::path user = root / "player";
    const nlohmann::json down = RunGame(user, 5, FreePort(chatPort + 1));
    ASSERT_TRUE(down.is_object());
    EXPECT_GT(Saved(user, "ServiceOutbox").value("commits", nlohmann::json::array()).size(), 0u)
        << "the commits wait in the player's data";
    const nlohmann::json up = RunGame(user, 5);
    ASSERT_TRUE(up.is_object());
    const int wins = down.value("levelsWon", 0) + up.value("levelsWon", 0);
    ASSERT_GT(wins, 5) << down.dump() << "\n" << up.dump();
    const std::string id = Identity(user);

    VEVozudARU::Instance().Init(ServiceSettings::kBundleId, "e2e-reader", "us");
    VEVozudARU::Instance().setMonBehaviour(&runner);
    QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(rankingPort) + "/");
    for (const char* board : {"country.player.ranking", "world.player.ranking"}) {
        auto rows = Board(board);
        ASSERT_EQ(rows.size(), 1u) << board;
        EXPECT_EQ(rows[0].user_id, id);
        ASSERT_FALSE(rows[0].scores.empty());
        EXPECT_EQ(rows[0].scores[0], up.value("nextLevel", -1)) << board;
    }
    EXPECT_EQ(Saved(user, "ServiceOutbox").value("commits", nlohmann::json::array()).size(), 0u);

    const nlohmann::json weekly = Saved(user, "h2");
    ASSERT_TRUE(weekly.is_object());
    EXPECT_EQ(weekly.value("_count", -1), wins) << weekly.dump();
    const std::string room = weekly.value("groupId", std::string());
    ASSERT_FALSE(room.empty());
    std::vector<QVActivtyRoomInfo> members;
    VEVozudARU::Instance().FetchActivityRoom("gp_weekly_rank", room,
                                             [&](bool ok, int, const Opt&, const auto& list) {
                                                 EXPECT_TRUE(ok);
                                                 if (list) members = *list;
                                             });
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_EQ(members.size(), 1u);
    auto entry = nlohmann::json::parse(members[0].extends_info, nullptr, false);
    ASSERT_TRUE(entry.is_object()) << members[0].extends_info;
    EXPECT_EQ(entry.value("count", -1), wins) << "each win counted once";

    // Another player and a malformed member join the room.
    auto join = [&](const std::string& who, const std::string& text) {
        VEVozudARU::Instance().JoinActivity(
            who, 0, "gp_weekly_rank", 1, weekly.value("endTime", int64_t{0}), text, 3, room, 3, "",
            [](bool ok, int code, const Opt&, const Opt&) { EXPECT_TRUE(ok) << code; });
        ASSERT_TRUE(testsvc::Drain());
    };
    join("rival-user",
         R"({"count":3,"headPortraitId":1,"name":"Rival","nameIndex":0,"isBuyPassPort":false})");
    join("broken-user", "[1,2");
    RunGame(user, 2);
    const nlohmann::json after = Saved(user, "h2");
    const auto rows = after.value("_severRankingInfos", nlohmann::json::array());
    ASSERT_EQ(rows.size(), 2u) << after.dump();
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r["info"].value("name", std::string()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Rival"), names.end()) << after.dump();
}

}  // namespace
