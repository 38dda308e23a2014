#include "level/balls/covers/ExtraObstacleSnow.h"

#include <array>

#include "actors/adornments/AdornmentKinds.h"
#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ExtraObstacleSnow::Awake() {
    if (plat::Transform* t = transform.Get())
        renderer = plat::MakeHandle(t->gameObject()->GetComponent<plat::SpriteRenderer>());
}

void ExtraObstacleSnow::Draw() {
    // A lump from the level file shows complete; one laid during play starts small.
    SetLocalScale(plat::Vector3{isBase ? 1.0f : 0.6f, isBase ? 1.0f : 0.6f, 1});
    ExtraObstacleBase::Draw();
}

void ExtraObstacleSnow::Break() {
    SoundManager::PlayAudioEffect("Match_snow");
    PlayAtOwner(10057);
    ClearSceneSnow();
    Release();
}

void ExtraObstacleSnow::OnClear(ClearType) {
    Break();
}

void ExtraObstacleSnow::OnCollision(BallStyle) {
    Break();
}

void ExtraObstacleSnow::ClearSceneSnow() {
    GameData* data = owner ? owner->playerData : nullptr;
    if (!data || !data->m_AdornmentElement) return;
    SceneSnow* snowman = nullptr;
    for (SceneSnow* s : data->m_AdornmentElement->m_SceneSnow)
        if (s && s->snowCount < SceneSnow::FullCount) {
            snowman = s;
            break;
        }
    if (!snowman) return;
    snowman->snowCount += 1;
    const int n = GameData::g_Random.Range(3, 6);
    std::array<plat::Vector3, 5> starts{};
    const plat::Vector3 from = owner->FixPosition();
    const plat::Vector3 to = snowman->logicPosition;
    size_t nearest = 0;
    float best = 0;
    for (int i = 0; i < n; ++i) {
        const int side = GameData::g_Random.Range(1, 5);
        const float r = static_cast<float>(EngineRandom::Range(-100, 100));
        plat::Vector3 p = from;
        switch (side) {
            case 1:
                p.x += 100, p.y += r;
                break;
            case 2:
                p.x += r, p.y += 100;
                break;
            case 3:
                p.x -= 100, p.y += r;
                break;
            default:
                p.x += r, p.y -= 100;
                break;
        }
        starts[static_cast<size_t>(i)] = p;
        const float dx = p.x - to.x, dy = p.y - to.y, dz = p.z - to.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (i == 0 || d < best) {
            best = d;
            nearest = static_cast<size_t>(i);
        }
    }
    if (!data->m_SkillObjectElement) return;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        const plat::Vector3 a = starts[i], b = starts[nearest];
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        const int isNearest = dx * dx + dy * dy + dz * dz < 1e-10f ? 1 : 0;
        // TODO(SnowFly): the flight to the snowman (its landing shows the snow arriving); the
        // snowman itself goes along once the argument list can carry an adornment.
        data->m_SkillObjectElement->Create(SkillObjectType::SnowFly, {a, to, isNearest});
    }
}

void ExtraObstacleSnow::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(renderer.Get());
}

void ExtraObstacleSnow::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(renderer.Get());
}

void ExtraObstacleSnow::Release() {
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleSnow>::Release(this);
}
