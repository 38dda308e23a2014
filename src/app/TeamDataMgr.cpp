/*
 * Keeps which passport rewards were received and which help ids were clicked, and builds the
 * sender details of a team gift. Each record is held twice: a list that keeps the order and a map
 * for lookup, which OnEnter rebuilds from the list. MakeHelpInfo unescapes the sender text, parses
 * it as JSON and falls back to the bare id when the text cannot be used.
 */
#include "app/TeamDataMgr.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace {
// Undoes the escapes of a regular-expression-escaped text: a backslash takes the next
// character literally, except the control escapes and \uXXXX.
std::string Unescape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        char n = s[++i];
        switch (n) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                // i stands on the 'u', so all four digits must lie within the text. If they do
                // not, or one is no hex digit, i stays put and only the 'u' is written.
                if (i + 4 < s.size()) {
                    unsigned cp = 0;
                    bool ok = true;
                    for (size_t k = 1; k <= 4; ++k) {
                        char h = s[i + k];
                        cp <<= 4;
                        if (h >= '0' && h <= '9')
                            cp |= static_cast<unsigned>(h - '0');
                        else if (h >= 'a' && h <= 'f')
                            cp |= static_cast<unsigned>(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F')
                            cp |= static_cast<unsigned>(h - 'A' + 10);
                        else
                            ok = false;
                    }
                    if (ok) {
                        i += 4;
                        if (cp < 0x80) {
                            out += static_cast<char>(cp);
                        } else if (cp < 0x800) {
                            out += static_cast<char>(0xC0 | (cp >> 6));
                            out += static_cast<char>(0x80 | (cp & 0x3F));
                        } else {
                            out += static_cast<char>(0xE0 | (cp >> 12));
                            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                            out += static_cast<char>(0x80 | (cp & 0x3F));
                        }
                        break;
                    }
                }
                out += n;
                break;
            default:
                out += n;
                break;
        }
    }
    return out;
}
}  // namespace

bool TeamDataMgr::IsReceivePassportReward(const std::string& k) const {
    return receivePassportRewardDict.count(k) != 0;
}

void TeamDataMgr::ReceivePassportReward(const std::string& k) {
    // A second call with the same key would list it twice, so ask IsReceivePassportReward first.
    receivePassportRewardDict[k] = true;
    receivePassportRewards.push_back(k);
    Save();
}

bool TeamDataMgr::IsClickHelp(const std::string& k) const {
    return clickHelpIdDict.count(k) != 0;
}

void TeamDataMgr::SaveClickHelp(const std::string& k) {
    clickHelpIdDict[k] = true;
    clickHelpIds.push_back(k);
    // Each call adds one id, so dropping the oldest one is enough to hold the list at its limit.
    if (clickHelpIds.size() > MaxClickHelpIds) clickHelpIds.erase(clickHelpIds.begin());
}

TeamDataMgr::HelpInfo TeamDataMgr::MakeHelpInfo(const std::string& giftId, const std::string& extentInfo) {
    HelpInfo info;
    info.id = giftId;
    if (extentInfo.empty()) return info;
    // With exceptions turned off, bad text gives a discarded value, which is no object and so ends
    // in the error branch below.
    nlohmann::json j = nlohmann::json::parse(Unescape(extentInfo), nullptr, false);
    const auto field = [&j](const char* name) -> const nlohmann::json* {
        auto it = j.find(name);
        return it != j.end() ? &*it : nullptr;
    };
    if (!j.is_object()) {
        plat::Debug::LogError("team gift " + giftId + ": sender details do not read; shown without them");
        return info;
    }
    const auto* icon = field("headIconId");
    const auto* frame = field("headFramId");
    const auto* name = field("name");
    // A missing field is fine and becomes 0 or an empty text further down. One field of the wrong
    // type drops all three, and is caught here because get throws when, say, a text is read as an
    // int.
    if ((icon && !icon->is_number_integer()) || (frame && !frame->is_number_integer()) ||
        (name && !name->is_string())) {
        plat::Debug::LogError("team gift " + giftId + ": sender details have bad fields; shown without them");
        return info;
    }
    info.headIconId = std::to_string(icon ? icon->get<int>() : 0);
    info.nameStr = name ? name->get<std::string>() : std::string();
    info.headFramId = frame ? frame->get<int>() : 0;
    return info;
}

// Call this once the lists are filled; until then the lookups miss listed keys. Clearing first
// drops entries that are no longer in the lists.
void TeamDataMgr::OnEnter() {
    receivePassportRewardDict.clear();
    for (const auto& k : receivePassportRewards) receivePassportRewardDict[k] = true;
    clickHelpIdDict.clear();
    for (const auto& k : clickHelpIds) clickHelpIdDict[k] = true;
}
