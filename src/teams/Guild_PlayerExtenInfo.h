#pragma once
// The extent record kept with the player's guild record and shown in member lists. Other
// players' clients read it, so its JSON keeps this key order and no white space.
#include <cstdint>
#include <string>

class Guild_PlayerExtenInfo {
public:
    int32_t nameIndex = 0;     // colour style of the player's name
    int32_t featherCount = 0;  // cups minus one, at least 0
    int32_t headFrameId = 0;   // always 0: no frame is sent yet

    std::string ToJson() const;
    // Unknown keys are skipped and missing ones keep their defaults; false when the text is no
    // JSON object (the record is then left at its defaults).
    bool FromJson(const std::string& text);
};
