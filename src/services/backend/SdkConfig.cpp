#include "services/backend/SdkConfig.h"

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
    // userCategory is quoted like the other texts, so the label stays valid JSON.
    return "{\"version\":\"" + version.value_or("") + "\",\"platform\":" + std::to_string(platformId) +
           ",\"userCategory\":\"" + userCategory.value_or("") + "\",\"country\":\"" + country.value_or("") +
           "\",\"origin\":\"" + origin.value_or("") + "\",\"campaign\":\"" + campaign.value_or("") + "\"}";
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
