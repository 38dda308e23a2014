// The publisher SDK stand-in: adverts and purchases after a delay, analytics lines, the cloud
// archive folder, remote items from the data folder, the clock and numbered callbacks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/sdk/PublisherSdkSaves.h"
#include "platform/store/FileIO.h"

namespace {
namespace fs = std::filesystem;
using plat::PublisherSdk;

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(TEST_TMP_DIR) / info->name();
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "user");
        plat::Application::SetDataPath((root / "data").string());
        plat::Application::SetPersistentDataPath((root / "user").string());
        PublisherSdk::Reset();
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        PublisherSdk::Reset();
        plat::AndroidBridge::Reset();
        plat::Debug::SetSink(nullptr);
        plat::Application::SetDataPath("");
        plat::Application::SetPersistentDataPath("");
        plat::Engine::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    void WriteItems(const std::string& text) { std::ofstream(root / "data" / "RemoteItems.json") << text; }

    fs::path root;
    std::vector<std::string> errors;
};

TEST_F(PublisherSdkTest, VideosCompleteAfterTheDelayAndCanFail) {
    PublisherSdk::SetAdDelay(0.5f);
    std::vector<std::string> order;
    PublisherSdk::AddCallback(256, [&](const std::string&) { order.push_back("lost focus"); });
    PublisherSdk::AddCallback(257, [&](const std::string&) { order.push_back("back"); });
    int done = 0;
    bool result = false;
    PublisherSdk::ShowRewardedVideo("v_getCoin", [&](bool ok) {
        ++done;
        result = ok;
    });
    EXPECT_EQ(order, std::vector<std::string>{"lost focus"});
    Frames(20);
    EXPECT_EQ(done, 0) << "not before the delay";
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(order.back(), "back");
    PublisherSdk::SetAdsFail(true);
    PublisherSdk::ShowRewardedVideo("v_getCoin", [&](bool ok) {
        ++done;
        result = ok;
    });
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(result);
}

TEST_F(PublisherSdkTest, PurchasesSucceedInTheSandboxAndCountForThePlayer) {
    PublisherSdk::SetAdDelay(0);
    PublisherSdk::SetPrice("9.99", "US$9.99");
    EXPECT_EQ(PublisherSdk::PriceText("9.99"), "US$9.99");
    EXPECT_EQ(PublisherSdk::PriceText("1.99"), "US$1.99");
    int ok = 0;
    PublisherSdk::Buy("9.99", "inApp", [&](bool s) { ok += s; });
    Frames(2);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(PublisherSdk::User().timesIap, 1);
    PublisherSdk::SetPurchasesFail(true);
    PublisherSdk::Buy("9.99", "inApp", [&](bool s) { ok += s ? 1 : 10; });
    Frames(2);
    EXPECT_EQ(ok, 11);
    // The purchase count is the SDK's own record and survives a restart.
    PublisherSdk::Reset();
    EXPECT_EQ(PublisherSdk::User().timesIap, 1);
}

TEST_F(PublisherSdkTest, AnalyticsAreJsonLinesOrKeptInMemory) {
    PublisherSdk::Track("res_get", {{"source", "level"}, {"amount", 5}});
    PublisherSdk::Track("event", {{"event_node", "Passport"}});
    std::ifstream in(PublisherSdk::AnalyticsLogPath());
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "res_get");
    EXPECT_EQ(lines[0]["params"]["amount"], 5);
    PublisherSdk::SetAnalyticsInMemory(true);
    PublisherSdk::Track("x", {});
    EXPECT_EQ(PublisherSdk::Events().size(), 1u);
}

TEST_F(PublisherSdkTest, CloudArchiveIsAFolderOfStagedEntries) {
    PublisherSdk::Initialize("f0,f1");
    EXPECT_EQ(PublisherSdk::User().cloudStatus, 2) << "no cloud copy: nothing to decide";
    PublisherSdk::CloudPut("f0", "{\"login\":2}");
    PublisherSdk::CloudPut("../escape", "x");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(PublisherSdk::CloudUpload(), 1);
    EXPECT_TRUE(PublisherSdk::CloudStaged().empty());
    PublisherSdk::Reset();
    PublisherSdk::Initialize("f0,f1");
    EXPECT_EQ(PublisherSdk::CloudStoredData().at("f0"), "{\"login\":2}");
    EXPECT_EQ(PublisherSdk::User().cloudStatus, 1) << "a cloud copy waits for the game's decision";
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
}

