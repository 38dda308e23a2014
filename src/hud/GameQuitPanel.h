#pragma once
// Asks the player to confirm leaving a level in progress and shows what leaving costs: on main
// levels a life (nothing while lives are unlimited), on event levels the event's own loss.
// Leaving ends the level as a loss (a life on main levels); staying continues it.
#include <memory>
#include <string>

#include "ui/ViewKinds.h"

class ForfeitPages;

class GameQuitPanel final : public BasePanel {
public:
    GameQuitPanel();
    ~GameQuitPanel() override;
    void OnClickExit();
    void OnClickClose() override;
    // The loss picture shown ("" when none).
    std::string ShownPicture();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void RefreshUI();
    void ClosePanel();
    bool m_Leaving = false;
    // What leaving would cost, shown page by page before a main level is left.
    std::unique_ptr<ForfeitPages> m_Pages;
};
