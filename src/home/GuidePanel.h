#pragma once
// The intro card shown before a level that brings a new element: the element's model, its
// description, and a close button that appears after a second; closing runs the level start's
// continuation. The game stays paused while it shows.
#include <functional>

#include "home/GuidePanelType.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace plat

class GuidePanelData final : public IUIData {
public:
    GuidePanelType type = GuidePanelType::Vine;
    std::function<void()> closeCall;
};

class GuidePanel final : public BasePanel {
public:
    static constexpr float kCloseDelay = 1.0f;

    void OnClickClose() override;
    GuidePanelType Type() const { return type; }

    struct Layout {
        plat::Vector2 bgSize{906.7f, 874.4f};
        float bgY = -12.7f;
        float modelY = -128.0f;
        float mainY = -12.82f;
    };
    static Layout LayoutOf(GuidePanelType type);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Routine ShowCloseButton();

    GuidePanelType type = GuidePanelType::Vine;
    std::function<void()> closeCall;
    int eventIndex = 0;
    bool m_Closed = false;
    plat::Handle<plat::Text> descText;
    plat::Handle<plat::SkeletonAnimation> skeletonGraphic;
    plat::Handle<plat::SkeletonAnimation> skeletonGraphic2;
    plat::Handle<plat::GameObject> closeBtn;
    plat::Handle<plat::RectTransform> m_bg;
    plat::Handle<plat::RectTransform> m_Main;
};
