#include "actors/adornments/EnterHole.h"

#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
int PathStyle() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    return level ? level->pathStyle : 0;
}
}  // namespace

void EnterHole::Draw() {
    DeleteLightEffect();
    if (plat::GameObject* gantan = Child("gantan")) gantan->SetActive(false);
    const int pathStyle = PathStyle();
    if (pathStyle != FoodPathStyle) {
        lightEffect =
            EffectManager::Instance().Play(pathStyle + LightEffectBase, View()->transform(), {}, false);
        return;
    }
    // TODO(EnterTarget): the food theme's hole carries a food target (the creature and its board)
    // instead of the light; until it exists the hole is shown without either.
    Log::E("终点洞的食物目标尚未实现");
}

void EnterHole::SetEnterTargetInfo(const EnterTargetInfo& info, Path* /*path*/, int /*r*/) {
    enterTargetInfo = info;
}

const std::vector<TargetInfo>* EnterHole::GetEnterTarget() const {
    return enterTargetInfo.enterTargetInfos.empty() ? nullptr : &enterTargetInfo.enterTargetInfos;
}

void EnterHole::NearDeath(bool istrue) {
    BaseEffect* light = lightEffect.Get();
    if (!light || !light->GameObject()) return;
    plat::Transform* lz = light->GameObject()->transform()->Find("lz");
    auto* particles = lz ? lz->gameObject()->GetComponent<plat::ParticleSystem>() : nullptr;
    if (istrue) {
        const int frame = GameController::g_CurLogicFrame;
        if (frame < nextFrame) return;
        SoundManager::PlayAudioEffect("Warning");
        nextFrame = frame + WarningFrames;
        if (particles) {
            particles->startLifetime = 5;
            particles->simulationSpeed = 3;
        }
        plat::Routines::Stop(gantanTask);
        if (plat::GameObject* view = View()) gantanTask = plat::Routines::Start(view, ShowGantan());
        return;
    }
    if (particles) {
        particles->startLifetime = 3;
        particles->simulationSpeed = 1;
    }
    plat::Routines::Stop(gantanTask);
    if (plat::GameObject* gantan = Child("gantan")) gantan->SetActive(false);
}

plat::Routine EnterHole::ShowGantan() {
    plat::GameObject* gantan = Child("gantan");
    if (!gantan) co_return;
    gantan->SetActive(true);
    if (auto* anim = gantan->GetComponent<plat::Animator>()) anim->Play("gantan_An");
    co_await plat::WaitSecondsRealtime(3);
    gantan->SetActive(false);
}

bool EnterHole::WarningShown() const {
    plat::GameObject* gantan = Child("gantan");
    return gantan && gantan->activeSelf();
}

void EnterHole::PlayBoomEffect(bool isEnd, plat::Vector3 position) {
    EffectManager::Instance().Play(10021, isEnd ? logicPosition : position);
}

void EnterHole::DeleteLightEffect() {
    if (BaseEffect* light = lightEffect.Get()) light->Release();
    lightEffect = {};
}

void EnterHole::Release() {
    plat::Routines::Stop(gantanTask);
    gantanTask = {};
    DeleteLightEffect();
    nextFrame = 0;
    enterTargetInfo = {};
    BaseAdornment::Release();
}
