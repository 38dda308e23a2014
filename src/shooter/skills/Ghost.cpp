/*
 * Sweeps a lead sprite back along the track and leaves fading copies at even distances behind it,
 * over and over. Move does the laying; once no further copy fits, it hides the lead and Step waits
 * for the last copy to fade before Restart. Progress is the distance travelled back from
 * startProgress, so a track position is startProgress minus progress. Copies circulate between the
 * ghosts list and ghostPool, and nothing moves until initialize has set a path.
 */
#include "shooter/skills/Ghost.h"

#include <algorithm>
#include <cmath>

#include "level/track/Path.h"
#include "platform/anim/JsonRead.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

void RegisterGhostComponent() {
    if (!plat::ComponentRegistry::Has("Ghost")) plat::ComponentRegistry::Register<Ghost>("Ghost");
}

void Ghost::Deserialize(const nlohmann::json& props) {
    life = plat::json_read::Num(props, "life", life);
    createDistance = plat::json_read::Num(props, "createDistance", createDistance);
    // Move divides by this distance, so zero must not get through; the negated test also catches
    // NaN.
    if (!(createDistance > 0)) createDistance = 60.0f;
}

void Ghost::Awake() {
    spriteRenderer = plat::MakeHandle(GetComponent<plat::SpriteRenderer>());
    // Ticked by the engine only while enabled.
    WantUpdate(true);
}

void Ghost::OnDisable() {
    // Copies still fading are taken back at once. With path cleared below, Step does nothing until
    // the next initialize.
    for (auto& g : ghosts) RecoveryGhost(g.Get());
    ghosts.clear();
    if (plat::SpriteRenderer* s = spriteRenderer.Get()) s->color.a = 0;
    path = nullptr;
}

void Ghost::initialize(Path* path_, float startProgress_, float endProgress_, plat::Vector3 startAngle_) {
    path = path_;
    startProgress = startProgress_;
    endProgress = endProgress_;
    // Place subtracts this from each heading: with a given angle of 0, a track heading of 180 is
    // shown as 90.
    startAngle = startAngle_ + plat::Vector3{0, 0, 90};
    distance = preProgress = progress = time = 0;
    if (plat::SpriteRenderer* s = spriteRenderer.Get()) s->color = plat::Color::white();
    Move(0);
}

void Ghost::Restart() {
    progress = distance = preProgress = 0;
    if (plat::SpriteRenderer* s = spriteRenderer.Get()) s->color = plat::Color::white();
    Move(0);
}

void Ghost::Update(float /*deltaTime*/) {
    // Real time drives the sweep, so it does not depend on the game's time scale.
    Step(plat::Time::unscaledDeltaTime());
}

void Ghost::Step(float seconds) {
    if (!path) return;
    if (progress <= Total()) {
        Move(seconds * kSpeed);
        return;
    }
    // Progress beyond the total means the sweep is over and time holds the seconds left to wait.
    time -= seconds;
    if (time <= 0) Restart();
}

void Ghost::Place(plat::Transform* t, float x, float lookBack) const {
    if (!t || !path) return;
    // Held at the track's start: from 500, a distance of 600 gives 0, not -100.
    const float at = std::max(startProgress - x, 0.0f);
    plat::Vector3 p = path->GetPositionAtDis(at);
    // Track points are in the level's space, where the drill itself is placed.
    const plat::Transform* drill = transform()->parent();
    if (const plat::Transform* level = drill ? drill->parent() : nullptr) p = level->TransformPoint(p);
    t->SetPosition(p);
    // The position is set in world space but the rotation relative to the drill. The heading is
    // taken over lookBack units of track, 10 for copies and 20 for the lead.
    t->SetLocalEulerAngles(path->GetBackDirectionAtDis(at, at - lookBack) - startAngle);
}

