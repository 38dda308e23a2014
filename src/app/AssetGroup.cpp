/*
 * Builds fixed lists of asset paths and hands them out by const reference. Each public method
 * keeps its list in a function-local static that a lambda fills on the first call, so later calls
 * return the same vector with no rebuilding. The small helpers at the top expand a folder, bare
 * names and an extension, or a number range, into full strings. Nothing is loaded or checked here,
 * so a path must match its asset exactly, including case and extension.
 */
#include "app/AssetGroup.h"

namespace {
// Joins the parts with no separator added, so folder must end in "/" and ext must start with its
// dot. The result keeps the order of names.
std::vector<std::string> Prefixed(const std::string& folder, std::initializer_list<const char*> names,
                                  const std::string& ext) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(folder + n + ext);
    return out;
}
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
// Both ends are included: Range("2_", 0, 8) gives nine strings, "2_0" to "2_8". If from is greater
// than to, the result is empty.
std::vector<std::string> Range(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}
}  // namespace

const std::vector<std::string>& AssetGroup::UIPrefabAddresses() {
    // The trailing () runs the lambda once to initialise the static. The language makes that first
    // run thread-safe, and the reference stays valid until static objects are destroyed at exit.
    static const std::vector<std::string> v = [] {
        auto out = Prefixed("Assets/Arts/Prefabs/UI/",
                            {"LifePanel", "MainWindow", "BuyPropPanel", "GameWindow", "ContinuePanel",
                             "GameLosePanel", "GameOptionPanel", "GameQuitPanel", "GameStartPanel",
                             "GameSuccessPanel", "LoadingPanel", "MainExplorePanel", "PropSelectElement",
                             "SkillPanel", "GuideTips", "BoxRewardsPanel", "PromotionPanel"},
                            ".prefab");
        // These prefabs lie outside the UI folder, so they are added with their full paths.
        out.push_back("Assets/Arts/Textures/BigBgPref/title_tab_0.prefab");
        out.push_back("Assets/Arts/Prefabs/TmpPrefab/CoinsAn.prefab");
        out.push_back("Assets/Arts/Prefabs/Utils/SkillDesc.prefab");
        return out;
    }();
    return v;
}

const std::vector<std::string>& AssetGroup::UISpritesAddresses() {
    static const std::vector<std::string> v = [] {
        // The hyphenated names follow the pattern AssetLoader::LoadAssetIcon builds, asset type
        // then type: 10 and 1 give "10-1". The pairs are irregular, so they are written out
        // instead of generated.
        auto out = Prefixed("Assets/Arts/Textures/Single/AssetIcon/",
                            {"0-0", "0-1", "0-2", "1-0", "1-2", "1-3", "10-0", "10-1", "11-0", "11-1", "12-0",
                             "12-1", "20-0", "20-1", "21-0", "21-1", "22-0", "22-1"},
                            ".png");
        // Names are gathered bare first, and the loop below adds folder and extension in one
        // place. The total is 2 + 9 + 7 + 6 = 24 target icons.
        std::vector<std::string> target = {"0_0", "1_0"};
        Append(target, Range("2_", 0, 8));
        Append(target, Range("3_", 0, 6));
        // These numbers have gaps, such as the missing 3_103, so Range cannot produce them.
        for (const char* n : {"3_100", "3_101", "3_102", "3_104", "3_108", "3_110"}) target.push_back(n);
        for (auto& t : target) out.push_back("Assets/Arts/Textures/Single/TargetIcon/" + t + ".png");
        // Four parts with three numbers each give 12 paths, grouped by part: boxback_1, boxback_2,
        // boxback_3, then boxclosed_1 and so on.
        for (const char* part : {"boxback_", "boxclosed_", "boxfront_", "boxtop_"})
            for (int i = 1; i <= 3; ++i)
                out.push_back("Assets/Arts/Textures/Single/Chest/" + std::string(part) + std::to_string(i) +
                              ".png");
        out.push_back("Assets/Arts/Textures/Single/ActivityIcon/removeads.png");
        return out;
    }();
    return v;
}

const std::vector<std::string>& AssetGroup::ScenePrefabAddresses() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out = {"Assets/Arts/Prefabs/Scene/Ball/NormalBall.prefab",
                                        "Assets/Arts/Prefabs/Scene/Ball/EnergyBall.prefab",
                                        "Assets/Arts/Prefabs/Scene/Adornment/Adornment.prefab",
                                        "Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab",
                                        "Assets/Arts/Prefabs/Scene/Tower/TowerBase.prefab",
                                        "Assets/Arts/Prefabs/Scene/Map.prefab",
                                        "Assets/Arts/Prefabs/Scene/PathLine.prefab",
                                        "Assets/Arts/Prefabs/Scene/Adornment/EnterHole.prefab",
                                        "Assets/Arts/Prefabs/Scene/Adornment/ExitHole.prefab",
                                        "Assets/Arts/Prefabs/Scene/ExtraProp/Prop.prefab"};
        Append(out, Prefixed("Assets/Arts/Effects/Prefabs/",
                             {"effect_color_orange",  "effect_color_yellow",  "effect_color_blue",
                              "effect_color_red",     "effect_color_green",   "effect_color_purple",
                              "effect_color_grey",    "effect_zhadan_baozha", "effect_zhadan_yinxin",
                              "effect_hammer_spine",  "effect_chuizi",        "effect_zhadan2_boom",
                              "effect_energy_shouji", "effect_energy_baozha", "effect_tongguan",
                              "effect_bucket_spine",  "effect_daoju_shiyong", "effect_boss_die",
                              "effect_boss_die_1",    "effect_static_spine"},
                             ".prefab"));
        out.push_back("Assets/Arts/Prefabs/Scene/ExtraObstacle/Butterfly.prefab");
        return out;
    }();
    return v;
}

const std::vector<std::string>& AssetGroup::SceneSpriteAddresses() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        // Three kinds with six indexes each give 18 paths, from 0_0.png to 2_5.png, with the index
        // changing fastest.
        for (int kind = 0; kind < 3; ++kind)
            for (int i = 0; i <= 5; ++i)
                out.push_back("Assets/Arts/Textures/Scene/ExtraProp/" + std::to_string(kind) + "_" +
                              std::to_string(i) + ".png");
        for (int i = 0; i <= 5; ++i)
            out.push_back("Assets/Arts/Textures/Scene/TowerLine/" + std::to_string(i) + ".png");
        for (int i = 0; i <= 5; ++i)
            out.push_back("Assets/Arts/Textures/Scene/SmallBall/" + std::to_string(i) + ".png");
        // Number 100 lies outside the 0 to 5 run above and so needs its own line.
        out.push_back("Assets/Arts/Textures/Scene/SmallBall/100.png");
        // This one is a .jpg, unlike the .png paths above.
        out.push_back("Assets/Arts/Textures/Scene/Map/0.jpg");
        return out;
    }();
    return v;
}

const std::vector<std::string>& AssetGroup::BallSpritesNames() {
    // Bare names without folder or extension, so they cannot be passed to a loader as addresses.
    // They match the 0 to 5 numbering of the SmallBall and TowerLine sprites.
    static const std::vector<std::string> v = {"0", "1", "2", "3", "4", "5"};
    return v;
}
