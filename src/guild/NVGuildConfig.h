#pragma once
// What the game hands to the guild client: its app key at the guild service and the region flag.
#include <string>

class NVGuildConfig {
public:
    NVGuildConfig(std::string appkey, bool isInland) : appKey(std::move(appkey)), IsInland(isInland) {}
    const std::string& Appkey() const { return appKey; }

    std::string appKey;
    bool IsInland = false;
};
