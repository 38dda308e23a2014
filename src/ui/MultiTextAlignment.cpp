/*
 * Centres a row of two texts with an icon between them, and supplies the width and placement
 * helpers that MultiAlignment uses too. HorAlignment binds the parts, measures them and places
 * each by its centre, working from the row's left edge. Only x changes, and the caller repeats the
 * call when the contents change.
 */
#include "ui/MultiTextAlignment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MultiTextAlignment::Deserialize(const nlohmann::json& j) {
    m_Des = plat::ReadString(j, "desTMP", m_Des);
    m_Icon = plat::ReadString(j, "assetIconRTrans", m_Icon);
    m_Count = plat::ReadString(j, "countTMP", m_Count);
    space1 = plat::ReadFloat(j, "space1", space1);
    space2 = plat::ReadFloat(j, "space2", space2);
}

void MultiTextAlignment::Bind() {
    auto find = [this](const std::string& path) -> plat::GameObject* {
        plat::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // Handles are filled on demand, so a child missing now can still be found by a later call.
    if (!desTMP)
        if (plat::GameObject* go = find(m_Des)) desTMP = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (!countTMP)
        if (plat::GameObject* go = find(m_Count)) countTMP = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (!assetIconRTrans)
        if (plat::GameObject* go = find(m_Icon))
            assetIconRTrans = plat::MakeHandle(go->GetComponent<plat::RectTransform>());
}

// Text that fits, or has no rectangle, counts at its preferred width; otherwise that width is
// scaled by box / preferred, which without best fit gives the box width.
float MultiTextAlignment::GetW(const plat::Text& tmp) {
    const float w = tmp.preferredWidth();
    const plat::RectTransform* r = tmp.rectTransform();
    const float box = r ? r->rect().width : w;
    if (w <= box) return w;
    float ratio = box / w;
    // Best fit cannot shrink below its minimum size, so the ratio has a floor: box 100, preferred
    // width 500 and sizes 10 to 40 give max(0.2, 0.25), a width of 125.
    if (tmp.resizeTextForBestFit && tmp.resizeTextMaxSize > 0)
        ratio = std::max(
            ratio, static_cast<float>(tmp.resizeTextMinSize) / static_cast<float>(tmp.resizeTextMaxSize));
    return std::min(ratio, 1.0f) * w;
}

void MultiTextAlignment::SetX(plat::RectTransform& t, float x) {
    t.SetAnchoredPosition({x, t.anchoredPosition().y});
}

void MultiTextAlignment::HorAlignment() {
    Bind();
    plat::Text* des = desTMP.Get();
    plat::Text* count = countTMP.Get();
    plat::RectTransform* icon = assetIconRTrans.Get();
    // One missing part leaves the whole row where it was.
    if (!des || !count || !icon || !des->rectTransform() || !count->rectTransform()) return;
    const float wD = GetW(*des), wC = GetW(*count), wI = icon->rect().width;
    // Widths 60, 40 and 30 with spaces 10 and 20 total 160: left is -80 and the centres land at
    // -50, 10 and 65.
    const float left = -(wD + wI + wC + space1 + space2) / 2;
    SetX(*des->rectTransform(), left + wD / 2);
    SetX(*icon, left + wD + space1 + wI / 2);
    SetX(*count->rectTransform(), left + wD + space1 + wI + space2 + wC / 2);
}
