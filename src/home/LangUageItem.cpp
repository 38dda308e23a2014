#include "home/LangUageItem.h"

#include <nlohmann/json.hpp>

#include "home/LangUagePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/JsonProps.h"

void LangUageItem::Deserialize(const nlohmann::json& props) {
    m_Language = static_cast<LangUageEnum>(plat::ReadInt(props, "language", static_cast<int>(m_Language)));
}

void LangUageItem::Awake() {
    // The button sits on the cell itself; the mark, a child, is found on the first enable.
    m_BtnObj = plat::MakeHandle(gameObject()->GetComponent<plat::Button>());
    if (plat::Button* b = m_BtnObj.Get()) {
        plat::Handle<LangUageItem> self = plat::MakeHandle(this);
        b->onClick().AddListener([self] {
            if (LangUageItem* item = self.Get()) item->OnBtnClick();
        });
    }
}

void LangUageItem::OnEnable() {
    if (m_SelectBtn) return;
    if (plat::Transform* mark = transform()->Find("Select"))
        m_SelectBtn = plat::MakeHandle(mark->gameObject());
}

void LangUageItem::OnBtnClick() {
    // The callback is copied: the language change redraws every open view, this cell included.
    LangUagePanel::ChangeLanguage(m_Language, m_OnClickBtn);
}

void LangUageItem::SetSelect() {
    OnEnable();
    if (plat::GameObject* mark = m_SelectBtn.Get())
        mark->SetActive(LanguageText::CurrentLanguage() == m_Language);
}
