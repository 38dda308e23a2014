/*
 * Starts the two services, resets the game's process-wide state and points the client code at the
 * ports the services were given. The race managers, the store, the publisher SDK and the HTTP
 * client are shared by the whole process, so what one test leaves there would reach the next
 * unless it is reset or drained. A test places an event item, moves the clock and lets the
 * managers send requests; their answers can be checked once Drain has run. JoinAs sends requests
 * for other players through the same client.
 */
#pragma once
// The room and group races against ranking-service and backend-service started as child
// processes on loopback (as CI runs them), with a fresh player profile, the publisher SDK
// stand-in and a network clock the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChildService.h"
#include "ServiceFixture.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/ServerManager.h"
#include "core/EngineRandom.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "services/backend/LumatraSdk.h"
#include "services/backend/SdkConfig.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/VEVozudARU.h"

namespace testsvc {

// A service executable with its request log read away (a full pipe would stall it).
struct RunningService {
    Child child;
    // Has to be joined before it is assigned again or destroyed, since std::thread ends the
    // program otherwise; call Stop before a second Start.
    std::thread drain;
    void Start(const std::string& exe, std::vector<std::string> args) {
        child = SpawnService(exe, std::move(args));
        if (child.port <= 0) return;
        // The lambda copies the FILE pointer rather than `this`, so it reads no member that Stop
        // changes. It ends when fgets meets the end of the pipe, after the child has exited.
        drain = std::thread([out = child.out] {
            char buf[4096];
            while (fgets(buf, sizeof buf, out)) {
            }
        });
    }
    void Stop() {
        // Makes a second Stop, such as the destructor's after TearDown, do nothing; it also keeps
        // 0 and -1 from kill, which would signal a whole set of processes.
        if (child.pid <= 0) return;
        // The order matters: the child's exit closes its end of the pipe, which ends the drain
        // thread, and only then may the file be closed. Joining before the signal would wait on a
        // service that keeps running.
        kill(child.pid, SIGTERM);
        int status = 0;
        waitpid(child.pid, &status, 0);
        child.pid = -1;
        if (drain.joinable()) drain.join();
        if (child.out) fclose(child.out);
        child.out = nullptr;
    }
    ~RunningService() { Stop(); }
};

class RoomRaceFixture : public ::testing::Test {
public:
    // 10:00 UTC of a day.
    static constexpr int64_t kDay = 86400;
    // 1799971200 is 20833 full days of 86400 seconds, so a UTC midnight; 36000 seconds more make
    // ten o'clock. The end of the next UTC day is then 38 hours away.
    static constexpr int64_t kT0 = 1799971200 + 36000;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        user = std::filesystem::path(TEST_TMP_DIR) / ("races-" + std::to_string(::getpid()));
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        // Port 0 lets the system pick a free port, read back from child.port. The bundle is the
        // same one given to Init below.
        ranking.Start(RANKING_SERVICE_EXE,
                      {"--port", "0", "--db", FreshDbPath("races-ranking"), "--bundles", "com.test.balls"});
        backend.Start(BACKEND_SERVICE_EXE, {"--port", "0", "--db", FreshDbPath("races-backend")});
        // A service that did not start ends SetUp here and the test body is skipped; TearDown
        // still runs.
        ASSERT_GT(ranking.child.port, 0);
        ASSERT_GT(backend.child.port, 0);

