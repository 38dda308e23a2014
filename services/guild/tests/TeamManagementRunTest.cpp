// Team management between two players' games against the real guild-service: each step is a
// headless game process playing its team screens (--team-script). One player founds a closed
// team; the other applies from the join tab (which then marks the team pending), is accepted,
// gives the founder lives that the founder collects in the lives popup, is made co-leader and
// kicked out; afterwards the service refuses the kicked player's edits, kicks and gifts.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "guild_kickout.pb.h"

namespace fs = std::filesystem;

namespace {

using namespace guildwire;

GameRun Play(const std::vector<std::string>& env, const std::string& steps) {
    return RunGame(env, "--headless --team-script '" + steps + "'");
}

// Takes one life from the player's saved lives (as an operator edits the saved data), with the
// refill clock started now; the lives left.
int SpendLife(const fs::path& user) {
    const fs::path file = user / "prefs.json";
    std::ifstream in(file);
    nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    in.close();
    if (!prefs.is_object() || !prefs["values"].contains("f1")) return -1;
    auto& slot = prefs["values"]["f1"]["value"];
    nlohmann::json assets = nlohmann::json::parse(slot.get<std::string>(), nullptr, false);
    int left = -1;
    for (auto& a : assets["assetDatas"])
        if (a["type"] == 0) {
            left = a["_count"].get<int>() - 1;
            a["_count"] = left;
            a["freeGetStartTime"] = static_cast<int64_t>(std::time(nullptr));
        }
    slot = assets.dump();
    std::ofstream(file) << prefs.dump();
    return left;
}

// The lives waiting for `user` on the service.
int GiftsWaiting(int port, const std::string& user) {
    gp::MessageGetRequest r;
    r.set_tid(user);
    r.add_type(111);
    gp::MessageListResponse list;
    if (!list.ParseFromString(Post(port, "/v2/guild/message/list", r).body)) return -1;
    return list.list_size();
}

TEST(TeamManagementRun, FoundApplyAcceptPromoteKickAndTheKickedPlayerIsRefused) {
    const fs::path dir = fs::path(TEST_TMP_DIR) / "teamrun";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Process service((dir / "guild.db").string());
    ASSERT_GT(service.httpPort(), 0) << service.Output();
    const int port = service.httpPort();
    auto env = [&](const char* who) {
        // Debug mode: the founder's coins come from the debug panel's coin command.
        return GameEnv(service, dir / who,
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "BALLCHAIN_SDK_DEBUG=1"});
    };

    // Without the coins the create tab sends nothing.
    GameRun poor = Play(env("founder"), "gm:金币:99;create:Runners:closed");
    ASSERT_EQ(poor.exitCode, 0);
    ASSERT_TRUE(poor.summary.is_object());
    EXPECT_FALSE(poor.Step(1)["ok"].get<bool>());
    const std::string founder = poor.summary["userId"];
    auto rec = Record(port, founder);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->guild_id().empty());

    GameRun found = Play(env("founder"), "gm:金币:500;create:Runners:closed;members");
    ASSERT_EQ(found.exitCode, 0);
    ASSERT_TRUE(found.Step(1)["ok"].get<bool>()) << found.summary.dump();
    const std::string guild = found.Step(1)["note"];
    EXPECT_EQ(found.Step(2)["code"], 1);
    rec = Record(port, founder);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->guild_id(), guild);
    EXPECT_EQ(rec->role(), 2u);

    // A closed team takes an application; a second one waits behind the first.
    GameRun apply = Play(env("member"), "apply:Runners;apply:Runners");
    ASSERT_EQ(apply.exitCode, 0);
    EXPECT_TRUE(apply.Step(0)["ok"].get<bool>()) << apply.summary.dump();
    EXPECT_FALSE(apply.Step(1)["ok"].get<bool>());
    EXPECT_EQ(apply.Step(1)["code"], 814);
    const std::string member = apply.summary["userId"];
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->guild_id().empty()) << "not in before the answer";

    // The applicant may not answer their own application or kick: only a manager decides.
    GameRun early = Play(env("member"), "accept;kick:" + founder);
    EXPECT_FALSE(early.Step(0)["ok"].get<bool>());
    EXPECT_FALSE(early.Step(1)["ok"].get<bool>());

    GameRun accept = Play(env("founder"), "accept;members");
    ASSERT_EQ(accept.exitCode, 0);
    EXPECT_EQ(accept.Step(0)["code"], 1) << accept.summary.dump();
    EXPECT_EQ(accept.Step(1)["code"], 2);
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->guild_id(), guild);
    EXPECT_EQ(rec->role(), 4u);

    // The member answers two of the founder's life requests (as the chat room's help rows send
    // them); the founder, one life short of full, collects one, and the full lives keep the other.
    auto give = [&](const std::string& mid) {
        gp::Message gift;
        gift.set_mid(mid), gift.set_fid(member), gift.set_tid(founder), gift.set_type(111);
        gift.set_guild_id(guild);
        gift.set_content(R"({"fname":"Member","type":1,"count":1,)"
                         R"("extentinfo":"{\"headIconId\":2,\"headFramId\":0,\"name\":\"Member\"}"})");
        return Post(port, "/v2/guild/message/send", gift).status;
    };
    EXPECT_EQ(give("life-1"), 200);
    EXPECT_EQ(give("life-2"), 200);
    ASSERT_EQ(GiftsWaiting(port, founder), 2);
    ASSERT_GE(SpendLife(dir / "founder"), 0);
    GameRun lives = Play(env("founder"), "lives");
    ASSERT_EQ(lives.exitCode, 0);
    EXPECT_TRUE(lives.Step(0)["ok"].get<bool>()) << lives.summary.dump();
    EXPECT_EQ(lives.Step(0)["code"], 1) << "one life, then the lives were full";
    EXPECT_EQ(lives.Step(0)["note"], "1 left");
    EXPECT_EQ(GiftsWaiting(port, founder), 1) << "the collected gift is deleted on the service";

    // A plain member's game refuses to kick, and so does the service.
    GameRun plain = Play(env("member"), "kick:" + founder);
    EXPECT_FALSE(plain.Step(0)["ok"].get<bool>());
    gp::GuildKickoutRequest k;
    k.set_guild_id(guild), k.set_from_id(member), k.set_to_id(founder);
    EXPECT_EQ(Post(port, "/v2/guild/kickout", k).status, 403);

    GameRun promote = Play(env("founder"), "promote:" + member);
    EXPECT_TRUE(promote.Step(0)["ok"].get<bool>()) << promote.summary.dump();
    rec = Record(port, member);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->role(), 3u);
    // A co-leader edits the team, and may not kick the president.
    GameRun coEdit = Play(env("member"), "edit:We roll;kick:" + founder);
    EXPECT_TRUE(coEdit.Step(0)["ok"].get<bool>()) << coEdit.summary.dump();
    EXPECT_FALSE(coEdit.Step(1)["ok"].get<bool>());
    EXPECT_EQ(Post(port, "/v2/guild/kickout", k).status, 403);

    GameRun kick = Play(env("founder"), "kick:" + member + ";members");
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
    GameRun after = Play(env("member"), "members;edit:mine");
    EXPECT_FALSE(after.Step(0)["ok"].get<bool>());
    EXPECT_FALSE(after.Step(1)["ok"].get<bool>());
}

}  // namespace
