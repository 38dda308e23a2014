#pragma once
// The rows a small-activity race block shows under its started content: made on demand from the
// row template, at most five, the rows beyond the shown ones hidden.
#include <array>

#include "platform/engine/Handle.h"

class SmallActivity_Player;
namespace plat {
class Transform;
}

class SmallActivityRows {
public:
    static constexpr int kMax = 5;
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/UI/SmallActivity_Player.prefab";

    // Row i, made under parent when missing; none past the fifth or without the template.
    SmallActivity_Player* Row(int i, plat::Transform* parent);
    // Hides rows n .. 4 that exist (when n is at most 4).
    void HideFrom(int n);
    // Row i when it was made; none otherwise.
    SmallActivity_Player* Existing(int i) const;
    int MadeCount() const;

private:
    std::array<plat::Handle<SmallActivity_Player>, kMax> players;
};
