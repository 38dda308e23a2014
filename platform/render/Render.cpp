#include "platform/render/Render.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/SdlBackend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"

namespace plat {
namespace {
struct State {
    std::unique_ptr<RenderBackend> backend;
    int pollId = 0, drawId = 0;
    bool hookAdded = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::unique_ptr<RenderBackend> Render::CreateBackend(bool wantWindow) {
    if (wantWindow) {
        std::string why;
        if (auto sdl = SdlBackend::Create(why)) return sdl;
        Debug::LogWarning("Render: no window (" + why + "), running headless");
    }
    return std::make_unique<HeadlessBackend>();
}

void Render::Install(std::unique_ptr<RenderBackend> backend) {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        // Engine::Reset clears the systems; the backend goes with them.
        Engine::OnReset([] {
            S().pollId = S().drawId = 0;
            S().backend.reset();
        });
    }
    Uninstall();
    s.backend = std::move(backend);
    if (!s.backend) return;
    s.pollId = Engine::AddSystem(FramePhase::Input, [] {
        if (RenderBackend* b = S().backend.get()) b->PollEvents();
    });
    s.drawId = Engine::AddSystem(FramePhase::Render, [] {
        // Only a draw (and a raycast, which syncs for itself) reads the graphics' sorting.
        if (RenderBackend* b = S().backend.get()) {
            Graphic::SyncSorting();
            b->RenderFrame();
        }
    });
    // Input is applied after the poll: the interface system's input step runs later in the phase.
    UISystem::EnsureInstalled();
}

RenderBackend* Render::backend() {
    return S().backend.get();
}

void Render::Uninstall() {
    auto& s = S();
    if (s.pollId) Engine::RemoveSystem(s.pollId);
    if (s.drawId) Engine::RemoveSystem(s.drawId);
    s.pollId = s.drawId = 0;
    s.backend.reset();
}

}  // namespace plat
