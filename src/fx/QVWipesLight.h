#pragma once
// Sweeps a band of light across its object: waits a first delay, sweeps in m_Float_Speed
// seconds, then waits m_Float_DelayTime before each later sweep. Without the light shader the
// image or sprite on its object brightens towards white while the band passes (by
// m_Float_Brightness), and gets its own colour back when the component stops.
#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

class QV_WipesLight final : public plat::ComponentT<QV_WipesLight> {
public:
    float m_Float_Speed = 1;
    float m_Float_FirstDelayTime = 0;
    float m_Float_DelayTime = 2;
    float m_Float_Width = 0.5f;
    float m_Float_Brightness = 0.5f;
    int m_Int_Angle = 0;
    plat::Color m_ChangeColor{0, 0, 0, 0};
    int m_Int_StencilComp = 8;
    MaterialProps m_Material_WipesLight{"Shader/WipesLight"};

    void Awake() override { WantUpdate(true); }
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override { Step(dt); }
    void Step(float dt);
    MaterialProps& GetWipesLightMaterial() { return m_Material_WipesLight; }
    void Deserialize(const nlohmann::json& props) override;

private:
    plat::IColorTarget* Target() const;
    float m_Float_AniUseTime = 0;
    bool m_Bool_IsFirst = false;
    bool m_HasBase = false;
    plat::Color m_Base{1, 1, 1, 1};
};

class QV_Brigtness final : public plat::ComponentT<QV_Brigtness> {
public:
    float totalTime = 0.5f;
    MaterialProps m_Material_Brigtness{"Shader/Brigtness"};

    void Awake() override { WantUpdate(true); }
    void OnEnable() override;
    void Update(float dt) override;
    // Brightens to 1.8 over half of totalTime and back to 1, then switches itself off.
    void FlashWhite();
    MaterialProps& GetBrigtnessMaterial() { return m_Material_Brigtness; }
    bool Flashing() const { return m_Flashing; }

private:
    bool m_Flashing = false;
    float m_T = 0;
};
