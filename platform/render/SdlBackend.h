#pragma once
// A window through SDL2: the design area letterboxed in a resizable window, every drawable
// drawn in order, pictures decoded with SDL2_image (placeholder shapes where an address has no
// picture) and DejaVu text through SDL2_ttf.
// Mouse input becomes the touch; closing the window quits; focus and size follow the window.
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPass.h"

namespace plat {

class SdlDrawContext;

class SdlBackend final : public RenderBackend {
public:
    // nullptr (with the reason in why) when no display is available or SDL fails.
    static std::unique_ptr<SdlBackend> Create(std::string& why);
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    bool isHeadless() const override { return false; }
    void PollEvents() override;
    void RenderFrame() override;

    struct Impl;

private:
    SdlBackend() = default;
    void RefreshScreenSize();

    std::unique_ptr<Impl> m;
    DrawList m_List;
    RenderPass m_Pass;
};

}  // namespace plat
