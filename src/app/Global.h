#pragma once
// Game-wide settings: build flags copied from the app entry at start-up, simulation constants,
// art address templates and flags that screens pass to each other. In memory only, never saved.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}

// Test accounts of the age-check stand-in. They are settings, not table data: the shipped
// AntiaddictionAccountConfig carries none, and the defaults are the same empty values.
struct AntiaddictionAccountSetting {
    std::string account;
    std::string password;
    std::string userName;
    std::string idCard;
};

class Global {
public:
    enum class GameModel { release = 0, debug = 1 };

    static constexpr float LogicFrameLen = 0.02f;
    static constexpr float BallDiameter = 82.0f;
    static constexpr float BallStandardSpeed = 100.0f;
    static constexpr float PathPointsDistance = 10.0f;
    static constexpr int PathPointsDensity = 500;
    static constexpr int ClearanceGoldCoin = 10;

    static constexpr const char* LevelConfigPath = "Assets/Arts/Configs/{0}.json";
    static constexpr const char* MapSpritePath = "Assets/Arts/Textures/Scene/Map/{0}.jpg";
    static constexpr const char* AdornmentSpritePath = "Assets/Arts/Textures/Scene/Adornment/{0}.png";
    static constexpr const char* AdornmentOtherSpritePath =
        "Assets/Arts/Textures/Scene/AdornmentOther/{0}.png";
    static constexpr const char* AssetSpritePath = "Assets/Arts/Textures/Single/AssetIcon/{0}-{1}.png";
    static constexpr const char* ExtraPropSpritePath = "Assets/Arts/Textures/Scene/ExtraProp/{0}.png";
    static constexpr const char* SpecialCollectSpritePath =
        "Assets/Arts/Textures/Scene/SpecialCollect/{0}.png";
    static constexpr const char* ExtraObstacleSpritePath = "Assets/Arts/Textures/Scene/ExtraObstacle/{0}.png";
    static constexpr const char* ThemeMapSpritePath = "Assets/Arts/Textures/Single/ThemeMap/{0}.png";
    static constexpr const char* PathMaterialPath = "Assets/Arts/Textures/Scene/Path/{0}.mat";
    static constexpr const char* TowerAimLinePath = "Assets/Arts/Textures/Scene/TowerLine/{0}.png";
    static constexpr const char* TowerSmallBallPath = "Assets/Arts/Textures/Scene/SmallBall/{0}.png";
    static constexpr const char* TowerPathMaterialPath = "Assets/Arts/Textures/Scene/TowerPath/{0}_mat.mat";
    static constexpr const char* TowerPathHeadPath = "Assets/Arts/Textures/Scene/TowerPath/{0}_h_tex.png";
    static constexpr const char* WormholeSpritePath = "Assets/Arts/Textures/Scene/Path/wormhole_{0}.png";
    static constexpr const char* RoomIconSpritePath = "Assets/Arts/Textures/Single/RoomIcon/{0}_{1}.png";
    static constexpr const char* TargetIconSpritePath = "Assets/Arts/Textures/Single/TargetIcon/{0}.png";
    static constexpr const char* OtherSpritePath = "Assets/Arts/Textures/Single/Other/{0}.png";
    static constexpr const char* BallSkinSpritePath = "Assets/Arts/Textures/Scene/Ball/{0}.png";
    static constexpr const char* CrystalBallSpritePath = "Assets/Arts/Textures/Scene/Ball/crystal/{0}.png";
    static constexpr const char* GunBallSpritePath = "Assets/Arts/Textures/Scene/Ball/gun_00/{0}.png";
    static constexpr const char* TreasureRewardSpritePath =
        "Assets/Arts/Textures/Single/TreasureRewardIcon/{0}.png";
    static constexpr const char* LevelWindowTitleBg = "Assets/Arts/Textures/Single/LevelTitleBg/{0}.png";
    static constexpr const char* ShopCoinSpritePath =
        "Assets/Arts/Textures/Single/ShopCoinIcon/shop_coins_{0}.png";
    static constexpr const char* BallMarkSpritePath = "Assets/Arts/Textures/Scene/BallMark/{0}.png";
    static constexpr const char* TowerSpritePath = "Assets/Arts/Textures/Scene/Tower/{0}.png";
    static constexpr const char* PromotionTitleSpritePath =
        "Assets/Arts/Textures/Single/PromotionTitleText/{0}.png";
    static constexpr const char* PromotionIconSpritePath = "Assets/Arts/Textures/Single/ActivityIcon/{0}.png";
    static constexpr const char* EventIconSpritePath = "Assets/Arts/Textures/Single/EventIcon/{0}.png";
    static constexpr const char* DailyIconSpritePath = "Assets/Arts/Textures/Single/DailyTask/{0}.png";
    static constexpr const char* WinningIconSpritePath = "Assets/Arts/Textures/Single/Winning/{0}.png";
    static constexpr const char* RankWinningIconSpritePath = "Assets/UI3.0/pic/{0}.png";
    static constexpr const char* RoomSelectIconSpritePath =
        "Assets/Arts/Textures/Single/RoomThumb/room_{0}.png";
    static constexpr const char* TowerSkinSpritePath = "Assets/Arts/Textures/UI/Collection/Tower_{0}.png";
    static constexpr const char* UIBigTextruePath = "Assets/Arts/Textures/UIBigTextrue/{0}.png";
    static constexpr const char* UIStartTextruePath =
        "Assets/Arts/Textures/Single/ActivityBackgrounds/{0}.png";
    static constexpr const char* MineMissoinSpritePath = "Assets/Arts/Textures/MineMissoin/{0}.png";
    static constexpr const char* ClownSpritePath = "Assets/Arts/Textures/ClownRanking/{0}.png";
    static constexpr const char* BalloonSpritePath =
        "Assets/Arts/Textures/BalloonActivity/icon_balloon_fail{0}.png";
    // Template folders and files, in the scheme of the start-up template addresses.
    static constexpr const char* AdornmentPrefabPath = "Assets/Arts/Prefabs/Scene/Adornment/";
    static constexpr const char* TriggerPrefabPath = "Assets/Arts/Prefabs/Scene/Trigger/";
    static constexpr const char* UIPrefabPath = "Assets/Arts/Prefabs/UI/";
    static constexpr const char* BigTexturePath = "Assets/Arts/Textures/BigBgPref/{0}.prefab";
    static constexpr const char* ModelPrefabPath = "Assets/Arts/Prefabs/Model/{0}.prefab";
    static constexpr const char* DecryptPrefabPath = "Assets/Arts/Prefabs/Decrypt/{0}.prefab";
    static constexpr const char* RoomPrefabPath = "Assets/Arts/Prefabs/Room/Room_{0}.prefab";
    static constexpr const char* BallTailPath = "Assets/Arts/Prefabs/Scene/BallTail/{0}.prefab";
    static constexpr const char* IslandPrefabPath = "Assets/Arts/Prefabs/Island/{0}.prefab";
    static constexpr const char* IslandWavePrefabPath = "Assets/Arts/Prefabs/Island/{0}_wave.prefab";

