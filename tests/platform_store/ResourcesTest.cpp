/*
 * Checks how Resources turns a name into a file under the data folder and what it gives back when
 * it cannot. The name is tried as given and then with known extensions, and names that could lead
 * out of the folder are refused with an error. LoadText, LoadJson and both Exists functions must
 * agree on those refusals. A plainly missing resource gives an empty optional.
 */
#include "StoreFixture.h"
#include "platform/store/Resources.h"
#include "platform/store/Sprites.h"

using plat::Resources;

using ResourcesTest = StoreFixture;

TEST_F(ResourcesTest, NamesResolveAsGivenThenWithKnownExtensions) {
    WriteData("Configs/LevelConfig.json", R"([{"id":1}])");
    WriteData("Levels/1_1.txt", "level one");
    WriteData("Words/names.bytes", "bytes");
    WriteData("Exact.dat", "exact");
    WriteData("Both", "no extension");
    WriteData("Both.json", "{}");
    // An empty optional stands for "not found", so one table can drive both LoadText and Exists.
    struct Case {
        const char* name;
        std::optional<std::string> text;
    } cases[] = {
        {"Configs/LevelConfig", R"([{"id":1}])"},
        {"Configs/LevelConfig.json", R"([{"id":1}])"},
        {"Levels/1_1", "level one"},
        {"Words/names", "bytes"},
        {"Exact.dat", "exact"},
        {"Both", "no extension"},  // the name as given wins
        {"Levels/1_2", std::nullopt},
        {"Levels", std::nullopt},  // a folder is not a resource
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resources::LoadText(c.name), c.text);
        EXPECT_EQ(Resources::Exists(c.name), c.text.has_value());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, NamesThatLeaveTheDataFolderAreRefused) {
    WriteFile(root / "secret.txt", "outside");
    WriteFile(root / "data" / "inner" / "ok.txt", "inside");
    // Kept in a named string because the table below stores its c_str() pointer.
    const std::string abs = (root / "secret.txt").string();
    // Parent steps are refused even where the result would stay inside, as with "inner/../ok.txt".
    // Backslashes and drive letters are refused on every platform, not just where they act as path
    // syntax.
    const char* names[] = {"../secret.txt",
                           "../secret",
                           "inner/../../secret.txt",
                           "inner/../ok.txt",
                           "..\\secret.txt",
                           "..",
                           abs.c_str(),
                           "\\secret.txt",
                           "C:/secret.txt",
                           ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_FALSE(Resources::LoadText(name).has_value());
        EXPECT_FALSE(Resources::LoadJson(name).has_value());
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_FALSE(plat::Sprites::Exists(name));
        EXPECT_TRUE(ErrorMentions("outside the data folder"));
    }
    // The explicit length, 12 + 1 + 4 = 17, keeps the zero byte and the ending after it. Without
    // it the string would stop at "inner/ok.txt", which exists and would load.
    EXPECT_FALSE(Resources::LoadText(std::string("inner/ok.txt\0.png", 17)).has_value());
    EXPECT_EQ(Resources::LoadText("inner/ok.txt"), "inside");
}

TEST_F(ResourcesTest, LoadJsonParsesOrLogsAndGivesNothing) {
    WriteData("Configs/Good.json", R"({"rows":[1,2]})");
    WriteData("Configs/Bad.json", R"({"rows":[1,2)");
    auto good = Resources::LoadJson("Configs/Good");
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["rows"][1], 2);
    EXPECT_TRUE(errors.empty());

    // The file is found but its text is cut off, so the failure comes from parsing and the error
    // names the resource.
    EXPECT_FALSE(Resources::LoadJson("Configs/Bad").has_value());
    EXPECT_TRUE(ErrorMentions("Configs/Bad"));
    errors.clear();
    EXPECT_FALSE(Resources::LoadJson("Configs/Missing").has_value());
}

TEST_F(ResourcesTest, SpritesExistOnlyWhenAPictureFileIsThere) {
    // The content is not a real picture, so Exists can only be judging by the file and not by
    // decoding it.
    WriteData("Assets/Arts/Textures/Single/AssetIcon/0-0.png", "png");
    EXPECT_TRUE(plat::Sprites::Exists("Assets/Arts/Textures/Single/AssetIcon/0-0.png"));
    EXPECT_FALSE(plat::Sprites::Exists("Assets/Arts/Textures/Single/AssetIcon/0-1.png"));
    // The folder exists because the picture above lies in it, yet it does not count as a sprite.
    EXPECT_FALSE(plat::Sprites::Exists("Assets/Arts/Textures/Single/AssetIcon"));
}
