/*
 * Tracks one engine step by its id: the reset hook, added on the first Ensure only, clears the id
 * so that a later Ensure installs the step again.
 */
#include "core/EngineSystem.h"

void EngineSystem::Ensure(int phase, std::function<void()> step, void (*onReset)()) {
    if (!m_Hooked) {
        m_Hooked = true;
        m_OnReset = onReset;
        plat::Engine::OnReset([this] {
            m_Id = -1;
            if (m_OnReset) m_OnReset();
        });
    }
    if (m_Id < 0) m_Id = plat::Engine::AddSystem(phase, std::move(step));
}

void EngineSystem::Remove() {
    if (m_Id >= 0) plat::Engine::RemoveSystem(m_Id);
    m_Id = -1;
}
