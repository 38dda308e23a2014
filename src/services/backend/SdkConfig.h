#pragma once
// Configuration of the backend client: endpoint, time-out, project and install attribution.
#include <cstdint>
#include <string>

#include "services/backend/MessagePackWriter.h"

namespace Lumatra {

class SdkConfig {
public:
    Text hostName;
    int32_t port = 0;
    Text requestUrl;
    std::string requestProtocol = "http://";
    int32_t requestTimeOutSecond = 15;
    Text projectId = std::string();
    Text version = std::string();
    Text resVersion = std::string();
    int32_t platformId = 0;
    int32_t channelId = 0;
    Text userCategory;
    Text country = std::string();
    Text origin = std::string();
    Text campaign = std::string();
    Text language = std::string();
    Text baseLabel = std::string();

    void RefreshRequestUrl();
    void InitHttpsProtocol(bool isHttps);
    void ResetHttpRequestTimeOutSecond() { requestTimeOutSecond = 15; }
    // The one-line JSON label of data events.
    std::string getBaseData() const;
    void PrintInfo() const;
    // The time-out a request runs with: requestTimeOutSecond, or 15 below 1.
    int32_t EffectiveTimeOutSecond() const { return requestTimeOutSecond >= 1 ? requestTimeOutSecond : 15; }
};

}  // namespace Lumatra
