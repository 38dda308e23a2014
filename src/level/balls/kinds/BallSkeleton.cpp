/*
 * Drives an optional skeleton through a handle, so a ball kind can call it without testing first.
 * Bind looks the component up, and the other methods fetch it again through Get and do nothing
 * when it is gone.
 */
#include "level/balls/kinds/BallSkeleton.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void BallSkeleton::Bind(plat::Transform* root, plat::SpriteRenderer* flat) {
    plat::Transform* model = root ? root->Find("model") : nullptr;
    auto* skeleton = model ? model->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr;
    // Without a skeleton the handle is emptied, so a second Bind leaves no link to the one found
    // before.
    m_Skeleton = skeleton ? plat::MakeHandle(skeleton) : plat::Handle<plat::SkeletonAnimation>();
    if (skeleton && flat) flat->SetEnabled(false);
}

plat::TrackEntry* BallSkeleton::Play(const char* name, bool loop, const char* then) {
    plat::SkeletonAnimation* s = Get();
    // The name is checked before Initialize, because that call would already have wiped the
    // running pose.
    if (!s || !s->HasAnimation(name)) return nullptr;
    s->Initialize(true);
    plat::TrackEntryRef e = s->state().SetAnimation(0, name, loop);
    if (then && s->HasAnimation(then)) s->state().AddAnimation(0, then, true, 0);
    return e.Get();
}

void BallSkeleton::Clear() {
    if (plat::SkeletonAnimation* s = Get()) s->Initialize(true);
}

void BallSkeleton::Then(const char* name) {
    plat::SkeletonAnimation* s = Get();
    if (s && s->HasAnimation(name)) s->state().AddAnimation(0, name, true, 0);
}

void BallSkeleton::SetSkin(const std::string& skin) {
    if (plat::SkeletonAnimation* s = Get(); s && s->skeleton().skinName() != skin) s->skeleton().SetSkin(skin);
}

// The static empty string gives the returned reference something that outlives the call when there
// is no skeleton or no track.
const std::string& BallSkeleton::Current() const {
    static const std::string kNone;
    plat::SkeletonAnimation* s = Get();
    if (!s) return kNone;
    plat::TrackEntryRef cur = s->state().GetCurrent(0);
    return cur ? cur->animationName() : kNone;
}

void BallSkeleton::SetColor(plat::Color c) {
    if (plat::SkeletonAnimation* s = Get()) s->SetColor(c);
}

void BallSkeleton::SetAlpha(float a) {
    if (plat::SkeletonAnimation* s = Get()) s->skeleton().color.a = a;
}

void BallSkeleton::SetOrder(int order) {
    if (plat::SkeletonAnimation* s = Get()) s->sortingOrder = order;
}
