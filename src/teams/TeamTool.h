#pragma once
// Helpers of the team screens: the JSON records the game puts inside guild messages and player
// records (other players' clients read them, so their key order is fixed and they carry no
// white space), the team score, role tests, the chat input filter and the lives waiting to be
// collected, kept in step with the guild service. Main thread only.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "guild/NVGuildTypes.h"
#include "teams/Guild_PlayerExtenInfo.h"

class GiftsMsg;
class NVMessage;

class TeamTips;

class TeamTool {
public:
    enum class ChatType : int32_t { Chat = 0, BuyPassport = 1 };

    // Who sent a chat line, a help request or answer, or a join application.
    struct Chat_ExtentMsg {
        int32_t headIconId = 0;
        int32_t headFramId = 0;  // always 0: no frame is sent yet
        std::string name;
        bool isBuyPassport = false;
        int32_t nameIndex = 0;

        std::string ToJson() const;
        bool FromJson(const std::string& text);
    };
    // The content of a chat line (a guild message of type TEXT).
    struct ChatMsg {
        Chat_ExtentMsg extentMsg;
        std::string content;
        ChatType chatType = ChatType::Chat;

        std::string ToJson() const;
        bool FromJson(const std::string& text);
    };

    static ChatMsg GetChatMsg(const std::string& content);
    static Chat_ExtentMsg GetMyExtentMsg();
    static std::string GetMyExtentMsgStr();
    static Guild_PlayerExtenInfo GetMyPlayerExtenInfo();
    // Cups beyond the first plus the passed main levels: the player's team standing.
    static int GetScore();
    static bool IsManager(const gp::Player& player);
    static bool IsPresident(const gp::Player& player);
    // Sender, message id and guild id run together: the key of a claimed pass reward.
    static std::string GetMsgOnlyMark(const NVMessage& msg);
    // 1 within a day of `time` (seconds), 3 after more than three days, else 2; by server time.
    static int GetActive(uint64_t time);
    static int GetActive(uint64_t time, int64_t nowSeconds);
    static std::string GetTypeStr(bool isOpen);
    // Keeps letters, digits, single spaces and a few punctuation marks of a typed line.
    static std::string OnInputFieldValueChang(const std::string& inputInfo);
    // Asks the guild service for the lives given to the player and refills the waiting list.
    static void GetGiftsMsgList();
    // Deletes a collected gift on the service; on success it leaves the list of due deletions.
    static void DelHelpMsg(const std::string& id);
    // The member action bubble, made from its template under the UI root on first use.
    static TeamTips& teamTips();

    // The answer of the gift list: a failed or empty answer changes nothing; otherwise the
    // waiting lives become the gifts not already collected, and badges are told to recount.
    static void ApplyGiftsMsgList(bool ok, const std::vector<GiftsMsg>* gifts);

    // Reads an integer field of a record when present and numeric (records share this rule).
    static void ReadInt(const nlohmann::json& j, const char* key, int32_t& out);

private:
    static NVGiftsMsgListCallBack& GiftsHandler();
};
