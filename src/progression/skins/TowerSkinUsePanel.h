#pragma once
// A shooter skin's panel: its animated preview and name, its fragment progress, and the in-app
// purchase of a skin still being collected (or worn on trial); an owned skin is worn from here.
// Closing it on a skin being collected may offer its trial.
#include "platform/engine/Handle.h"
#include "progression/skins/TowerSkinItem.h"
#include "ui/ViewKinds.h"

namespace plat {
class Animator;
class Transform;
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
    // The skin previews' camera: 1.2 units high at an interface 1920 units high, less on a
    // taller one, so a skin fills the same share of its preview on every screen.
    static float PreviewCameraSize(float uiRootHeight);
    // The skin's animated preview under parent, at its first frame, drawn at the size a preview
    // camera of cameraSize gives it (the preview is drawn by the interface, not through a
    // picture of the camera: a smaller camera shows it larger).
    static plat::Animator* ShowPreview(int id, plat::Transform* parent, float cameraSize);
    float previewCameraSize() const { return m_PreviewCameraSize; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void UpdateUI();
    int m_Id = 0;
    TowerSkinType m_type = TowerSkinType::Gather;
    plat::Handle<plat::Animator> m_skinAni;
    float m_PreviewCameraSize = 1.2f;
    bool m_Closed = false;
};
