#pragma once
// Bubbles that pop at random over a view: one or two at a time, each after its own random wait
// (the first wait after enabling is fixed), again and again while enabled. A bubble pops by
// being switched off and on, which restarts its own animation.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}

class BubbleController final : public plat::Component {
public:
    std::vector<plat::Handle<plat::GameObject>> bubbleGo;
    float minDelay = 0.5f;
    float maxDelay = 1.5f;
    float interval = 0.5f;
    float firstDelay = 1.0f;
    bool isFirst = true;

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void HideBubble();
    // Bubbles popped since enabling, for tests.
    int pops() const { return m_Pops; }

private:
    void Draw();
    void NextWait();

    std::vector<int> m_Set;
    size_t m_Next = 0;
    float m_Wait = 0;
    bool m_Interval = false;
    int m_Pops = 0;
};
