#pragma once
// The drawn line along which a moving shooter travels, with a cap at each end.
#include <vector>

#include "core/VornObject.h"
#include "platform/engine/Math.h"

class GameData;

class TowerPath final : public VornObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Tower/TowerPath.prefab";
    void InitData(GameData* playerData, const std::vector<plat::Vector3>* nodes);
    void Draw();
    void Release();

    GameData* playerData = nullptr;
    // The tower element's positions, shared, not copied.
    const std::vector<plat::Vector3>* positionList = nullptr;
    float pathWidth = 37;

protected:
    void OnInit() override;
    void Awake() override;
    void OnDraw() override;
};
