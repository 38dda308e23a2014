#pragma once
// One level node of the level map: its picture by state (locked, current, passed), its number,
// and a tap that starts the level when it is the current one.
#include "core/VornObject.h"
#include "platform/engine/Component.h"

class LevelMapItem final : public plat::Component {
public:
    enum class E_Type : int { Lock = 0, Select = 1, Unlock = 2 };
    static constexpr const char* kIconSprite[3] = {"Assets/Arts/Textures/Single/LevelMap/node_lock.png",
                                                   "Assets/Arts/Textures/Single/LevelMap/node_select.png",
                                                   "Assets/Arts/Textures/Single/LevelMap/node_unlock.png"};

    void Awake() override;
    void Init(E_Type type, int difficulty);
    void SetType(E_Type type) { Init(type, difficulty); }
    void SetIndexText(int index);
    void OnClick();

    int m_Int_LevelIndex = 0;
    E_Type m_E_Type = E_Type::Lock;
    int difficulty = 0;
};

// The pooled wrapper of a node's scene object; it caches the node component once loaded.
class LevelMapItemPool final : public VornObject {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/Item_Map_Level.prefab";
    LevelMapItem* mapItem = nullptr;

protected:
    void OnInit() override { m_AssetAddress = kAddress; }
    void OnLoaded() override;
};
