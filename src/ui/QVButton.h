#pragma once
// A light press component: brightens its images and shrinks a little while pressed, raises its
// click only when released over it after a press, and can be greyed out (then it takes no
// touches). Materials are stand-ins here: the brightness look is a tint.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {
class Image;
}

class QV_Button final : public plat::ComponentT<QV_Button>,
                        public plat::IPointerEnterHandler,
                        public plat::IPointerExitHandler,
                        public plat::IPointerDownHandler,
                        public plat::IPointerUpHandler,
                        public plat::IPointerClickHandler {
public:
    QV_Button() = default;
    QV_Button(const QV_Button& o)
        : ComponentT(o),
          m_Float_PressScale(o.m_Float_PressScale),
          m_Str_AudioName(o.m_Str_AudioName),
          isPlaySound(o.isPlaySound) {}

    float m_Float_PressScale = 0.95f;
    std::string m_Str_AudioName;
    bool isPlaySound = true;
    plat::UIEvent<>& onClick() { return m_ClickedEvent_OnClick; }

    void Awake() override;
    void OnPointerEnter(plat::PointerEventData&) override {}
    void OnPointerExit(plat::PointerEventData& e) override;
    void OnPointerDown(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    void SetDefaultScale(float s) { m_Float_DefauleScale = s; }
    void SetGray(bool isGray);
    bool IsArmed() const { return m_Bool_IsClick; }
    bool IsGray() const { return m_IsGray; }
    bool IsBright() const { return m_IsBright; }
    void Deserialize(const nlohmann::json& props) override;

private:
    void Bind();
    void Select();
    void Exit();
    void ApplyLook();

    std::vector<plat::Handle<plat::Image>> m_Array_Background;
    std::vector<plat::Color> m_Array_OldColor;
    plat::UIEvent<> m_ClickedEvent_OnClick;
    bool m_Bound = false;
    bool m_Bool_IsClick = false;
    bool m_IsGray = false;
    bool m_IsBright = false;
    float m_Float_DefauleScale = 1;
};
