/*
 * Shows a text bubble at a world position and takes it away by tap or by timer. Both show methods
 * start with Open, which turns away a repeat for the same object, restarts the timer, moves the
 * tip and has UpdateContentUI fit the body to the text. Only then is the body placed, because the
 * sideways fit depends on its width. RootPoint and PlaceBody are static and also serve TipsBase,
 * so a change to them moves those bubbles too.
 */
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
    // The flag is set before the lookups and they are not repeated, so the children must exist by
    // the first call.
    m_Bound = true;
    plat::Transform* t = transform();
    contentRTrans = plat::MakeHandle(UtilsUI::GetComponent<plat::RectTransform>(t, "Content"));
    lableTMP = plat::MakeHandle(UtilsUI::GetComponent<plat::Text>(t, "Content/Text"));
    arrowImg = plat::MakeHandle(UtilsUI::GetComponent<plat::Image>(t, "Arrow"));
    canvas = plat::MakeHandle(GetComponent<plat::Canvas>());
}

// px is measured from the centre of the view root. With w = 1080, s = 400, sr = 20 and px = 500
// the right edge would be at 700, past 520, so the shift is -180. The left side is tested last and
// wins when the body overruns both.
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

plat::Vector2 PublicLableTips::RootPoint(plat::Vector3 worldPosition, plat::Vector2 offset) {
    UIRoot* root = UIRoot::Instance();
    plat::Vector2 p{worldPosition.x, worldPosition.y};
    // Without a root the world x and y are used unconverted.
    if (root) {
        if (auto* rootRect = root->GetComponent<plat::RectTransform>())
            p = root->ScreenPointToLocalPointInRectangle(*rootRect, root->WorldToScreenPoint(worldPosition));
    }
    return {p.x + offset.x, p.y + offset.y};
}

void PublicLableTips::PlaceBody(plat::RectTransform* body, plat::Transform* arrow, plat::RectTransform* self,
                                plat::Vector2 p, plat::Vector2 offset, bool above, float aboveY, float belowY,
                                float screenLeft, float screenRight) {
    UIRoot* root = UIRoot::Instance();
    // The design width stands in until the view root can give its real one.
    float w = plat::Canvas::designResolution().x;
    if (root && root->ViewRootRect()) w = root->ViewRootRect()->rect().width;
    const float shift = ShiftInside(p.x, body->sizeDelta().x, w, screenLeft, screenRight);
    // Anchors and pivot share one edge, so aboveY or belowY is measured from that edge and the
    // body's height, which varies with the text, does not matter.
    const float edge = above ? 0.0f : 1.0f;
    if (arrow) arrow->SetLocalEulerAngles({0, 0, above ? 180.0f : 0.0f});
    body->SetAnchorMin({0.5f, edge});
    body->SetAnchorMax({0.5f, edge});
    body->SetPivot({0.5f, edge});
    body->SetAnchoredPosition({shift, above ? aboveY : belowY});
    if (self) {
        const float sign = above ? 1.0f : -1.0f;
        // The offset is added to the current position, so the caller must set the position afresh
        // before each call, as Open does, or repeated shows would drift. An offset of {0, 30}
        // lifts the tip by 30 when above and lowers it by 30 when below.
        self->SetAnchoredPosition(
            {self->anchoredPosition().x + sign * offset.x, self->anchoredPosition().y + sign * offset.y});
    }
}