void Ghost::Move(float frameDistance) {
    if (!path) return;
    const float total = Total();
    const float before = progress;
    // The upper bound is kept at 0 or more because std::clamp needs its bounds in order.
    progress = std::clamp(progress + frameDistance, 0.0f, std::max(total, 0.0f));
    distance += progress - before;
    if (distance >= createDistance) {
        const int n = static_cast<int>(std::floor(distance / createDistance));
        for (int i = 0; i < n; ++i) {
            plat::GameObject* g = GetGhost();
            if (!g) break;
            // Spaces the copies evenly even after a long frame: at createDistance 60, a first move
            // of 130 lays copies at 60 and 120 and carries 10 over in distance.
            preProgress = progress - preProgress <= createDistance ? progress : preProgress + createDistance;
            Place(g->transform(), preProgress, 10);
            SetMask(startProgress - preProgress, g->GetComponent<plat::SpriteRenderer>());
        }
        distance -= static_cast<float>(n) * createDistance;
        // Each new copy was put last among its siblings, so the lead has to be moved behind them
        // again.
        transform()->SetAsLastSibling();
        if (preProgress + createDistance > total) {
            if (plat::SpriteRenderer* s = spriteRenderer.Get()) s->color.a = 0;
            // Pushes progress past the total as a marker for Step, which then stops moving and
            // counts down life, the time a copy takes to fade. The placing below therefore caps
            // progress at the total.
            progress = total + 1000;
            time = life;
        }
    }
    Place(transform(), std::min(progress, std::max(total, 0.0f)), 20);
    SetMask(startProgress - progress, spriteRenderer.Get());
}

plat::GameObject* Ghost::GetGhost() {
    plat::GameObject* g = nullptr;
    // Pooled handles whose object is gone are dropped on the way.
    while (!g && !ghostPool.empty()) {
        g = ghostPool.back().Get();
        ghostPool.pop_back();
    }
    if (!g) {
        g = plat::GameObject::Instantiate(*gameObject(), transform()->parent());
        if (!g) return nullptr;
        // The clone is made from this very object and so carries a Ghost too; it is removed to
        // leave a plain sprite copy.
        if (Ghost* copy = g->GetComponent<Ghost>()) g->RemoveComponent(copy);
    }
    g->SetActive(true);
    if (plat::SpriteRenderer* s = g->GetComponent<plat::SpriteRenderer>()) {
        s->color = plat::Color::white();
        // A reused copy may still have its earlier fade running, which would work against the new
        // one.
        plat::Tweens::Kill(s);
        // The fade can outlive both objects, so its callback holds handles and checks them instead
        // of keeping raw pointers.
        plat::Handle<Ghost> self = plat::MakeHandle(this);
        plat::Handle<plat::GameObject> item = g->handle();
        plat::Tween::Fade(s, 0, life).OnComplete([self, item] {
            Ghost* ghost = self.Get();
            plat::GameObject* go = item.Get();
            if (!ghost || !go || !ghost->gameObject()->activeInHierarchy()) return;
            std::erase(ghost->ghosts, item);
            ghost->RecoveryGhost(go);
        });
    }
    ghosts.push_back(g->handle());
    g->transform()->SetAsLastSibling();
    return g;
}

void Ghost::RecoveryGhost(plat::GameObject* ghost) {
    if (!ghost) return;
    // A copy can be handed back twice, by OnDisable and by the end of its fade. Pooled twice, it
    // would later be given out for two places at once.
    for (const auto& h : ghostPool)
        if (h.Get() == ghost) return;
    ghost->SetActive(false);
    ghostPool.push_back(ghost->handle());
}

void Ghost::SetMask(float at, plat::SpriteRenderer* sprite) {
    if (!sprite || !path) return;
    bool nearHead = false;
    for (float h : path->GroupHeadProgressList())
        if (at >= h - Path::kBallDiameter && at <= h + 2 * Path::kBallDiameter) nearHead = true;
    sprite->sortingOrder = nearHead ? kMaskedOrder : kOpenOrder;
    sprite->maskInteraction =
        nearHead ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
}
