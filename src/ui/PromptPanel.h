#pragma once
// A plain message panel with one confirm button; its callback runs once the panel has
// finished closing.
#include <functional>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class Text;
}

class PromptPanelData : public IUIData {
public:
    PromptPanelData(std::string text, std::function<void()> action = {})
        : showText(std::move(text)), closeAction(std::move(action)) {}
    std::string showText;
    std::function<void()> closeAction;
};

class PromptPanel : public BasePanel {
public:
    void OnClickClose() override;
    plat::Text* ShowText() const { return m_ShowText.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnAnimatorOut() override;

private:
    plat::Handle<plat::Text> m_ShowText;
    std::function<void()> m_CloseAction;
    bool m_IsCloseAction = false;
};
