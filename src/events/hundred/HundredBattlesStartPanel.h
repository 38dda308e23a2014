#pragma once
// The 100-player race's start panel (on the ranking events' start template): the race's rules,
// its time left and the start button, or the cool-down after a lost race, or the race-over text.
#include <cstdint>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}
namespace plat {
class GameObject;
class Text;
}  // namespace plat

class HundredBattlesStartPanel final : public BasePanel {
public:
    static constexpr plat::Vector3 timeDefVector{23.1f, -191, 0};
    static constexpr plat::Vector3 timeDownTimeVector{23.1f, -521, 0};

    void OnClick_Start();
    void OnClickClose() override;
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    int64_t time = 0;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void SetDes(const std::string& text);
    void SetBtn(const std::string& text);
    void MoveTimer(plat::Vector3 to);
    plat::Handle<plat::Text> txMP, title, btnText, desTMP;
    plat::Handle<plat::GameObject> startBtnGObj;
};
