#pragma once
// Roles, join modes and the callback types through which every guild operation reports:
// success flag, code, text, then the payload (null on failure, and where no record came).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guild/GuildProto.h"

class NVMessage;
class GiftsMsg;

enum class PlayerRole : int32_t { NO_GUILD = 1, GUILD_PRESIDENT = 2, GUILD_MANAGER = 3, GUILD_MEMBER = 4 };
enum class GuildJoinModle : int32_t { Public = 1, NeedApply = 2, Private = 3, SemiPublic = 4 };

// Any value outside 2..4 means no guild.
inline PlayerRole ToPlayerRole(int64_t v) {
    return v >= 2 && v <= 4 ? static_cast<PlayerRole>(v) : PlayerRole::NO_GUILD;
}

using NVMessagePtr = std::shared_ptr<NVMessage>;

using InitCallBack = std::function<void(bool isSuccess, int32_t code, const std::string& message)>;
using NVCommonCallBack = std::function<void(bool isSucess, int32_t code, const std::string& msg)>;
using NVGuildCallBack =
    std::function<void(bool isSucess, int32_t code, const std::string& msg, const gp::GuildInfo* guildInfo)>;
using NVGuildListCallBack = std::function<void(bool isSucess, int32_t code, const std::string& msg,
                                               const std::vector<gp::GuildInfo>* guildList)>;
using NVRankingListCallBack = NVGuildListCallBack;
using NVPlayerInfoCallBack =
    std::function<void(bool isSucess, int32_t code, const std::string& msg, const gp::Player* player)>;
using NVPlayerListCallBack = std::function<void(bool isSucess, int32_t code, const std::string& msg,
                                                const std::vector<gp::Player>* playerList)>;
using NVOfflineMsgCallBack = std::function<void(bool isSucess, int32_t code, const std::string& msg,
                                                const std::vector<gp::Message>* messageList)>;
using NVGiftsMsgListCallBack = std::function<void(bool isSucess, int32_t code, const std::string& msg,
                                                  const std::vector<GiftsMsg>* messageList)>;
using NVHistoryIMMsgListener = std::function<void(bool isSucess, int32_t code, const std::string& msg,
                                                  const std::vector<NVMessagePtr>* messageList)>;

struct StringUtils {
    static bool isEmpty(const std::string& s) { return s.empty(); }
};
