/*
 * Turns the command line into a RunOptions and answers what follows from it: how many frames to
 * run and which level is meant. The argv overload only repacks its arguments; the vector overload
 * walks them once, with small lambdas that fetch and check an option's value, and tests
 * combinations of options after the walk. On failure out is left partly filled, so use it only
 * after true. LevelRef is the one part that reads from disk.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "level/LevelInfo.h"
#include "platform/store/FileIO.h"

namespace {
// std::from_chars skips no blanks and takes no leading plus, and the whole text must be used up.
// So "12" reads, while "12x" stops early, " 12" fails and a value too large for T reports an
// error. An unsigned T also refuses a minus sign.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

// An explicit limit wins in both modes. Parse lets no value below 1 through, so a parsed limit
// cannot be mistaken for the 0 that means no limit.
int RunOptions::FrameLimit(bool runningHeadless) const {
    if (maxFrames) return *maxFrames;
    return runningHeadless ? 600 : 0;
}

bool RunOptions::Parse(int argc, char** argv, RunOptions& out, std::string& error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, out, error);
}

bool RunOptions::Parse(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    out = RunOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own step then passes over it. The next argument
        // is taken whatever it looks like, which is how "--level -1" gets as far as the range
        // check and is refused as a bad number.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto intValue = [&](int minimum, std::optional<int>& dst) {
            std::string v;
            if (!value(v)) return false;
            int n = 0;
            if (!ParseNumber(v, n) || n < minimum) {
                error = a + ": bad number '" + v + "'";
                return false;
            }
            dst = n;
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--dev-scene") {
            out.devScene = true;
        } else if (a == "--sort-balls") {
            out.sortBalls = true;
        } else if (a == "--team-script") {
            if (!value(out.teamScript)) return false;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad option still makes the call fail.
            out.help = true;
        } else if (a == "--max-frames") {
            if (!intValue(1, out.maxFrames)) return false;
        } else if (a == "--max-levels") {
            if (!intValue(1, out.maxLevels)) return false;
        } else if (a == "--level") {
            if (!intValue(0, out.level)) return false;
        } else if (a == "--level-file") {
            if (!value(out.levelFile)) return false;
        } else if (a == "--level-type") {
            if (!value(out.levelType)) return false;
            int id = 0;
            // "event:12" leaves "12" to parse and passes; "event:" leaves an empty text and
            // "event:x" no number, so both are refused. The id is only checked here; levelType
            // keeps the whole text.
            const bool event =
                out.levelType.rfind("event:", 0) == 0 && ParseNumber(out.levelType.substr(6), id);
            if (!event && out.levelType != "miner" && out.levelType != "clown" && out.levelType != "mole" &&
                out.levelType != "christmas") {
                error =
                    a + ": expected event:ID, miner, clown, mole or christmas, not '" + out.levelType + "'";
                return false;
            }
        } else if (a == "--record") {
            if (!value(out.recordPath)) return false;
        } else if (a == "--replay") {
            if (!value(out.replayPath)) return false;
        } else if (a == "--bot-pace" || a == "--bot-noise") {
            std::string v;
            if (!value(v)) return false;
            float f = 0;
            const bool pace = a == "--bot-pace";
            // from_chars also reads "nan" and "inf". The range tests are all false for a NaN, so
            // isfinite has to catch it. A pace must be above 0 and at most 60; noise may be 0 and
            // at most 180.
            if (!ParseNumber(v, f) || !std::isfinite(f) || (pace ? f <= 0 || f > 60 : f < 0 || f > 180)) {
                error = a + ": bad number '" + v + "'";
                return false;
            }
            if (pace)
                out.botPace = f;
            else
                out.botNoise = f;
        } else if (a == "--seed") {
            std::string v;
            if (!value(v)) return false;
            uint64_t n = 0;
            if (!ParseNumber(v, n)) {
                error = a + ": bad number '" + v + "'";
                return false;
            }
            out.seed = n;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // A record carries its own seeds and is not rewritten while it plays back.
    if (!out.replayPath.empty() && !out.recordPath.empty()) {
        error = "--record cannot be used with --replay";
        return false;
    }
    // Tests whether --level was given, not its value, and does so after the loop so that the two
    // options may come in either order.
    if (!out.levelType.empty() && !out.level) {
        error = "--level-type needs --level N";
        return false;
    }
    if (!out.replayPath.empty() && out.seed) {
        error = "--seed cannot be used with --replay: the record carries the seeds of its run";
        return false;
    }
    return true;
}

std::string RunOptions::LevelRef() const {
    // A level file takes precedence over a level number when both are given.
    if (!levelFile.empty()) {
        auto text = plat::FileIO::ReadAll(levelFile, LevelInfoReader::MaxFileBytes, nullptr);
        if (!text) return {};
        // FNV-1a: the same file content names the same level wherever the file lies.
        uint64_t h = 14695981039346656037ull;
        // unsigned char keeps bytes from 0x80 up from being sign-extended into the upper bits of
        // h, which would change the hash.
        for (unsigned char c : *text) h = (h ^ c) * 1099511628211ull;
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return std::string("level file #") + buf;
    }
    // Level 5 with type "miner" gives "miner level 5"; without a type it gives "main level 5".
    if (level && !levelType.empty()) return levelType + " level " + std::to_string(*level);
    return level ? "main level " + std::to_string(*level) : std::string();
}

// Written by hand and not tied to Parse: an option added there must be added here as well.
std::string RunOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--max-frames N] [--level N] [--level-file PATH] [--autoplay]\n"
           "       [--record PATH] [--replay PATH] [--seed N] [--bot-pace SECONDS]\n"
           "       [--bot-noise DEGREES] [--dev-scene] [--sort-balls] [--max-levels N] [--level-type TYPE]\n"
           "  --headless       no window: virtual clock, nothing drawn\n"
           "  --max-frames N   stop after N frames (headless default: 600, or 30000 logic frames of a "
           "level)\n"
           "  --level N        level number to play\n"
           "  --level-file P   level file to play\n"
           "  --level-type T   with --level N: level N of an event (event:ID) or map N of a ranking\n"
           "                   mode (miner, clown, mole, christmas)\n"
           "  --autoplay       let the built-in bot aim and shoot\n"
           "  --record P       write the shot record to P (not with --replay)\n"
           "  --replay P       replay the shot record in P\n"
           "  --seed N         random seed (not with --replay: a record carries its seeds)\n"
           "  --bot-pace S     the bot fires at most once per S seconds (default 0.3)\n"
           "  --bot-noise D    the bot's aim turns by a random angle up to D degrees (default 0)\n"
           "  --dev-scene      show the developer test scene instead of booting the game\n"
           "  --sort-balls     show the sort-the-balls prototype instead of booting the game\n"
           "  --team-script S  boot, then play the team steps S (\"create:NAME:closed;members\"...) and quit\n"
           "  --max-levels N   with --autoplay and no level: play N levels from the home screen, then "
           "quit\n"
           "Without --level or --level-file the game boots: start screen, loading, main window.\n"
           "Prints one JSON summary line on stdout when done.\n";
}
