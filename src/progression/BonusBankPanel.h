#pragma once
// The battle pass's bonus bank payout: a strongbox opens, the whole bank is paid out as coins
// that fly into the home coin bar, and the bank is emptied.
#include "core/TimerManager.h"
#include "ui/ViewKinds.h"

class BonusBankPanel final : public BasePanel {
public:
    // Opens the panel; when it cannot be shown the bank is paid out at once.
    static void Open();
    static int openedCount() { return s_Opened; }
    // Pays the bank into the coins (source bankBattlePass); returns the coins paid.
    static int PayOut();
    // Empties the bank and tells the home battle-pass button.
    static void EmptyBank();

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OpenStrongBox();
    void Pay();
    static inline int s_Opened = 0;
    TimerHandle m_Timer;
    bool m_Paid = false;
};
