#pragma once
// The render facility: owns the backend and runs it each frame (events in the input phase,
// drawing in the render phase).
#include <memory>

namespace plat {

class RenderBackend;

class Render {
public:
    // A window when wanted and possible (a display is set and SDL opens one), else headless;
    // falling back is logged.
    static std::unique_ptr<RenderBackend> CreateBackend(bool wantWindow);
    // Takes the backend and adds its engine systems; replaces a previous backend. After
    // Engine::Reset the backend is dropped and must be installed again.
    static void Install(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* backend();
    static void Uninstall();
};

}  // namespace plat
