#pragma once
// A shooter skin's panel: its animated preview and name, its fragment progress, and the in-app
// purchase of a skin still being collected (or worn on trial); an owned skin is worn from here.
// Closing it on a skin being collected may offer its trial.
#include "platform/engine/Handle.h"
#include "progression/skins/TowerSkinItem.h"
#include "ui/ViewKinds.h"

namespace plat {
class Animator;
}

class TowerSkinUsePanelData : public IUIData {
public:
    explicit TowerSkinUsePanelData(int id) : skinId(id) {}
    int skinId = 0;
};

class TowerSkinUsePanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClickGatherBtn();
    void OnClickUseBtn();
    TowerSkinType type() const { return m_type; }
    // The product key of a price: the US-dollar price as text ("1.99").
    static std::string PriceKey(float usPrice);
    // The letter of the close offer's node parameter ("A" for skin 1 ... "F" for 6, else "G").
    static std::string SkinLetter(int id);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void UpdateUI();
    int m_Id = 0;
    TowerSkinType m_type = TowerSkinType::Gather;
    plat::Handle<plat::Animator> m_skinAni;
    bool m_Closed = false;
};
