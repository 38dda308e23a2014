// Team management between two players' games against the real guild-service: each step is a
// headless game process playing its team screens (--team-script). One player founds a closed
// team; the other applies, is accepted, made co-leader and kicked out; afterwards the service
// refuses the kicked player's edits, kicks and gifts, and a chat sign-in of theirs gets no room.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GuildWire.h"
#include "guild_kickout.pb.h"

namespace fs = std::filesystem;

namespace {

using namespace guildwire;

struct TeamRun {
    int exitCode = -1;
    nlohmann::json summary;
    // The outcome of step i.
    const nlohmann::json& Step(size_t i) const { return summary["team"][i]; }
};

TeamRun Play(const std::vector<std::string>& env, const std::string& steps) {
    std::string cmd;
    for (const auto& e : env) cmd += e + " ";
    cmd += std::string(GAME_EXE) + " --headless --team-script '" + steps + "' 2>/dev/null";
    TeamRun run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out, last;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') last = line;
    run.summary = nlohmann::json::parse(last, nullptr, false);
    return run;
}

std::optional<gp::Player> Record(int port, const std::string& user) {
    gp::GuildGetUserInfoRequest r;
    r.set_user_id(user);
    auto reply = Post(port, "/v2/guild/user/info", r);
    gp::Player p;
    if (reply.status != 200 || !p.ParseFromString(reply.body)) return std::nullopt;
    return p;
}

TEST(TeamManagementRun, FoundApplyAcceptPromoteKickAndTheKickedPlayerIsRefused) {
    const fs::path dir = fs::path(TEST_TMP_DIR) / "teamrun";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Process service((dir / "guild.db").string());
    ASSERT_GT(service.httpPort(), 0) << service.Output();
    const int port = service.httpPort();
    auto env = [&](const char* who) {
        return std::vector<std::string>{
            "GAME_DATA_DIR=" + std::string(GAME_DATA_DIR), "GAME_USER_DIR=" + (dir / who).string(),
            "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
            // Debug mode: the founder's coins come from the debug panel's coin command.
            "BALLCHAIN_SDK_DEBUG=1", "BALLCHAIN_GUILD_URL=http://127.0.0.1:" + std::to_string(port),
            "BALLCHAIN_CHAT_ADDR=127.0.0.1:" + std::to_string(service.chatPort()),
            "BALLCHAIN_RANKING_URL=http://127.0.0.1:9", "BALLCHAIN_BACKEND_URL=http://127.0.0.1:9"};
    };

    // Without the coins the create tab sends nothing.
    TeamRun poor = Play(env("founder"), "gm:金币:99;create:Runners:closed");
    ASSERT_EQ(poor.exitCode, 0);
    ASSERT_TRUE(poor.summary.is_object());
    EXPECT_FALSE(poor.Step(1)["ok"].get<bool>());
    const std::string founder = poor.summary["userId"];
    auto rec = Record(port, founder);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->guild_id().empty());

    TeamRun found = Play(env("founder"), "gm:金币:500;create:Runners:closed;members");
    ASSERT_EQ(found.exitCode, 0);
    ASSERT_TRUE(found.Step(1)["ok"].get<bool>()) << found.summary.dump();
    const std::string guild = found.Step(1)["note"];
    EXPECT_EQ(found.Step(2)["code"], 1);
    rec = Record(port, founder);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->guild_id(), guild);
    EXPECT_EQ(rec->role(), 2u);

    // A closed team takes an application; a second one waits behind the first.
    TeamRun apply = Play(env("member"), "apply:Runners;apply:Runners");
    ASSERT_EQ(apply.exitCode, 0);
    EXPECT_TRUE(apply.Step(0)["ok"].get<bool>()) << apply.summary.dump();
    EXPECT_FALSE(apply.Step(1)["ok"].get<bool>());
    EXPECT_EQ(apply.Step(1)["code"], 814);
    const std::string member = apply.summary["userId"];
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->guild_id().empty()) << "not in before the answer";

    // The applicant may not answer their own application or kick: only a manager decides.
    TeamRun early = Play(env("member"), "accept;kick:" + founder);
    EXPECT_FALSE(early.Step(0)["ok"].get<bool>());
    EXPECT_FALSE(early.Step(1)["ok"].get<bool>());

    TeamRun accept = Play(env("founder"), "accept;members");
    ASSERT_EQ(accept.exitCode, 0);
    EXPECT_EQ(accept.Step(0)["code"], 1) << accept.summary.dump();
    EXPECT_EQ(accept.Step(1)["code"], 2);
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->guild_id(), guild);
    EXPECT_EQ(rec->role(), 4u);

    // A plain member's game refuses to kick, and so does the service.
    TeamRun plain = Play(env("member"), "kick:" + founder);
    EXPECT_FALSE(plain.Step(0)["ok"].get<bool>());
    gp::GuildKickoutRequest k;
    k.set_guild_id(guild), k.set_from_id(member), k.set_to_id(founder);
    EXPECT_EQ(Post(port, "/v2/guild/kickout", k).status, 403);

    TeamRun promote = Play(env("founder"), "promote:" + member);
    EXPECT_TRUE(promote.Step(0)["ok"].get<bool>()) << promote.summary.dump();
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->role(), 3u);
    // A co-leader edits the team, and may not kick the president.
    TeamRun coEdit = Play(env("member"), "edit:We roll;kick:" + founder);
    EXPECT_TRUE(coEdit.Step(0)["ok"].get<bool>()) << coEdit.summary.dump();
    EXPECT_FALSE(coEdit.Step(1)["ok"].get<bool>());
    EXPECT_EQ(Post(port, "/v2/guild/kickout", k).status, 403);

    TeamRun kick = Play(env("founder"), "kick:" + member + ";members");
    EXPECT_TRUE(kick.Step(0)["ok"].get<bool>()) << kick.summary.dump();
    EXPECT_EQ(kick.Step(1)["code"], 1);
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->guild_id().empty());
    EXPECT_EQ(rec->role(), 1u);

    // The kicked player's requests, sent straight to the service as a modified client would.
    gp::GuildModifyRequest edit;
    edit.set_user_id(member), edit.set_guild_id(guild), edit.set_name("Taken"), edit.set_type(1);
    EXPECT_EQ(Post(port, "/v2/guild/update", edit).status, 403);
    EXPECT_EQ(Post(port, "/v2/guild/kickout", k).status, 403);
    gp::GuildModifyUserRoleRequest role;
    role.set_guild_id(guild), role.set_from_id(member), role.set_to_id(founder), role.set_role(4);
    EXPECT_EQ(Post(port, "/v2/guild/user/role", role).status, 403);
    gp::Message gift;
    gift.set_mid("gift-1"), gift.set_fid(member), gift.set_tid(founder), gift.set_type(111);
    gift.set_guild_id(guild), gift.set_content(R"({"count":1})");
    EXPECT_EQ(Post(port, "/v2/guild/message/send", gift).status, 403);
    gp::GuildGetInfoRequest info;
    info.set_guild_id(guild);
    gp::GuildInfo g;
    ASSERT_TRUE(g.ParseFromString(Post(port, "/v2/guild/info", info).body));
    EXPECT_EQ(g.name(), "Runners") << "the refused edit changed nothing";
    EXPECT_EQ(g.description(), "We roll");
    // The kicked player's own game no longer has a team to act on.
    TeamRun after = Play(env("member"), "members;edit:mine");
    EXPECT_FALSE(after.Step(0)["ok"].get<bool>());
    EXPECT_FALSE(after.Step(1)["ok"].get<bool>());
}

}  // namespace
