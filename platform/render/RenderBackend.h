#pragma once
// The renderer behind the frame loop. A backend polls the host's events in the input phase
// and draws the frame's drawables in the render phase.
namespace plat {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual bool isHeadless() const = 0;
    // Host events (window, mouse, keyboard) into Input and Application.
    virtual void PollEvents() {}
    // Collects, sorts and draws every active drawable.
    virtual void RenderFrame() = 0;
};

}  // namespace plat
