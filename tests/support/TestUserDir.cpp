// Linked into every test program: a test never reads or writes the saved game of whoever runs
// it. Unless the test run names a player folder, each test process keeps its player data in its
// own scratch folder (a developer's profile once made level tests replay differently).
#include <cstdlib>
#include <string>

namespace {
const bool kUserDirChosen = [] {
    if (const char* env = std::getenv("GAME_USER_DIR"); env && *env) return false;
    const std::string dir = std::string(GameTestTmpDir()) + "/user";
    ::setenv("GAME_USER_DIR", dir.c_str(), 1);
    return true;
}();
}  // namespace
