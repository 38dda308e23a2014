/*
 * Remembers the effect's use number at construction; Get compares it with the current one, so an
 * effect reused since then reads as none.
 */
#include "fx/OwnedEffect.h"

#include <utility>

OwnedEffect::OwnedEffect(plat::Handle<BaseEffect> effect) : m_Effect(std::move(effect)) {
    if (BaseEffect* e = m_Effect.Get()) m_Use = e->Use();
}

BaseEffect* OwnedEffect::Get() const {
    BaseEffect* e = m_Effect.Get();
    return e && !e->IsReleased() && e->Use() == m_Use ? e : nullptr;
}

void OwnedEffect::Release() {
    if (BaseEffect* e = Get()) e->Release();
    Reset();
}

void OwnedEffect::Reset() {
    m_Effect.Reset();
    m_Use = 0;
}
