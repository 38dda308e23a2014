/*
 * Builds the backend's request address from its parts, writes the attribution label of data events
 * as JSON and logs the settings. The address is a stored copy: InitHttpsProtocol rebuilds it,
 * while a change of hostName or port shows up only after RefreshRequestUrl runs.
 */
#include "services/backend/SdkConfig.h"

#include <nlohmann/json.hpp>

#include "services/backend/LumatraSdk.h"

namespace Lumatra {

void SdkConfig::RefreshRequestUrl() {
    requestUrl = requestProtocol + hostName.value_or("") + ":" + std::to_string(port) + "/lumatraServer/";
}

void SdkConfig::InitHttpsProtocol(bool isHttps) {
    requestProtocol = isHttps ? "https://" : "http://";
    RefreshRequestUrl();
}

std::string SdkConfig::getBaseData() const {
    // Written by the JSON writer, so a quote or a backslash in a value cannot break the label.
    nlohmann::ordered_json j;
    j["version"] = version.value_or("");
    j["platform"] = platformId;
    j["userCategory"] = userCategory.value_or("");
    j["country"] = country.value_or("");
    j["origin"] = origin.value_or("");
    j["campaign"] = campaign.value_or("");
    // ordered_json keeps the keys in insertion order, and the replace handler swaps invalid UTF-8
    // for U+FFFD where the default would throw. An indent of -1 keeps the text on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SdkConfig::PrintInfo() const {
    LumatraSdk::Log("### Request url:" + requestUrl.value_or(""));
    LumatraSdk::Log("### Project id:" + projectId.value_or(""));
    LumatraSdk::Log("### Game version:" + version.value_or(""));
    LumatraSdk::Log("### Language:" + language.value_or(""));
    LumatraSdk::Log("### Res version:" + resVersion.value_or(""));
    LumatraSdk::Log("### PlatformID:" + std::to_string(platformId) +
                    ";ChannelID:" + std::to_string(channelId) + ";UserCategory:" + userCategory.value_or(""));
}

}  // namespace Lumatra
