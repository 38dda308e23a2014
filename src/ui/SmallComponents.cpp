/*
 * Implements small, mostly independent screen components. Background scales itself when enabled,
 * the scroll views add callbacks or a drag flag around the base drag handling, and Multilingual
 * rewrites its text on enabling, on a new key and on a language change. MyShadow recomputes its
 * offset and scale on every update.
 */
#include "ui/SmallComponents.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/UtilsString.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIRoot.h"

void Background::Deserialize(const nlohmann::json& j) {
    widthFit = plat::ReadBool(j, "widthFit", widthFit);
    fixedWidthFit = plat::ReadBool(j, "fixedWidthFit", fixedWidthFit);
}

// Takes the larger of the height and width ratios so that neither side leaves a gap. A 1080 x 1920
// reference and a 1000 x 2000 background give 2050 / 2000 = 1.025 and 1.08, so the scale is 1.08.
float Background::CoverScale(plat::Vector2 r, plat::Vector2 s, bool widthFit, bool fixedWidthFit) {
    if (s.x <= 0 || s.y <= 0) return 0;
    // The extra 130 covers the strip a banner advert may take.
    float a = (r.y + 130) / s.y;
    float c = r.x / s.x;
    float scale = std::max(a, c);
    // With widthFit the background is only ever enlarged.
    if (widthFit && scale < 1) return 0;
    // With fixedWidthFit the scale is refused when height decided it and the width alone would
    // shrink. The exact comparison works because max returns one of its two inputs unchanged.
    if (fixedWidthFit && scale != c && c < 1) return 0;
    return scale;
}

void Background::OnEnable() {
    plat::RectTransform* ref = canvasRTrans.Get();
    if (!ref)
        if (UIRoot* root = UIRoot::Instance()) ref = root->GetComponent<plat::RectTransform>();
    auto* own = GetComponent<plat::RectTransform>();
    // The reference is the assigned canvas, else the UI root, else the design resolution.
    plat::Vector2 rs =
        ref ? plat::Vector2{ref->rect().width, ref->rect().height} : plat::Canvas::designResolution();
    if (!own) return;
    float scale = CoverScale(rs, own->sizeDelta(), widthFit, fixedWidthFit);
    if (scale > 0) transform()->SetLocalScale({scale, scale, 1});
}

void ButtonUIMgr::SetState(State s) {
    _state = s;
    size_t i = static_cast<size_t>(s);
    // A state without an image or a sprite entry is still stored; only the picture stays as it
    // was.
    if (plat::Image* img = backgroundImg.Get(); img && i < backgroundSps.size())
        img->SetSprite(backgroundSps[i]);
}

void LeaderboardScrollRect01::OnBeginDrag(plat::PointerEventData& e) {
    // The base class goes first, so the callback sees the scroll view after it has handled the
    // event.
    plat::ScrollRect::OnBeginDrag(e);
    if (OnBeginDragFunc) OnBeginDragFunc();
}
void LeaderboardScrollRect01::OnDrag(plat::PointerEventData& e) {
    plat::ScrollRect::OnDrag(e);
    if (OnDragFunc) OnDragFunc(e);
}
void LeaderboardScrollRect01::OnEndDrag(plat::PointerEventData& e) {
    plat::ScrollRect::OnEndDrag(e);
    if (OnEndDragFunc) OnEndDragFunc();
}

void Scroll_DragCanBtnClick::OnBeginDrag(plat::PointerEventData& e) {
    // Only a first OnDrag raises the flag, so a drag that has begun but not moved does not count
    // as dragging.
    isDraging = false;
    plat::ScrollRect::OnBeginDrag(e);
}
void Scroll_DragCanBtnClick::OnDrag(plat::PointerEventData& e) {
    isDraging = true;
    plat::ScrollRect::OnDrag(e);
}
void Scroll_DragCanBtnClick::OnEndDrag(plat::PointerEventData& e) {
    isDraging = false;
    plat::ScrollRect::OnEndDrag(e);
}

void Multilingual::Deserialize(const nlohmann::json& j) {
    key = plat::ReadString(j, "key", key);
    englishfontSize = plat::ReadFloat(j, "englishfontSize", englishfontSize);
    isRebuildParentLayout = plat::ReadBool(j, "isRebuildParentLayout", isRebuildParentLayout);
}

void Multilingual::Awake() {
    txMP = plat::MakeHandle(GetComponent<plat::Text>());
    if (plat::Text* t = txMP.Get()) fontStyles = static_cast<int>(t->fontStyle);
}

void Multilingual::OnEnable() {
    // The registration lasts only while the component is enabled. The Refresh that follows catches
    // up on a language changed in the meantime.
    m_Reg = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &Multilingual::OnLanguage);
    Refresh();
}

void Multilingual::OnDisable() {
    m_Reg.Dispose();
}

void Multilingual::OnLanguage(const EventType::UpdateLangUage&) {
    Refresh();
}

void Multilingual::SetKey(std::string k) {
    key = std::move(k);
    Refresh();
}

void Multilingual::Refresh() {
    plat::Text* t = txMP.Get();
    // An empty key leaves the text alone, but the steps below still run.
    if (t && !key.empty()) t->SetText(UtilsString::LanguageText(std::string_view(key)));
    if (t && LanguageText::CurrentLanguage() == LangUageEnum::EN) {
        t->characterSpacing = 0;
        t->fontStyle = plat::FontStyle::Normal;
        if (englishfontSize != 0) t->fontSize = englishfontSize;
    }
    // The rebuild comes after the text and font size are set, because both can change the space
    // the text needs.
    if (isRebuildParentLayout)
        if (plat::Transform* p = transform()->parent())
            if (auto* layout = p->gameObject()->GetComponent<plat::LayoutGroup>()) layout->Rebuild();
    m_ClickedEvent_OnClick.Invoke();
}

// Only the light's direction matters, not its length. Light (0, -1) with hr 10 gives (0, -10), and
// a zero light counts as pointing along positive x.
plat::Vector2 MyShadow::Offset(plat::Vector2 light, float hr) {
    float angle = (light.x == 0 && light.y == 0) ? 0 : std::atan2(light.y, light.x);
    return {hr * std::cos(angle), hr * std::sin(angle)};
}

void MyShadow::Update(float) {
    plat::Transform* t = transform();
    // At no height the shadow is hidden by a zero scale and not by deactivation, so updates go on
    // and it returns once the height is positive.
    if (_high <= 0) {
        t->SetLocalScale({0, 0, 0});
        return;
    }
    plat::Vector2 o = Offset(lightRotation, _high * rate);
    if (auto* r = GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition(o);
    else
        t->SetLocalPosition({o.x, o.y, 0});
    // Dividing by the direct parent's x scale cancels it: a rate of 1 under a parent scaled 0.5
    // gives 2. A zero parent scale skips the division.
    float px = t->parent() ? t->parent()->localScale().x : 1;
    float s = px != 0 ? _scaleRate / px : _scaleRate;
    t->SetLocalScale({s, s, 1});
}

float SoftKeyboard::GetKeyboardHeight(bool) {
    // No Android host here: the platform bridge has no activity to ask.
    return 0;
}

// Divides the keyboard's pixels by the screen pixels per unit of the rectangle's height. A 1920
// pixel screen over a height of 960 gives a divisor of 2.
int SoftKeyboard::GetRelativeKeyboardHeight(const plat::RectTransform& rectTransform, bool includeInput) {
    float rh = rectTransform.rect().height;
    if (rh <= 0) return 0;
    return static_cast<int>(GetKeyboardHeight(includeInput) /
                            (static_cast<float>(plat::Screen::height()) / rh));
}
