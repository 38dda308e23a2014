/*
 * Requests game templates, sprites and sheets together and lets a frame-by-frame routine wait on
 * one shared counter until they are done. LoadGameAsset counts its three lists up front, each
 * entry lowers the counter once, by callback or on the spot, and the views are prepared only after
 * it reaches zero. LoadMainAsset issues its sprite requests without waiting for them. The two
 * flags and the progress are static, so there is one loading state for the whole program.
 */
#include "app/Loading.h"

#include <algorithm>
#include <memory>

#include "app/AssetGroup.h"
#include "app/AssetLoader.h"
#include "app/AssetPreload.h"
#include "app/Global.h"
#include "app/configs/AvatarConfig.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "hud/GameStartPanel.h"
#include "hud/GameTargetPanel.h"
#include "hud/GameWindow.h"
#include "platform/engine/Debug.h"
#include "platform/store/Addressables.h"
#include "platform/store/Resources.h"
#include "progression/pass/PassportWindow.h"
#include "ui/UIManager.h"

namespace {
std::string Template(const std::string& folder, const char* name) {
    return "Assets/Arts/" + folder + name + ".prefab";
}
// The file of a template address under the data folder.
bool TemplateExists(const std::string& address) {
    return plat::Resources::Exists(address + ".json") || plat::Resources::Exists(address);
}
}  // namespace

const std::array<std::string, Loading::GamePrefabCount>& Loading::GamePrefabs() {
    // Built on the first call and kept. The names must come to exactly GamePrefabCount: 3 + 20 + 1
    // + 7 + 6 = 37. One more would write past the array, one fewer would leave an empty address at
    // the end.
    static const std::array<std::string, GamePrefabCount> list = [] {
        std::array<std::string, GamePrefabCount> a;
        size_t i = 0;
        a[i++] = Template("Prefabs/Scene/Ball/", "NormalBall");
        a[i++] = Template("Prefabs/Scene/Ball/", "EnergyBall");
        a[i++] = Template("Prefabs/Scene/ExtraProp/", "Prop");
        for (const char* n :
             {"effect_color_orange",  "effect_color_yellow",  "effect_color_blue", "effect_color_red",
              "effect_color_green",   "effect_color_purple",  "effect_color_grey", "effect_zhadan_baozha",
              "effect_zhadan_yinxin", "effect_hammer_spine",  "effect_chuizi",     "effect_zhadan2_boom",
              "effect_energy_shouji", "effect_energy_baozha", "effect_tongguan",   "effect_bucket_spine",
              "effect_daoju_shiyong", "effect_boss_die",      "effect_boss_die_1", "effect_static_spine"})
            a[i++] = Template("Effects/Prefabs/", n);
        a[i++] = Template("Prefabs/Scene/ExtraObstacle/", "Butterfly");
        for (const char* n : {"GameWindow", "ContinuePanel", "GameLosePanel", "GameOptionPanel",
                              "GameQuitPanel", "GameSuccessPanel", "GameTargetPanel"})
            a[i++] = Template("Prefabs/UI/", n);
        for (const char* n : {"poptext_push", "poptext_space", "poptext_sprite", "poptext_step",
                              "poptext_combo1_en", "poptext_combo2_en"})
            a[i++] = Template("Prefabs/PopText/", n);
        return a;
    }();
    return list;
}

plat::Routine Loading::LoadGameAsset(std::function<void(float)> progressFunc) {
    const auto& sprites = AssetGroup::SceneSpriteAddresses();
    const auto& sheets = AssetGroup::BallSpritesNames();
    // Held by shared pointer because each callback keeps its own reference, so a late one still
    // has a live counter if the routine is gone.
    auto outstanding =
        std::make_shared<int>(static_cast<int>(GamePrefabs().size() + sprites.size() + sheets.size()));
    const int total = *outstanding;
    int missing = 0;
    s_Progress = 0;

    for (const std::string& address : GamePrefabs()) {
        // Templates that were never authored count as loaded (and as nothing) at once, so a
        // missing asset never blocks the start; datacheck lists them.
        if (!TemplateExists(address)) {
            ++missing;
            // No callback will come for this entry, so the counter is lowered here; otherwise the
            // wait below would never end.
            --*outstanding;
            continue;
        }
        plat::Addressables::LoadAssetAsync<nlohmann::json>(address).Completed(
            [outstanding](const plat::AssetHandle<nlohmann::json>&) { --*outstanding; });
    }
    for (const std::string& address : sprites)
        AssetLoader::LoadSpriteAsync(address, [outstanding](SpriteRef) { --*outstanding; });
    for (const std::string& name : sheets) {
        // A sheet already in the skin table, or one with no .frames file, has nothing to read and
        // is counted off at once.
        if (AssetPreload::BallSkinDict.count(name) ||
            !plat::Resources::Exists(Global::Path(Global::BallSkinSpritePath, name) + ".frames")) {
            --*outstanding;
            continue;
        }
        // The sheet's frames are read into the skin table (sorted by frame name); a sheet without
        // frames still completes.
        AssetPreload::GetBallSkinName(name);
        --*outstanding;
    }
    if (missing > 0) Log::I("start-up loading: ", missing, " of ", total, " templates are not authored yet");

    while (*outstanding >= 1) {
        // With 20 of 50 still outstanding this gives 0.6. progressFunc never receives 1, and isn't
        // called at all if nothing is outstanding when the loop is reached; the full value is set
        // below.
        s_Progress = 1.0f - static_cast<float>(*outstanding) / static_cast<float>(total);
        if (progressFunc) progressFunc(s_Progress);
        co_await plat::WaitFrames(1);
    }
    // The level's first views are made ahead of use, so the first level opens without a stall.
    UIManager::Instance().BeforeLoad<GameTargetPanel>();
    UIManager::Instance().BeforeLoad<GameWindow>();
    s_Progress = 1;
    _isLoadGameAsset = true;
}

// Sprites are requested for the ids from 0 up to the table's size, and an id without a row is
// skipped. _isLoadMainAsset then means the requests were made, not that the pictures have arrived.
void Loading::LoadMainAsset() {
    const int n = static_cast<int>(AvatarConfig::Instance().dataArray.size());
    for (int id = 0; id < n; ++id)
        if (const AvatarConfigData* row = AvatarConfig::GetData(id))
            AssetLoader::LoadSpriteAsync(Tool::GetHeadIconPath(std::to_string(row->picId)), nullptr, false);
    UIManager::Instance().BeforeLoad<GameStartPanel>();
    UIManager::Instance().BeforeLoad<PassportWindow>();
    _isLoadMainAsset = true;
}

int Loading::CompareSpriteNames(std::string_view nameA, std::string_view nameB) {
    return AssetLoader::CompareSpriteNames(nameA, nameB);
}

int Loading::ParseNumber(std::string_view part) {
    return AssetLoader::ParseNumber(part);
}

// Clears only the flags and progress; loaded sprites, skins and prepared views are not touched.
void Loading::Reset() {
    _isLoadGameAsset = false;
    _isLoadMainAsset = false;
    s_Progress = 0;
}
