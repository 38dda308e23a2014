#pragma once
// One cell of the language panel's grid: its language (set in the template), its button and
// its selection mark; the panel hands it the callback that redraws every cell's mark.
#include <functional>

#include "core/LanguageText.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

class LangUageItem final : public plat::ComponentT<LangUageItem> {
public:
    LangUageItem() = default;
    LangUageItem(const LangUageItem& o) : ComponentT(o), m_Language(o.m_Language) {}

    void Awake() override;
    void OnEnable() override;
    void Deserialize(const nlohmann::json& props) override;

    void OnBtnClick();
    void SetSelect();

    plat::Handle<plat::Button> m_BtnObj;
    plat::Handle<plat::GameObject> m_SelectBtn;
    LangUageEnum m_Language = LangUageEnum::EN;
    std::function<void()> m_OnClickBtn;
};
