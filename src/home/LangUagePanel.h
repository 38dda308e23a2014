#pragma once
// The language panel of the settings page: a grid of the languages its template offers (the
// cells active in the template). A pick loads the language's font first when it has one, then
// stores the language, tells the support screen and has every open view redraw its texts.
#include <functional>
#include <vector>

#include "core/LanguageText.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class LangUageItem;

class LangUagePanel final : public BasePanel {
public:
    void OnClickClose() override;
    const std::vector<plat::Handle<LangUageItem>>& LangUageList() const { return m_LangUageList; }

    // The cell tap: font (when the language has one), then the language itself; a font that
    // fails to load leaves the language as it was. refresh runs once the language changed.
    static void ChangeLanguage(LangUageEnum lang, std::function<void()> refresh);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void RefreshMarks();
    static void ApplyLanguage(LangUageEnum lang, const std::function<void()>& refresh);

    std::vector<plat::Handle<LangUageItem>> m_LangUageList;
};
