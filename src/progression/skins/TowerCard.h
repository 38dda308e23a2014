#pragma once
// A shooter fragment card of the card panels: the skin's picture and name, "x" and the count
// of fragments dropped, a "new skin" tag while the skin held none, and the crowns its surplus
// fragments are worth (credited when the panel closes).
#include "platform/engine/Component.h"

class TowerCard final : public plat::ComponentT<TowerCard> {
public:
    enum class AnimatorState { Back = 0, Front = 1, FrontNormal = 2, CardScale = 3 };

    int id() const { return m_Id; }
    void SetId(int value);
    int count() const { return m_Count; }
    void SetCount(int value);
    AnimatorState animatorState() const { return m_State; }
    void SetAnimatorState(AnimatorState state);
    // The animator state name of each card state.
    static const char* StateName(AnimatorState state);

    int addCrownCount = 0;

private:
    int m_Id = 0;
    int m_Count = 0;
    AnimatorState m_State = AnimatorState::Back;
};
