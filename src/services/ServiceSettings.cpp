/*
 * Builds the service addresses and project id from defaults, a JSON file and environment
 * variables, checking each value before it is taken. Load runs both sources through one lambda,
 * which picks the parser by key and turns a refusal into a message while the earlier value stays.
 * Current calls Load once, keeps the result in a static pointer and logs the messages. The parsers
 * share the host and port checks and explain a refusal through `why`.
 */
#include "services/ServiceSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

// Compares plain ASCII ranges, so the locale has no influence. ':' '[' and '@' are not accepted,
// which rules out bracketed IPv6 addresses and user names in an address.
bool HostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Leaving out '?' and '#' is what refuses a query or fragment. '%' is accepted without checking
// the digits after it.
bool PathChar(char c) {
    return HostChar(c) || c == '/' || c == '_' || c == '~' || c == '%';
}

bool ValidHost(const std::string& host, std::string& why) {
    if (host.empty()) {
        why = "the host is empty";
        return false;
    }
    if (host.size() > 253) {
        why = "the host is longer than 253 characters";
        return false;
    }
    for (char c : host)
        if (!HostChar(c)) {
            why = "the host holds a character other than letters, digits, '.' and '-'";
            return false;
        }
    return true;
}

// Writes port only on success; ParseUrl relies on this to keep its default.
bool ParsePort(const std::string& text, uint16_t& port, std::string& why) {
    // Allowing only one to five digits means stoi below cannot throw: the largest text, 99999,
    // fits an int and is then refused by the range check. Signs and spaces are refused here.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        why = "the port \"" + text + "\" is not a number from 1 to 65535";
        return false;
    }
    const int n = std::stoi(text);
    if (n < 1 || n > 65535) {
        why = "the port " + text + " is not from 1 to 65535";
        return false;
    }
    port = static_cast<uint16_t>(n);
    return true;
}

// Shared by Current and ResetForTests; a null pointer means not loaded yet.
std::unique_ptr<ServiceSettings>& Loaded() {
    static std::unique_ptr<ServiceSettings> s;
    return s;
}

}  // namespace

std::string ServiceSettings::Url::Text() const {
    return std::string(https ? "https://" : "http://") + host + ":" + std::to_string(port) + path;
}

std::optional<ServiceSettings::Url> ServiceSettings::ParseUrl(const std::string& text, bool allowPath,
                                                              std::string& why) {
    Url url;
    std::string rest;
    // The scheme must be in lower case, as the comparison is exact.
    if (text.rfind("http://", 0) == 0) {
        rest = text.substr(7);
    } else if (text.rfind("https://", 0) == 0) {
        url.https = true;
        rest = text.substr(8);
    } else {
        why = "it does not start with http:// or https://";
        return std::nullopt;
    }
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? std::string() : rest.substr(slash);
    while (!path.empty() && path.back() == '/') path.pop_back();
    // Splitting at the last colon leaves any earlier one in the host, where ValidHost refuses it:
    // "a:b:80" gives the host "a:b".
    const size_t colon = authority.rfind(':');
    std::string host = authority.substr(0, colon);
    if (!ValidHost(host, why)) return std::nullopt;
    url.host = host;
    // The scheme's default comes first and is replaced only by a valid port. A colon with nothing
    // after it is refused, not treated as the default.
    url.port = url.https ? 443 : 80;
    if (colon != std::string::npos && !ParsePort(authority.substr(colon + 1), url.port, why)) return std::nullopt;
    if (!path.empty() && !allowPath) {
        why = "it has a path (" + path + "); give only scheme, host and port";
        return std::nullopt;
    }
    for (char c : path)
        if (!PathChar(c)) {
            why = "its path holds a character that is not allowed there (query, fragment or space)";
            return std::nullopt;
        }
    url.path = path;
    return url;
}

bool ServiceSettings::ParseHostPort(const std::string& text, std::string& host, uint16_t& port,
                                    std::string& why) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        why = "it is not host:port";
        return false;
    }
    std::string h = text.substr(0, colon);
    uint16_t p = 0;
    if (!ValidHost(h, why) || !ParsePort(text.substr(colon + 1), p, why)) return false;
    // Both outputs are written only after both parts have passed. Load hands in the live chatHost
    // and chatPort, so an earlier write would leave half of a refused address in the settings.
    host = h;
    port = p;
    return true;
}

