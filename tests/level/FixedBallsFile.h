#pragma once
// A level file of one straight track holding the given fixed balls, read as a shipped level
// file is, for tests of how ball kinds read their parameter lists.
#include <gtest/gtest.h>

#include <string>

#include "level/LevelInfo.h"

// Reads a level file named `file` whose one track holds the fixed balls `fixed` (the items of
// the JSON list): it is accepted, or refused naming the parameters of the fixed ball at `index`.
inline void ExpectFixedBallsRead(const char* file, const std::string& fixed, bool accepted, int index = 0) {
    const std::string text =
        R"({"pathInfos":[{"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":900,"y":0}]}],"fixedBallInfos":[)" +
        fixed + "]}]}";
    std::string error;
    auto level = LevelInfoReader::ParseLevel(text, file, error);
    EXPECT_EQ(static_cast<bool>(level), accepted) << fixed << ": " << error;
    if (!accepted) {
        const std::string field = "fixedBallInfos[" + std::to_string(index) + "].extraParams";
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}
