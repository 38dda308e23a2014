/*
 * Turns the shape of the screen into canvas settings. Awake picks the match mode, and AdaptUI then
 * moves the edges of the rectangles in UIRTransArray, places two scene transforms and sizes the
 * level cameras. AdaptUI settles the notch strip first and asks ShowBanner second, and leaves the
 * results in the statics isIphoneX and isBanner. GetOffsetY reads just those two, so its answer is
 * current only after AdaptUI has run. The arithmetic sits in overloads that take plain numbers,
 * and their counterparts feed them from the platform.
 */
#include "ui/QVAdaptation.h"

#include <algorithm>

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/sdk/ScreenCutout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

QV_Adaptation::~QV_Adaptation() {
    // A newer component may have taken the pointer in its own Awake, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void QV_Adaptation::Awake() {
    instance = this;
    matchWidthOrHeight =
        MatchFor(plat::Screen::width(), plat::Screen::height(), plat::Canvas::designResolution());
}

float QV_Adaptation::MatchFor(int w, int h, plat::Vector2 reference) {
    // A zero height gives aspect 0, which selects width matching against any positive reference.
    // With a 1080x1920 reference (0.5625), a 1080x2400 screen is 0.45 and gives 0, while 1536x2048
    // is 0.75 and gives 1.
    float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0;
    float refAspect = reference.y > 0 ? reference.x / reference.y : 0;
    return aspect < refAspect ? 0.0f : 1.0f;
}

float QV_Adaptation::IsIphoneX(float sdkNotch, int w, int h) {
    if (sdkNotch > 0) return std::min(sdkNotch, 130.0f);
    // The ratio counts only when the SDK reports no notch: 1080x2400 is 2.22 and gets the strip,
    // 1080x2160 is 2.0 and does not. The width test keeps the division from meeting zero.
    if (w > 0 && static_cast<float>(h) / static_cast<float>(w) > 2.15f) return 130;
    return 0;
}

float QV_Adaptation::IsIphoneX() {
    return IsIphoneX(plat::ScreenCutout::NotchHeight(), plat::Screen::width(), plat::Screen::height());
}

bool QV_Adaptation::ShowBanner() {
    // The root canvas keeps the screen's aspect (it matches the width or the height).
    int w = plat::Screen::width(), h = plat::Screen::height();
    float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // A missing player manager counts as not eligible, and the strict comparison makes 24 the
    // first level that qualifies.
    bool eligible = player && player->notFirstLogin && !QuvaneSDK::UserHasRemoveAds() &&
                    LevelManager::CurrentPlusPassLevel() > 23;
    return ShowBannerFor(aspect, eligible);
}

bool QV_Adaptation::ShowBannerFor(float canvasAspect, bool eligible) {
    // Only tall screens pass the limit: 1080x2400 is 0.45 and may show a banner, 1080x1920 is
    // 0.5625 and may not.
    if (canvasAspect <= 0.5142f && eligible) {
        // Reserved only when the operations item exists: without it no banner shows, and the
        // interface must not leave a strip for one.
        if (auto item = plat::PublisherSdk::GetItem("ad_banner")) {
            plat::PublisherSdk::ReportShow(*item);
            plat::PublisherSdk::ClickItem(item, nullptr);
            return true;
        }
    }
    // Reached both when the conditions fail and when the item is absent, so either refusal also
    // asks for the advert to be hidden.
    QuvaneSDK::AdBannerHide();
    return false;
}

float QV_Adaptation::GetOffsetY() {
    // With a 130 notch and no banner isIphoneX holds 80, which is returned as it is. With a banner
    // it holds the full 130, and the result is 0.
    return isIphoneX - (isBanner ? 130.0f : 0.0f);
}

bool QV_Adaptation::IsPad() {
    int w = plat::Screen::width();
    return w > 0 && static_cast<float>(plat::Screen::height()) / static_cast<float>(w) < 1.37f;
}

float QV_Adaptation::OffsetYByBanner(float uiRootHeight, float cameraSize, float anchorWorldY) {
    if (cameraSize <= 0) return 0;
    // Half the root height spans cameraSize world units, so the quotient is canvas units per world
    // unit: a root of 1920 and a size of 10 give 96, and an anchor at y 2 lands at 192.
    return uiRootHeight * 0.5f / cameraSize * anchorWorldY;
}

float QV_Adaptation::GetOffsetYByBanner() {
    plat::Transform* anchor = instance ? instance->gameUITrans.Get() : nullptr;
    plat::Camera* cam = plat::Camera::main();
    if (!anchor || !cam) return 0;
    return OffsetYByBanner(plat::Canvas::designResolution().y, cam->orthographicSize, anchor->position().y);
}

