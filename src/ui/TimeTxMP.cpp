/*
 * Splits a number of seconds into four strings, writes them to the child texts, then uses their
 * measured widths to lay them side by side around the centre and to scale the line. The order
 * matters: a text is measured after its new string is set, and the scale needs the total width.
 */
#include "ui/TimeTxMP.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// The unit alone, for the text beside the count: the unit text with its count left empty.
std::string UnitWord(Language_Key key) { return UtilsString::LanguageText(key, ""); }

std::string Two(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
}  // namespace

TimeTxMP::Parts TimeTxMP::Compose(long long second, float spacing) {
    // A negative duration counts as zero. What is left below the second unit is dropped, not
    // rounded: 90061 gives 1 day 1 hour, 3725 gives 1 hour 2 minutes, and 125 gives 02:05 with no
    // gap.
    const long long s = std::max(0LL, second);
    if (s >= 86400)
        return {std::to_string(s / 86400), UnitWord(Language_Key::Time_day),
                std::to_string(s % 86400 / 3600), UnitWord(Language_Key::Time_hour),
                spacing};
    if (s >= 3600)
        return {std::to_string(s / 3600), UnitWord(Language_Key::Time_hour),
                std::to_string(s % 3600 / 60), UnitWord(Language_Key::Time_min), spacing};
    return {Two(s / 60), ":", Two(s % 60), "", 0};
}

float TimeTxMP::FitScale(float width, float maxWidth, float maxScale, float minScaleRatio) {
    // With the defaults a width of 240 gives 220 / 240 = 0.917, while 300 would give 0.733 and is
    // held at 0.9. Zero width takes the full scale and avoids the division.
    const float fit = width > 0 ? maxWidth / width : maxScale;
    return std::max(std::min(maxScale, fit), maxScale * minScaleRatio);
}

plat::Text* TimeTxMP::Part(const char* name) {
    plat::Transform* t = transform()->Find(name);
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}

void TimeTxMP::SetTimeStr(long long second) {
    const Parts p = Compose(second, nspacing);
    _second = std::max(0LL, second);
    plat::Text* texts[4] = {Part("t1"), Part("w1"), Part("t2"), Part("w2")};
    const std::string* values[4] = {&p.t1, &p.w1, &p.t2, &p.w2};
    float widths[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (texts[i]) {
            texts[i]->SetText(*values[i]);
            widths[i] = texts[i]->preferredWidth();
        }
    const float total = widths[0] + widths[1] + widths[2] + widths[3] + p.gap;
    float x = -total / 2;
    for (int i = 0; i < 4; ++i) {
        if (i == 2) x += p.gap;
        if (texts[i])
            if (auto* r = texts[i]->gameObject()->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition({x + widths[i] / 2, r->anchoredPosition().y});
        x += widths[i];
    }
    const float scale = FitScale(total);
    transform()->SetLocalScale({scale, scale, 1});
}
