#pragma once
// The mining race's help: the stage's announcement with its target and the time left, without a
// start button (opened from the race screen).
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

class MinemissoinHelp final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<plat::Text> txMP, title, desTMP;
    plat::Handle<plat::GameObject> startBtnGObj;
};
