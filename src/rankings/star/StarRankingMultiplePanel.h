#pragma once
// The star race's offer to win back a lost multiplier step: it shows the step that the last
// loss took, and a rewarded video restores it. Declining (or closing) gives the step up; the
// lost step then fades into the x1 step before the panel goes.
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class CanvasGroup;
}

class StarRankingMultiplePanelData : public IUIData {
public:
    explicit StarRankingMultiplePanelData(std::optional<QVOPSItem> _item) : item(std::move(_item)) {}
    std::optional<QVOPSItem> item;
};

class StarRankingMultiplePanel final : public BasePanel {
public:
    using BaseView::Close;

    void ShowAD();
    void OnClickClose() override;
    // Once only: with success the panel closes at once; without, the lost step fades into x1
    // first.
    void Close(bool success);

    bool isStar = true;
    bool closing = false;
    // The step picture shown (its canvas group at full opacity and its object active).
    int ShownStep() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::CanvasGroup* Step(int i) const;
    void ShowEffect(int i, const char* child, bool on) const;
    void CloseNow();

    std::optional<QVOPSItem> item;
    std::vector<plat::Handle<plat::CanvasGroup>> items;
    TimerHandle m_Closing;
};
