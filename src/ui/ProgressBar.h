#pragma once
// A bar that shows a fraction by its width (pivot at its left edge), at once or over a time
// with the fill sound "Progress" while it grows.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
}
class SoundItem;

class ProgressBar final : public plat::ComponentT<ProgressBar> {
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar& o) : ComponentT(o) {}

    void Awake() override { InitData(); }
    void InitData();
    // value is clamped to at most 1; time <= 0 sets the width at once (and calls nothing back).
    void SetValue(float value, float time = 0, std::function<void()> animEndCall = {},
                  bool playAudio = false);
    float Value() const { return m_Value; }
    float MaxWidth() const { return m_MaxWidth; }
    float Width() const;

private:
    float m_Value = 0;
    plat::Handle<plat::RectTransform> m_RectTransform;
    float m_MaxWidth = 0;
    plat::Handle<SoundItem> audioSource;
    bool isInit = false;
};
