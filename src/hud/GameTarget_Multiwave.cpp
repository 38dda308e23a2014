/*
 * Builds a row of wave nodes and lights them as waves are finished. Bind looks up the plain nodes
 * and their lit twins (the "l_" children), Initialize rebuilds the row from the positions Compute
 * works out, and Complete or CompleteAll then recolour it. The lit nodes sit in lImgs in wave
 * order, start, middles, end, so index is both the number of finished waves and the slot of the
 * current one. Bind has to come before Initialize, and Initialize before either Complete call,
 * which otherwise finds an empty list.
 */
#include "hud/GameTarget_Multiwave.h"

#include <algorithm>
#include <cmath>

#include "level/LevelTargetLimits.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using plat::GameObject;
using plat::RectTransform;

namespace {
// Null when the root, the child or its RectTransform is absent; the helpers below then skip the
// node or read it as 0.
RectTransform* Rect(GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
}
float WidthOf(const plat::Handle<RectTransform>& r) {
    return r.Get() ? r.Get()->sizeDelta().x : 0;
}
void SetActive(const plat::Handle<RectTransform>& r, bool on) {
    if (RectTransform* t = r.Get()) t->gameObject()->SetActive(on);
}
void Place(const plat::Handle<RectTransform>& r, plat::Vector2 p) {
    if (RectTransform* t = r.Get()) t->SetAnchoredPosition(p);
}
float X(const plat::Handle<RectTransform>& r) {
    return r.Get() ? r.Get()->anchoredPosition().x : 0;
}
// Current wave: the lit colour; finished: a brighter one (the placeholder for the two sprites).
void Mark(GameObject* go, bool finished) {
    if (auto* img = go ? go->GetComponent<plat::Image>() : nullptr)
        img->SetColor(finished ? plat::Color{1, 0.95f, 0.4f, 1} : plat::Color{1, 0.6f, 0.2f, 1});
}
}  // namespace

// Compute returns before asking for counts under 2, so the default serves five waves and up.
float GameTarget_Multiwave::GapFor(int n) {
    switch (n) {
        case 2:
            return 150;
        case 3:
            return 60;
        case 4:
            return 50;
        default:
            return 30;
    }
}

GameTarget_Multiwave::Layout GameTarget_Multiwave::Compute(int n, float ws, float we, float wm) {
    Layout l;
    if (n <= 0) return l;
    l.visible = true;
    // A single node stays at x 0, with no end, line or middles.
    if (n == 1) {
        l.width = ws;
        return l;
    }
    l.showEnd = true;
    l.gap = GapFor(n);
    const float mids = static_cast<float>(n - 2);
    l.width = ws + we + l.gap * static_cast<float>(n - 1) + wm * mids;
    l.start = {-l.width / 2, 0};
    l.end = {l.width / 2, 0};
    l.line = {wm * mids + l.gap * static_cast<float>(n - 1), 107};
    for (int i = 0; i < n - 2; ++i)
        l.middles.push_back(-l.width / 2 + ws + l.gap * static_cast<float>(i + 1) +
                            wm * static_cast<float>(i));
    return l;
}

void GameTarget_Multiwave::Bind(GameObject* root) {
    m_Root = root ? root->handle() : plat::Handle<GameObject>{};
    startRTrans = plat::MakeHandle(Rect(root, "start"));
    endRTrans = plat::MakeHandle(Rect(root, "end"));
    lineRTrans = plat::MakeHandle(Rect(root, "line"));
    mRTransPrefab = plat::MakeHandle(Rect(root, "middle"));
    lStartRTrans = plat::MakeHandle(Rect(root, "l_start"));
    lEndRTrans = plat::MakeHandle(Rect(root, "l_end"));
    lLineRTrans = plat::MakeHandle(Rect(root, "l_line"));
    lMRTransPrefab = plat::MakeHandle(Rect(root, "l_middle"));
}

