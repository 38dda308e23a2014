#pragma once
// The full-screen race map of the 100-player race; its component HundredBattles does the work.
// Opened after a main level with a stage result to show, from the home icon during a race, by the
// matching screen for a new race and once when a joined race's item has gone.
#include <functional>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class HundredBattles;

class HundredBattlesPanelData : public IUIData {
public:
    explicit HundredBattlesPanelData(std::function<void()> cb) : callback(std::move(cb)) {}
    std::function<void()> callback;
};

class HundredBattlesPanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    HundredBattles* hundredBattles() const { return m_HundredBattles.Get(); }
    // The race view when a stage result waits, with the continuation to run after it (true); else
    // nothing opens (false).
    static bool OpenIfResultPending(std::function<void()> then);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<HundredBattles> m_HundredBattles;
    std::function<void()> closeCallBack;
    bool m_Shown = false;
};
