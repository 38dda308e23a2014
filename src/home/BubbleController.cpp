/*
 * Runs a countdown in Update that steps through a small random set of bubble indices. Draw fills
 * the set and starts the wait for its first bubble; when a wait runs out one bubble pops, and
 * after the last one a fixed pause leads to the next Draw. OnEnable restarts the whole cycle, so
 * no half-played set carries over from an earlier showing.
 */
#include "home/BubbleController.h"

#include <algorithm>

#include "core/EngineRandom.h"
#include "platform/engine/GameObject.h"

void BubbleController::Awake() {
    // Without bubbles given, the children are the bubbles.
    if (bubbleGo.empty())
        for (int i = 0; i < transform()->childCount(); ++i)
            bubbleGo.push_back(plat::MakeHandle(transform()->GetChild(i)->gameObject()));
    WantUpdate(true);
}

void BubbleController::OnEnable() {
    isFirst = true;
    m_Pops = 0;
    HideBubble();
    Draw();
}

void BubbleController::HideBubble() {
    for (auto& b : bubbleGo)
        if (plat::GameObject* go = b.Get()) go->SetActive(false);
}

void BubbleController::Draw() {
    m_Set.clear();
    m_Next = 0;
    m_Interval = false;
    const int count = static_cast<int>(bubbleGo.size());
    // Without bubbles there is no index to pick, so the set stays empty.
    if (count == 0) return;
    // k is drawn again before every addition; equal picks fall together.
    for (int draws = 0; draws < EngineRandom::Range(1, 3); ++draws) {
        const int pick = EngineRandom::Range(0, count);
        if (std::find(m_Set.begin(), m_Set.end(), pick) == m_Set.end()) m_Set.push_back(pick);
    }
    NextWait();
}

void BubbleController::NextWait() {
    if (isFirst) {
        m_Wait = firstDelay;
        isFirst = false;
    } else {
        m_Wait = EngineRandom::Range(minDelay, maxDelay);
    }
}

void BubbleController::Update(float dt) {
    if (bubbleGo.empty()) return;
    m_Wait -= dt;
    if (m_Wait > 0) return;
    // The pause is over. Draw also sets a new random wait, so with the default values two sets lie
    // 1 to 2 seconds apart.
    if (m_Interval) {
        Draw();
        return;
    }
    if (m_Next < m_Set.size()) {
        if (plat::GameObject* go = bubbleGo[static_cast<size_t>(m_Set[m_Next])].Get()) {
            go->SetActive(false);
            go->SetActive(true);
        }
        ++m_Pops;
        ++m_Next;
    }
    if (m_Next < m_Set.size()) {
        NextWait();
    } else {
        m_Interval = true;
        m_Wait = interval;
    }
}
