/*
 * Builds an effect from its config row, times it, and ends it by deactivating its object;
 * OnDisable then caches or releases it as the row says.
 */
#include "fx/NEffect.h"

#include "app/AssetLoader.h"
#include "app/configs/EffectsConfig.h"
#include "core/Log.h"
#include "fx/EffectMgr.h"
#include "platform/engine/GameObject.h"

NEffect* NEffect::Load(int id, plat::Transform* parent) {
    const EffectsConfigData* row = EffectsConfig::GetData(id);
    if (!row) {
        Log::E("界面特效不存在：", id);
        return nullptr;
    }
    plat::GameObject* go = AssetLoader::InstantiateSync(row->path, parent);
    if (!go) {
        Log::E("界面特效资源缺失：", id, " ", row->path);
        return nullptr;
    }
    auto* e = go->AddComponent<NEffect>();
    e->configData = row;
    return e;
}

int NEffect::Id() const {
    return configData ? configData->id : 0;
}

void NEffect::Update(float deltaTime) {
    if (!configData || configData->isLoop) return;
    // deltaTime is in seconds and length in milliseconds: a 0.02 s frame adds 20.
    t += deltaTime * 1000;
    if (t > static_cast<float>(configData->length)) gameObject()->SetActive(false);
}

void NEffect::OnDisable() {
    plat::GameObject* go = gameObject();
    // An object already being destroyed must be neither pooled nor released.
    if (!configData || !go || go->isDestroying()) return;
    if (configData->isCache)
        EffectMgr::Cache(this);
    else
        AssetLoader::ReleaseInstance(go);
}

void NEffect::OnDestroy() {
    // Takes a cacheable effect out of the pool, which would otherwise keep a destroyed instance.
    if (configData && configData->isCache) EffectMgr::RemoveCache(this);
}
