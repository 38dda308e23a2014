// The running game against the real guild-service: a whole-app headless run signs the player in,
// reports each won level, and a team member's game holds the chat connection; with the service
// gone the same levels end the same way.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

using namespace guildwire;

// The ids of the players the service keeps (read from its file, as an operator would).
std::vector<std::string> StoredPlayers(const std::string& db) {
    std::vector<std::string> ids;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT user_id FROM users ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return ids;
}

TEST(GameGuildRun, SignsInReportsLevelsKeepsTheChatAndPlaysTheSameWithoutTheService) {
    const fs::path dir = fs::path(TEST_TMP_DIR) / "gamerun";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "guild.db").string();
    Process service(db);
    ASSERT_GT(service.httpPort(), 0) << service.Output();
    auto env = [&](const fs::path& user) { return GameEnv(service, user); };
    auto play = [](const std::vector<std::string>& e, int levels) {
        return RunGame(e, "--headless --autoplay --max-levels " + std::to_string(levels));
    };

    // A new player: signed in, and the service learns each level won.
    const fs::path user = dir / "user";
    GameRun first = play(env(user), 2);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_TRUE(first.summary.is_object());
    auto players = StoredPlayers(db);
    ASSERT_EQ(players.size(), 1u) << service.Output();
    const std::string id = players[0];
    auto record = Record(service.httpPort(), id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level(), first.summary["nextLevel"].get<uint32_t>()) << "the level reached";
    EXPECT_FALSE(record->country_code().empty());

    // The player founds a team; the next start holds the team's chat connection.
    gp::GuildCreateRequest create;
    create.set_user_id(id), create.set_name("Runners"), create.set_type(1), create.set_level(1);
    gp::GuildCreateResponse created;
    ASSERT_TRUE(created.ParseFromString(Post(service.httpPort(), "/v2/guild/create", create).body));
    const fs::path offline = dir / "user-offline";
    fs::copy(user, offline, fs::copy_options::recursive);
    GameRun member = play(env(user), 2);
    ASSERT_EQ(member.exitCode, 0);
    EXPECT_TRUE(service.WaitOutput("chat: " + id + " signed in to " + created.guild_id()))
        << service.Output();
    record = Record(service.httpPort(), id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level(), member.summary["nextLevel"].get<uint32_t>());
    EXPECT_EQ(record->guild_id(), created.guild_id());
    EXPECT_EQ(service.StopWith(SIGTERM), 0);

    // The same start with the service gone: the same levels, the same results.
    GameRun alone = play(env(offline), 2);
    ASSERT_EQ(alone.exitCode, 0);
    for (const char* key :
         {"levelsPlayed", "levelsWon", "levelsLost", "coins", "lives", "nextLevel", "screens"})
        EXPECT_EQ(alone.summary[key], member.summary[key]) << key;
}

}  // namespace
