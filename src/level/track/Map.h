#pragma once
// The level's background picture: one scene object per level under the map root.
#include <string>

#include "core/VornObject.h"
#include "platform/engine/Handle.h"

class GameData;
namespace plat {
class SpriteRenderer;
}

enum class MapStyle : int {
    RainForest1 = 0,
    RainForest2 = 1,
    RainForest3 = 2,
    Desert1 = 3,
    Desert2 = 4,
    Desert3 = 5,
    Snow1 = 6,
    Snow2 = 7,
    Snow3 = 8,
    Lava1 = 9,
    Lava2 = 10,
    Lava3 = 11,
    Seabed1 = 12,
    Seabed2 = 13,
    Seabed3 = 14,
    Mine1 = 15,
    Mine2 = 16,
    Mine3 = 17,
    HuoShan1 = 18,
    HuoShan2 = 19,
    Sky1 = 20,
    temple = 21,
    Sky2 = 22,
    Machine = 23,
    Christmas = 24,
    Machine2 = 25,
    West1 = 26,
    Candies = 27,
    Joker = 28,
    Dinosaur1 = 29,
    Magic = 30,
    Dragon = 31,
    Christmas1 = 32,
    Relic1 = 33,
    CatIsland = 34,
    PirateScene = 35,
    NinjaMap1 = 36,
    NinjaMap2 = 37,
    GhostMap = 38,
};

class Map : public VornObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Map.prefab";
    void InitData(GameData* playerData, int mapStyle);
    void DrawMap();
    void Release();
    // The picture address for a map style (or the video map name while recording videos).
    static std::string SpritePath(int mapStyle);

    GameData* playerData = nullptr;
    plat::Handle<plat::SpriteRenderer> mapSpriteRenderer;
    MapStyle mapStyle = MapStyle::RainForest1;

protected:
    void OnInit() override;
    void Awake() override;
    void Start() override;
};