bool PublicLableTips::Open(const std::string& str, plat::Vector3 worldPosition, int e_Color,
                           plat::GameObject* clicked) {
    Bind();
    // A null clicked is not matched against anything, so such calls go through each time. When
    // false is returned the text and the timer stay as they were.
    if (clicked && clickedObj.Get() == clicked && gameObject()->activeSelf()) return false;
    hideTime = 0;
    // The two defaults go in only when no colours have been set, so a list filled beforehand is
    // kept.
    if (colors.empty()) {
        colors.push_back({0.5803922f, 0.227451f, 0.07058824f, 1});
        colors.push_back({0.2358304f, 0.1081346f, 0.509434f, 1});
    }
    // An index out of range takes the nearest colour: with two colours, 5 becomes 1 and -1 becomes
    // 0.
    size_t ci = static_cast<size_t>(std::clamp(e_Color, 0, static_cast<int>(colors.size()) - 1));
    if (plat::Text* txt = lableTMP.Get()) txt->SetColor(colors[ci]);
    gameObject()->SetActive(true);
    if (auto* anim = GetComponent<plat::Animator>(); anim && anim->HasState("PubRewardsTipsIn"))
        anim->Play("PubRewardsTipsIn", 0, 0);
    transform()->SetPosition(worldPosition);
    CanvasEnable(true);
    clickedObj = clicked ? clicked->handle() : plat::Handle<plat::GameObject>();
    UpdateContentUI(str);
    return true;
}

void PublicLableTips::ShowByUGUI(const std::string& str, plat::Vector3 worldPosition, plat::Vector2 offset,
                                 float centerY, int e_Color, plat::GameObject* clicked) {
    if (!Open(str, worldPosition, e_Color, clicked)) return;
    plat::RectTransform* body = contentRTrans.Get();
    if (!body) return;
    const plat::Vector2 p = RootPoint(worldPosition, offset);
    // A point lower than centerY gets the body above it, a higher one gets it below.
    PlaceBody(body, arrowImg ? arrowImg->transform() : nullptr, GetComponent<plat::RectTransform>(), p, offset,
              p.y < centerY, 20, -31, screenLeft, screenRight);
}

void PublicLableTips::Hor_ShowByUGUI(const std::string& str, plat::Vector3 worldPosition,
                                     plat::Vector2 offset, bool isLeft, int e_Color,
                                     plat::GameObject* clicked) {
    if (!Open(str, worldPosition, e_Color, clicked)) return;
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
    // The pivot is on the side facing the arrow, so the body grows away from it whatever its
    // width: rightwards from x = 6 when isLeft, leftwards from x = -6 otherwise.
    body->SetPivot({isLeft ? 0.0f : 1.0f, 0.5f});
    body->SetAnchoredPosition({isLeft ? 6.0f : -6.0f, 0});
}

void PublicLableTips::UpdateContentUI(const std::string& str) {
    Bind();
    plat::Text* txt = lableTMP.Get();
    plat::RectTransform* body = contentRTrans.Get();
    if (!txt || !body) return;
    txt->SetText(str);
    // Read after SetText, because the preferred size depends on the new text.
    float tw = txt->preferredWidth(), th = txt->preferredHeight();
    if (auto* tr = txt->GetComponent<plat::RectTransform>()) {
        tr->SetSizeDelta({tw, th});
        tr->SetAnchoredPosition({(left - right) * 0.5f, (top - bottom) * 0.5f + 5});
    }
    // With the default margins a text 300 wide gives a body of 360, while one 100 wide would give
    // 160 and is raised to the minimum of 240.
    body->SetSizeDelta({std::max(tw + left + right, 240.0f), th + top + bottom});
}

void PublicLableTips::Hide() {
    gameObject()->SetActive(false);
    clickedObj.Reset();
    CanvasEnable(false);
}

void PublicLableTips::Update(float dt) {
    hideTime += dt;
    // Zero or a negative autoHideTime turns the timer off.
    if (autoHideTime > 0 && hideTime > autoHideTime) {
        Hide();
        return;
    }
    if (!isClickHide) return;
    if (plat::Input::GetMouseButtonUp(0)) {
        // Only a canvas already disabled by a press lets the release remove the tip; a release
        // that comes while the canvas is enabled is ignored.
        if (canvas && !canvas->enabled()) {
            gameObject()->SetActive(false);
            clickedObj.Reset();
        }
    } else if (plat::Input::GetMouseButtonDown(0)) {
        CanvasEnable(false);
    }
}
