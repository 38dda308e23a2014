#pragma once
// The frog derby's start panel: the three stages as cards (done, current, locked) on a stage
// slider, how to win, the time left and the start button, which the first time gives 15
// minutes of unlimited lives before the race screen opens.
#include <vector>

#include "core/EventType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class FrogRankingStartPanelData : public IUIData {
public:
    bool isHelp = false;
};

// One stage card: its title, its status (done, or the stage's target) and its lock.
class FrogStartPanel_FrogItem final : public plat::Component {
public:
    plat::Handle<plat::Text> titleTmp, statusTmp;
    plat::Handle<plat::GameObject> lockObj;
    plat::Handle<plat::Animator> lockAC;
    plat::Handle<plat::Button> frameBtn;
    int mIndex = 0;

    void Bind();
    void Initialize(int index);
    void OnClick();
    bool locked() const;
};

class FrogRankingStartPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Start();
    int currentStage = 1;
    FrogStartPanel_FrogItem* card(int i) const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void RefreshSlider();
    void RefreshButton();

    plat::Handle<plat::Text> timeTmp, desTmp, startText;
    plat::Handle<plat::GameObject> startBtn, heartImg;
    plat::Handle<plat::Image> progressGreen;
    plat::Handle<plat::RectTransform> horizontal;
    std::vector<plat::Handle<plat::GameObject>> dots;
    std::vector<plat::Handle<FrogStartPanel_FrogItem>> cards;
};
