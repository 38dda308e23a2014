#include "level/GameRoot.h"

#include <algorithm>

#include "level/PlayerRoot.h"
#include "core/VornObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

GameRoot* GameRoot::CreateScene(int players) {
    plat::GameObject* go = plat::GameObject::Create("GameRoot");
    auto* root = go->AddComponent<GameRoot>();
    for (int i = 0; i < players; ++i)
        root->PlayerRoots.push_back(plat::MakeHandle(PlayerRoot::Create(go->transform(), i)));
    root->EffectRoot = MakeTransformHandle(plat::GameObject::Create("EffectRoot", go->transform())->transform());
    root->PoolRoot = MakeTransformHandle(plat::GameObject::Create("PoolRoot", go->transform())->transform());
    root->TempRoot = MakeTransformHandle(plat::GameObject::Create("TempRoot", go->transform())->transform());
    root->PoolRoot->gameObject()->SetActive(false);
    return root;
}

void GameRoot::Awake() {
    MSingleton<GameRoot>::Awake();
    maxOrthographicSize = maxHeight / 2;
    m_CameraSize = orthographicSize;
}

void GameRoot::ShowGame() {
    m_Shown = true;
}
void GameRoot::HideGame() {
    m_Shown = false;
}

void GameRoot::InitGameCameraSize() {
    m_CameraSize = orthographicSize +
                   std::clamp(orthographicPercentage, 0.0f, 1.0f) * (maxOrthographicSize - orthographicSize);
}

void GameRoot::PlayOpening() {
    m_CameraSize = orthographicSize;
}

int GameRoot::CullingMask(const std::vector<int>& layers) {
    int mask = 0;
    for (int l : layers) mask += 1 << (l & 31);
    return mask;
}
