#pragma once
// The popup after buying the premium pass: what the pass gives (full lives, more moves, no
// adverts). On the home screen its tap flies the three icons to their places and then opens the
// battle pass window again for the premium reveal; elsewhere it only closes and calls back.
#include <functional>

#include "core/Timer.h"
#include "ui/ViewKinds.h"

namespace plat {
class Transform;
}

class GoldenMapRewardPannelData : public IUIData {
public:
    explicit GoldenMapRewardPannelData(std::function<void()> closeFunc = {})
        : closeFunc(std::move(closeFunc)) {}
    std::function<void()> closeFunc;
};

class GoldenMapRewardPannel final : public BasePanel {
public:
    void OnClickClose() override {}
    void OnClickBackground();
    // A flying copy of an icon of this popup under the explore page, where the icon stands.
    plat::Transform* CopyIcon(plat::Transform* source);
    bool Tappable() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    TimerHandle m_AfterFlight;
};
