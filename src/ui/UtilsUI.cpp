/*
 * Gives the screens null-tolerant shortcuts to engine objects. The lookup walks child names and
 * logs its failures, while the setters silently do nothing when the object or the component they
 * need is absent. The single-axis setters read the current value and write it back with one part
 * replaced.
 */
#include "ui/UtilsUI.h"

#include <string>

#include "core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Goes down one level per path part, looking at direct children only. An empty path returns the
// object of tf itself, and a slash at the end is ignored: "a/" finds the same as "a".
plat::GameObject* UtilsUI::GetGameObject(plat::Transform* tf, std::string_view path) {
    if (!tf) {
        Log::E("tf is null");
        return nullptr;
    }
    plat::Transform* cur = tf;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        plat::Transform* next = nullptr;
        for (plat::Transform* ch : cur->children())
            if (ch->gameObject()->name() == part) {
                // Among children of the same name the first one wins, so their order matters.
                next = ch;
                break;
            }
        if (!next) {
            Log::E("找不到节点路径：path = ", path);
            return nullptr;
        }
        cur = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return cur->gameObject();
}

void UtilsUI::SetTextPerferred(plat::Text* text) {
    if (!text) return;
    if (auto* r = text->GetComponent<plat::RectTransform>())
        r->SetSizeDelta({text->preferredWidth(), text->preferredHeight()});
}
// The height stays as it is; only the width follows the text.
void UtilsUI::SetTextPerferredX(plat::Text* text) {
    if (!text) return;
    if (auto* r = text->GetComponent<plat::RectTransform>())
        r->SetSizeDelta({text->preferredWidth(), r->sizeDelta().y});
}
void UtilsUI::SetTextPerferredY(plat::Text* text) {
    if (!text) return;
    if (auto* r = text->GetComponent<plat::RectTransform>())
        r->SetSizeDelta({r->sizeDelta().x, text->preferredHeight()});
}

void UtilsUI::SetLocalPosX(plat::Transform* t, float v) {
    if (t) t->SetLocalPosition({v, t->localPosition().y, t->localPosition().z});
}
void UtilsUI::SetLocalPosY(plat::Transform* t, float v) {
    if (t) t->SetLocalPosition({t->localPosition().x, v, t->localPosition().z});
}
void UtilsUI::SetLocalPosZ(plat::Transform* t, float v) {
    if (t) t->SetLocalPosition({t->localPosition().x, t->localPosition().y, v});
}
// Works on the RectTransform, so a plain Transform is left unchanged.
void UtilsUI::SetAnchoredPosX(plat::Transform* t, float v) {
    if (auto* r = t ? t->gameObject()->GetComponent<plat::RectTransform>() : nullptr)
        r->SetAnchoredPosition({v, r->anchoredPosition().y});
}
void UtilsUI::SetAnchoredPosY(plat::Transform* t, float v) {
    if (auto* r = t ? t->gameObject()->GetComponent<plat::RectTransform>() : nullptr)
        r->SetAnchoredPosition({r->anchoredPosition().x, v});
}
void UtilsUI::SetPosX(plat::Transform* t, float v) {
    if (t) t->SetPosition({v, t->position().y, t->position().z});
}
void UtilsUI::SetPosY(plat::Transform* t, float v) {
    if (t) t->SetPosition({t->position().x, v, t->position().z});
}
void UtilsUI::SetPosZ(plat::Transform* t, float v) {
    if (t) t->SetPosition({t->position().x, t->position().y, v});
}

// Overwrites red, green and blue and keeps alpha, so fades survive. Turning grey off gives white,
// not an earlier tint.
void UtilsUI::SetGrey(plat::Image* image, bool isGrey) {
    if (!image) return;
    plat::Color c = image->color();
    float g = isGrey ? 0.5f : 1.0f;
    image->SetColor({g, g, g, c.a});
}
