/*
 * Turns the command line into a GuildOptions, starting from the defaults in the struct and
 * overwriting the fields whose options are given. Arguments are read left to right in name and
 * value pairs, numbers go through ParseInt with a range for each option, and the first error stops
 * the parse with a reason. Fields set before that error keep their new values, so the object is
 * meant for use when Parse returned true. What must be present is checked after the loop, because
 * options may come in any order.
 */
#include "services/guild/GuildOptions.h"

#include <charconv>
#include <sstream>

namespace gsvc {

namespace {

// The whole text has to be one decimal number: from_chars skips no blanks and takes no plus sign,
// and p == end refuses a tail such as the "x" in "80x". A number too big for long long fails
// through ec. One that is merely out of range still lands in out, so callers go by the result.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= min && out <= max;
}

}  // namespace

// The defaults named here are plain text, so a default changed in a struct needs the same change
// here.
const char* GuildOptions::Usage() {
    return "usage: guild-service --http-port P --chat-port Q --db PATH [options]\n"
           "  --http-port P              HTTP port of the guild operations (0 picks a free one)\n"
           "  --chat-port Q              chat port (0 picks a free one)\n"
           "  --db PATH                  SQLite file (created when missing)\n"
           "  --host H                   address to listen on (default 127.0.0.1)\n"
           "  --app-keys K1,K2           accepted app keys (default: the game's release and debug keys)\n"
           "  --chat-max-connections N   chat connections held at once (default 4096)\n"
           "  --chat-send-queue-kib N    KiB waiting for one slow chat client before it is dropped "
           "(default 1024)\n"
           "  --message-days N           days messages are kept; 0 keeps them for ever (default 30)\n"
           "  --sync full|normal         full: an acknowledged line survives a power cut; normal: only a\n"
           "                             crash of the service (default full)\n"
           "  --max-body-bytes N         largest request body taken; a larger one is refused with 413\n"
           "                             (default 262144)\n"
           "  --request-timeout-ms N     time a request's head and body together may take (default 5000)\n"
           "  --workers N                threads answering complete requests (default 16)\n"
           "  --backlog N                connections the system queues before they are accepted\n"
           "                             (default 1024)\n"
           "  --help                     this text\n";
}

bool GuildOptions::Parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            help = true;
            // Leaves at once: later arguments stay unread and the required options are not asked
            // for, so callers look at help before using the other fields.
            return true;
        }
        if (name.rfind("--", 0) != 0) {
            error = "unexpected argument " + name;
            return false;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return false;
        }
        // The next word is taken as the value whatever it looks like: in "--db --host" the path
        // becomes "--host".
        const std::string value = argv[++i];
        long long n = 0;
        // Fills n, or writes an error naming the option and its range. The casts to narrower types
        // below rely on these ranges.
        auto number = [&](long long min, long long max) {
            if (ParseInt(value, min, max, n)) return true;
            error = "bad value for " + name + ": " + value + " (a whole number from " + std::to_string(min) +
                    " to " + std::to_string(max) + ")";
            return false;
        };
        if (name == "--http-port") {
            if (!number(0, 65535)) return false;
            httpPort = static_cast<int>(n);
        } else if (name == "--chat-port") {
            if (!number(0, 65535)) return false;
            chatPort = static_cast<int>(n);
        } else if (name == "--db") {
            db = value;
        } else if (name == "--host") {
            host = value;
        } else if (name == "--app-keys") {
            std::stringstream ss(value);
            // Empty pieces are dropped, so "a,,b" gives two keys and "," gives none, which counts
            // as no keys configured. Repeating the option adds to the set.
            for (std::string k; std::getline(ss, k, ',');)
                if (!k.empty()) appKeys.insert(k);
        } else if (name == "--chat-max-connections") {
            if (!number(1, 1000000)) return false;
            chat.maxConnections = static_cast<size_t>(n);
        } else if (name == "--chat-send-queue-kib") {
            if (!number(1, 1024 * 1024)) return false;
            // Widened before multiplying; the upper limit of 1048576 KiB comes to 1 GiB.
            chat.sendQueueBytes = static_cast<size_t>(n) * 1024;
        } else if (name == "--message-days") {
            if (!number(0, 36500)) return false;
            store.messageDays = static_cast<int>(n);
        } else if (name == "--max-body-bytes") {
            if (!number(1, 64 << 20)) return false;
            limits.maxBodyBytes = static_cast<size_t>(n);
        } else if (name == "--request-timeout-ms") {
            if (!number(100, 600000)) return false;
            limits.requestTimeoutMs = static_cast<int>(n);
        } else if (name == "--workers") {
            if (!number(1, 1024)) return false;
            limits.workers = static_cast<int>(n);
        } else if (name == "--backlog") {
            if (!number(16, 65535)) return false;
            limits.backlog = static_cast<int>(n);
        } else if (name == "--sync") {
            if (value != "full" && value != "normal") {
                error = "bad value for --sync: " + value + " (full or normal)";
                return false;
            }
            store.syncFull = value == "full";
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    // Port -1 means the option was not given, while 0 is a valid request for a free port.
    if (httpPort < 0 || chatPort < 0 || db.empty()) {
        error = "--http-port, --chat-port and --db are required";
        return false;
    }
    return true;
}

}  // namespace gsvc
