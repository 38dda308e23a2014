/*
 * Declares the popup and the open arguments that carry the offer item and the close callback to
 * the wheel.
 */
#pragma once
// The popup of the level-reward wheel (see Turntable).
#include <functional>
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class Turntable;

class TurntablePanelData : public IUIData {
public:
    TurntablePanelData(std::optional<QVOPSItem> item, std::function<void(const std::vector<int>&)> close)
        : closeFunc(std::move(close)), qvOPSItem(std::move(item)) {}
    // Gets the winnings as flat triples of type, flag and amount; may be empty.
    std::function<void(const std::vector<int>&)> closeFunc;
    std::optional<QVOPSItem> qvOPSItem;
};

class TurntablePanel final : public BasePanel {
public:
    void OnClickClose() override;
    Turntable* turntable() const { return m_Turntable.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    // Set in OnAwake; empty before that.
    plat::Handle<Turntable> m_Turntable;
};
