// The leaderboard page against the running services: two players' headless app runs commit
// their scores to the ranking service (child processes on loopback, as CI runs them); the page,
// opened on the first player's profile, lists both in rank order among the other players of the
// board, with the player's own row pinned at the bottom edge while its place is below the view.
// With the ranking service stopped the page shows its loading state and no rows.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../home/HomeFixture.h"
#include "ChildService.h"
#include "ServiceFixture.h"
#include "app/QuvaneSDK.h"
#include "platform/sdk/PublisherSdk.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/Leaderboard.h"
#include "services/ServiceSettings.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/VEVozudARU.h"

namespace {
namespace fs = std::filesystem;

using testsvc::FreePort;
using testsvc::ReadFile;

struct Child {
    testsvc::Child child;
    int Stop() {
        if (child.pid <= 0) return -1;
        kill(child.pid, SIGTERM);
        int status = 0;
        waitpid(child.pid, &status, 0);
        if (child.out) fclose(child.out);
        child = {};
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~Child() { Stop(); }
};

class LeaderboardServices : public HomeFixture {
protected:
    void TearDown() override {
        QVRWebRequestMgr::ResetInstance();
        HomeFixture::TearDown();
    }
    void StartServices() {
        rankingPort = FreePort(27000);
        ranking.child = testsvc::SpawnService(RANKING_SERVICE_EXE, {"--port", std::to_string(rankingPort),
                                                                    "--db", (root / "ranking.db").string()});
        ASSERT_EQ(ranking.child.port, rankingPort);
        backendPort = FreePort(rankingPort + 1);
        backend.child = testsvc::SpawnService(BACKEND_SERVICE_EXE,
                                              {"--port", std::to_string(backendPort), "--db",
                                               (root / "backend.db").string(), "--project", "ballchain"});
        ASSERT_EQ(backend.child.port, backendPort);
    }
    // One headless app run of `levels` levels on the profile folder `user` (the guild service is
    // left unreachable: the boards need only the ranking and backend services).
    void RunGame(const fs::path& user, int levels) {
        fs::create_directories(user);
        auto url = [](int port) { return "http://127.0.0.1:" + std::to_string(port); };
        const std::string cmd =
            "env GAME_USER_DIR='" + user.string() +
            "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BALLCHAIN_RANKING_URL=" + url(rankingPort) +
            " BALLCHAIN_BACKEND_URL=" + url(backendPort) +
            " BALLCHAIN_GUILD_URL=http://127.0.0.1:1 BALLCHAIN_CHAT_ADDR=127.0.0.1:1"
            " BALLCHAIN_BACKEND_PROJECT=ballchain '" +
            GAME_EXE + "' --headless --autoplay --max-levels " + std::to_string(levels) + " >/dev/null 2>'" +
            (user / "stderr.txt").string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadFile(user / "stderr.txt");
    }
    static std::string Identity(const fs::path& user) {
        auto j = nlohmann::json::parse(ReadFile(user / "sdk_user.json"), nullptr, false);
        return j.is_object() ? j.value("/identity/attribution_id"_json_pointer, std::string())
                             : std::string();
    }
    void ConnectClient() {
        VEVozudARU::Instance().Init(ServiceSettings::kBundleId, "board-test", "us");
        VEVozudARU::Instance().setMonBehaviour(&runner);
        QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(rankingPort) + "/");
    }
    // Other players of the board, all above the two players' levels.
    void CommitOthers(int n) {
        for (int i = 0; i < n; ++i) {
            PlayerLeaderboardInfo info;
            info.name = "Rival " + std::to_string(i);
            info.level = 500 - i;
            for (const char* board : {"world.player.ranking", "country.player.ranking"})
                VEVozudARU::Instance().CommitRankingScore("rival" + std::to_string(i), board, {info.level, 0},
                                                          info.ToText(),
                                                          [](bool ok, int, const auto&) { EXPECT_TRUE(ok); });
        }
        ASSERT_TRUE(testsvc::Drain());
    }
    // Takes the first player's saved game and identity as this process's own.
    void BecomePlayer(const fs::path& user) {
        fs::copy_file(user / "prefs.json", userDir / "prefs.json", fs::copy_options::overwrite_existing);
        fs::copy_file(user / "sdk_user.json", userDir / "sdk_user.json",
                      fs::copy_options::overwrite_existing);
        DropAll();
        plat::KeyValueStore::Unload();
        plat::PublisherSdk::ReloadUser();
        plat::PublisherSdk::SetAttribution("attribution_id", Identity(user));
    }
    // Opens the page on the players board and waits for the fetched board to be shown.
    Leaderboard* OpenBoard() {
        MainWindow* home = OpenHome(0);
        Leaderboard* page = home ? home->leaderboard() : nullptr;
        if (!page) return nullptr;
        page->OnClick_Kind(1, false);
        for (int i = 0; i < 20; ++i) {
            testsvc::Drain();
            Frames(2);
            for (int k = 0; k < 60000 && page->HasPendingParse(); ++k) {
                Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (!page->infoss[0].empty()) break;
        }
        Frames(1);
        return page;
    }

    int rankingPort = 0, backendPort = 0;
    Child ranking, backend;
    plat::Component runner;
};

TEST_F(LeaderboardServices, TwoPlayersRunsShowInRankOrderWithTheOwnRowPinned) {
    StartServices();
    const fs::path first = root / "first", second = root / "second";
    RunGame(first, 3);
    RunGame(second, 2);
    const std::string me = Identity(first), other = Identity(second);
    ASSERT_EQ(me.size(), 32u);
    ASSERT_EQ(other.size(), 32u);
    ASSERT_NE(me, other);
    ConnectClient();
    CommitOthers(12);
    BecomePlayer(first);
    ASSERT_EQ(QuvaneSDK::GetAttributionId(), me);

    Leaderboard* page = OpenBoard();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->IsLoadingShown());
    ASSERT_TRUE(page->IsListShown());
    const auto& rows = page->infoss[0];
    ASSERT_EQ(rows.size(), 14u);
    auto at = [&rows](const std::string& id) {
        return std::find_if(rows.begin(), rows.end(), [&id](const auto& r) { return r.playerId == id; }) -
               rows.begin();
    };
    const auto mine = at(me), theirs = at(other);
    ASSERT_LT(mine, 14);
    ASSERT_LT(theirs, 14);
    // Rank order: by level, then feathers; the rivals (levels 489..500) first.
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& a = rows[i - 1].info;
        const auto& b = rows[i].info;
        EXPECT_TRUE(a.level > b.level || (a.level == b.level && a.featherCount >= b.featherCount)) << i;
    }
    EXPECT_GE(mine, 12);
    EXPECT_GE(theirs, 12);
    // The player's own row: the player's place, in the own-row look, pinned at the bottom edge
    // while the list stands at its top.
    Item_RankBase* own = page->Me();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->rank, mine);
    EXPECT_TRUE(own->IsMe());
    EXPECT_TRUE(own->isLock);
    EXPECT_GT(own->ContentY(), 0);
    // The other player's row is a row of the list once scrolled to.
    page->ListContent()->SetAnchoredPosition({0, page->ListContent()->sizeDelta().y - page->scrollHeight});
    page->OnScrollMove();
    bool otherShown = false;
    for (Item_RankBase* r : page->ShownRows())
        if (auto* p = dynamic_cast<Item_Leaderboard*>(r); p && p->playerId == other) {
            otherShown = true;
            EXPECT_EQ(p->rank, theirs);
            EXPECT_FALSE(p->IsMe());
        }
    EXPECT_TRUE(otherShown);
    EXPECT_FALSE(own->isLock) << "at the end of the list the own row stands in its place";

    // The ranking service down: a new page shows the loading state, never old or half rows.
    EXPECT_EQ(ranking.Stop(), 0);
    UIManager::ResetInstance();
    plat::Engine::Reset();
    plat::Engine::Init({});
    RegisterGameUIComponents();
    plat::UISystem::EnsureInstalled();
    ASSERT_NE(UIRoot::Ensure(), nullptr);
    Leaderboard* offline = OpenBoard();
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->IsLoadingShown());
    EXPECT_FALSE(offline->IsListShown());
    EXPECT_TRUE(offline->ShownRows().empty());
    EXPECT_TRUE(offline->IsOfflineShown());
}
}  // namespace
