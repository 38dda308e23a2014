#pragma once
// The frog derby's race screen: the room's frogs in their lanes up to the finish line, the
// crown over the leader and each entry's score. Built on each opening; a decided race hides the
// close button, so the player leaves through the settlement, which finishes the race.
#include <functional>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class FrogItem;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class FrogActivityPanelData : public IUIData {
public:
    explicit FrogActivityPanelData(std::function<void()> cb = {}) : closeCallback(std::move(cb)) {}
    // Run when the race screen closes.
    std::function<void()> closeCallback;
};

class FrogActivityBehaviour final : public plat::Component {
public:
    plat::Handle<plat::Text> timeText, titleTmp, desTmp, stageTmp;
    std::vector<plat::Handle<plat::Text>> scoreList;
    plat::Handle<plat::RectTransform> scrollRect01;  // the track area
    plat::Handle<FrogItem> me;
    std::vector<plat::Handle<FrogItem>> other;
    plat::Handle<plat::GameObject> loadingObj, frogItemParent, closeBtn;
    plat::Handle<plat::RectTransform> rankIcon, topBanner;
    plat::Handle<plat::Image> trackBgImg, sonBgImg, stageTagImg;

    // Finds the screen's parts under its own object.
    void Bind();
    void Open();
    void UpdateUI();
    void OnClick_Close();
    void On_Click_Help();
    void ShowReward(int index);
    bool closeShown() const;

    // Lane x of lane i in a stage (5, 4, 3 lanes over 1080 units); 0 outside stages 1..3.
    static float GetPosX(int i, int stage);
    float GetJumpSpace() const;
    float GetPosY(int v) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetView();
    void ShowLoading(bool on);
    void refreshScoreList();
    void RefreshTime();
    void OnSecond(const EventType::RefreshPerSecond&);
    void OnReward(const EventType::FrogRewardUpdate&);

    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    TypeEventUnregister<EventType::FrogRewardUpdate> m_Reward;
};

class FrogActivityPanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    FrogActivityBehaviour* behaviour() const { return m_Behaviour.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<FrogActivityBehaviour> m_Behaviour;
    std::function<void()> m_CloseCallback;
};