bool ServiceSettings::ValidProject(const std::string& text, std::string& why) {
    if (text.empty() || text.size() > 64) {
        why = "the project id must have 1 to 64 characters";
        return false;
    }
    for (char c : text)
        if (!HostChar(c) && c != '_') {
            why = "the project id may hold only letters, digits, '.', '-' and '_'";
            return false;
        }
    return true;
}

ServiceSettings ServiceSettings::Load(const std::string& dataFolder, const EnvReader& env,
                                      std::vector<std::string>& errors) {
    ServiceSettings s;
    // Applies one value of `source` to the setting `key`; a refused value leaves it unchanged.
    auto apply = [&s, &errors](const char* key, const std::string& value, const std::string& source) {
        std::string why;
        bool ok = false;
        // As a std::string the key is compared by its text; two const char* would be compared by
        // address.
        const std::string k = key;
        if (k == kRankingUrlKey || k == kGuildUrlKey || k == kBackendUrlKey) {
            // The backend address is the one that may not carry a path.
            if (auto url = ParseUrl(value, k != kBackendUrlKey, why)) {
                (k == kRankingUrlKey ? s.ranking : k == kGuildUrlKey ? s.guild : s.backend) = *url;
                ok = true;
            }
        } else if (k == kChatAddrKey) {
            ok = ParseHostPort(value, s.chatHost, s.chatPort, why);
        } else if (k == kBackendProjectKey) {
            ok = ValidProject(value, why);
            if (ok) s.backendProject = value;
        }
        // ValueOf is asked after the refusal, so the message shows the value that stays in force:
        // the default, or the file's when the environment's was refused.
        if (!ok)
            errors.push_back("service settings: " + k + " = \"" + value + "\" from " + source + " is refused (" +
                             why + "); keeping " + s.ValueOf(k));
    };
    // Serves as the list of keys accepted in the file and of the variables read. A new setting
    // needs an entry here, a branch in apply and a line in ValueOf.
    static const char* const kKeys[] = {kRankingUrlKey, kBackendUrlKey, kGuildUrlKey, kChatAddrKey,
                                        kBackendProjectKey};

    const std::filesystem::path file = std::filesystem::path(dataFolder) / kFileName;
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as a missing file.
    if (!dataFolder.empty() && std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Broken or empty text gives a discarded value instead of an exception and ends in the
        // message below.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (!j.is_object()) {
            errors.push_back("service settings: " + file.string() + " is not a JSON object; its values are ignored");
        } else {
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool known = false;
                for (const char* key : kKeys) known = known || it.key() == key;
                if (!known) {
                    errors.push_back("service settings: unknown key \"" + it.key() + "\" in " + file.string() +
                                     " is ignored");
                    continue;
                }
                if (!it->is_string()) {
                    errors.push_back("service settings: " + it.key() + " in " + file.string() +
                                     " is not a text; keeping " + s.ValueOf(it.key()));
                    continue;
                }
                apply(it.key().c_str(), it->get<std::string>(), file.string());
            }
        }
    }
    // Runs after the file so that the environment wins. An empty reader is skipped, while a
    // variable that is set but empty is passed on and refused by its parser.
    for (const char* key : kKeys)
        if (auto value = env ? env(key) : std::nullopt) apply(key, *value, "the environment");
    return s;
}

// An unknown key gives an empty string.
std::string ServiceSettings::ValueOf(const std::string& key) const {
    if (key == kRankingUrlKey) return ranking.Text();
    if (key == kBackendUrlKey) return backend.Text();
    if (key == kGuildUrlKey) return guild.Text();
    if (key == kChatAddrKey) return chatHost + ":" + std::to_string(chatPort);
    if (key == kBackendProjectKey) return backendProject;
    return std::string();
}

const ServiceSettings& ServiceSettings::Current() {
    // A reference to the static pointer, so the assignment below is what later calls find. The
    // settings returned stay valid until ResetForTests.
    auto& s = Loaded();
    if (!s) {
        std::vector<std::string> errors;
        auto env = [](const char* name) -> std::optional<std::string> {
            const char* v = std::getenv(name);
            return v ? std::optional<std::string>(v) : std::nullopt;
        };
        s = std::make_unique<ServiceSettings>(Load(plat::Application::persistentDataPath(), env, errors));
        for (const auto& e : errors) plat::Debug::LogError(e);
    }
    return *s;
}

void ServiceSettings::ResetForTests() {
    Loaded().reset();
}