float QV_Adaptation::BaseCameraSize(float uiRootHeight, float viewRootHeight) {
    float size = uiRootHeight * 0.5f;
    // Taller views shrink the size in proportion, up to a limit: 2016 divides by 1.05, but 2400
    // would be 1.25 and is held to 1.12, so a 1920 root gives 960 / 1.12, about 857.
    if (viewRootHeight > 1920) size /= std::min(viewRootHeight / 1920.0f, 1.12f);
    return size;
}

plat::Vector2 QV_Adaptation::OffsetMin(const plat::RectTransform& r) {
    plat::Vector2 p = r.anchoredPosition(), s = r.sizeDelta(), pv = r.pivot();
    // The pivot's share of the size lies on the minimum side: position 20, size 100 and pivot 0.5
    // give -30 here and 70 from OffsetMax.
    return {p.x - s.x * pv.x, p.y - s.y * pv.y};
}

plat::Vector2 QV_Adaptation::OffsetMax(const plat::RectTransform& r) {
    plat::Vector2 p = r.anchoredPosition(), s = r.sizeDelta(), pv = r.pivot();
    return {p.x + s.x * (1 - pv.x), p.y + s.y * (1 - pv.y)};
}

void QV_Adaptation::SetOffsetMin(plat::RectTransform& r, plat::Vector2 v) {
    // The opposite corner is read before anything is written, because both setters change what
    // OffsetMax returns. From edges 0 and 100 with pivot 0.5, a new minimum of 20 gives size 80
    // and position 60, and the maximum stays at 100.
    plat::Vector2 max = OffsetMax(r);
    plat::Vector2 pv = r.pivot();
    plat::Vector2 size{max.x - v.x, max.y - v.y};
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({v.x + size.x * pv.x, v.y + size.y * pv.y});
}

void QV_Adaptation::SetOffsetMax(plat::RectTransform& r, plat::Vector2 v) {
    plat::Vector2 min = OffsetMin(r);
    plat::Vector2 pv = r.pivot();
    plat::Vector2 size{v.x - min.x, v.y - min.y};
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({min.x + size.x * pv.x, min.y + size.y * pv.y});
}

void QV_Adaptation::AdaptUI() {
    isIphoneX = 0;
    isBanner = false;
    // Bottom edges go back to zero first, so the branch below that adds 130 to the current offset
    // does not pile up over repeated calls.
    for (auto& h : UIRTransArray)
        if (plat::RectTransform* r = h.Get()) SetOffsetMin(*r, {0, 0});
    float a = IsIphoneX();
    if (a > 0) {
        for (auto& h : UIRTransArray)
            if (plat::RectTransform* r = h.Get()) {
                SetOffsetMax(*r, {0, -a});
                SetOffsetMin(*r, {0, 50});
            }
        isIphoneX = a - 50;
    }
    if (ShowBanner()) {
        if (plat::GameObject* b = bannerBackground.Get()) b->SetActive(true);
        for (auto& h : UIRTransArray)
            if (plat::RectTransform* r = h.Get()) {
                // On a notched screen the bottom edge already stands at 50. Android overwrites
                // that and ends at 130, the other branch adds to it and ends at 180.
                if (isAndroid)
                    SetOffsetMin(*r, {0, 130});
                else
                    SetOffsetMin(*r, {0, OffsetMin(*r).y + 130});
            }
        isBanner = true;
        // The full strip is stored, without the 50 taken off above, because GetOffsetY subtracts
        // the banner's 130 itself.
        isIphoneX = a;
    } else if (plat::GameObject* b = bannerBackground.Get()) {
        b->SetActive(false);
    }
    if (UIRTransArray.empty()) return;
    plat::RectTransform* view = UIRTransArray.front().Get();
    if (!view) return;
    // The mean of the two edge offsets: top -130 with bottom 50 gives -40, and top -130 with
    // bottom 130 gives 0.
    float y = (OffsetMax(*view).y + OffsetMin(*view).y) * 0.5f;
    if (plat::Transform* t = gameUITrans.Get()) t->SetPosition({0, y, 0});
    if (plat::Transform* t = gameEffectTrans.Get()) t->SetPosition({0, y, 0});
    if (GameRoot* root = GameRoot::Instance()) {
        float uiHeight = plat::Canvas::designResolution().y;
        float viewHeight = view->rect().height;
        // The division takes the size from canvas units to level units. The top camera multiplies
        // it back by the same factor, so the two must change together.
        root->SetOrthographicSize(BaseCameraSize(uiHeight, viewHeight) / GameRoot::LevelUnitsPerCameraUnit);
        if (plat::Camera* top = root->GameTopCamera.Get())
            top->orthographicSize = root->OrthographicSize() * GameRoot::LevelUnitsPerCameraUnit;
    }
}
