#pragma once
// Lifts one reward item of the calling screen to the middle of the screen: the item flies in
// above the panel, glows once it has landed, and the first tap after that claims it (the
// opener's callback); 0.9 s later the item goes back under and the panel closes.
#include <functional>

#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
}

class OneRewardPannelData : public IUIData {
public:
    plat::GameObject* propItem = nullptr;
    std::function<void()> getCallback;
};

class OneRewardPannel final : public BasePanel {
public:
    void OnClickClose() override;
    bool Claimable() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void SetItemOrder(int order);
    plat::Handle<plat::GameObject> m_Item;
    std::function<void()> m_GetCallback;
    TimerHandle m_Title, m_Unmask, m_Close;
};
