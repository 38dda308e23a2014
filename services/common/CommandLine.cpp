/*
 * Keeps a table of declared options, overwrites their values from argv and hands them out by name
 * as text or as integers. Declarations have to come before parsing, because an undeclared name is
 * refused. Values are stored as text: a number is checked while parsing and converted again on
 * each read.
 */
#include "services/common/CommandLine.h"

#include <cstdio>

namespace svc {

namespace {

// Takes an optional minus sign and decimal digits only, so "+5" and a lone "-" fail, and `out` is
// left untouched on failure. At most 18 characters keep the value below 10^18, which fits int64_t.
// For "-42" the loop starts at index 1, builds 4, then 42, and the sign is applied last.
bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty() || s.size() > 18) return false;  // no overflow below
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = s[0] == '-' ? -v : v;
    return true;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : m_Program(std::move(program)), m_Summary(std::move(summary)) {}

CommandLine& CommandLine::Text(const std::string& name, const std::string& def, const std::string& help,
                               bool required) {
    Option o;
    o.def = o.value = def;
    o.help = help;
    o.required = required;
    // Declaring a name again replaces the option but keeps its first place in the usage, without
    // listing it twice.
    if (!m_Options.count(name)) m_Order.push_back(name);
    m_Options[name] = o;
    return *this;
}

CommandLine& CommandLine::Int(const std::string& name, int64_t def, int64_t min, int64_t max,
                              const std::string& help, bool required) {
    Option o;
    o.number = true;
    o.min = min;
    o.max = max;
    // For a required number `def` is ignored and the value starts empty, so GetInt gives 0 until
    // one is parsed.
    o.def = o.value = required ? std::string() : std::to_string(def);
    o.help = help;
    o.required = required;
    if (!m_Options.count(name)) m_Order.push_back(name);
    m_Options[name] = o;
    return *this;
}

CommandLine::Result CommandLine::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Result::Help;
        auto it = arg.rfind("--", 0) == 0 ? m_Options.find(arg.substr(2)) : m_Options.end();
        if (it == m_Options.end()) {
            error = "unknown option " + arg;
            return Result::Error;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return Result::Error;
        }
        Option& o = it->second;
        // The next argument is taken whatever it looks like, so "--help" or "-5" right after an
        // option is its value. When an option is repeated, the last value wins.
        std::string value = argv[++i];
        if (o.number) {
            int64_t v = 0;
            if (!ParseInt(value, v)) {
                error = arg + " takes a whole number, not \"" + value + "\"";
                return Result::Error;
            }
            if (v < o.min || v > o.max) {
                error = arg + " must lie in " + std::to_string(o.min) + ".." + std::to_string(o.max) +
                        ", not " + value;
                return Result::Error;
            }
        }
        o.value = value;
        o.given = true;
    }
    // Options may come in any order, so this waits until all are read. `given` decides, not the
    // value, so an explicit empty text satisfies a required option.
    for (const auto& name : m_Order) {
        const Option& o = m_Options.at(name);
        if (o.required && !o.given) {
            error = "--" + name + " is required";
            return Result::Error;
        }
    }
    return Result::Ok;
}

int CommandLine::ParseOrExit(int argc, char** argv) {
    std::string error;
    switch (Parse(argc, argv, error)) {
        case Result::Ok:
            return -1;
        case Result::Help:
            std::fputs(Usage().c_str(), stdout);
            return 0;
        case Result::Error:
            std::fprintf(stderr, "%s: %s\n%s", m_Program.c_str(), error.c_str(), Usage().c_str());
            return 2;
    }
    return 2;
}

std::string CommandLine::Usage() const {
    std::string s = "usage: " + m_Program + " [options]\n" + m_Summary + "\n\noptions:\n";
    for (const auto& name : m_Order) {
        const Option& o = m_Options.at(name);
        std::string left = "  --" + name + (o.number ? " N" : " TEXT");
        // Pads short names so that the help texts line up; a longer name is not cut and pushes its
        // help to the right.
        if (left.size() < 28) left.resize(28, ' ');
        s += left + " " + o.help;
        if (o.required)
            s += " (required)";
        else if (o.number)
            s += " (" + std::to_string(o.min) + ".." + std::to_string(o.max) + ", default " + o.def + ")";
        else
            s += o.def.empty() ? " (default none)" : " (default " + o.def + ")";
        s += "\n";
    }
    s += "  --help                     this text\n";
    return s;
}

std::string CommandLine::Get(const std::string& name) const {
    auto it = m_Options.find(name);
    return it == m_Options.end() ? std::string() : it->second.value;
}

int64_t CommandLine::GetInt(const std::string& name) const {
    int64_t v = 0;
    // An undeclared name, an empty value or text that is no number leaves `v` at 0.
    ParseInt(Get(name), v);
    return v;
}

}  // namespace svc
