#pragma once
// A boss's hit-point bar in a target summary: the bar fills by the hit points left, and a
// separator marks each hit point along it. Its children are "bar" (the filled image, the parent
// of the separators) and "bar/line" (the separator template).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class RectTransform;
}  // namespace plat

class BossHealth final : public plat::ComponentT<BossHealth> {
public:
    BossHealth() = default;
    BossHealth(const BossHealth&) : BossHealth() {}

    // Fill value / maxValue; separators at (bar width / maxValue) × i for i = 1 … maxValue - 1,
    // the rest hidden.
    void SetValue(int value, int maxValue);
    // The separator at an index, made from the template when missing.
    plat::GameObject* GetBossBarLine(int index);
    int ShownLines() const;

private:
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::Image> barImg;
    plat::Handle<plat::GameObject> lineGo;
    plat::Handle<plat::RectTransform> lineTrans;
    std::vector<plat::Handle<plat::GameObject>> bossLineList;
};
