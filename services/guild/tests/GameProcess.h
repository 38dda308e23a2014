#pragma once
// Whole game processes against a guild-service child: the environment that points a game at the
// service (and at nothing for the other services), a run of the game binary with its JSON
// summary line, and the player's record as the service keeps it.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GuildWire.h"

namespace guildwire {

struct GameRun {
    int exitCode = -1;
    nlohmann::json summary;
    // The outcome of step i of a --team-script run.
    const nlohmann::json& Step(size_t i) const { return summary["team"][i]; }
};

// A game whose player data lives in `user`, signed in to `service`; the ranking and backend
// services are not part of these runs: a port where nothing listens.
inline std::vector<std::string> GameEnv(const Process& service, const std::filesystem::path& user,
                                        std::vector<std::string> extra = {}) {
    std::vector<std::string> env{
        "GAME_DATA_DIR=" + std::string(GAME_DATA_DIR), "GAME_USER_DIR=" + user.string(),
        "BALLCHAIN_GUILD_URL=http://127.0.0.1:" + std::to_string(service.httpPort()),
        "BALLCHAIN_CHAT_ADDR=127.0.0.1:" + std::to_string(service.chatPort()),
        "BALLCHAIN_RANKING_URL=http://127.0.0.1:9", "BALLCHAIN_BACKEND_URL=http://127.0.0.1:9"};
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// `game ARGS` with the given environment; its exit code and last JSON line.
inline GameRun RunGame(const std::vector<std::string>& env, const std::string& args) {
    std::string cmd;
    for (const auto& e : env) cmd += e + " ";
    cmd += std::string(GAME_EXE) + " " + args + " 2>/dev/null";
    GameRun run;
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

inline std::optional<gp::Player> Record(int port, const std::string& user) {
    gp::GuildGetUserInfoRequest r;
    r.set_user_id(user);
    auto reply = Post(port, "/v2/guild/user/info", r);
    gp::Player p;
    if (reply.status != 200 || !p.ParseFromString(reply.body)) return std::nullopt;
    return p;
}

}  // namespace guildwire
