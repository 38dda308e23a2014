#pragma once
// Where the game finds its three services, and the ids it names itself with there.
//
// Each address has a loopback default. It can be changed by a key of "services.json" in the
// player's data folder, and the environment variable of the same name wins over the file:
//   BALLCHAIN_RANKING_URL     ranking and activity rooms, e.g. "http://127.0.0.1:8610"
//   BALLCHAIN_BACKEND_URL     backend (login, groups), "http://host:port" without a path
//   BALLCHAIN_GUILD_URL       guild operations over HTTP
//   BALLCHAIN_CHAT_ADDR       guild chat socket, "host:port"
//   BALLCHAIN_BACKEND_PROJECT the project id the backend knows the game by
// A value that does not parse is refused with a logged message naming it, and the default (or
// the file's value, when the environment's is the bad one) is kept.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ServiceSettings {
public:
    // The one bundle id of the game: the ranking service serves it by default (--bundles) and
    // the guild service accepts it (and its debug form) as app key.
    static constexpr const char* kBundleId = "com.quvane.ballchain";
    static constexpr const char* kBundleIdDebug = "com.quvane.ballchain.debug";
    // The guild app key of a release or debug build.
    static const char* GuildKey(bool debugBuild) { return debugBuild ? kBundleIdDebug : kBundleId; }

    static constexpr const char* kFileName = "services.json";
    static constexpr const char* kRankingUrlKey = "BALLCHAIN_RANKING_URL";
    static constexpr const char* kBackendUrlKey = "BALLCHAIN_BACKEND_URL";
    static constexpr const char* kGuildUrlKey = "BALLCHAIN_GUILD_URL";
    static constexpr const char* kChatAddrKey = "BALLCHAIN_CHAT_ADDR";
    static constexpr const char* kBackendProjectKey = "BALLCHAIN_BACKEND_PROJECT";

    // An http(s) address split into its parts.
    struct Url {
        bool https = false;
        std::string host;
        uint16_t port = 0;
        std::string path;  // "" or starting with "/", without a trailing "/"
        // scheme://host:port followed by the path; no trailing "/".
        std::string Text() const;
    };

    Url ranking{false, "127.0.0.1", 8610, ""};
    Url backend{false, "127.0.0.1", 8620, ""};
    Url guild{false, "127.0.0.1", 51320, ""};
    std::string chatHost = "127.0.0.1";
    uint16_t chatPort = 51319;
    std::string backendProject = "ballchain";

    // Reads an environment variable; none when it is not set.
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;
    // The defaults, then `dataFolder`/services.json (a missing file is no error), then the
    // environment. Every refused value or unreadable file adds one message to `errors`.
    static ServiceSettings Load(const std::string& dataFolder, const EnvReader& env,
                                std::vector<std::string>& errors);

    // The settings of this run: loaded once from the player's data folder and the process
    // environment, refusals logged as errors.
    static const ServiceSettings& Current();
    // Drops the loaded settings so that the next Current() reads them again (tests).
    static void ResetForTests();

    // Parsers of one value; a message saying what is wrong on refusal.
    // `allowPath`: the address may carry a path prefix (the backend's may not).
    static std::optional<Url> ParseUrl(const std::string& text, bool allowPath, std::string& why);
    static bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port, std::string& why);
    static bool ValidProject(const std::string& text, std::string& why);

    // The current value of the setting named `key`, as text.
    std::string ValueOf(const std::string& key) const;
};
