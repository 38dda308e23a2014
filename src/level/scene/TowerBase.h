#pragma once
// One shooter stand of a level: a static object at a place of the level file, with a touch area
// (tag "TowerBase") the player taps to move the shooter there, and a lock marker a boss attack
// switches on.
#include <string>

#include "core/FrameObject.h"

class GameData;
struct TowerInfo;

class TowerBase final : public FrameObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Tower/TowerBase.prefab";
    void InitData(GameData* playerData, const TowerInfo& info, int index);
    void SetCollider(bool isEnabled);
    void Draw();
    // The stand's picture for a level's path style.
    static std::string SpritePath(int pathStyle);
    void UpdateGWLock();
    void Release();

    GameData* playerData = nullptr;
    bool colliderIsEnabled = true;
    int index = 0;
    bool GWSelect = false;

protected:
    void OnInit() override;
    void Start() override;
    void OnDraw() override;
};
