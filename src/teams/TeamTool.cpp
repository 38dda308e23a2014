/*
 * Holds the rules and conversions the team screens share: the JSON carried by chat lines, the
 * player's own profile data, member roles, activity grades, the text filter and the gift list.
 * Outgoing data is gathered from the ranking, treasure and level managers and written as JSON, and
 * the FromJson methods read such text back leniently, field by field. Gifts flow from the guild
 * service through GiftsHandler into TeamDataMgr, where helpedIds lists the gifts that must not
 * show up again.
 */
#include "teams/TeamTool.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "guild/GiftsMsg.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "rankings/RankingDataInfoMgr.h"
#include "teams/TeamTips.h"

namespace {

// A missing key or a value of another type leaves out as it was, so the caller's default stands.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

// The ordered JSON type writes the keys in the order they are set here; ReadExtent must use the
// same key spellings, headFramId included.
nlohmann::ordered_json ExtentJson(const TeamTool::Chat_ExtentMsg& m) {
    nlohmann::ordered_json j;
    j["headIconId"] = m.headIconId;
    j["headFramId"] = m.headFramId;
    j["name"] = m.name;
    j["isBuyPassport"] = m.isBuyPassport;
    j["nameIndex"] = m.nameIndex;
    return j;
}

void ReadExtent(const nlohmann::json& j, TeamTool::Chat_ExtentMsg& m) {
    TeamTool::ReadInt(j, "headIconId", m.headIconId);
    TeamTool::ReadInt(j, "headFramId", m.headFramId);
    ReadText(j, "name", m.name);
    ReadBool(j, "isBuyPassport", m.isBuyPassport);
    TeamTool::ReadInt(j, "nameIndex", m.nameIndex);
}

// The 15 punctuation marks a chat line keeps besides letters, digits and spaces.
bool KeptMark(char c) {
    switch (c) {
        case '!':
        case '$':
        case '%':
        case '&':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '-':
        case '.':
        case '?':
        case '@':
        case '[':
        case ']':
            return true;
        default:
            return false;
    }
}

}  // namespace

// Reads through 64 bits so that a number too large for the target is skipped rather than cut:
// 3000000000 leaves out unchanged. A fraction or a quoted number is skipped as well.
void TeamTool::ReadInt(const nlohmann::json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return;
    const int64_t v = it->get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int32_t>(v);
}

std::string TeamTool::Chat_ExtentMsg::ToJson() const {
    return ExtentJson(*this).dump();
}

// The fields are reset first, so text that fails to parse leaves defaults and not the remains of
// an earlier message.
bool TeamTool::Chat_ExtentMsg::FromJson(const std::string& text) {
    *this = {};
    // With exceptions turned off, broken text yields a discarded value, which is not an object and
    // ends in the false below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    ReadExtent(j, *this);
    return true;
}

std::string TeamTool::ChatMsg::ToJson() const {
    nlohmann::ordered_json j;
    j["extentMsg"] = ExtentJson(extentMsg);
    j["content"] = content;
    j["chatType"] = static_cast<int32_t>(chatType);
    return j.dump();
}

bool TeamTool::ChatMsg::FromJson(const std::string& text) {
    *this = {};
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    // A missing or malformed extentMsg does not fail the message; the sender fields keep their
    // defaults.
    if (auto it = j.find("extentMsg"); it != j.end() && it->is_object()) ReadExtent(*it, extentMsg);
    ReadText(j, "content", content);
    int32_t type = 0;
    ReadInt(j, "chatType", type);
    // An absent chatType is read as 0.
    chatType = static_cast<ChatType>(type);
    return true;
}

TeamTool::ChatMsg TeamTool::GetChatMsg(const std::string& content) {
    ChatMsg m;
    m.extentMsg = GetMyExtentMsg();
    m.content = content;
    m.chatType = ChatType::Chat;
    return m;
}

TeamTool::Chat_ExtentMsg TeamTool::GetMyExtentMsg() {
    Chat_ExtentMsg m;
    m.headIconId = RankingDataInfoMgr::Instance()->headIconId;
    m.headFramId = 0;
    m.name = RankingDataInfoMgr::Instance()->UseName;
    m.isBuyPassport = TreasureDataMgr::Instance()->isBuy;
    m.nameIndex = TreasureDataMgr::Instance()->GetNameColorIndex();
    return m;
}

std::string TeamTool::GetMyExtentMsgStr() {
    return GetMyExtentMsg().ToJson();
}

Guild_PlayerExtenInfo TeamTool::GetMyPlayerExtenInfo() {
    Guild_PlayerExtenInfo info;
    info.nameIndex = TreasureDataMgr::Instance()->GetNameColorIndex();
    // One less than cupCount and never negative: 0 and 1 both give 0, and 5 gives 4.
    info.featherCount = std::max(LevelDataMgr::Instance()->cupCount - 1, 0);
    info.headFrameId = 0;
    return info;
}

