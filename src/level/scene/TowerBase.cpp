/*
 * Places a pooled shooter stand, gives it the level's picture and drives its touch area and lock
 * marker. Work that needs the loaded template is skipped until it is there: InitData stores the
 * state at once, while OnDraw and Start apply the picture and the collider flag later. Release
 * resets the flags before the stand goes back to the pool.
 */
#include "level/scene/TowerBase.h"

#include <string>

#include "core/ObjectPool.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"

void TowerBase::OnInit() {
    m_IsStatic = true;
    SetAssetAddress(kTemplate);
}

void TowerBase::Start() {
    SetCollider(colliderIsEnabled);
}

void TowerBase::OnDraw() {
    if (IsLoaded()) Draw();
}

void TowerBase::InitData(GameData* playerData_, const TowerInfo& info, int index_) {
    m_IsKilled = false;
    if (plat::GameObject* lock = IsLoaded() ? GetGameObject("effect_daodanbiaoba") : nullptr)
        lock->SetActive(false);
    playerData = playerData_;
    index = index_;
    GWSelect = false;
    m_LogicPosition = info.FixPosition();
    // Both positions start equal, so a reused stand keeps no trace of its former place.
    m_LastPosition = m_LogicPosition;
    SetLocalPosition(m_LogicPosition);
    UpdateRenderPosition(0);
    SetName("TowerBase" + std::to_string(index));
    if (IsLoaded()) {
        Draw();
        SetCollider(true);
    }
}

void TowerBase::SetCollider(bool isEnabled) {
    // The flag is kept even without a game object, so Start can apply it to the collider later.
    colliderIsEnabled = isEnabled;
    if (plat::GameObject* go = GetGameObjectRaw()) {
        if (auto* c = go->GetComponent<plat::Collider2D>()) c->SetEnabled(isEnabled);
    }
}

std::string TowerBase::SpritePath(int pathStyle) {
    return "Assets/Arts/Textures/Scene/Tower/base_" + std::to_string(pathStyle) + ".png";
}

void TowerBase::Draw() {
    if (!IsLoaded()) return;
    // The stand's picture follows the level's path style; a missing picture draws a placeholder.
    const LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    // Without a playing level, style 0 is used, which gives base_0.png.
    const int style = level ? level->pathStyle : 0;
    plat::Transform* root = GetTransform();
    plat::Transform* base = root ? root->Find("base/Base") : nullptr;
    if (auto* sr = base ? base->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr)
        sr->sprite = SpritePath(style);
}

void TowerBase::UpdateGWLock() {
    // Shows GWSelect as it stands, so the flag has to be set before this call.
    if (plat::GameObject* lock = IsLoaded() ? GetGameObject("effect_daodanbiaoba") : nullptr)
        lock->SetActive(GWSelect);
}

void TowerBase::Release() {
    GWSelect = false;
    m_IsKilled = true;
    colliderIsEnabled = true;
    if (plat::GameObject* lock = IsLoaded() ? GetGameObject("effect_daodanbiaoba") : nullptr)
        lock->SetActive(false);
    ObjectPool<TowerBase>::Release(this);
}
