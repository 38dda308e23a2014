#include "ui/PublicLableTips.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIRoot.h"
#include "ui/UtilsUI.h"

void PublicLableTips::Awake() {
    WantUpdate(true);
}

// Children are bound on first use: a component wakes before its object's children exist.
void PublicLableTips::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    contentRTrans = plat::MakeHandle(UtilsUI::GetComponent<plat::RectTransform>(t, "Content"));
    lableTMP = plat::MakeHandle(UtilsUI::GetComponent<plat::Text>(t, "Content/Text"));
    arrowImg = plat::MakeHandle(UtilsUI::GetComponent<plat::Image>(t, "Arrow"));
    canvas = plat::MakeHandle(GetComponent<plat::Canvas>());
}

float PublicLableTips::ShiftInside(float px, float s, float w, float sl, float sr) {
    float shift = 0;
    if (px + s / 2 > w / 2 - sr) shift = (w / 2 - sr) - s / 2 - px;
    if (px - s / 2 < sl - w / 2) shift = (sl - w / 2) - (px - s / 2);
    return shift;
}

bool PublicLableTips::CanvasEnabled() const {
    plat::Canvas* c = canvas.Get();
    return c && c->enabled();
}

void PublicLableTips::CanvasEnable(bool isEnable) {
    if (plat::Canvas* c = canvas.Get()) c->SetEnabled(isEnable);
}

void PublicLableTips::ShowByUGUI(const std::string& str, plat::Vector3 worldPosition, plat::Vector2 offset,
                                 float centerY, int e_Color, plat::GameObject* clicked) {
    Bind();
    if (clicked && clickedObj.Get() == clicked && gameObject()->activeSelf()) return;
    hideTime = 0;
    if (colors.empty()) {
        colors.push_back({0.5803922f, 0.227451f, 0.07058824f, 1});
        colors.push_back({0.2358304f, 0.1081346f, 0.509434f, 1});
    }
    size_t ci = static_cast<size_t>(std::clamp(e_Color, 0, static_cast<int>(colors.size()) - 1));
    if (plat::Text* txt = lableTMP.Get()) txt->SetColor(colors[ci]);
    gameObject()->SetActive(true);
    if (auto* anim = GetComponent<plat::Animator>(); anim && anim->HasState("PubRewardsTipsIn"))
        anim->Play("PubRewardsTipsIn", 0, 0);
    transform()->SetPosition(worldPosition);
    UIRoot* root = UIRoot::Instance();
    plat::Vector2 p{worldPosition.x, worldPosition.y};
    if (root) {
        if (auto* rootRect = root->GetComponent<plat::RectTransform>())
            p = root->ScreenPointToLocalPointInRectangle(*rootRect, root->WorldToScreenPoint(worldPosition));
    }
    p = {p.x + offset.x, p.y + offset.y};
    CanvasEnable(true);
    clickedObj = clicked ? clicked->handle() : plat::Handle<plat::GameObject>();
    UpdateContentUI(str);
    plat::RectTransform* body = contentRTrans.Get();
    if (!body) return;
    float w = plat::Canvas::designResolution().x;
    if (root && root->ViewRootRect()) w = root->ViewRootRect()->rect().width;
    float shift = ShiftInside(p.x, body->sizeDelta().x, w, screenLeft, screenRight);
    auto* self = GetComponent<plat::RectTransform>();
    plat::Transform* arrow = arrowImg ? arrowImg->transform() : nullptr;
    if (p.y < centerY) {
        if (arrow) arrow->SetLocalEulerAngles({0, 0, 180});
        body->SetAnchorMin({0.5f, 0});
        body->SetAnchorMax({0.5f, 0});
        body->SetPivot({0.5f, 0});
        body->SetAnchoredPosition({shift, 20});
        if (self)
            self->SetAnchoredPosition(
                {self->anchoredPosition().x + offset.x, self->anchoredPosition().y + offset.y});
    } else {
        if (arrow) arrow->SetLocalEulerAngles({0, 0, 0});
        body->SetAnchorMin({0.5f, 1});
        body->SetAnchorMax({0.5f, 1});
        body->SetPivot({0.5f, 1});
        body->SetAnchoredPosition({shift, -31});
        if (self)
            self->SetAnchoredPosition(
                {self->anchoredPosition().x - offset.x, self->anchoredPosition().y - offset.y});
    }
}

