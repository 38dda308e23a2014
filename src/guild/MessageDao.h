#pragma once
// The chat's local message store: chat, help requests and help answers per local user in table
// Message, turned back into message objects of the right kind, and the help selections of the
// chat room. Every operation runs on the database worker and reports through its callback
// (none = the store failed); the Sync forms wait for it and must not be called from a store
// callback.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "guild/NVGuildTypes.h"

class DatabaseManager;
class SqlStatement;

class MessageDao {
public:
    template <typename T>
    using Done = std::function<void(std::optional<T>)>;
    using MessageList = std::vector<NVMessagePtr>;
    using TextList = std::vector<std::string>;

    static constexpr const char* TABLE_MSG = "Message";
    static constexpr const char* TABLE_HELPMSG = "MessageRspHelp";

    static MessageDao& Instance();
    explicit MessageDao(DatabaseManager& db) : m_Db(db) {}

    void saveMessage(NVMessagePtr msg, std::string userid, std::string guildid, Done<bool> done);
    void saveMessage(MessageList msgList, std::string userid, std::string guildid, Done<bool> done);
    void updateMessage(NVMessagePtr message, std::string userid, Done<bool> done);
    void getMessage(std::string mid, std::string userid, Done<NVMessagePtr> done);
    void getHelpMessageOnlyFid(std::string userid, std::string guildid, Done<MessageList> done);
    void getHelpMessageOnlyFidAndHelpRep(std::string userid, std::string guildid, int64_t min,
                                         int64_t currentTime, Done<MessageList> done);
    void getHelpMessageMidList(std::string userid, std::string guildid, int64_t min, int64_t currentTime,
                               Done<TextList> done);
    void delAllQuitGuildRequestHelpMsg(TextList useridList, std::string guildId, Done<bool> done);
    void delRspHelpMsg(TextList midList, std::string userid, Done<bool> done);

    // Waiting forms for worker threads (the chat socket).
    std::optional<bool> saveMessageSync(NVMessagePtr msg, const std::string& userid,
                                        const std::string& guildid);
    std::optional<bool> updateMessageSync(NVMessagePtr message, const std::string& userid);
    std::optional<NVMessagePtr> getMessageSync(const std::string& mid, const std::string& userid);

    // Row (columns id, mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime) to a
    // message; null, logged, when the row cannot be read.
    static NVMessagePtr parseMessage(const SqlStatement& se);
    // Device clock for a currentTime below 1; tests replace it.
    static inline std::function<int64_t()> Now;

private:
    // Runs "<sqlUpToList>?,?,...)" with `key` bound first and the list after it.
    void DeleteMatching(std::string sqlUpToList, std::string key, TextList list, Done<bool> done);
    template <typename T>
    std::optional<T> Wait(const std::function<void(Done<T>)>& start);

    DatabaseManager& m_Db;
};
