#pragma once
// Draws nothing, but does the work of a render pass (collect, sort, cameras, clips, call every
// drawable with a context that discards the primitives), so headless runs and benchmarks cost
// what a frame costs. drawOrder() holds the last frame's order and draws() what each camera
// and clip drew and clears() which cameras cleared the view, for tests.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPass.h"

namespace plat {

class Camera;
class Drawable;

class HeadlessBackend final : public RenderBackend {
public:
    struct DrawRecord {
        const Drawable* drawable = nullptr;
        const Camera* camera = nullptr;  // world drawables: the camera drawing them
        bool screen = false;
        bool clipped = false;
        Rect clip;  // canvas units, when clipped
    };

    const char* name() const override { return "headless"; }
    bool isHeadless() const override { return true; }
    void RenderFrame() override;
    const std::vector<Drawable*>& drawOrder() const { return m_List.items(); }
    const std::vector<DrawRecord>& draws() const { return m_Draws; }
    // The cameras that cleared the view in the last frame, in order.
    const std::vector<const Camera*>& clears() const { return m_Clears; }

private:
    class Context;
    DrawList m_List;
    RenderPass m_Pass;
    std::vector<DrawRecord> m_Draws;
    std::vector<const Camera*> m_Clears;
};

}  // namespace plat
