#pragma once
// Announces a new mining period or the next stage, with the time left, and leads into the race
// screen, which joins the stage's room.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

class MineMissoinStartPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Start();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    plat::Handle<plat::Text> txMP, title, desTMP;
    plat::Handle<plat::GameObject> startBtnGObj;
};