// An upload killed midway leaves "<key>.txt.tmp.<process>.<n>" behind; the next start removes
// those of processes that are gone (and the plain ".tmp" of a crash), and keeps the others.
TEST_F(PublisherSdkTest, TemporariesOfKilledUploadsAreRemovedAtStart) {
    const fs::path cloud = PublisherSdk::CloudFolder();
    fs::create_directories(cloud);
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string dead = "." + std::to_string(gone) + ".";
    const std::string live = "." + std::to_string(getppid()) + ".0";  // a running process's
    std::ofstream(cloud / "f0.txt") << "{\"login\":2}";
    for (const std::string name :
         {"f0.txt.tmp" + dead + "0", "f0.txt.tmp" + dead + "7", "f7.txt.tmp" + dead + "1",
          std::string("f1.txt.tmp"), "f2.txt.tmp" + live, std::string("f3.txt.tmp.x.1")})
        std::ofstream(cloud / name) << "half";
    PublisherSdk::Initialize("f0,f1");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(cloud)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"f0.txt", "f2.txt.tmp" + live, "f3.txt.tmp.x.1"}));
    EXPECT_EQ(PublisherSdk::CloudStoredData().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

// A player keeps one identity at the services: the attribution id and country of the first start
// come back on every later start, also when the user record is written in between.
TEST_F(PublisherSdkTest, TheAttributionIdAndCountryOfTheFirstStartAreKept) {
    PublisherSdk::Initialize("");
    const std::string id = PublisherSdk::AttributionId();
    const std::string country = PublisherSdk::Attribution("user_country");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(country.size(), 2u) << country;
    PublisherSdk::User().timesIap = 3;
    PublisherSdk::SaveUser();

    PublisherSdk::Reset();
    PublisherSdk::Initialize("");
    EXPECT_EQ(PublisherSdk::AttributionId(), id);
    EXPECT_EQ(PublisherSdk::Attribution("user_country"), country);
    EXPECT_EQ(PublisherSdk::User().timesIap, 3);

    // A fresh install (no user record) is another player.
    fs::remove(root / "user" / "sdk_user.json");
    PublisherSdk::Reset();
    PublisherSdk::Initialize("");
    EXPECT_NE(PublisherSdk::AttributionId(), id);
    EXPECT_TRUE(errors.empty());
}

// The user record holds purchases and remove-ads: a broken file never aborts the start, is kept
// aside and reported, and its readable fields are still used.
TEST_F(PublisherSdkTest, ABrokenUserRecordIsKeptAsideAndTheGameStartsWithDefaults) {
    struct Case {
        const char* name;
        const char* text;
        int timesIap;  // what the record reads as
        bool removeAds;
        bool moved;  // nothing of the file is used: it is moved aside
    } cases[] = {
        {"not json", "{\"user\": {", 0, false, true},
        {"not an object", "[1, 2]", 0, false, true},
        {"user not an object", R"({"user": 7, "extraParams": {"k": "v"}})", 0, false, false},
        {"field of the wrong kind", R"({"user": {"timesIap": "three", "removeAds": true, "playerId": 5}})", 0,
         true, false},
        {"number out of range", R"({"user": {"timesIap": 99999999999, "removeAds": true}})", 0, true, false},
        {"lists not objects", R"({"user": {"timesIap": 2}, "extraParams": [1], "shownItems": 3})", 2, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "user");
        fs::create_directories(root / "user");
        std::ofstream(root / "user" / "sdk_user.json") << c.text;
        PublisherSdk::Reset();
        errors.clear();
        EXPECT_EQ(PublisherSdk::User().timesIap, c.timesIap);
        EXPECT_EQ(PublisherSdk::User().removeAds, c.removeAds);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("kept as"), std::string::npos) << errors[0];
        int aside = 0;
        std::string kept;
        for (const auto& e : fs::directory_iterator(root / "user"))
            if (e.path().filename().string().rfind("sdk_user.json.broken-", 0) == 0) {
                ++aside;
                std::ifstream in(e.path());
                kept.assign(std::istreambuf_iterator<char>(in), {});
            }
        EXPECT_EQ(aside, 1);
        EXPECT_EQ(kept, c.text);
        EXPECT_EQ(fs::exists(root / "user" / "sdk_user.json"), !c.moved);
        // The next start reads a clean record: nothing more is kept aside or reported.
        PublisherSdk::Reset();
        errors.clear();
        EXPECT_EQ(PublisherSdk::User().removeAds, c.removeAds);
        EXPECT_TRUE(errors.empty()) << errors[0];
    }
}

TEST_F(PublisherSdkTest, AnEndlessUserRecordIsRefusedAndTheGameStartsWithDefaults) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    fs::create_symlink("/dev/zero", root / "user" / "sdk_user.json");
    EXPECT_EQ(PublisherSdk::User().timesIap, 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("larger than"), std::string::npos) << errors[0];
}

