/*
 * Looks after what hangs on a track's end hole: a light for most path styles, an EnterTarget for
 * the food style, and the warning mark. Draw sets these up, NearDeath switches the light and the
 * mark between warning and calm, and Release gives everything back. Warnings are spaced in logic
 * frames, while RenderUpdate hides the mark by real time.
 */
#include "actors/adornments/EnterHole.h"

#include "actors/AdornmentFactory.h"
#include "actors/adornments/EnterTarget.h"
#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
int PathStyle() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    return level ? level->pathStyle : 0;
}
}  // namespace

void EnterHole::Draw() {
    // On a repeated Draw the former light has to go first, since the handle is overwritten below
    // and the old effect could no longer be released through it.
    DeleteLightEffect();
    if (plat::GameObject* gantan = Child("gantan")) {
        gantan->SetActive(false);
        // Sets the mark's animation up now, so the first warning in play costs nothing.
        if (auto* anim = gantan->GetComponent<plat::Animator>()) anim->Play("gantan_An", -1, 1);
    }
    gantanUntil = -1;
    const int pathStyle = PathStyle();
    if (pathStyle != FoodPathStyle) {
        // The light's effect number follows the path style: style 3 plays 90063.
        lightEffect =
            EffectManager::Instance().Play(pathStyle + LightEffectBase, View()->transform(), {}, false);
        return;
    }
    // The creature is kept over repeated draws, so only the first one takes it from the factory.
    if (!m_EnterTarget) {
        m_EnterTarget = static_cast<EnterTarget*>(AdornmentFactory::Instance().Get("EnterTarget"));
        m_EnterTarget->Attach(m_PlayerData, View()->transform());
    }
}

void EnterHole::SetEnterTargetInfo(const EnterTargetInfo& info, Path* path, int r_) {
    enterTargetInfo = info;
    // The creature gets its description only here, as Draw does not pass on a stored one; for the
    // food style this call therefore has to follow Draw.
    if (m_EnterTarget) m_EnterTarget->SetTargetInfo(info, path, r_);
}

const std::vector<TargetInfo>* EnterHole::GetEnterTarget() const {
    return enterTargetInfo.enterTargetInfos.empty() ? nullptr : &enterTargetInfo.enterTargetInfos;
}

void EnterHole::NearDeath(bool istrue) {
    BaseEffect* light = lightEffect.Get();
    // Without a light the whole warning is skipped, sound and mark included, which is the case for
    // the food style.
    if (!light || !light->GameObject()) return;
    plat::Transform* lz = light->GameObject()->transform()->Find("lz");
    auto* particles = lz ? lz->gameObject()->GetComponent<plat::ParticleSystem>() : nullptr;
    if (istrue) {
        const int frame = GameController::g_CurLogicFrame;
        // After a warning at frame 1000 the next can come at 1350; calls in between leave the
        // mark's 3 s running.
        if (frame < nextFrame) return;
        SoundManager::PlayAudioEffect("Warning");
        nextFrame = frame + WarningFrames;
        if (particles) {
            particles->startLifetime = 5;
            particles->simulationSpeed = 3;
        }
        ShowGantan(true);
        return;
    }
    if (particles) {
        particles->startLifetime = 3;
        particles->simulationSpeed = 1;
    }
    // Leaving hides the mark at once but keeps nextFrame, so coming back within the 350 frames
    // brings no new warning.
    ShowGantan(false);
}

void EnterHole::ShowGantan(bool show) {
    gantanUntil = show ? plat::Time::unscaledTimeAsDouble() + 3 : -1;
    plat::GameObject* gantan = Child("gantan");
    if (!gantan) return;
    gantan->SetActive(show);
    if (show)
        if (auto* anim = gantan->GetComponent<plat::Animator>()) anim->Play("gantan_An", -1, 0);
}

void EnterHole::RenderUpdate() {
    // ShowGantan(false) sets the time back to -1, so this runs once per mark shown.
    if (gantanUntil >= 0 && plat::Time::unscaledTimeAsDouble() >= gantanUntil) ShowGantan(false);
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
    gantanUntil = -1;
    DeleteLightEffect();
    // A reused hole may meet lower frame numbers; without this reset an old nextFrame could hold
    // back its first warning.
    nextFrame = 0;
    enterTargetInfo = {};
    if (m_EnterTarget) m_EnterTarget->Release();
    m_EnterTarget = nullptr;
    BaseAdornment::Release();
}