void PublicLableTips::Hor_ShowByUGUI(const std::string& str, plat::Vector3 worldPosition,
                                     plat::Vector2 offset, bool isLeft, int e_Color,
                                     plat::GameObject* clicked) {
    Bind();
    if (clicked && clickedObj.Get() == clicked && gameObject()->activeSelf()) return;
    hideTime = 0;
    if (colors.empty()) {
        colors.push_back({0.5803922f, 0.227451f, 0.07058824f, 1});
        colors.push_back({0.2358304f, 0.1081346f, 0.509434f, 1});
    }
    size_t ci = static_cast<size_t>(std::clamp(e_Color, 0, static_cast<int>(colors.size()) - 1));
    if (plat::Text* txt = lableTMP.Get()) txt->SetColor(colors[ci]);
    gameObject()->SetActive(true);
    if (auto* anim = GetComponent<plat::Animator>(); anim && anim->HasState("PubRewardsTipsIn"))
        anim->Play("PubRewardsTipsIn", 0, 0);
    transform()->SetPosition(worldPosition);
    CanvasEnable(true);
    clickedObj = clicked ? clicked->handle() : plat::Handle<plat::GameObject>();
    UpdateContentUI(str);
    plat::RectTransform* body = contentRTrans.Get();
    if (!body) return;
    auto* arrow = arrowImg ? arrowImg->GetComponent<plat::RectTransform>() : nullptr;
    if (arrow) {
        arrow->SetPivot({0.5f, 0.5f});
        arrow->SetAnchoredPosition({0, 0});
        arrow->transform()->SetLocalEulerAngles({0, 0, isLeft ? 90.0f : -90.0f});
    }
    body->SetAnchorMin({0.5f, 0.5f});
    body->SetAnchorMax({0.5f, 0.5f});
    if (auto* self = GetComponent<plat::RectTransform>())
        self->SetAnchoredPosition(
            {self->anchoredPosition().x + offset.x, self->anchoredPosition().y + offset.y});
    body->SetPivot({isLeft ? 0.0f : 1.0f, 0.5f});
    body->SetAnchoredPosition({isLeft ? 6.0f : -6.0f, 0});
}

void PublicLableTips::UpdateContentUI(const std::string& str) {
    Bind();
    plat::Text* txt = lableTMP.Get();
    plat::RectTransform* body = contentRTrans.Get();
    if (!txt || !body) return;
    txt->SetText(str);
    float tw = txt->preferredWidth(), th = txt->preferredHeight();
    if (auto* tr = txt->GetComponent<plat::RectTransform>()) {
        tr->SetSizeDelta({tw, th});
        tr->SetAnchoredPosition({(left - right) * 0.5f, (top - bottom) * 0.5f + 5});
    }
    body->SetSizeDelta({std::max(tw + left + right, 240.0f), th + top + bottom});
}

void PublicLableTips::Hide() {
    gameObject()->SetActive(false);
    clickedObj.Reset();
    CanvasEnable(false);
}

void PublicLableTips::Update(float dt) {
    hideTime += dt;
    if (autoHideTime > 0 && hideTime > autoHideTime) {
        Hide();
        return;
    }
    if (!isClickHide) return;
    if (plat::Input::GetMouseButtonUp(0)) {
        if (canvas && !canvas->enabled()) {
            gameObject()->SetActive(false);
            clickedObj.Reset();
        }
    } else if (plat::Input::GetMouseButtonDown(0)) {
        CanvasEnable(false);
    }
}
