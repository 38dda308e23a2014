#pragma once
// The player's own side of the team features (saved under "h6"): life requests, claimed
// team-pass rewards, answered help requests and the life gifts waiting on the home page.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/DataMgrBase.h"

class NVMessage;
class GiftsMsg;

// Fixed tuning of the team features.
class TeamConfig {
public:
    static constexpr int RequstLifeSpaceTime = 14400;
    static constexpr int HelpGetCoin = 5;
    static constexpr int PassportGetCoin = 50;
    static constexpr int GetGuildStateSpaceTime = 8;
    static constexpr int MaxRequstLife = 15;
    static constexpr int GetSuggestSpaceTime = 200;
};

class TeamDataMgr : public DataMgrBase<TeamDataMgr> {
public:
    class HelpInfo {
    public:
        std::string id;
        std::string nameStr;
        std::string headIconId;
        int headFramId = 0;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HelpInfo, id, nameStr, headIconId, headFramId)
    };
    static constexpr size_t MaxClickHelpIds = 500;

    int64_t lastRequstLifeTime = 0;
    int applyCount = 0;
    std::vector<std::string> receivePassportRewards;
    std::unordered_map<std::string, bool> receivePassportRewardDict;
    std::vector<std::string> clickHelpIds;
    std::unordered_map<std::string, bool> clickHelpIdDict;
    std::vector<std::string> helpedIds;
    std::vector<HelpInfo> helpInfos;
    bool isBuyPassport = false;

    bool IsReceivePassportReward(const std::string& key) const;
    void ReceivePassportReward(const std::string& key);
    bool IsClickHelp(const NVMessage& message) const;
    void SaveClickHelp(const NVMessage& message);
    // A help request's key: the message id followed by the team id.
    static std::string HelpKey(const NVMessage& message);
    bool IsClickHelp(const std::string& helpKey) const;
    void SaveClickHelp(const std::string& helpKey);
    // A help record of a life gift: its id and, from its extent text, the sender's name and
    // avatar. An extent text that does not read is logged and left out.
    static HelpInfo MakeHelpInfo(const GiftsMsg& gift);
    static HelpInfo MakeHelpInfo(const std::string& giftId, const std::string& extentInfo);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TeamDataMgr, key, lastRequstLifeTime, applyCount,
                                                receivePassportRewards, clickHelpIds, helpedIds, helpInfos,
                                                isBuyPassport)

protected:
    void OnEnter() override;
};
