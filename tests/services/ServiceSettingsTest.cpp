// Service addresses and the backend project id: defaults, services.json, the environment over
// the file, and refused values that keep what was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "services/ServiceSettings.h"

namespace {
namespace fs = std::filesystem;

// A made-up environment, so the tests neither read nor change the variables of the process.
struct Env {
    std::map<std::string, std::string> vars;
    // A name that is not in the map gives none, while one set to an empty string gives that
    // string, so the loader can tell unset from empty. The reader keeps a pointer to this object,
    // which must outlive it. A temporary Env{} in a call lasts until that call has returned, which
    // is long enough.
    ServiceSettings::EnvReader Reader() const {
        return [this](const char* name) -> std::optional<std::string> {
            auto it = vars.find(name);
            return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
};

// Makes a fresh folder for one case. With empty text no settings file is written, which is how a
// test asks for the plain defaults.
fs::path Folder(const std::string& name, const std::string& fileText) {
    fs::path dir = fs::path(TEST_TMP_DIR) / ("settings_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the loader opens it.
    if (!fileText.empty()) std::ofstream(dir / ServiceSettings::kFileName) << fileText;
    return dir;
}

TEST(ServiceSettingsTest, DefaultsAreTheLoopbackServicesAndTheGameBundle) {
    std::vector<std::string> errors;
    auto s = ServiceSettings::Load(Folder("defaults", "").string(), Env{}.Reader(), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.ranking.Text(), "http://127.0.0.1:8610");
    EXPECT_EQ(s.backend.Text(), "http://127.0.0.1:8620");
    EXPECT_EQ(s.guild.Text(), "http://127.0.0.1:51320");
    EXPECT_EQ(s.chatHost + ":" + std::to_string(s.chatPort), "127.0.0.1:51319");
    EXPECT_EQ(s.backendProject, "ballchain");
    EXPECT_STREQ(ServiceSettings::GuildKey(false), ServiceSettings::kBundleId);
    EXPECT_STREQ(ServiceSettings::GuildKey(true), "com.quvane.ballchain.debug");
}

// Three names are set in the environment and four in the file. The ranking address and the project
// are in both, and the environment's values are expected. The guild address comes from the
// environment alone, the backend and chat addresses from the file alone.
TEST(ServiceSettingsTest, TheEnvironmentWinsOverTheFile) {
    const auto dir = Folder("both", R"({"BALLCHAIN_RANKING_URL": "http://10.0.0.2:9000/rank/",
        "BALLCHAIN_BACKEND_URL": "https://backend.example:8443",
        "BALLCHAIN_CHAT_ADDR": "chat.example:7000", "BALLCHAIN_BACKEND_PROJECT": "fromfile"})");
    Env env;
    env.vars = {{"BALLCHAIN_RANKING_URL", "http://127.0.0.1:25001"},
                {"BALLCHAIN_GUILD_URL", "http://127.0.0.1:25003"},
                {"BALLCHAIN_BACKEND_PROJECT", "ballchain-test"}};
    std::vector<std::string> errors;
    auto s = ServiceSettings::Load(dir.string(), env.Reader(), errors);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The "/rank/" path of the file's address is gone too: a value is replaced whole, not merged
    // part by part.
    EXPECT_EQ(s.ranking.Text(), "http://127.0.0.1:25001");
    EXPECT_EQ(s.guild.Text(), "http://127.0.0.1:25003");
    EXPECT_EQ(s.backendProject, "ballchain-test");
    // What only the file names comes from the file.
    EXPECT_TRUE(s.backend.https);
    EXPECT_EQ(s.backend.host, "backend.example");
    EXPECT_EQ(s.backend.port, 8443);
    EXPECT_EQ(s.chatHost, "chat.example");
    EXPECT_EQ(s.chatPort, 7000);
}

// The address names no port, so the text form shows 443, the default for https. "/api/" is kept as
// "/api".
TEST(ServiceSettingsTest, AFilePathPrefixIsKeptWithoutItsTrailingSlash) {
    std::vector<std::string> errors;
    const auto dir = Folder("path", R"({"BALLCHAIN_RANKING_URL": "https://rank.example/api/"})");
    auto s = ServiceSettings::Load(dir.string(), Env{}.Reader(), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.ranking.Text(), "https://rank.example:443/api");
}

// Each bad value is refused with a message naming the key and the value, and what stood before
// (the default here) is kept; the other settings still load.
TEST(ServiceSettingsTest, BadValuesAreRefusedAndTheDefaultKept) {
    // One bad value for one key. Each case runs alone, so the single error it must cause can be
    // traced to it.
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"BALLCHAIN_RANKING_URL", "127.0.0.1:8610"},           // no scheme
        {"BALLCHAIN_RANKING_URL", "ftp://127.0.0.1:8610"},     // other scheme
        {"BALLCHAIN_RANKING_URL", "http://127.0.0.1:0"},       // port out of range
        {"BALLCHAIN_RANKING_URL", "http://127.0.0.1:99999"},   // port out of range
        {"BALLCHAIN_RANKING_URL", "http://127.0.0.1:86x0"},    // port not a number
        {"BALLCHAIN_RANKING_URL", "http://:8610"},             // no host
        {"BALLCHAIN_RANKING_URL", "http://user@host:8610"},    // credentials in the address
        {"BALLCHAIN_RANKING_URL", "http://host:8610/a?b=c"},   // a query
        {"BALLCHAIN_RANKING_URL", ""},                         // empty
        {"BALLCHAIN_BACKEND_URL", "http://127.0.0.1:8620/x"},  // the backend takes no path
        {"BALLCHAIN_GUILD_URL", "http://host name:1"},         // space
        {"BALLCHAIN_CHAT_ADDR", "127.0.0.1"},                  // no port
        {"BALLCHAIN_CHAT_ADDR", "127.0.0.1:65536"},            // port out of range
        {"BALLCHAIN_CHAT_ADDR", ":51319"},                     // no host
        {"BALLCHAIN_BACKEND_PROJECT", ""},                     // empty
        {"BALLCHAIN_BACKEND_PROJECT", "ball chain"},           // space
        {"BALLCHAIN_BACKEND_PROJECT", "a\"b"},                 // quote
    };
    // An untouched object supplies the expected values, so the cases need not repeat them.
    const ServiceSettings defaults;
    for (const auto& c : cases) {
        Env env;
        // A good guild address goes along with the bad value, to show that one refusal does not
        // stop the other settings from loading.
        env.vars = {{c.key, c.value}, {"BALLCHAIN_GUILD_URL", "http://127.0.0.1:25003"}};
        // When the guild address is itself the bad value, the good one is left out, since a map
        // holds a key only once.
        if (std::string(c.key) == "BALLCHAIN_GUILD_URL") env.vars = {{c.key, c.value}};
        std::vector<std::string> errors;
        auto s = ServiceSettings::Load("", env.Reader(), errors);
        ASSERT_EQ(errors.size(), 1u) << c.key << "=" << c.value;
        EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
        // The value is looked for inside quotes, so an empty one has to appear as a pair of quotes
        // and cannot match by accident.
        EXPECT_NE(errors[0].find(std::string("\"") + c.value + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("keeping " + defaults.ValueOf(c.key)), std::string::npos) << errors[0];
        EXPECT_EQ(s.ValueOf(c.key), defaults.ValueOf(c.key)) << c.key << "=" << c.value;
        // Skipped for the guild cases, where no good address was given.
        if (std::string(c.key) != "BALLCHAIN_GUILD_URL") {
            EXPECT_EQ(s.guild.Text(), "http://127.0.0.1:25003");
        }
    }
}

// Refusing a value falls back one step, not all the way: the file's address stays, not the
// built-in default. The message has to name the environment as the source.
TEST(ServiceSettingsTest, ABadEnvironmentValueKeepsTheFilesValue) {
    const auto dir = Folder("keepfile", R"({"BALLCHAIN_RANKING_URL": "http://127.0.0.1:25001"})");
    Env env;
    env.vars = {{"BALLCHAIN_RANKING_URL", "not a url"}};
    std::vector<std::string> errors;
    auto s = ServiceSettings::Load(dir.string(), env.Reader(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the environment"), std::string::npos) << errors[0];
    EXPECT_EQ(s.ranking.Text(), "http://127.0.0.1:25001");
}

// Text that is not JSON, or whose top level is not an object, is one error for the whole file. A
// value of the wrong type or an unknown key is one error for that entry, and the chat address
// beside it still loads.
TEST(ServiceSettingsTest, ABrokenFileIsReportedAndIgnored) {
    struct Case {
        const char* name;
        const char* text;
        size_t errors;
    };
    const Case cases[] = {
        {"notjson", "{BALLCHAIN_RANKING_URL: ", 1},
        {"array", "[1, 2]", 1},
        {"number", R"({"BALLCHAIN_RANKING_URL": 8610, "BALLCHAIN_CHAT_ADDR": "h:1"})", 1},
        {"unknown", R"({"RANKING": "http://a:1", "BALLCHAIN_CHAT_ADDR": "h:1"})", 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        auto s = ServiceSettings::Load(Folder(c.name, c.text).string(), Env{}.Reader(), errors);
        EXPECT_EQ(errors.size(), c.errors) << c.name;
        EXPECT_EQ(s.ranking.Text(), "http://127.0.0.1:8610") << c.name;
        // True for the two cases that also carry a good chat address.
        if (std::string(c.text).find("h:1") != std::string::npos) {
            EXPECT_EQ(s.chatHost, "h") << c.name;
        }
    }
}

}  // namespace
