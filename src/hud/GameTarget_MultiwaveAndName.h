#pragma once
// The wave row with its title ("Clear 3 waves"), as the level start and lose panels show a
// multiwave level's target: every wave drawn as finished.
#include "hud/GameTarget_Multiwave.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

class GameTarget_MultiwaveAndName {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/Scene/GameTarget_MultiwaveAndName.prefab";

    // Binds the titled row under `root` (children "name" and "Multiwave").
    void Bind(plat::GameObject* root);
    void Initialize(int count);
    plat::GameObject* gameObject() const { return m_Root.Get(); }
    const GameTarget_Multiwave& multiwave() const { return m_Multiwave; }

private:
    plat::Handle<plat::GameObject> m_Root;
    plat::Handle<plat::Text> nameTMP;
    GameTarget_Multiwave m_Multiwave;
};