    // A template with "{0}" (and "{1}") replaced.
    static std::string Path(const char* pattern, const std::string& a, const std::string& b = "");

    static inline GameModel gameModel = GameModel::release;
    static inline bool isGuideToggle = false;
    static inline bool isLog = false;
    static inline bool videoMake = false;
    static inline bool isChinaVersion = false;
    static inline std::string videoMapName;
    static inline int turntableIndex = 0;
    static inline int GM_Diffict = 0;
    static inline bool isRefreshLevelBtn = false;
    static inline bool isPopmainBtn = false;
    static inline bool isChangeSeason = false;
    static inline float lowVolume = 0.2f;
    static inline float fullVolume = 1.0f;
    // Work table of the battle-pass season rollover: (reward id, unit) to count.
    static inline std::map<std::pair<int, int>, int> rewardDict;
    static inline plat::Handle<plat::GameObject> maYaJungleWaveGo, northernWildernessWaveGo,
        volcanicRemainWaveGo;
    static inline AntiaddictionAccountSetting antiaddictionAccount;

    // Unread help-desk replies; setting it sends EventType::ContactUsCount.
    static int contactUsCount() { return _contactUsCount; }
    static void SetContactUsCount(int count);

    // Shows or hides the island waves of the home background: the first with isEnable, the
    // second only from theme 2 on, the third only from theme 3 on; unregistered ones are skipped.
    static void CloseIsland(bool isEnable);
    // The current theme's passed levels have reached the theme's last level.
    static bool IsUnlockNextTheme();

    // The battle pass's recorded time text (TreasureDataMgr::recordTime) as seconds since
    // 1970 read as UTC, or none when no known format reads it.
    static std::optional<int64_t> GetTimeStampByDate3();
    // The same for any text: "yyyy-MM-dd HH:mm:ss" (or with "/" or "T"), "M/d/yyyy h:mm[:ss] AM"
    // (also with the blank after the year lost), then "dd/M/yyyy HH:mm:ss".
    static std::optional<int64_t> ParseDate3(const std::string& text);

    // Back to the start-up values; for tests.
    static void Reset();

private:
    static inline int _contactUsCount = 0;
};
