#pragma once
// The frog derby's help, on the shared event start panel: the derby's title, how to win and the
// time left, without a start button (opened from the race screen).
#include "core/EventType.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

class FrogRankingHelpPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Start();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    plat::Handle<plat::Text> timeTmp, desTmp;
    plat::Handle<plat::GameObject> startBtn;
};
