#include "guild/NVMessage.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "guild/LogUtils.h"
#include "services/ranking/SignTools.h"

using ojson = nlohmann::ordered_json;

namespace GuildJson {

std::string Escape(const std::string& text) {
    std::string s = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return s.size() >= 2 ? s.substr(1, s.size() - 2) : s;
}

bool Unescape(const std::string& text, std::string& out) {
    auto j = nlohmann::json::parse("\"" + text + "\"", nullptr, false);
    if (j.is_discarded() || !j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

size_t Utf16Length(const std::string& utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;            // four-byte sequences are surrogate pairs
    }
    return n;
}

std::string HelpAnswerJson(const std::string& messageId, int32_t count, const std::string& fname) {
    ojson j;
    j["messageId"] = messageId;
    j["count"] = count;
    j["fname"] = fname;
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ReadHelpAnswer(const std::string& content, std::string& messageId, int32_t& count, bool requireKeys) {
    auto j = nlohmann::json::parse(content, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    messageId.clear();
    count = 0;
    auto id = j.find("messageId");
    auto c = j.find("count");
    if (requireKeys && (id == j.end() || c == j.end())) return false;
    if (id != j.end() && id->is_string()) messageId = id->get<std::string>();
    if (c != j.end()) {
        // A negative count would take back help already given.
        if (!c->is_number_integer() || c->get<int64_t>() < 0 || c->get<int64_t>() > INT32_MAX) return false;
        count = c->get<int32_t>();
    }
    return true;
}

}  // namespace GuildJson

NVMessage::NVMessage(std::string text) : messageid(SignTools::NewNonce()), content(std::move(text)) {}

int NVMessage::CompareTo(const NVMessage& other) const {
    return ctime < other.ctime ? -1 : (ctime > other.ctime ? 1 : 0);
}

static std::string TypeName(MessageType t) {
    switch (t) {
        case MessageType::TEXT:
            return "TEXT";
        case MessageType::SUPPORT_REQUEST:
            return "SUPPORT_REQUEST";
        case MessageType::SUPPORT_RESPONSE:
            return "SUPPORT_RESPONSE";
        case MessageType::EMOTE:
            return "EMOTE";
        case MessageType::SYSTEM:
            return "SYSTEM";
        case MessageType::APPLY_GUILD:
            return "APPLY_GUILD";
    }
    return std::to_string(static_cast<int32_t>(t));
}

std::string NVMessage::toString() const {
    return Log::Join("NVMessage{dbid=", dbid, ", messageid='", messageid, "', fid='", fid, "', tid='", tid,
                     "', guildid='", guildid, "', content='", content, "', ctime=", ctime, ", stime=", stime,
                     ", msgType=", TypeName(msgType), ", msgState=", msgState, "}");
}

NVHelpMessage::NVHelpMessage(int32_t helpType, int32_t target, std::string extentinfo)
    : HelpType(helpType), Target(target), ExtentInfo(std::move(extentinfo)) {
    msgType = MessageType::SUPPORT_REQUEST;
    messageid = SignTools::NewNonce();
    content = ToJsonContent();
}

static std::string HelpJson(const NVHelpMessage& m, const std::string& extent) {
    ojson j;
    j["type"] = m.HelpType;
    j["target"] = m.Target;
    j["received"] = m.Received;
    j["extentinfo"] = extent;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NVHelpMessage::ToJsonContent() const {
    return HelpJson(*this, GuildJson::Escape(ExtentInfo));
}

std::string NVHelpMessage::ToJsonContent(const NVHelpMessage& message) {
    return HelpJson(message, message.ExtentInfo);
}

bool NVHelpMessage::ParseJsonContent(const std::string& contents) {
    content = contents;
    auto j = nlohmann::json::parse(contents, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogUtils::e("help message content is no JSON object: ", contents);
        return false;
    }
    for (const char* key : {"type", "target", "received"})
        if (!j.contains(key) || !j[key].is_number_integer()) {
            LogUtils::e("help message content lacks ", key);
            return false;
        }
    HelpType = j["type"].get<int32_t>();
    Target = j["target"].get<int32_t>();
    Received = j["received"].get<int32_t>();
    if (auto e = j.find("extentinfo"); e != j.end() && e->is_string()) ExtentInfo = e->get<std::string>();
    return true;
}

void NVHelpMessage::ParseExtentInfo() {
    if (ExtentInfo.empty()) return;
    std::string plain;
    if (GuildJson::Unescape(ExtentInfo, plain))
        ExtentInfo = plain;
    else
        LogUtils::e("help message extent info is no escaped text: ", ExtentInfo);
}

NVEmoteMessage::NVEmoteMessage(std::string text) : NVMessage(std::move(text)) {
    msgType = MessageType::EMOTE;
}

NVSystemMessage::NVSystemMessage() {
    msgType = MessageType::SYSTEM;
    messageid = SignTools::NewNonce();
}

void NVSystemMessage::ParseJsonContent(const std::string& contents) {
    content = contents;
    auto j = nlohmann::json::parse(contents, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogUtils::e("system message content is no JSON object: ", contents);
        return;
    }
    // Fields are read in order; the first missing one ends the reading.
    auto s = j.find("setUserId");
    if (s == j.end() || !s->is_string()) return LogUtils::e("system message lacks setUserId");
    SetUserid = s->get<std::string>();
    auto t = j.find("type");
    if (t == j.end() || !t->is_number_integer()) return LogUtils::e("system message lacks type");
    Type = t->get<int32_t>();
    auto w = j.find("showText");
    if (w == j.end() || !w->is_string()) return LogUtils::e("system message lacks showText");
    ShowText = w->get<std::string>();
    if (auto x = j.find("extents"); x != j.end() && x->is_string()) Extents = x->get<std::string>();
}

std::string NVSystemMessage::ToJsonContent(const NVSystemMessage& message) {
    ojson j;
    j["setUserId"] = message.SetUserid;
    j["showText"] = message.ShowText;
    j["type"] = message.Type;
    j["extents"] = message.Extents;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void NVSystemMessage::ParseExtentInfo() {
    if (Extents.empty()) return;
    std::string plain;
    if (GuildJson::Unescape(Extents, plain))
        Extents = plain;
    else
        LogUtils::e("system message extents are no escaped text: ", Extents);
}

void NVApply2JoinMessage::ParseJsonContent(const std::string& contents) {
    content = contents;
    auto j = nlohmann::json::parse(contents, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogUtils::e("join application content is no JSON object: ", contents);
        return;
    }
    auto u = j.find("username");
    UserName = u != j.end() && u->is_string() ? u->get<std::string>() : contents;
    if (auto e = j.find("extentinfo"); e != j.end() && e->is_string()) ExtentInfo = e->get<std::string>();
}
