/*
 * Draws a hit-point bar as a fill amount plus separators cloned from one template. Both public
 * drawing methods call Bind first, which looks the children up once and hides the template. Clones
 * are kept in bossLineList and reused, so the list grows to the longest bar drawn and surplus
 * lines are only hidden.
 */
#include "hud/BossHealth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void BossHealth::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* self = transform();
    plat::Transform* bar = self ? self->Find("bar") : nullptr;
    if (!bar) return;
    barImg = plat::MakeHandle(bar->gameObject()->GetComponent<plat::Image>());
    lineTrans = plat::MakeHandle(bar->gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* line = bar->Find("line")) {
        lineGo = plat::MakeHandle(line->gameObject());
        line->gameObject()->SetActive(false);
    }
}

plat::GameObject* BossHealth::GetBossBarLine(int index) {
    Bind();
    if (index < 0) return nullptr;
    // Fills the list up to the index, so no gaps arise; without a template or a parent it gives
    // null.
    while (static_cast<int>(bossLineList.size()) <= index) {
        plat::GameObject* prefab = lineGo.Get();
        plat::RectTransform* parent = lineTrans.Get();
        if (!prefab || !parent) return nullptr;
        bossLineList.push_back(plat::GameObject::Instantiate(*prefab, parent->transform())->handle());
    }
    return bossLineList[static_cast<size_t>(index)].Get();
}

void BossHealth::SetValue(int value, int maxValue) {
    Bind();
    if (maxValue <= 0) maxValue = 1;
    if (plat::Image* bar = barImg.Get()) bar->SetFillAmount(static_cast<float>(value) / maxValue);
    const float width = lineTrans.Get() ? lineTrans.Get()->rect().width : 0;
    for (int i = 1; i < maxValue; ++i) {
        plat::GameObject* line = GetBossBarLine(i - 1);
        if (!line) break;
        line->SetActive(true);
        plat::Transform* t = line->transform();
        const plat::Vector3 p = t->localPosition();
        t->SetLocalPosition({width / maxValue * i, p.y, 0});
    }
    // maxValue is at least 1 here, so the subtraction cannot go negative before the cast.
    for (size_t i = static_cast<size_t>(maxValue - 1); i < bossLineList.size(); ++i)
        if (plat::GameObject* line = bossLineList[i].Get()) line->SetActive(false);
}

int BossHealth::ShownLines() const {
    int n = 0;
    for (const auto& h : bossLineList)
        if (plat::GameObject* line = h.Get(); line && line->activeSelf()) ++n;
    return n;
}