TEST_F(PublisherSdkTest, RemoteItemsComeFromTheDataFolder) {
    WriteItems(R"({"nodes": {"pop_lvTop": [
        {"ID": "a", "GROUP": "A", "ACTION": "inApp", "PRICE": "4.99", "endIn": 100,
         "infos": [["UI", "x"], ["coin_max", "10"]], "items": [["20", "1"], ["1", "5"]]},
        {"ID": "b", "GROUP": "B", "ACTION": "free", "startIn": 1000}]}})");
    auto item = PublisherSdk::GetItem("pop_lvTop");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ID, "a");
    EXPECT_EQ(item->items.front().first, "20") << "items keep the file's order";
    EXPECT_FALSE(PublisherSdk::GetItem("pop_lvTop", "B")) << "not started yet";
    EXPECT_FALSE(PublisherSdk::GetItem("ps_none"));
    EXPECT_TRUE(PublisherSdk::IsFirstShow(*item));
    PublisherSdk::ReportShow(*item);
    PublisherSdk::SaveExtraParams("pop_lvTop|a", "stage2");
    PublisherSdk::Reset();
    item = PublisherSdk::GetItem("pop_lvTop");
    EXPECT_FALSE(PublisherSdk::IsFirstShow(*item)) << "kept across restarts";
    EXPECT_EQ(PublisherSdk::GetExtraParams("pop_lvTop|a", ""), "stage2");

    int changed = 0;
    PublisherSdk::AddCallback(790, [&](const std::string&) { ++changed; });
    WriteItems("{broken");
    PublisherSdk::ReloadRemoteItems();
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(PublisherSdk::GetItem("pop_lvTop"));
    EXPECT_EQ(errors.size(), 1u);
    // An item with a field of the wrong kind is skipped alone.
    WriteItems(
        R"({"nodes": {"pop_lvTop": [{"ID": 5}, {"ID": "c", "subItems": [{"legal": "yes"}]}, {"ID": "d"}]}})");
    PublisherSdk::ReloadRemoteItems();
    ASSERT_TRUE(PublisherSdk::GetItem("pop_lvTop"));
    EXPECT_EQ(PublisherSdk::GetItem("pop_lvTop")->ID, "d");
    EXPECT_EQ(errors.size(), 3u);
}

// An item capped at one show a day (the daily sign-in) is withheld after its show until the next
// UTC day, across restarts; uncapped items of the node stay.
TEST_F(PublisherSdkTest, AnItemCappedPerDayIsWithheldAfterItsShowsUntilTheNextDay) {
    WriteItems(R"({"nodes": {"pop_main": [
        {"ID": "login", "GROUP": "dailyLogin", "ACTION": "free", "showsPerDay": 1, "infos": {"UI": "dailyLogin"}},
        {"ID": "other", "GROUP": "x", "ACTION": "free"}]}})");
    auto item = PublisherSdk::GetItem("pop_main", "dailyLogin");
    ASSERT_TRUE(item);
    EXPECT_EQ(PublisherSdk::GetItemList("pop_main").size(), 2u);
    PublisherSdk::ReportShow(*item);
    EXPECT_FALSE(PublisherSdk::GetItem("pop_main", "dailyLogin"));
    ASSERT_EQ(PublisherSdk::GetItemList("pop_main").size(), 1u);
    EXPECT_EQ(PublisherSdk::GetItemList("pop_main")[0]->ID, "other");
    PublisherSdk::Reset();
    EXPECT_FALSE(PublisherSdk::GetItem("pop_main", "dailyLogin")) << "the day's show is kept across restarts";
    PublisherSdk::SetTimeOffset(86400);
    item = PublisherSdk::GetItem("pop_main", "dailyLogin");
    ASSERT_TRUE(item) << "back the next day";
    PublisherSdk::ReportShow(*item);
    EXPECT_FALSE(PublisherSdk::GetItem("pop_main", "dailyLogin"));
}

