#pragma once
// Stand-in for a skeletal animation component: a skeleton (colour, flip, skin) driven by an
// AnimationState. Animations and skins are declared in the template or in code. It draws a
// placeholder box labelled with the skeleton's name and its track-0 animation.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace plat {

class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data) : m_Data(data) {}
    Color color = Color::white();
    bool flipX = false, flipY = false;

    // "default" always exists; an unknown skin logs an error, keeps the current one and returns false.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return m_Skin; }
    const std::vector<std::string>& skins() const { return m_Data->skins; }
    const SkeletonData& data() const { return *m_Data; }

private:
    friend class SkeletonAnimation;
    const SkeletonData* m_Data;
    std::string m_Skin = "default";
};

class SkeletonAnimation final : public ComponentT<SkeletonAnimation, Drawable>, public IColorTarget {
public:
    SkeletonAnimation();
    // A copy takes the data and settings and starts with a fresh state (no tracks, no callbacks).
    SkeletonAnimation(const SkeletonAnimation& o);

    std::string initialSkinName;
    std::string startingAnimation;  // set on track 0 when the component wakes or is initialised
    bool startingLoop = false;
    float timeScale = 1;
    bool useUnscaledTime = false;
    Vector2 size{1, 1};  // placeholder box, world units before scale
    // How the animation meets sprite masks, as a sprite's does.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Whether the placeholder box writes "skeleton: animation" on itself; a template whose
    // own pictures cover the box turns it off, so a long name cannot show around them.
    bool placeholderLabel = true;
    // Pictures standing in for the skins' art: with one for the current skin the placeholder
    // draws it (popping in over the first part of the track-0 animation) instead of the box.
    std::vector<std::pair<std::string, std::string>> skinSprites;
    // Pictures for poses: keyed by an animation name, or by "skin/animation" for one skin only.
    // While track 0 plays such an animation its picture is drawn instead of the skin's.
    std::vector<std::pair<std::string, std::string>> animationSprites;
    // The picture drawn now: the track-0 animation's for this skin, the animation's, the skin's.
    const std::string* SkinSprite() const;

    SkeletonData& data() { return m_Data; }
    const SkeletonData& data() const { return m_Data; }
    const std::string& skeletonName() const { return m_Data.name; }
    void SetSkeletonName(std::string n) { m_Data.name = std::move(n); }
    // Declares (or redeclares) an animation; events are added through data().AddEvent.
    void AddAnimation(const std::string& name, float duration) { m_Data.AddAnimation(name, duration); }
    void AddSkin(const std::string& skin);
    bool HasAnimation(const std::string& name) const { return m_Data.FindAnimation(name) != nullptr; }

    AnimationState& state() { return m_State; }
    Skeleton& skeleton() { return m_Skeleton; }

    // Rebuilds the state: with overwrite, every track and callback is dropped without firing;
    // then the initial skin and starting animation are applied.
    void Initialize(bool overwrite);
    // Advances the animation by dt seconds (times timeScale), also while disabled.
    void Evaluate(float dt) { m_State.Update(dt * timeScale); }
    void Update(float dt) override;

    Color GetColor() const override { return m_Skeleton.color; }
    void SetColor(Color c) override { m_Skeleton.color = c; }

    void Awake() override;
    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    SkeletonData m_Data;
    Skeleton m_Skeleton;
    AnimationState m_State;
    std::string m_Label;  // "name: animation", rebuilt when the animation changes
    std::string m_LabelAnim, m_LabelName;
    bool m_LabelBuilt = false;
};

}  // namespace plat
