/*
 * Interpolates a spark between two fixed points, then pins it to its ball and runs a 25-frame
 * countdown. UpdateLogic holds the whole sequence: target check, flight, a single hit, then
 * awaitDide, which ColorsSkill::UpdateLogic polls before it clears the group. The look is set
 * apart from this state, through helpers that do nothing while there is no game object.
 */
#include "shooter/skills/ColorFly.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/balls/BaseBall.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void ColorFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/ColorFly");
}

void ColorFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    endPosition = args.Get<plat::Vector3>(1);
    baseBall = args.Get<BaseBall*>(2);
    t = 0;
    hit = false;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
}

// Takes the hit part from the hit flag, so a redraw in the middle of a life shows the right stage.
void ColorFly::Draw() {
    DressTrail(baseBall ? baseBall->ClearStyle() : BallStyle::None);
    ShowPart("effect_caiqiu_tuowei", true);
    ShowPart("effect_caiqiu_jizhong", hit);
}

plat::Color ColorFly::TrailColour(BallStyle clearStyle) {
    switch (clearStyle) {
        case BallStyle::Orange:
            return {1, 0.5137315f, 0, 0.5f};
        case BallStyle::Yellow:
            return {1, 1, 1, 0.5f};
        case BallStyle::Blue:
            return {0, 0.4196f, 1, 1};
        case BallStyle::Red:
            return {1, 0.0078f, 0, 1};
        case BallStyle::Green:
            return {0, 1, 0.0196f, 1};
        case BallStyle::Purple:
            return {0.6431f, 0, 1, 1};
        default:
            return {1, 1, 1, 1};
    }
}

void ColorFly::DressTrail(BallStyle clearStyle) {
    if (!GetGameObjectRaw()) return;
    if (auto* inner = GetComponent<plat::ParticleSystem>("effect_caiqiu_tuowei/Trail_1"))
        inner->startColor = TrailColour(clearStyle);
    if (auto* outer = GetComponent<plat::ParticleSystem>("effect_caiqiu_tuowei/Trail_2"))
        outer->startColor = {1, 1, 1, clearStyle == BallStyle::Yellow ? 0.2f : 0.5686f};
}

void ColorFly::ShowPart(const char* path, bool shown) {
    if (!GetGameObjectRaw()) return;
    if (plat::GameObject* part = GetGameObject(path)) part->SetActive(shown);
}

void ColorFly::ShowHit() {
    ShowPart("effect_caiqiu_jizhong", true);
    if (!GetGameObjectRaw() || !baseBall) return;
    if (auto* sr = GetComponent<plat::SpriteRenderer>("effect_caiqiu_jizhong")) {
        // Drawn over its target; inside a mask only where the mask does not cover it.
        sr->sortingOrder = baseBall->layer + 1;
        sr->maskInteraction = baseBall->isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask
                                               : plat::SpriteMaskInteraction::None;
    }
}

void ColorFly::UpdateLogic() {
    // Losing any one of these conditions ends the spark without setting awaitDide; the bomb then
    // skips it because Release clears owner.
    if (!baseBall || baseBall->m_IsKilled || !baseBall->isColorSelect || !baseBall->StateEquals("going")) {
        Release();
        return;
    }
    // With time 0.15, t runs from 0 to 0.14 in steps of 0.02: eight updates in flight, the last at
    // 0.93 of the way, and the ninth lands.
    if (t <= time) {
        const float k = t / time;
        m_LogicPosition = {startPosition.x + (endPosition.x - startPosition.x) * k,
                           startPosition.y + (endPosition.y - startPosition.y) * k,
                           startPosition.z + (endPosition.z - startPosition.z) * k};
        t += 0.02f;
    } else {
        // endPosition was fixed at launch, so from here the ball's own position is used and the
        // spark follows it.
        m_LogicPosition = baseBall->m_LogicPosition;
        // The flag keeps light and countdown to one start; without it nextFrame would move on with
        // each update and never be reached.
        if (!hit) {
            hit = true;
            ShowHit();
            baseBall->SetLight(true);
            nextFrame = GameController::g_CurLogicFrame + 25;
        }
    }
    if (!awaitDide && hit && GameController::g_CurLogicFrame >= nextFrame) {
        awaitDide = true;
        ShowPart("effect_caiqiu_tuowei", false);
    }
}

void ColorFly::Release() {
    ShowPart("effect_caiqiu_tuowei", false);
    ShowPart("effect_caiqiu_jizhong", false);
    baseBall = nullptr;
    owner = nullptr;
    hit = false;
    SkillObject::Release();
    ObjectPool<ColorFly>::Release(this);
}