// Can be called again for another level: the old clones go first, and the progress restarts at
// zero.
void GameTarget_Multiwave::Initialize(int n) {
    // Hidden before being destroyed, so the old clones don't show beside the new ones.
    for (auto& h : mRTranss)
        if (GameObject* g = h.Get()) g->SetActive(false), GameObject::Destroy(g);
    for (auto& h : lMRTranss)
        if (GameObject* g = h.Get()) g->SetActive(false), GameObject::Destroy(g);
    mRTranss.clear();
    lMRTranss.clear();
    lImgs.clear();
    index = 0;
    // One mark per wave, never more than a level can have: the count comes from the level file.
    n = std::clamp(n, 0, LevelTargetLimits::MaxWaves);
    m_Count = n;
    const Layout l = Compute(n, WidthOf(startRTrans), WidthOf(endRTrans), WidthOf(mRTransPrefab));
    if (GameObject* root = m_Root.Get()) root->SetActive(l.visible);
    // With no waves the root is hidden and lImgs stays empty, so later Complete calls do nothing.
    if (!l.visible) return;
    Place(startRTrans, l.start);
    Place(endRTrans, l.end);
    SetActive(endRTrans, l.showEnd);
    SetActive(lineRTrans, l.showEnd);
    if (RectTransform* line = lineRTrans.Get()) line->SetSizeDelta(l.line);
    Place(lStartRTrans, {l.start.x + WidthOf(startRTrans) / 2 + 5, -4});
    Place(lEndRTrans, {l.end.x - WidthOf(endRTrans) / 2 - 6, -4});
    SetActive(lEndRTrans, false);
    if (RectTransform* line = lLineRTrans.Get()) line->SetSizeDelta({0, 22});
    RectTransform* mid = mRTransPrefab.Get();
    RectTransform* lmid = lMRTransPrefab.Get();
    // The order of these pushes is the wave order that Complete relies on.
    if (lStartRTrans.Get()) lImgs.push_back(lStartRTrans.Get()->gameObject()->handle());
    for (size_t i = 0; i < l.middles.size() && mid && lmid; ++i) {
        GameObject* m = GameObject::Instantiate(*mid->gameObject(), mid->transform()->parent());
        m->transform()->SetSiblingIndex(mid->transform()->GetSiblingIndex() + 1 + static_cast<int>(i));
        m->SetActive(true);
        m->GetComponent<RectTransform>()->SetAnchoredPosition({l.middles[i], 0});
        mRTranss.push_back(m->handle());
        GameObject* lm = GameObject::Instantiate(*lmid->gameObject(), lmid->transform()->parent());
        lm->SetActive(false);
        // A middle's x is its left edge, the lit twin's its centre: -20 with a width of 40 gives
        // 0.
        lm->GetComponent<RectTransform>()->SetAnchoredPosition(
            {l.middles[i] + WidthOf(mRTransPrefab) / 2, -2});
        lMRTranss.push_back(lm->handle());
        lImgs.push_back(lm->handle());
    }
    if (l.showEnd && lEndRTrans.Get()) lImgs.push_back(lEndRTrans.Get()->gameObject()->handle());
    // The first wave is current from the start.
    if (!lImgs.empty()) Mark(lImgs[0].Get(), false);
    if (RectTransform* line = lLineRTrans.Get())
        line->SetAnchoredPosition(
            {-std::fabs(X(lStartRTrans) - X(lEndRTrans)) / 2, line->anchoredPosition().y});
}

// Leaves index alone, so FinishedCount doesn't change.
void GameTarget_Multiwave::CompleteAll() {
    for (auto& h : lImgs)
        if (GameObject* g = h.Get()) g->SetActive(true), Mark(g, true);
    for (auto& h : mRTranss)
        if (GameObject* g = h.Get()) g->SetActive(false);
    if (RectTransform* line = lLineRTrans.Get())
        line->SetSizeDelta({std::fabs(X(lLineRTrans) - X(lEndRTrans)), 22});
}

// Takes a running total, not a step: a jump from 0 to 2 lights both nodes in one call, and a
// repeated or smaller total changes nothing.
void GameTarget_Multiwave::Complete(int finishedWaves) {
    // The level core runs the waves; the row only follows how many are done.
    while (index < finishedWaves && index < static_cast<int>(lImgs.size())) {
        Mark(lImgs[index].Get(), true);
        ++index;
        if (index < static_cast<int>(lImgs.size())) {
            if (GameObject* g = lImgs[index].Get()) g->SetActive(true), Mark(g, false);
            if (RectTransform* line = lLineRTrans.Get()) {
                GameObject* g = lImgs[index].Get();
                RectTransform* r = g ? g->GetComponent<RectTransform>() : nullptr;
                // The lit line keeps its x and reaches to the current node: from -94.5 to a node
                // at 0 it is 94.5 wide.
                if (r) line->SetSizeDelta({std::fabs(X(lLineRTrans) - r->anchoredPosition().x), 22});
            }
        }
    }
}
