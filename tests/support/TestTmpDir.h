#pragma once
// CTest runs every test case as its own process, many at once: each process gets its own
// scratch folder under the test program's base folder, so cases never clear each other's files.
#include <filesystem>
#include <string>

#include <unistd.h>

inline const char* GameTestTmpDir() {
    static const std::string dir = [] {
        std::string d = std::string(GAME_TEST_TMP_BASE) + "/p" + std::to_string(::getpid());
        std::error_code ec;
        std::filesystem::remove_all(d, ec);  // a folder left by an earlier process with this id
        std::filesystem::create_directories(d, ec);
        return d;
    }();
    return dir.c_str();
}
