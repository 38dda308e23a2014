/*
 * Draws one of three stones and plays its departure when told to. The constructor fixes the kind,
 * which selects class name, template, picture and mask; InitData puts the stone at rest, Draw
 * dresses it, and PlayAnimatorEffect starts the dust and the animation. Missing child parts or
 * components are skipped.
 */
#include "level/scene/DriftStone.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// The four tables are read with the same kind index, so their entries must stay in step.
constexpr const char* kClasses[] = {"Stones1", "Stones2", "Stones3"};
constexpr const char* kTemplates[] = {"Assets/Arts/Prefabs/Scene/Adornment/Stones_01.prefab",
                                      "Assets/Arts/Prefabs/Scene/Adornment/Stones_02.prefab",
                                      "Assets/Arts/Prefabs/Scene/Adornment/Stones_03.prefab"};
constexpr const char* kPictures[] = {"Assets/Arts/Textures/Scene/Adornment/1029_1_0.png",
                                     "Assets/Arts/Textures/Scene/Adornment/1029_1_1.png",
                                     "Assets/Arts/Textures/Scene/Adornment/1029_1_2.png"};
constexpr const char* kMasks[] = {"Assets/Arts/Textures/Scene/Adornment/1029_2_0.png",
                                  "Assets/Arts/Textures/Scene/Adornment/1029_2_1.png",
                                  "Assets/Arts/Textures/Scene/Adornment/1029_2_2.png"};
// Keeps the index inside the three-entry tables: -1 becomes 0 and 7 becomes 2.
int Clamp(int kind) {
    return kind < 0 ? 0 : kind > 2 ? 2 : kind;
}
}  // namespace

// The base is built before m_Kind exists, so ClassFor clamps kind on its own; both end with the
// same kind.
DriftStone::DriftStone(int kind) : BaseAdornment(ClassFor(kind)), m_Kind(Clamp(kind)) {}

const char* DriftStone::ClassFor(int kind) {
    return kClasses[Clamp(kind)];
}

std::string DriftStone::TemplateAddress() const {
    return kTemplates[m_Kind];
}

void DriftStone::StopDust() {
    for (const char* name : {"down_001", "down_002"})
        if (plat::GameObject* dust = Child(name))
            if (auto* ps = dust->GetComponent<plat::ParticleSystem>()) ps->Stop();
}

void DriftStone::InitData() {
    m_Sailed = false;
    // The animator stays off until PlayAnimatorEffect, so it cannot move the stone before
    // departure.
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) anim->SetEnabled(false);
    if (plat::GameObject* img = Child("Img_Stones")) {
        img->transform()->SetLocalPosition({0, 0, 0});
        if (auto* sprite = img->GetComponent<plat::SpriteRenderer>()) sprite->color = plat::Color::white();
    }
    StopDust();
}

void DriftStone::Draw() {
    if (plat::GameObject* img = Child("Img_Stones"))
        if (auto* sprite = img->GetComponent<plat::SpriteRenderer>()) {
            sprite->sortingOrder = layer;
            sprite->sprite = kPictures[m_Kind];
        }
    if (plat::GameObject* view = View())
        if (auto* mask = view->GetComponent<plat::SpriteRenderer>()) mask->sprite = kMasks[m_Kind];
    // Dust is drawn one order above the picture: with layer 5 the stone uses 5 and the dust 6.
    for (const char* name : {"down_001", "down_002"})
        if (plat::GameObject* dust = Child(name))
            if (auto* ps = dust->GetComponent<plat::ParticleSystem>()) ps->sortingOrder = layer + 1;
}

void DriftStone::PlayAnimatorEffect() {
    m_Sailed = true;
    for (const char* name : {"down_001", "down_002"})
        if (plat::GameObject* dust = Child(name))
            if (auto* ps = dust->GetComponent<plat::ParticleSystem>()) ps->Play();
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) {
            // InitData switched the animator off, so it is enabled before Play. All three kinds
            // use the one state name.
            anim->SetEnabled(true);
            static const std::string state = "Stones_01";
            anim->Play(state, -1, 0);
        }
}

void DriftStone::Release() {
    // The dust is found through Child, so it is stopped before the base class releases.
    StopDust();
    m_Sailed = false;
    BaseAdornment::Release();
}
