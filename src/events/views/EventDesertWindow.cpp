/*
 * Sets up the shared streak ladder for the pyramid: its style, prefab, scroll position by
 * progress, offer panel and the route of the falling hand. FallCurve ignores the two positions it
 * is handed and has FallPath rebuild the route from the steps themselves, going down from
 * m_loseLevel to m_PassLevel.
 */
#include "events/views/EventDesertWindow.h"

#include "app/EventDatas.h"
#include "devtools/GM.h"
#include "events/views/EventTwoItem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "shop/offers/UpgradeOffers.h"
#include "ui/UIManager.h"

namespace {
// The hand's offset from a step's local position. The style also receives kHandY, so a change here
// reaches both the ladder and the fall path.
constexpr float kHandX = -10, kHandY = 176;
// The fall-back path bows this far outwards between the steps it passes.
constexpr float kBow = 100;
}  // namespace

const StreakLadderBase::LadderStyle& EventDesertWindow::Style() const {
    static const LadderStyle desert{"",
                                    "Desert/ScrollView/Viewport/Content",
                                    "Desert/ScrollView/Viewport/Content/ScreenEffectSand",
                                    "Desert/DiscountRoll",
                                    "Desert/ScrollView/Viewport/Content",
                                    kHandY,
                                    QVCOPSNode::ps_mainDesert,
                                    17,
                                    QVCResGetFrom::copyChest_pyramid,
                                    false,
                                    false};
    return desert;
}

void EventDesertWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventDesertLevelWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
}

void EventDesertWindow::AddDebugCommand() {
    GM::AddCommand<EventDesertWindow>("副本关卡", DebugLevelText(), DebugSetLevel());
}

void EventDesertWindow::AfterLadder() {
    // The scrolled pyramid shows the part where the run stands.
    const EventData* e = Record();
    const int p = e ? e->passLevel : 0;
    // Three fixed scroll stops: passLevel 0 to 4 stays at 0, 5 to 9 goes to -393 and 10 upwards to
    // -1383. A missing record counts as level 0.
    if (plat::RectTransform* content = contentRTrans.Get())
        content->SetAnchoredPosition({0, p <= 4 ? 0.0f : p <= 9 ? -393.0f : -1383.0f});
}

std::vector<plat::Vector2> EventDesertWindow::FallPath(int from, int to) const {
    std::vector<plat::Vector2> path;
    // Both ends are included. From 3 to 1 with all steps present gives five points: step 3, a
    // midpoint, step 2, a midpoint, step 1. If from is below to, the path is empty.
    for (int a = from; a >= to; --a) {
        EventTwoItem* step = Step(a);
        // A missing step adds no point, and the step above it adds no midpoint, so the path runs
        // straight on to the next one found.
        if (!step) continue;
        plat::Vector3 q = step->transform()->localPosition();
        q = {q.x + kHandX, q.y + kHandY, 0};
        // Only the steps passed on the way are bowed; the first and last points stay on the hand's
        // exact place, so it neither jumps at the start nor lands beside its step.
        if (a != from && a != to) q = Along(q, kBow);
        path.push_back({q.x, q.y});
        if (a > to)
            if (EventTwoItem* below = Step(a - 1)) {
                const plat::Vector3 s = step->transform()->localPosition();
                const plat::Vector3 b = below->transform()->localPosition();
                const plat::Vector3 mid = Along(GetBetweenPoint(s, {b.x, b.y, 0}, 0.5f), kBow);
                path.push_back({mid.x, mid.y});
            }
    }
    return path;
}

std::vector<plat::Vector2> EventDesertWindow::FallCurve(plat::Vector3, plat::Vector3) const {
    return FallPath(m_loseLevel, m_PassLevel);
}

void EventDesertWindow::OpenOfferPanel(const QVOPSItem& item, std::function<void()> buy,
                                       std::optional<QVOPSItem> up, std::function<void()> closeAction) {
    UIManager::Instance().OpenUI<EventDesertPromotionPanel>(std::make_shared<EventDesertPromotionPanelData>(
        item, std::move(buy), std::move(up), std::move(closeAction), false));
}
