/*
 * Shows a skeleton as a single sprite chosen by skin and current animation, or as a tinted box
 * with a label when no sprite matches. Deserialize fills the skeleton data and stores the starting
 * names; Initialize, called from Awake, applies them to the skeleton and the animation state. Both
 * of those point at this component's own m_Data, which shapes how it is copied. Track 0 decides
 * what Draw shows.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace plat {

// An unknown name logs an error and leaves the current skin in place.
bool Skeleton::SetSkin(const std::string& skin) {
    if (!m_Data->HasSkin(skin)) {
        Debug::LogError("Skeleton " + m_Data->name + ": skin not found: " + skin);
        return false;
    }
    m_Skin = skin;
    return true;
}

SkeletonAnimation::SkeletonAnimation() : m_Skeleton(&m_Data), m_State(&m_Data) {}

// Written by hand because m_Skeleton and m_State hold a pointer to m_Data: a memberwise copy would
// leave them pointing into the source object. A new field must be added to this list, or copies
// silently get its default.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : ComponentT<SkeletonAnimation, Drawable>(o),
      IColorTarget(o),
      initialSkinName(o.initialSkinName),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale),
      useUnscaledTime(o.useUnscaledTime),
      size(o.size),
      maskInteraction(o.maskInteraction),
      placeholderLabel(o.placeholderLabel),
      skinSprites(o.skinSprites),
      animationSprites(o.animationSprites),
      m_Data(o.m_Data),
      m_Skeleton(&m_Data),
      m_State(&m_Data) {
    // Copies the look of the skeleton but not the state's tracks, so the copy does not continue
    // the source's animation. The skin is assigned directly, without SetSkin's lookup, as m_Data
    // was copied too.
    m_Skeleton.color = o.m_Skeleton.color;
    m_Skeleton.flipX = o.m_Skeleton.flipX;
    m_Skeleton.flipY = o.m_Skeleton.flipY;
    m_Skeleton.m_Skin = o.m_Skeleton.m_Skin;
}

void SkeletonAnimation::AddSkin(const std::string& skin) {
    // The same skin can arrive from both "skins" and "skinSprites", so duplicates are dropped.
    if (std::find(m_Data.skins.begin(), m_Data.skins.end(), skin) == m_Data.skins.end())
        m_Data.skins.push_back(skin);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    // The reset has to come first, or it would wipe the animation started below. Empty names leave
    // the skin and track 0 as they are.
    if (overwrite) m_State.Reset();
    if (!initialSkinName.empty()) m_Skeleton.SetSkin(initialSkinName);
    if (!startingAnimation.empty()) m_State.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Awake() {
    WantUpdate(true);
    Initialize(false);
}

void SkeletonAnimation::Update(float dt) {
    Evaluate(useUnscaledTime ? Time::unscaledDeltaTime() : dt);
}

// Looks for "skin/animation", then the animation alone, then the skin alone, and returns null if
// none matches. The result points into the sprite lists, so it must not be kept across changes to
// them.
const std::string* SkeletonAnimation::SkinSprite() const {
    if (!animationSprites.empty())
        if (TrackEntryRef cur = m_State.GetCurrent(0)) {
            const std::string& anim = cur->animationName();
            const std::string& skin = m_Skeleton.skinName();
            const std::string* plain = nullptr;
            for (const auto& [key, sprite] : animationSprites) {
                if (key == anim) {
                    // Remembered rather than returned, because a more specific "skin/animation"
                    // key may come later in the list.
                    plain = &sprite;
                } else if (key.size() == skin.size() + 1 + anim.size() && key[skin.size()] == '/' &&
                           key.compare(0, skin.size(), skin) == 0 &&
                           key.compare(skin.size() + 1, anim.size(), anim) == 0) {
                    return &sprite;
                }
            }
            if (plain) return plain;
        }
    for (const auto& [skin, sprite] : skinSprites)
        if (skin == m_Skeleton.skinName()) return &sprite;
    return nullptr;
}

void SkeletonAnimation::Draw(DrawContext& ctx) {
    Color c = m_Skeleton.color;
    const Transform* t = transform();
    // On an interface, the skeleton fades with its view as the view's pictures do: a hidden
    // view (its group at alpha 0) does not leave its skeletons drawn.
    c.a *= CanvasGroup::EffectiveAlpha(t);
    if (c.a <= 0.0f) return;
    Vector3 scale = t->lossyScale();
    const float k = DrawSpaceScale();
    // Absolute scales keep the box size positive when the object is mirrored.
    Vector2 box{size.x * std::fabs(scale.x) * k, size.y * std::fabs(scale.y) * k};
    Vector2 at = ToDrawSpace(t->position());
    if (const std::string* sprite = SkinSprite()) {
        float pop = 1;
        if (TrackEntryRef cur = m_State.GetCurrent(0); cur && cur->animationEnd() > 0) {
            // The sprite grows from 60% to full size over the first 30% of the animation, quickly
            // at first. For a one second animation, 0.15 s gives u = 0.5 and pop = 0.6 + 0.4 *
            // 0.75 = 0.9; from 0.3 s on it is 1.
            const float u = std::min(cur->trackTime() / (cur->animationEnd() * 0.3f), 1.0f);
            pop = 0.6f + 0.4f * (1 - (1 - u) * (1 - u));
        }
        ctx.Sprite(*sprite, at, {box.x * pop, box.y * pop}, t->eulerAngles().z + DrawSpaceRotation(), c,
                   m_Skeleton.flipX, m_Skeleton.flipY);
        return;
    }
    // No sprite matched: a box at half alpha stands for the skeleton, with the label at full alpha
    // over it.
    ctx.FillRect(at, box, t->eulerAngles().z + DrawSpaceRotation(), Color(c.r, c.g, c.b, c.a * 0.5f));

    TrackEntryRef cur = m_State.GetCurrent(0);
    const std::string* anim = cur ? &cur->animationName() : nullptr;
    // The label is rebuilt when the skeleton or animation name changes, not on each draw. With no
    // current animation, the cached name must be empty to count as the same.
    bool same =
        m_LabelBuilt && m_LabelName == m_Data.name && (anim ? *anim == m_LabelAnim : m_LabelAnim.empty());
    if (!same) {
        m_LabelAnim = anim ? *anim : std::string();
        m_LabelName = m_Data.name;
        // Skeleton "hero" playing "run" gives "hero: run"; without a skeleton name it is just
        // "run".
        m_Label = m_LabelName.empty() ? m_LabelAnim : m_LabelName + ": " + m_LabelAnim;
        m_LabelBuilt = true;
    }
    if (placeholderLabel && !m_Label.empty())
        ctx.Text(m_Label, at, std::max(box.y * 0.15f, 0.01f), Color(1, 1, 1, c.a), TextAlign::Center);
}

void SkeletonAnimation::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    m_Data.name = Str(j, "skeleton", m_Data.name);
    if (auto it = j.find("animations"); it != j.end() && it->is_array()) {
        for (const auto& a : *it) {
            if (!a.is_object() || !a.contains("name")) continue;
            std::string n = Str(a, "name", "");
            // The animation is registered before its events, which are attached to it by name.
            m_Data.AddAnimation(n, Num(a, "duration", 0));
            if (auto ev = a.find("events"); ev != a.end() && ev->is_array())
                for (const auto& e : *ev)
                    if (e.is_object())
                        m_Data.AddEvent(n, {Str(e, "name", ""), Num(e, "time", 0), Int(e, "int", 0),
                                            Num(e, "float", 0), Str(e, "string", "")});
        }
    }
    if (auto it = j.find("skins"); it != j.end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_string()) AddSkin(s.get<std::string>());
    if (auto it = j.find("skinSprites"); it != j.end() && it->is_object())
        for (const auto& [skin, sprite] : it->items())
            if (sprite.is_string()) {
                // Registering the key as a skin lets SetSkin accept it even when "skins" does not
                // list it.
                AddSkin(skin);
                skinSprites.emplace_back(skin, sprite.get<std::string>());
            }
    if (auto it = j.find("animationSprites"); it != j.end() && it->is_object())
        for (const auto& [key, sprite] : it->items())
            if (sprite.is_string()) animationSprites.emplace_back(key, sprite.get<std::string>());
    // Just stored here: the skin and animation take effect when Initialize runs, so these
    // properties must be read before Awake to count there.
    initialSkinName = Str(j, "skin", initialSkinName);
    startingAnimation = Str(j, "animation", startingAnimation);
    startingLoop = Bool(j, "loop", startingLoop);
    placeholderLabel = Bool(j, "label", placeholderLabel);
    timeScale = Num(j, "timeScale", timeScale);
    useUnscaledTime = Bool(j, "useUnscaledTime", useUnscaledTime);
    size = Vec2At(j, "size", size);
    m_Skeleton.color = ColAt(j, "color", m_Skeleton.color);
    m_Skeleton.flipX = Bool(j, "flipX", m_Skeleton.flipX);
    m_Skeleton.flipY = Bool(j, "flipY", m_Skeleton.flipY);
    sortingLayer = Int(j, "sortingLayer", sortingLayer);
    sortingOrder = Int(j, "sortingOrder", sortingOrder);
}

}  // namespace plat
