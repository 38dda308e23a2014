#pragma once
// The intro card shown before a level that brings a new element: the element's model in front
// of its looping demo scene (GuideItem, under "main/effectRoot", its effects restarted on the
// model's animation events), its description, and a close button that appears after a second;
// closing runs the level start's continuation. The game stays paused while it shows.
#include <functional>
#include <memory>
#include <vector>

#include "home/GuidePanelType.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class Transform;
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace plat

class GuideItem;

class GuidePanelData final : public IUIData {
public:
    GuidePanelType type = GuidePanelType::Vine;
    std::function<void()> closeCall;
};

class GuidePanel final : public BasePanel {
public:
    static constexpr float kCloseDelay = 1.0f;
    GuidePanel();
    ~GuidePanel() override;

    void OnClickClose() override;
    GuidePanelType Type() const { return type; }

    struct Layout {
        plat::Vector2 bgSize{906.7f, 874.4f};
        float bgY = -12.7f;
        float modelY = -128.0f;
        float mainY = -12.82f;
    };
    static Layout LayoutOf(GuidePanelType type);
    // The demo scene shown now (none before the card opens and after it closes).
    GuideItem* Demo() const { return m_GuideItem.get(); }
    const std::vector<plat::Handle<plat::GameObject>>& Effects() const { return effects; }
    int EventIndex() const { return eventIndex; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Routine ShowCloseButton();
    void ReleaseDemo();
    // One event of the model's animation: the next effect of the demo plays again.
    void OnModelEvent();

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
    std::unique_ptr<GuideItem> m_GuideItem;
    plat::Handle<plat::Transform> effectTransform;
    std::vector<plat::Handle<plat::GameObject>> effects;
};
