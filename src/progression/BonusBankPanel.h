#pragma once
// The battle pass's coin bank panel.
// TODO(BonusBankPanel): the panel (its view and the bank purchase) is missing; opening it only
// counts the openings.
class BonusBankPanel {
public:
    static void Open() { ++s_Opened; }
    static int openedCount() { return s_Opened; }

private:
    static inline int s_Opened = 0;
};
