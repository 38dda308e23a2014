#pragma once
// Chat messages of the guild client: plain text, emotes, help requests, system notices and join
// applications, with the JSON each kind keeps in its content. Times are Unix milliseconds.
#include <cstdint>
#include <memory>
#include <string>

enum class MessageType : int32_t {
    TEXT = 1,
    SUPPORT_REQUEST = 2,
    SUPPORT_RESPONSE = 110,
    EMOTE = 3,
    SYSTEM = 100,
    APPLY_GUILD = 108,
};
// Help answer kept by the server for the asker; read as GiftsMsg, never an NVMessage.
constexpr int32_t kGiftMessageType = 111;

enum class SystemType : int32_t {
    GUILD_NEW_MEMBERJIONG = 101,
    GUILD_REMOVE_MEMBER = 102,
    GUILD_QUIT = 103,
    GUILD_DEL = 104,
    GUILD_TRANSFER = 105,
    GUILD_INFO_CHANGED = 106,
    GUILD_SET_MANAGER = 107,
    GUILD_APPLY_GUILD = 108,
    GUILD_UNSET_MANAGER = 150,
};

// Message states.
constexpr int32_t kMsgSending = 1, kMsgFailed = 2, kMsgDone = 3;

class NVMessage {
public:
    NVMessage() = default;
    explicit NVMessage(std::string text);
    virtual ~NVMessage() = default;
    virtual std::shared_ptr<NVMessage> Clone() const { return std::make_shared<NVMessage>(*this); }

    // Orders by ctime: negative, zero or positive.
    int CompareTo(const NVMessage& other) const;
    std::string toString() const;
    int32_t Type() const { return static_cast<int32_t>(msgType); }

    int32_t dbid = 0;
    std::string messageid;
    std::string fid;
    std::string tid;
    std::string guildid;
    std::string content;
    int64_t ctime = 0;
    int64_t stime = 0;
    MessageType msgType = MessageType::TEXT;
    int32_t msgState = kMsgSending;
};

class NVHelpMessage : public NVMessage {
public:
    NVHelpMessage() { msgType = MessageType::SUPPORT_REQUEST; }
    NVHelpMessage(int32_t helpType, int32_t target, std::string extentinfo);
    std::shared_ptr<NVMessage> Clone() const override { return std::make_shared<NVHelpMessage>(*this); }

    // False when the content is no JSON object or lacks "type", "target" or "received".
    bool ParseJsonContent(const std::string& contents);
    std::string ToJsonContent() const;                               // ExtentInfo escaped
    static std::string ToJsonContent(const NVHelpMessage& message);  // ExtentInfo as it is
    void ParseExtentInfo();

    int32_t HelpType = 0;
    int32_t Target = 0;
    int32_t Received = 0;
    std::string ExtentInfo;
};

class NVEmoteMessage : public NVMessage {
public:
    NVEmoteMessage() { msgType = MessageType::EMOTE; }
    explicit NVEmoteMessage(std::string text);
    std::shared_ptr<NVMessage> Clone() const override { return std::make_shared<NVEmoteMessage>(*this); }
};

class NVSystemMessage : public NVMessage {
public:
    NVSystemMessage();
    std::shared_ptr<NVMessage> Clone() const override { return std::make_shared<NVSystemMessage>(*this); }

    void ParseJsonContent(const std::string& contents);
    static std::string ToJsonContent(const NVSystemMessage& message);
    void ParseExtentInfo();

    std::string SetUserid;
    std::string ShowText;
    int32_t Type = 0;
    std::string Extents;
};

class NVApply2JoinMessage : public NVMessage {
public:
    NVApply2JoinMessage() { msgType = MessageType::APPLY_GUILD; }
    std::shared_ptr<NVMessage> Clone() const override { return std::make_shared<NVApply2JoinMessage>(*this); }

    void ParseJsonContent(const std::string& contents);

    std::string UserName;
    std::string ExtentInfo;
};

namespace GuildJson {
// The escaped form of an extent text: a JSON string literal without its quotation marks.
std::string Escape(const std::string& text);
// Back to plain form; none when the text is no valid escaped string.
bool Unescape(const std::string& text, std::string& out);
// Length in UTF-16 code units of a UTF-8 text (the unit of the chat line limit).
size_t Utf16Length(const std::string& utf8);
// The help answer sent over the socket, written indented.
std::string HelpAnswerJson(const std::string& messageId, int32_t count, const std::string& fname);
// "messageId" and "count" of a help answer; false when the content is no object or count no integer.
bool ReadHelpAnswer(const std::string& content, std::string& messageId, int32_t& count, bool requireKeys);
}  // namespace GuildJson