// A calendar item repeats by its period: each run lies at the same place in its period, from a
// Monday 00:00 UTC, and is a new item (its own ID, no saved parameters of the last run); outside a
// run the node has no item. A period that cannot hold its run is read once, with an error.
TEST_F(PublisherSdkTest, ACalendarItemRepeatsByItsPeriodAsANewItemEachRun) {
    constexpr int64_t kDay = 86400, kWeek = 7 * kDay;
    constexpr int64_t kMonday = 4 * kDay + 2900 * kWeek;  // a Monday 00:00 UTC in 2025
    WriteItems(R"({"nodes": {"ps_mole": [
        {"ID": "mole", "GROUP": "mole", "ACTION": "free", "period": 604800, "startIn": 86400, "endIn": 259200}],
        "ps_bad": [{"ID": "bad", "period": 100, "startIn": 0, "endIn": 200}]}})");
    auto at = [&](int64_t utc) {
        PublisherSdk::SetTimeOffset(utc - (PublisherSdk::UtcTime() - PublisherSdk::TimeOffset()));
    };
    struct Case {
        int64_t when;
        bool on;
        const char* id;
        int64_t start;
    };
    const Case cases[] = {
        {kMonday + kDay / 2, false, nullptr, 0},                                   // before the week's run
        {kMonday + 2 * kDay, true, "mole_2900", kMonday + kDay},                   // in it
        {kMonday + 3 * kDay + 60, false, nullptr, 0},                              // after it
        {kMonday + kWeek + kDay + 60, true, "mole_2901", kMonday + kWeek + kDay},  // the next week's
        {kMonday - kWeek + 2 * kDay, true, "mole_2899", kMonday - kWeek + kDay},   // and back
    };
    for (const Case& c : cases) {
        at(c.when);
        auto item = PublisherSdk::GetItem("ps_mole");
        ASSERT_EQ(static_cast<bool>(item), c.on) << c.when;
        if (!item) continue;
        EXPECT_EQ(item->ID, c.id);
        EXPECT_EQ(item->startTime, c.start);
        EXPECT_EQ(item->outsideEndTime, c.start + 2 * kDay);
        EXPECT_EQ(item->endTime, item->outsideEndTime);
        EXPECT_EQ(PublisherSdk::GetExtraParams("ps_mole|" + item->ID, ""), "") << "a new run is a new item";
        PublisherSdk::SaveExtraParams("ps_mole|" + item->ID, "0");
        EXPECT_TRUE(PublisherSdk::GetItem("ps_mole", "mole")) << "found by its group";
    }
    EXPECT_EQ(PublisherSdk::GetItemList("ps_mole").size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
}

TEST_F(PublisherSdkTest, ClockCanBeMovedAndIsZeroUntilKnown) {
    int64_t now = PublisherSdk::UtcTime();
    PublisherSdk::SetTimeOffset(86400);
    EXPECT_NEAR(static_cast<double>(PublisherSdk::UtcTime() - now), 86400.0, 2.0);
    PublisherSdk::SetTimeKnown(false);
    EXPECT_EQ(PublisherSdk::UtcTime(), 0);
    EXPECT_FALSE(PublisherSdk::Clock().ready);
}

TEST_F(PublisherSdkTest, PermissionCallbackRunsOnceAfterStartAndAndroidCallsAreRecorded) {
    int permission = 0;
    PublisherSdk::SetPermissionCallback([&] { ++permission; });
    PublisherSdk::Initialize("");
    EXPECT_EQ(permission, 0);
    Frames(3);
    EXPECT_EQ(permission, 1);
    plat::AndroidBridge::SetHandler(
        [](const plat::AndroidBridge::Call& c) { return c.method + ":" + c.msg; });
    EXPECT_EQ(plat::AndroidBridge::Invoke("7", "hi"), "invoke:hi");
    EXPECT_EQ(plat::AndroidBridge::InvokeT("7", "a", "b"), "invoke_T:a");
    EXPECT_EQ(plat::AndroidBridge::Calls().size(), 2u);
}

}  // namespace

// A replay holds the saves: an offer it shows again, a parameter it keeps and what it puts in
// the cloud archive stay in memory; the user record and the archive stay as they were.
TEST_F(PublisherSdkTest, HeldSavesLeaveTheUserRecordAndTheArchiveAsTheyWere) {
    WriteItems(
        R"({"nodes": {"v_getLevelCoinX2": [{"ID": "video_levelCoinX3", "GROUP": "A", "ACTION": "video"}]}})");
    auto item = PublisherSdk::GetItem("v_getLevelCoinX2");
    ASSERT_TRUE(item);
    PublisherSdk::SaveExtraParams("v_getLevelCoinX2|video_levelCoinX3", "seen");  // the record exists
    const fs::path user = root / "user" / "sdk_user.json";
    ASSERT_TRUE(fs::exists(user));
    const std::string before = *plat::FileIO::ReadAll(user);
    plat::PublisherSdkSaves::Hold(true);
    PublisherSdk::ReportShow(*item);
    PublisherSdk::SaveExtraParams("v_getLevelCoinX2|video_levelCoinX3", "replayed");
    PublisherSdk::CloudPut("levels", "replayed");
    EXPECT_EQ(PublisherSdk::CloudUpload(), 0);
    EXPECT_FALSE(PublisherSdk::IsFirstShow(*item)) << "shown, in memory";
    EXPECT_EQ(*plat::FileIO::ReadAll(user), before);
    EXPECT_FALSE(fs::exists(fs::path(PublisherSdk::CloudFolder()) / "levels.txt"));
    PublisherSdk::Reset();  // lets go, as a new run starts
    item = PublisherSdk::GetItem("v_getLevelCoinX2");
    EXPECT_TRUE(PublisherSdk::IsFirstShow(*item)) << "the replayed show was never saved";
    EXPECT_EQ(PublisherSdk::GetExtraParams("v_getLevelCoinX2|video_levelCoinX3", ""), "seen");
}