int TeamTool::GetScore() {
    // Uses the same feather count as GetMyPlayerExtenInfo, so the two must change together. A
    // cupCount of 5 at level 120 scores 4 + 120 = 124.
    return std::max(LevelDataMgr::Instance()->cupCount - 1, 0) + LevelManager::CurrentPlusPassLevel();
}

bool TeamTool::IsManager(const gp::Player& player) {
    // Role 2 is the president and role 3 a further manager; the president counts as a manager too,
    // so callers that must tell them apart need IsPresident.
    return player.role() == 3 || player.role() == 2;
}

bool TeamTool::IsPresident(const gp::Player& player) {
    return player.role() == 2;
}

std::string TeamTool::GetMsgOnlyMark(const NVMessage& msg) {
    // Joined without separators, so the order of the three parts is part of the key.
    return msg.fid + msg.messageid + msg.guildid;
}

int TeamTool::GetActive(uint64_t time) {
    return GetActive(time, QuvaneSDK::UTGetUtcTime());
}

int TeamTool::GetActive(uint64_t time, int64_t nowSeconds) {
    // Signed arithmetic lets a time ahead of the clock come out negative and grade as 1.
    const int64_t ago = nowSeconds - static_cast<int64_t>(time);
    // Up to 86400 s, a full day, grades 1; from 86401 to 259200 s, three days, grades 2; anything
    // longer grades 3.
    if (ago < 86401) return 1;
    if (ago > 259200) return 3;
    return 2;
}

std::string TeamTool::GetTypeStr(bool isOpen) {
    return UtilsString::LanguageText(isOpen ? Language_Key::TeamInfo_TeamType_Open
                                            : Language_Key::TeamInfo_TeamType_Closed);
}

std::string TeamTool::OnInputFieldValueChang(const std::string& inputInfo) {
    if (inputInfo.empty()) return inputInfo;
    static std::string m_StrBuilder;
    m_StrBuilder.clear();
    // Every byte of a non-ASCII character is 0x80 or above, so dropping those bytes drops the
    // whole character, as the filter drops every non-ASCII one.
    for (char c : inputInfo) {
        if (c == ' ') {
            // Compares with the last kept character, not the last typed one, so spaces around a
            // dropped character merge too: "a # b" becomes "a b". A single leading space is kept.
            if (m_StrBuilder.empty() || m_StrBuilder.back() != ' ') m_StrBuilder.push_back(c);
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   KeptMark(c)) {
            m_StrBuilder.push_back(c);
        }
    }
    return m_StrBuilder;
}

void TeamTool::ApplyGiftsMsgList(bool ok, const std::vector<GiftsMsg>* gifts) {
    // A failed or empty answer leaves the earlier list in place and sends no event.
    if (!ok || !gifts || gifts->empty()) return;
    TeamDataMgr* team = TeamDataMgr::Instance();
    team->helpInfos.clear();
    for (const GiftsMsg& gift : *gifts) {
        // Gifts already collected stay on the service until their deletion goes through; skipping
        // them here keeps them from being offered a second time.
        if (std::find(team->helpedIds.begin(), team->helpedIds.end(), gift.Id) != team->helpedIds.end())
            continue;
        team->helpInfos.push_back(TeamDataMgr::MakeHelpInfo(gift));
    }
    // Sent after the list is complete, so listeners that read helpInfos see the new content.
    TypeEventSystem::Send(EventType::HelpCountChange{});
}

NVGiftsMsgListCallBack& TeamTool::GiftsHandler() {
    // Made once and reused by every refresh.
    static NVGiftsMsgListCallBack handler = [](bool ok, int32_t, const std::string&,
                                               const std::vector<GiftsMsg>* gifts) {
        ApplyGiftsMsgList(ok, gifts);
    };
    return handler;
}

void TeamTool::GetGiftsMsgList() {
    NVGuildAgent::getGiftsMsgList(GiftsHandler());
}

void TeamTool::DelHelpMsg(const std::string& id) {
    NVGuildAgent::delMsg(id, [id](bool ok, int32_t, const std::string&) {
        // After a failure the id stays in helpedIds, so the gift remains filtered out and
        // TeamSession asks for its deletion again at the next sign-in.
        if (!ok) return;
        auto& ids = TeamDataMgr::Instance()->helpedIds;
        // Looked up again when the answer comes, because the list may have changed since the
        // request; an id already gone is ignored.
        if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
    });
}

TeamTips& TeamTool::teamTips() {
    return TeamTips::Instance();
}
