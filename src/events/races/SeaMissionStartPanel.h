#pragma once
// Announces the sailing race and joins it; once joined it is the race's help panel (no start
// button, the description lower).
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class RectTransform;
class Text;
}  // namespace plat

class SeaMissionStartPanel final : public BasePanel {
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
    plat::Handle<plat::Text> txMP;
    plat::Handle<plat::RectTransform> desRTrans;
    plat::Handle<plat::GameObject> loadingGObj, startBtnGObj;
};
