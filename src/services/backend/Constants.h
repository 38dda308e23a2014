/*
 * Gives names to the numbers and strings that the backend client compares or exchanges, with no
 * state or behaviour of its own. The response readers use the result code and the launch keys
 * directly. Other values appear as bare literals elsewhere, such as the success codes in
 * BackendResponses.h and team categories 4 and 5 in ReadTopLists, so a change here must be carried
 * there by hand.
 */
#pragma once
// Named constants of the backend client: result codes, ids, categories and record keys.
#include <cstdint>

namespace Lumatra {

struct Constants {
    static constexpr int32_t code_100 = 100;
    static constexpr int32_t code_200 = 200;

    // Platform and channel number their pairs in opposite order: iOS is 1 but Apple is 2, Android
    // is 2 but Google is 1. One cannot stand in for the other.
    static constexpr int32_t platform_ios = 1;
    static constexpr int32_t platform_android = 2;
    static constexpr int32_t channel_google = 1;
    static constexpr int32_t channel_apple = 2;

    // These are C string pointers, so compare their contents, for example through std::string; ==
    // between two pointers compares addresses.
    static constexpr const char* Uid_Category_Device = "deviceId";
    static constexpr const char* Uid_Category_Facebook = "facebook";
    static constexpr const char* Uid_Category_Apple = "apple";
    static constexpr const char* Uid_Category_Google = "google";

    // Use the constant and not its name as the key: user_info_Project, for one, is spelled
    // "projectId".
    static constexpr const char* user_info_Project = "projectId";
    static constexpr const char* user_info_UserId = "userId";
    static constexpr const char* user_info_Country = "country";
    static constexpr const char* user_info_Platform = "platform";
    static constexpr const char* user_info_Channel = "channel";
    static constexpr const char* user_info_Version = "version";
    static constexpr const char* user_info_UidData = "uidData";
    static constexpr const char* user_info_UserCategory = "userCategory";
    static constexpr const char* user_info_Origin = "origin";
    static constexpr const char* user_info_Campaign = "campaign";
    static constexpr const char* user_info_RegisterTime = "registerTime";
    static constexpr const char* user_info_LastLoginTime = "lastLoginTime";
    static constexpr const char* user_info_SumLoginDays = "sumLoginDays";
    static constexpr const char* user_info_LastPayTime = "lastPayTime";
    static constexpr const char* user_info_SumPay = "sumPay";
    static constexpr const char* user_info_MaxPay = "maxPay";
    static constexpr const char* user_info_LastWatchAdTime = "lastWatchAdTime";
    static constexpr const char* user_info_SumWatchAd = "sumWatchAd";
    static constexpr const char* user_info_UserData = "userData";

    // Keys of the map that Res_Launch::Deserialize switches on, which requires them to be distinct
    // compile-time constants. A key changed on one side only would fall to the default branch, and
    // its section would be skipped without an error.
    static constexpr int32_t launch_key_1_server_time = 1;
    static constexpr int32_t launch_key_2_top = 2;
    static constexpr int32_t launch_key_3_email = 3;
    static constexpr int32_t launch_key_4_strategy = 4;
    static constexpr int32_t launch_key_5_user_data = 5;
    static constexpr int32_t launch_key_6_team_info = 6;

    static constexpr int32_t email_category_normal = 1;
    static constexpr int32_t email_category_levelUp = 2;
    static constexpr int32_t email_category_orderRecover = 3;
    static constexpr int32_t email_category_feedbackAward = 4;
    static constexpr int32_t email_category_gameNotify = 5;
    static constexpr int32_t email_category_teamGiveLife = 6;

    // The number decides the entry layout in ReadTopLists: 4 and 5 are read as team entries, any
    // other value as player entries. A further team category needs that test extended.
    static constexpr int32_t top_category_global = 1;
    static constexpr int32_t top_category_local = 2;
    static constexpr int32_t top_category_friend_fb = 3;
    static constexpr int32_t top_category_team = 4;
    static constexpr int32_t top_category_team_local = 5;

    // Each group of categories counts from 1 on its own, so 4 is a help message here, a team list
    // above and a feedback award among emails. Compare a value only with constants of its own
    // group.
    static constexpr int32_t team_msg_category_join = 1;
    static constexpr int32_t team_msg_category_leave = 2;
    static constexpr int32_t team_msg_category_kick = 3;
    static constexpr int32_t team_msg_category_help = 4;
    static constexpr int32_t team_msg_category_chat = 5;

    static constexpr int32_t team_status_open = 1;
    static constexpr int32_t team_status_close = 2;
};

}  // namespace Lumatra
