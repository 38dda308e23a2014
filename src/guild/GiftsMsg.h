#pragma once
// A help answer kept by the guild service for the player who asked (offline type 111).
#include <cstdint>
#include <string>

class GiftsMsg {
public:
    // Reads Funame, Type, Count and ExtentInfo from the gift JSON; stops at the first gap.
    void parseJSONContent(const std::string& content);

    std::string Id;
    std::string Fuid;
    std::string Funame;
    int32_t Type = 0;
    int32_t Count = 0;
    int64_t Ctime = 0;
    std::string ExtentInfo;
    bool HasCollected = false;
};