        plat::Application::SetDataPath(GAME_DATA_DIR);  // the prize tables
        plat::Application::SetPersistentDataPath(user.string());
        // Comes after the new path is set: the store drops what it has in memory and next loads
        // from the empty directory.
        plat::KeyValueStore::Unload();
        plat::PublisherSdk::Reset();
        plat::PublisherSdk::SetAnalyticsInMemory(true);
        plat::PublisherSdk::SetAttribution("attribution_id", "me");
        SetClock(kT0);
        EngineRandom::InitState(7);
        ReloadAll();
        QVRWebRequestMgr::ResetInstance();
        VEVozudARU::Instance().Init("com.test.balls", "me", "DE");
        VEVozudARU::Instance().setMonBehaviour(&runner);
        QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(ranking.child.port) + "/");
        Lumatra::LumatraSdk::ResetForTests();
        config.hostName = "127.0.0.1";
        config.port = backend.child.port;
        config.projectId = "balls";
        config.version = "1.0.0";
        config.userCategory = "A";
        config.country = "DE";
        config.RefreshRequestUrl();
        Lumatra::LumatraSdk::Init(&config);
    }
    void TearDown() override {
        // Answers still on the way are taken in while the services run and before the managers are
        // reset.
        Drain();
        ReloadAll();
        Lumatra::LumatraSdk::ResetForTests();
        QVRWebRequestMgr::ResetInstance();
        plat::PublisherSdk::Reset();
        plat::Application::SetPersistentDataPath("");
        ranking.Stop();
        backend.Stop();
        std::filesystem::remove_all(user);
    }
    // Every race manager read again from the store, as after a restart of the game.
    static void ReloadAll() {
        LumatraSdkTool::ResetForTests();
        ServerManager::ResetInstance();
        ChristmasRankingDataMgr::ReloadData();
        ClownRankingDataMgr::ReloadData();
        MoleRankingDataMgr::ReloadData();
        MinerRankingDataMgr::ReloadData();
        StarRankingDataMgr::ReloadData();
        SeaMissionDataMgr::ReloadData();
        FrogActivityDataMgr::ReloadData();
        MineMissoinDataMgr::ReloadData();
        RankingDataInfoMgr::ReloadData();
        PlayerDataMgr::ReloadData();
        // The event items are cached in static members, so they are cleared as well; otherwise a
        // race could go on with an item placed by an earlier test.
        ChristmasRankingDataMgr::_qVOPSItem.reset();
        ClownRankingDataMgr::_qVOPSItem.reset();
        MoleRankingDataMgr::_qVOPSItem.reset();
        MinerRankingDataMgr::_qVOPSItem.reset();
        StarRankingDataMgr::_qVOPSItem.reset();
        SeaMissionDataMgr::_qVOPSItem.reset();
        MineMissoinDataMgr::_qVOPSItem.reset();
        FrogActivityDataMgr::qVOPSItem.reset();
    }
    // Saves every live manager and drops it: the next use reads what was saved.
    static void SaveAndRestart() {
        // The managers write into the store, the store is saved, and only then is memory dropped;
        // Unload before Save would lose the result.
        TypeEventSystem::Send(EventType::SaveDataMgr{});
        plat::KeyValueStore::Save();
        plat::KeyValueStore::Unload();
        ReloadAll();
    }
    static void SetClock(int64_t utc) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Only an offset is set, so the clock runs on at real speed from `utc`. With a system time
        // of 1800000000, SetClock(kT0) gives 1800007200 - 1800000000 = 7200.
        plat::PublisherSdk::SetTimeOffset(utc -
                                          std::chrono::duration_cast<std::chrono::seconds>(now).count());
    }
    static int64_t Now() { return plat::PublisherSdk::UtcTime(); }
    // Places an event's item on its node: it runs from `start` until `end`.
    static std::shared_ptr<plat::OpsItemState> PlaceItem(const std::string& node, int64_t start, int64_t end,
                                                         const std::string& id = "1") {
        auto item = std::make_shared<plat::OpsItemState>();
        item->node = node;
        item->ID = id;
        item->GROUP = "g";
        item->startTime = start;
        item->outsideEndTime = end;
        item->endTime = end;
        plat::PublisherSdk::SetItems(node, {item});
        return item;
    }
    static void RemoveItems(const std::string& node) { plat::PublisherSdk::SetItems(node, {}); }
    static bool Drain() { return plat::HttpClient::Instance().RunUntilIdle(15.0); }
    // Another player's game joining (empty room) or updating its entry (room given); the room id.
    std::string JoinAs(const std::string& who, const std::string& activity, int64_t endTime,
                       const std::string& entry, int score, const std::string& room = "") {
        std::optional<std::string> got;
        VEVozudARU::Instance().JoinActivity(
            who, 0, activity, 1, endTime, entry, score, room, score, "",
            [&](bool, int, const VEVozudARU::Message&, const std::optional<std::string>& r) { got = r; });
        // `got` is a local captured by reference, so the callback has to run before the return.
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Drain());
        return got.value_or("");
    }
    static int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }

    RunningService ranking, backend;
    Lumatra::SdkConfig config;
    plat::Component runner;
    std::filesystem::path user;
};

}  // namespace testsvc
