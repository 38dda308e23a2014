/*
 * Checks KeyValueStore through its file: tests set values, call Save, then Unload, and the next
 * access reads the file back into memory. Without the Unload a getter would answer from memory and
 * prove nothing about the disk. Further tests put damaged, endless or leftover temporary files in
 * place before a load and check what is recovered, set aside or removed. The path of the store
 * file, prefs, and the collected errors come from the shared fixture.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "StoreFixture.h"
#include "platform/store/FileIO.h"

using plat::KeyValueStore;
namespace fs = std::filesystem;

namespace {
// Collects the copies the store sets aside beside its file. Directory order is unspecified, so
// callers check that there is exactly one before using the first.
std::vector<fs::path> BrokenCopies(const fs::path& prefs) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(prefs.parent_path()))
        if (e.path().filename().string().starts_with("prefs.json.broken-")) out.push_back(e.path());
    return out;
}
}  // namespace

using KeyValueStoreTest = StoreFixture;

TEST_F(KeyValueStoreTest, TypedValuesRoundTripAcrossReload) {
    const float floats[] = {0.1f, -0.0f, 1e-38f, 3.4028235e38f, -3.4028235e38f, 123456.789f};
    // A 400 KiB string with characters that need escaping or could be mistaken for separators. As
    // 97 % 8 is 1, successive steps pick index 0, 1, 2 and so on, using all eight characters in
    // turn.
    std::string big(400 * 1024, 'x');
    for (size_t i = 0; i < big.size(); i += 97) big[i] = "\"\\\n{}|$,"[i % 8];
    const std::string unicode = "初始化所有数据 ✓";

    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so
    // negating that literal would give a wider type.
    KeyValueStore::SetInt("ZandroData_35", -2147483647 - 1);
    KeyValueStore::SetInt("f0", 42);
    for (size_t i = 0; i < std::size(floats); ++i)
        KeyValueStore::SetFloat("float" + std::to_string(i), floats[i]);
    // JSON has no number for NaN or infinity, so these two need a form of their own in the file to
    // survive the reload.
    KeyValueStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    KeyValueStore::SetFloat("inf", -std::numeric_limits<float>::infinity());
    KeyValueStore::SetString("ActionKey", big);
    KeyValueStore::SetString("name", unicode);
    KeyValueStore::SetString("empty", "");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Unload();

    EXPECT_EQ(KeyValueStore::GetInt("ZandroData_35", 7), -2147483647 - 1);
    EXPECT_EQ(KeyValueStore::GetInt("f0"), 42);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float back = KeyValueStore::GetFloat("float" + std::to_string(i), 99.0f);
        // An == comparison would accept 0.0f for -0.0f, so the bytes are compared instead.
        EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << i;  // bit-exact, sign of zero too
    }
    EXPECT_TRUE(std::isnan(KeyValueStore::GetFloat("nan")));
    EXPECT_EQ(KeyValueStore::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(KeyValueStore::GetString("ActionKey"), big);
    EXPECT_EQ(KeyValueStore::GetString("name"), unicode);
    EXPECT_TRUE(KeyValueStore::HasKey("empty"));
    // A stored empty string counts as a value and must win over the default.
    EXPECT_EQ(KeyValueStore::GetString("empty", "def"), "");
    EXPECT_TRUE(errors.empty());
}

// Getters do not convert between types: the string "12" is not read as the int 12, nor the int 5
// as a float. A mismatch looks the same as a missing key, and TypeOf tells the two apart.
TEST_F(KeyValueStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    KeyValueStore::SetInt("i", 5);
    KeyValueStore::SetFloat("f", 2.5f);
    KeyValueStore::SetString("s", "12");
    EXPECT_EQ(KeyValueStore::GetInt("f", -1), -1);
    EXPECT_EQ(KeyValueStore::GetInt("s", -1), -1);
    EXPECT_EQ(KeyValueStore::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(KeyValueStore::GetString("i", "d"), "d");
    EXPECT_EQ(KeyValueStore::GetInt("missing", 9), 9);
    // Setting another type replaces the value and its type.
    KeyValueStore::SetString("i", "now text");
    EXPECT_EQ(KeyValueStore::GetInt("i", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("i"), "now text");
    // The stored type and a text form of any value, for a reader that finds the wrong type.
    using T = KeyValueStore::ValueType;
    EXPECT_EQ(KeyValueStore::TypeOf("f"), T::Float);
    EXPECT_EQ(KeyValueStore::TypeOf("s"), T::String);
    EXPECT_EQ(KeyValueStore::TypeOf("missing"), T::None);
    KeyValueStore::SetInt("n", -7);
    EXPECT_EQ(KeyValueStore::TypeOf("n"), T::Int);
    EXPECT_EQ(KeyValueStore::ValueText("n"), "-7");
    EXPECT_EQ(KeyValueStore::ValueText("f"), "2.5");
    EXPECT_EQ(KeyValueStore::ValueText("s"), "12");
    EXPECT_EQ(KeyValueStore::ValueText("missing"), "");
}

TEST_F(KeyValueStoreTest, BoundedReadsStopAtTheLimit) {
    WriteFile(root / "ten.txt", "0123456789");
    std::string error;
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(plat::FileIO::ReadAll(root / "ten.txt", 10, &error), "0123456789");
    EXPECT_FALSE(plat::FileIO::ReadAll(root / "ten.txt", 9, &error));
    EXPECT_NE(error.find("larger than 9 bytes"), std::string::npos) << error;
    // An endless source is refused once the limit is passed, not read until memory runs out.
    if (std::filesystem::exists("/dev/zero")) {
        EXPECT_FALSE(plat::FileIO::ReadAll("/dev/zero", 1 << 20, &error));
    }
}

TEST_F(KeyValueStoreTest, AnEndlessStoreFileIsRefusedNotReadUntilMemoryRunsOut) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    // The store's own path now leads to a source that never ends, so the load has to stop at a
    // size limit of its own.
    fs::create_symlink("/dev/zero", prefs);
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("coins", -1), -1);
    EXPECT_TRUE(ErrorMentions("larger than"));
    // The store works on with a fresh file.
    KeyValueStore::SetInt("coins", 3);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Unload();
    // Reading 3 back shows that the path no longer leads to /dev/zero, which discards whatever is
    // written to it.
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 3);
}

TEST_F(KeyValueStoreTest, TemporariesOfKilledSavesAreRemovedAtLoad) {
    KeyValueStore::SetInt("coins", 100);
    ASSERT_TRUE(KeyValueStore::Save());
    // A child process that is gone by now, so its number names no running process.
    const pid_t gone = fork();
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test process.
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child stays in the process table and its number still
    // counts as taken.
    waitpid(gone, nullptr, 0);
    const auto tmp = plat::FileIO::TempPathFor(prefs).string();
    const std::string dead = tmp + "." + std::to_string(gone) + ".0";
    const std::string live = tmp + "." + std::to_string(getppid()) + ".3";  // a running process's
    const std::string mine = tmp + "." + std::to_string(getpid()) + ".9";   // this process's own
    // The load must remove the plain temporary name and the one of the dead process. It keeps
    // those of running processes, which may be in the middle of a save, and ".x.1", whose middle
    // part is not a process number.
    for (const auto& p : {tmp, dead, live, mine, tmp + ".x.1"}) WriteFile(p, "half");
    // This looks like a temporary file but belongs to another file in the same folder, so matching
    // on ".tmp." alone would delete too much.
    WriteFile(root / "user" / "other.json.tmp.1.1", "not ours");
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 100);
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(tmp + ".x.1"));
    EXPECT_TRUE(fs::exists(root / "user" / "other.json.tmp.1.1"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueStoreTest, DeletionsPersistAndUnsavedChangesDoNot) {
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetInt("b", 2);
    KeyValueStore::SetInt("c", 3);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::DeleteKey("a");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    // A deletion is a change like any other and reaches the file only with a save.
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::SetInt("b", 20);  // never saved
    KeyValueStore::Unload();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    // The 20 existed only in memory, so the reload brings back the saved 2.
    EXPECT_EQ(KeyValueStore::GetInt("b"), 2);

    KeyValueStore::DeleteAll();
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Unload();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_FALSE(KeyValueStore::HasKey("c"));
}

TEST_F(KeyValueStoreTest, CrashBeforeRenameKeepsTheOldFile) {
    KeyValueStore::SetInt("coins", 100);
    KeyValueStore::SetString("f7", R"({"key":"f7","level":12})");
    ASSERT_TRUE(KeyValueStore::Save());
    const std::string saved = ReadFile(prefs);

    // A crash mid-save leaves a temp file beside the store: half written, or complete but never
    // renamed. Either way the last saved data must load, untouched.
    const std::string temps[] = {R"({"version":1,"values":{"coins":{"type":"int","va)",
                                 R"({"version":1,"values":{"coins":{"type":"int","value":5}}})", ""};
    for (const auto& temp : temps) {
        // The second text is complete and valid with coins at 5, so reading 100 below proves that
        // the store does not pick up temporary files, however good they look.
        WriteFile(plat::FileIO::TempPathFor(prefs), temp);
        KeyValueStore::Unload();
        EXPECT_EQ(KeyValueStore::GetInt("coins"), 100);
        EXPECT_EQ(KeyValueStore::GetString("f7"), R"({"key":"f7","level":12})");
        EXPECT_EQ(ReadFile(prefs), saved);
    }
    EXPECT_TRUE(errors.empty());

    // The next save goes through the stale temp file and leaves none behind. It never writes
    // into the old file itself: a hard link to it still shows the old bytes afterwards.
    fs::create_hard_link(prefs, root / "old-link");
    KeyValueStore::SetInt("coins", 150);
    ASSERT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(ReadFile(root / "old-link"), saved);
    EXPECT_FALSE(fs::exists(plat::FileIO::TempPathFor(prefs)));
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 150);
}

TEST_F(KeyValueStoreTest, BrokenFileIsKeptAsideAndReported) {
    // Covers cut-off JSON, a wrong top-level type, "values" that is not an object, an empty file
    // and bytes that are not UTF-8.
    const std::string broken[] = {"{\"version\":1,\"values\":{\"coins\":", "[1,2,3]", "{\"values\":3}", "",
                                  "\xff\xfe garbage"};
    for (const auto& text : broken) {
        SCOPED_TRACE(text);
        // Copies from the previous round are cleared so that the count of one below refers to this
        // text alone.
        for (auto& p : BrokenCopies(prefs)) fs::remove(p);
        errors.clear();
        WriteFile(prefs, text);
        KeyValueStore::Unload();

        // This first access after Unload triggers the load, so it has to come before the search
        // for copies.
        EXPECT_EQ(KeyValueStore::GetInt("coins", -1), -1);  // starts empty
        auto copies = BrokenCopies(prefs);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), text);
        // The broken file is moved aside rather than copied, unlike a file of which only some
        // values are unreadable.
        EXPECT_FALSE(fs::exists(prefs));
        EXPECT_TRUE(ErrorMentions("broken"));
        EXPECT_TRUE(ErrorMentions(copies[0].filename().string()));

        // The store works on; the kept copy is not overwritten by the next save.
        KeyValueStore::SetInt("coins", 3);
        ASSERT_TRUE(KeyValueStore::Save());
        EXPECT_EQ(ReadFile(copies[0]), text);
        KeyValueStore::Unload();
        EXPECT_EQ(KeyValueStore::GetInt("coins"), 3);
    }
}

TEST_F(KeyValueStoreTest, UnreadableValuesAreSkippedButTheFileIsCopiedAside) {
    // Two of the four entries cannot be used: "vector" is not a known type, and 99999999999 is
    // above the int maximum of 2147483647. Each is dropped alone, without affecting its
    // neighbours.
    const std::string text = R"({"version":1,"values":{
        "good":{"type":"int","value":7},
        "odd":{"type":"vector","value":[1,2]},
        "big":{"type":"int","value":99999999999},
        "text":{"type":"string","value":"ok"}}})";
    WriteFile(prefs, text);
    EXPECT_EQ(KeyValueStore::GetInt("good"), 7);
    EXPECT_EQ(KeyValueStore::GetString("text"), "ok");
    EXPECT_FALSE(KeyValueStore::HasKey("odd"));
    EXPECT_FALSE(KeyValueStore::HasKey("big"));
    auto copies = BrokenCopies(prefs);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text);
    EXPECT_TRUE(ErrorMentions("2 unreadable"));
    // The next save (the one on quit too) writes the readable part back, so the next start
    // neither copies the file aside again nor reports it.
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Unload();
    errors.clear();
    EXPECT_EQ(KeyValueStore::GetInt("good"), 7);
    EXPECT_EQ(BrokenCopies(prefs).size(), 1u);
    // The message is built only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(KeyValueStoreTest, FailedSaveIsReportedAndChangesStayPending) {
    // With a regular file where a folder is needed, the store can neither create the folder nor
    // write into it.
    WriteFile(root / "blocker", "a file where the store's folder should be");
    KeyValueStore::SetFilePath((root / "blocker" / "prefs.json").string());
    KeyValueStore::SetInt("coins", 5);
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_TRUE(ErrorMentions("save failed"));
    // The value stays readable from memory after the failed save.
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, InvalidUtf8IsReplacedInsteadOfBreakingTheSave) {
    KeyValueStore::SetInt("coins", 8);
    // 0xC3 opens a two-byte UTF-8 sequence, but the string ends there. The problem is reported
    // when the value is set, before any save.
    KeyValueStore::SetString("bad", std::string("ab\xC3", 3));
    EXPECT_TRUE(ErrorMentions("not valid UTF-8"));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("coins"), 8);
    // Only the valid start is compared, which leaves the form of the replacement open.
    EXPECT_TRUE(KeyValueStore::GetString("bad").starts_with("ab"));
}

TEST_F(KeyValueStoreTest, QuitFlushesUnsavedChangesAlsoAfterEngineReset) {
    KeyValueStore::SetInt("lives", 4);
    // There is no Save call in this test, so the values can reach the file only through the quit
    // notification.
    plat::Application::NotifyQuit();
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("lives"), 4);

    plat::Engine::Reset();  // drops every quit listener
    // The 5 is written on quit only if the store is listening again after the reset has removed
    // its listener.
    KeyValueStore::SetInt("lives", 5);
    plat::Application::NotifyQuit();
    KeyValueStore::Unload();
    EXPECT_EQ(KeyValueStore::GetInt("lives"), 5);
}
