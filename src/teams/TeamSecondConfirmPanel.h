#pragma once
// The team screens' confirm dialog: a title, a description and yes / no buttons; yes closes the
// dialog and then runs its action.
#include <functional>
#include <optional>
#include <string>

#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

class TeamSecondConfirmPanelData : public IUIData {
public:
    TeamSecondConfirmPanelData(std::string title, std::string des, std::function<void()> yes)
        : titleStr(std::move(title)), desStr(std::move(des)), yesAction(std::move(yes)) {}
    TeamSecondConfirmPanelData(std::string title, std::string des, std::string yes, std::string no,
                               std::function<void()> action)
        : titleStr(std::move(title)),
          desStr(std::move(des)),
          yesAction(std::move(action)),
          yesStr(std::move(yes)),
          noStr(std::move(no)) {}
    std::string titleStr, desStr;
    std::function<void()> yesAction;
    std::optional<std::string> yesStr, noStr;
};

class TeamSecondConfirmPanel final : public BaseTopPanel {
public:
    void OnClickClose() override;
    void OnClick_Yes();
    // Opens the dialog with these texts.
    static void Show(std::shared_ptr<TeamSecondConfirmPanelData> data);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::function<void()> m_Yes;
};
