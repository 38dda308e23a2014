#pragma once
// The balloon window: the current run as a ladder of steps with a reward box per checkpoint, the
// time left and a description. Opening animates the climb since the window last showed the ladder
// (or the fall-back after the last balloon was lost); single boxes claim one reward each, and a
// claim-all button takes everything left when the run is over or the top is reached with more
// than the top's reward to claim.
#include <functional>
#include <vector>

#include "events/views/EventTimeline.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class EventLongItem;
class RedezoBalloonTarget;
namespace EventType {
struct RefreshPerSecond;
}
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class BalloonPanelData : public IUIData {
public:
    explicit BalloonPanelData(std::function<void()> cb) : callback(std::move(cb)) {}
    std::function<void()> callback;
};

class RedezoBalloonPanel final : public BasePanel {
public:
    static constexpr int kRewardsPerPanel = 24;  // eight triples

    void UpDateDesText();
    void UpdateUI(int progressUI);
    void UpAnimator(int progress, int endProgerss);
    void DownAnimator(int progress, int endProgerss);
    void MaskSetActive(int end);
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void ClickHelp();
    void OnClickClose() override;
    void ClickConfirmBtn();
    void GMADD();
    void GMREM();

    const std::vector<plat::Handle<EventLongItem>>& items() const { return m_EventItemList; }
    const std::vector<plat::Handle<RedezoBalloonTarget>>& targets() const { return m_BalloonTarget; }
    bool Animating() const { return m_Timeline.Running() || m_Steps.Running(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    void SetShown(plat::GameObject* go, bool on);
    float NodeY(int index) const;
    void ScrollTo(float y, float seconds, const char* id);
    void StopScroll();

    plat::Handle<plat::Text> timeText, destextMeshProUGUI;
    plat::Handle<plat::GameObject> closeButton, confirmBtn, maskImage;
    plat::Handle<plat::ScrollRect> m_ScrollRect;
    plat::Handle<plat::RectTransform> contentRTrans;
    std::vector<plat::Handle<EventLongItem>> m_EventItemList;
    std::vector<plat::Handle<RedezoBalloonTarget>> m_BalloonTarget;
    std::function<void()> callback;
    EventTimeline m_Timeline, m_Steps;
};
