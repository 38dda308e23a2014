#pragma once
// Offers one shooter skin: a trial for the row's levels and/or seconds in return for a rewarded
// video (or, once, free) or buying it in-app; or, when a trial has just ended, buying it at a
// reduced price.
#include <optional>
#include <string>

#include "app/QVOPSItem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class TrialTowerSkinPanelData : public IUIData {
public:
    TrialTowerSkinPanelData(int id, bool end, std::optional<QVOPSItem> item)
        : skinId(id), isEnd(end), qvopsItem(std::move(item)) {}
    int skinId = 0;
    bool isEnd = false;
    std::optional<QVOPSItem> qvopsItem;
};

class TrialTowerSkinPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClickBuyBtn();
    void OnClickAdsBtn();
    void OnClickFreeBtn();
    void OnClickBeforeBuyBtn();
    // The ended offer's reduced price: "0.99" for a player who never bought, else "1.99".
    static std::string ReducedKey();
    float previewCameraSize() const { return m_PreviewCameraSize; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void StartTrial();
    void Bought(bool flight);
    int m_Id = 0;
    std::optional<QVOPSItem> qvopsItem;
    float m_PreviewCameraSize = 1.2f;
    bool m_Closed = false;
};
