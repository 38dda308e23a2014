#pragma once
// The name entry: a name of 3 to 12 UTF-16 units that is not on the sensitive-word list is
// stored as the player's public name and handed to the running competitions. Its first-time
// form (after the profile tutorial) has no close button and stays until a valid name is stored.
#include <string>
#include <string_view>

#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

class EnterNamePanelData : public IUIData {
public:
    explicit EnterNamePanelData(bool first = false) : isFirst(first) {}
    bool isFirst = false;
};

class EnterNamePanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Check();

    // The length a name is measured in: UTF-16 code units of its UTF-8 text.
    static int Utf16Length(std::string_view utf8);
    // The refusal key of a name, or "" when it is accepted.
    static std::string CheckName(std::string_view name);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void ShowError(const std::string& key);
};
