#pragma once
// The skeleton a ball kind is drawn with, on its "model" part. Found once the template has
// loaded; while it is there the model's flat picture is hidden and the skeleton's skin and pose
// pictures show the kind's state. Display only: the level's logic never reads it, so a level
// plays the same with or without it (headless, or with a template that has none).
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
struct SpineEvent;
class TrackEntry;
}  // namespace plat

class BallSkeleton {
public:
    // Looks for the skeleton on `root`'s "model" part; `flat` is the picture it stands in for.
    void Bind(plat::Transform* root, plat::SpriteRenderer* flat);
    plat::SkeletonAnimation* Get() const { return m_Skeleton.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Plays `name` on track 0 after re-initialising the skeleton (so a skin set just before
    // takes effect), then `then` looping when given. Unknown names change nothing. Returns the
    // entry playing `name`, for its completion and events, or nullptr.
    plat::TrackEntry* Play(const char* name, bool loop, const char* then = nullptr);
    // Drops every track and callback (a released ball starts its next life without a pose).
    void Clear();
    // Queues `name` looping after what track 0 plays now.
    void Then(const char* name);
    void SetSkin(const std::string& skin);
    // The animation track 0 plays now ("" when none).
    const std::string& Current() const;
    // Tint (the skin pictures of coloured kinds are white) and alpha (a greyed kind is dimmed).
    void SetColor(plat::Color c);
    void SetAlpha(float a);
    // Drawn just above the ball's own layer.
    void SetOrder(int order);

private:
    plat::Handle<plat::SkeletonAnimation> m_Skeleton;
};
