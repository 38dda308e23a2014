#pragma once
// Fits the interface to the screen: the canvas match mode, the notch and banner-advert strips
// (moving the top and bottom edges of the adapted rectangles) and the level camera's size.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class RectTransform;
class Transform;
class GameObject;
}  // namespace plat

class QV_Adaptation final : public plat::ComponentT<QV_Adaptation> {
public:
    static inline QV_Adaptation* instance = nullptr;
    static inline float isIphoneX = 0;
    static inline bool isBanner = false;
    // Width (0) or height (1) match of the root canvas, chosen when the component is created.
    static inline float matchWidthOrHeight = 1;

    ~QV_Adaptation() override;
    void Awake() override;
    void AdaptUI();

    // Top strip for notched screens: the SDK's notch (capped at 130), else 130 on screens
    // taller than 2.15:1, else 0.
    static float IsIphoneX();
    static float IsIphoneX(float sdkNotch, int screenWidth, int screenHeight);
    static bool ShowBanner();
    // The banner decision for a root canvas aspect and a player who may see banners.
    static bool ShowBannerFor(float canvasAspect, bool eligible);
    static float GetOffsetY();
    // The level's interface anchor height in canvas units (its world y scaled from the level
    // camera to the interface root).
    static float GetOffsetYByBanner();
    static float OffsetYByBanner(float uiRootHeight, float cameraSize, float anchorWorldY);
    static bool IsPad();
    // Match mode for a screen against the reference resolution: 0 width, 1 height.
    static float MatchFor(int screenWidth, int screenHeight, plat::Vector2 reference);
    // The level camera's base size (in canvas units) for a UI root and view root height.
    static float BaseCameraSize(float uiRootHeight, float viewRootHeight);

    // Offsets of a rectangle's edges from its anchors, as the layout system reads them.
    static plat::Vector2 OffsetMin(const plat::RectTransform& r);
    static plat::Vector2 OffsetMax(const plat::RectTransform& r);
    static void SetOffsetMin(plat::RectTransform& r, plat::Vector2 v);
    static void SetOffsetMax(plat::RectTransform& r, plat::Vector2 v);

    std::vector<plat::Handle<plat::RectTransform>> UIRTransArray;
    plat::Handle<plat::Transform> gameUITrans;
    plat::Handle<plat::Transform> gameEffectTrans;
    plat::Handle<plat::GameObject> bannerBackground;
    // Treated as the Android host (the banner strip replaces the bottom offset).
    static inline bool isAndroid = true;
};
