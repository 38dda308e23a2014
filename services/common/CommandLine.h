#pragma once
// Strict command line of the services: every option is declared with its kind, default and
// help line; unknown options, missing values, text where a number belongs and numbers out of
// range are refused with a reason. "--help" prints the usage built from the declarations.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace svc {

class CommandLine {
public:
    enum class Result { Ok, Help, Error };

    CommandLine(std::string program, std::string summary);

    // --name VALUE; a required option has no default.
    CommandLine& Text(const std::string& name, const std::string& def, const std::string& help,
                      bool required = false);
    CommandLine& Int(const std::string& name, int64_t def, int64_t min, int64_t max, const std::string& help,
                     bool required = false);

    Result Parse(int argc, char** argv, std::string& error);
    // Parses; prints the usage (help, exit 0) or the reason and the usage (exit 2) to the right
    // stream. -1 when the program goes on, else its exit code.
    int ParseOrExit(int argc, char** argv);
    std::string Usage() const;

    std::string Get(const std::string& name) const;
    int64_t GetInt(const std::string& name) const;
    bool Has(const std::string& name) const { return m_Options.count(name) != 0; }

private:
    struct Option {
        bool number = false, required = false;
        int64_t min = 0, max = 0;
        std::string def, help, value;
        bool given = false;
    };
    std::string m_Program, m_Summary;
    std::map<std::string, Option> m_Options;
    std::vector<std::string> m_Order;
};

}  // namespace svc
