// Numbers and labels on scene objects (a cage's count, a lock's number, a pot's balls) are texts,
// and a text is laid out in a rectangle: one on a plain transform is never drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
bool Has(const nlohmann::json& comps, const char* type) {
    if (!comps.is_array()) return false;
    for (const auto& c : comps)
        if (c.is_object() && c.value("type", "") == type) return true;
    return false;
}

// Paths ("root/top/num") of the texts that have no rectangle.
void Unplaced(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    const std::string at = path + "/" + node.value("name", "?");
    if (node.contains("components") && Has(node["components"], "Text") &&
        !Has(node["components"], "RectTransform"))
        out.push_back(at);
    if (node.contains("children") && node["children"].is_array())
        for (const auto& ch : node["children"]) Unplaced(ch, at, out);
}
}  // namespace

TEST(SceneTemplateTexts, EveryTextOnASceneObjectHasARectangleToBeDrawnIn) {
    const fs::path data = GAME_DATA_DIR;
    int texts = 0;
    for (const fs::path& dir : {data / "Assets/Arts/Prefabs/Scene", data / "Scene"}) {
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const auto j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_discarded()) continue;  // the data check reports broken files
            if (j.dump().find("\"Text\"") != std::string::npos) ++texts;
            std::vector<std::string> bad;
            Unplaced(j, "", bad);
            for (const std::string& b : bad) ADD_FAILURE() << e.path().string() << ": " << b;
        }
    }
    EXPECT_GT(texts, 0) << "the scene objects carry numbers";
}
