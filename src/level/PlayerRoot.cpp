/*
 * Creates the scene object of one player slot and hangs its named child objects under it, keeping
 * a handle to each child's transform in the matching field. The index goes only into the object's
 * name: 0 gives "PlayerRoot0".
 */
#include "level/PlayerRoot.h"

#include <string>

#include "core/VornObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

PlayerRoot* PlayerRoot::Create(plat::Transform* parent, int index) {
    plat::GameObject* go = plat::GameObject::Create("PlayerRoot" + std::to_string(index), parent);
    auto* root = go->AddComponent<PlayerRoot>();
    auto child = [go](const char* name) {
        return MakeTransformHandle(plat::GameObject::Create(name, go->transform())->transform());
    };
    // Children in drawing order: map at the back, skill objects at the front.
    root->MapRoot = child("MapRoot");
    root->PathRoot = child("PathRoot");
    root->TriggerRoot = child("TriggerRoot");
    root->AdornmentRoot = child("AdornmentRoot");
    root->BallRoot = child("BallRoot");
    root->EmptyBallRoot = child("EmptyBallRoot");
    root->BossRoot = child("BossRoot");
    root->TowerRoot = child("TowerRoot");
    root->SkillObjectRoot = child("SkillObjectRoot");
    return root;
}
