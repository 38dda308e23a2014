#pragma once
// An effect kept by the one who played it, to be released by them later. An effect that does not
// loop goes back to its pool by itself when its time is up, and may be handed to someone else from
// there: this reads as none from then on, so its first owner never releases it twice, nor releases
// an effect that now plays for another.
#include <cstdint>

#include "fx/BaseEffect.h"
#include "platform/engine/Handle.h"

class OwnedEffect {
public:
    OwnedEffect() = default;
    OwnedEffect(plat::Handle<BaseEffect> effect);

    // The effect while it is still this owner's, else none.
    BaseEffect* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    // Releases the effect when it is still this owner's; keeps nothing either way.
    void Release();
    // Forgets the effect without releasing it.
    void Reset();

private:
    plat::Handle<BaseEffect> m_Effect;
    uint32_t m_Use = 0;
};
