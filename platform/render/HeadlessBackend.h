#pragma once
// Draws nothing, but does the work of a render pass (collect, sort, call every drawable with
// a context that discards the primitives), so headless runs and benchmarks cost what a frame
// costs. drawOrder() holds the last frame's order for tests.
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

namespace plat {

class Drawable;

class HeadlessBackend final : public RenderBackend {
public:
    const char* name() const override { return "headless"; }
    bool isHeadless() const override { return true; }
    void RenderFrame() override;
    const std::vector<Drawable*>& drawOrder() const { return m_List.items(); }

private:
    DrawList m_List;
};

}  // namespace plat
