/*
 * Runs the strip of offer pages: OnOpen fills one page per offer, with the battle-pass page last,
 * and LayOut numbers the active pages and sets them side by side. A finished drag or an ended
 * offer goes through MoveTo, which slides the content and updates the dots. Purchases arrive as
 * events and lead to a new layout. nodeId and m_MaxIndex count active pages, so after a page is
 * hidden they no longer match positions in inPages.
 */
#include "shop/PurchasingScroll.h"

#include <cmath>

#include "app/Global.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "shop/PurchasingItem.h"
#include "ui/QV_SuperimpositionParentScroll.h"

namespace {
// Gives null once the object is gone, so each use below checks the result instead of the handle.
plat::Transform* Tr(const plat::Handle<plat::GameObject>& h) {
    plat::GameObject* go = h.Get();
    return go ? go->transform() : nullptr;
}
// Pages beyond the seventh are shown without a dot.
constexpr int kDots = 7;
constexpr float kMove = 0.45f;
}  // namespace

// Guarded because a second pass would list every page and dot twice and register both event
// callbacks again.
void PurchasingScroll::Create() {
    if (m_Created) return;
    m_Created = true;
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("Viewport/Content")) contentRTrans = c->gameObject()->handle();
    if (plat::Transform* l = t->Find("Light")) lightObj = l->gameObject()->handle();
    if (plat::Transform* clone = t->Find("CloneItem")) CloneItem = clone->gameObject()->handle();
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) m_Animator = plat::MakeHandle(a);
    // Pages already in the template are used first; OnOpen clones more only when these run out.
    if (plat::Transform* c = Tr(contentRTrans))
        for (plat::Transform* child : c->children()) {
            auto* p = child->gameObject()->GetComponent<PurchasingItem>();
            if (!p) p = child->gameObject()->AddComponent<PurchasingItem>();
            p->Create();
            inPages.push_back(p);
        }
    if (plat::Transform* l = Tr(lightObj))
        for (plat::Transform* dot : l->children()) m_lightList.emplace_back(dot->gameObject());
    auto* drag = gameObject()->GetComponent<QV_SuperimpositionParentScroll>();
    if (!drag) drag = gameObject()->AddComponent<QV_SuperimpositionParentScroll>();
    if (plat::Transform* c = Tr(contentRTrans))
        drag->content = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    drag->vertical = false;
    drag->horizontal = true;
    drag->moveEndFunc = [this](float time, float d) { OnMoveEndFunc(time, d); };
    m_PanelTrans = plat::MakeHandle(drag);
    m_TreasureReg = TypeEventSystem::Register<EventType::AfterBuyTreasure>(
        this, &PurchasingScroll::TreasureBuySuccessCallback);
    m_RefreshReg =
        TypeEventSystem::Register<EventType::PurchasingRefresh>(this, &PurchasingScroll::ActivityCallback);
}

// Both registrations hold a pointer to this scroll, so they must end before it does.
void PurchasingScroll::OnDestroy() {
    m_TreasureReg.Dispose();
    m_RefreshReg.Dispose();
}

// The content's local x is half a page left of the anchored value, so page 0 rests at anchored 0
// and page 2 at minus two page widths. SetContentAnchoredX is the exact inverse.
float PurchasingScroll::ContentAnchoredX() const {
    plat::Transform* c = Tr(contentRTrans);
    return c ? c->localPosition().x + kPageWidth / 2 : 0;
}
void PurchasingScroll::SetContentAnchoredX(float x) {
    if (plat::Transform* c = Tr(contentRTrans)) {
        plat::Vector3 p = c->localPosition();
        c->SetLocalPosition({x - kPageWidth / 2, p.y, p.z});
    }
}

bool PurchasingScroll::DotsShown() const {
    plat::Transform* l = Tr(lightObj);
    return l && l->gameObject()->activeSelf();
}

// Returns the number of pages shown. Surplus pages from an earlier, longer list are deactivated
// and kept for reuse, not destroyed.
int PurchasingScroll::OnOpen(const std::vector<QVOPSItem>& listItem, bool treasureMap, FailType type,
                             PurchasingOpenType openType, std::optional<QVOPSItem> ops) {
    Create();
    failType = type;
    m_OpenType = openType;
    const size_t want = listItem.size() + (treasureMap ? 1 : 0);
    // With two pages present, three offers and the battle pass want four, so Page2 and Page3 are
    // cloned. Without a template or content the loop ends and the pages at hand must do.
    while (inPages.size() < want && CloneItem && contentRTrans) {
        plat::GameObject* copy = plat::GameObject::Instantiate(*CloneItem.Get(), Tr(contentRTrans));
        copy->SetName("Page" + std::to_string(inPages.size()));
        auto* p = copy->GetComponent<PurchasingItem>();
        if (!p) p = copy->AddComponent<PurchasingItem>();
        p->Create();
        inPages.push_back(p);
    }
    for (size_t i = 0; i < inPages.size(); ++i) {
        PurchasingItem* page = inPages[i];
        const bool dot = i < static_cast<size_t>(kDots) && i < m_lightList.size();
        if (i < listItem.size()) {
            if (dot) m_lightList[i].SetActive(true);
            page->gameObject()->SetActive(true);
            page->SetInfo(listItem[i], openType, ops, failType, [this](int node) { TimeEnd(node); });
        } else if (i == listItem.size() && treasureMap) {
            if (dot) m_lightList[i].SetActive(true);
            page->gameObject()->SetActive(true);
            // The empty item is what tells the page to show the battle pass; it has no end time to
            // report.
            page->SetInfo(std::nullopt, openType, std::nullopt, FailType::NoStep, nullptr);
        } else {
            if (dot) m_lightList[i].SetActive(false);
            page->gameObject()->SetActive(false);
        }
    }
    // Must follow the loop, since it counts the pages just activated and sets nodeId to 0 for the
    // animation below.
    LayOut();
    if (plat::Animator* a = m_Animator.Get()) {
        if (nodeId < static_cast<int>(inPages.size())) inPages[nodeId]->SetAni();
        a->Play("PurchasingScroll_In");
    } else if (!inPages.empty()) {
        inPages[0]->SetAni();
    }
    return m_MaxIndex;
}

// Gives consecutive numbers to active pages only: with the middle one of three hidden, the others
// become 0 and 1. It also sends the strip back to the first page.
void PurchasingScroll::LayOut() {
    int n = 0;
    for (PurchasingItem* p : inPages)
        if (p->gameObject()->activeSelf()) {
            p->nodeId = n;
            // Pages stand side by side from the content's left edge.
            plat::Vector3 at = p->transform()->localPosition();
            p->transform()->SetLocalPosition(
                {kPageWidth * static_cast<float>(n) + kPageWidth / 2, at.y, at.z});
            ++n;
        }
    m_MaxIndex = n;
    nodeId = 0;
    if (plat::Transform* c = Tr(contentRTrans)) {
        if (auto* r = c->gameObject()->GetComponent<plat::RectTransform>())
            r->SetSizeDelta({static_cast<float>(m_MaxIndex) * kPageWidth, 100});
        // A slide still running would pull the content elsewhere, so it is ended before the new
        // one starts.
        plat::Tweens::Kill(c);
        plat::Tween::LocalMoveX(c, -kPageWidth / 2, kMove).SetEase(plat::Ease::OutExpo);
    }
    // A single page can't be dragged and shows no dots.
    const bool many = m_MaxIndex > 1;
    if (QV_SuperimpositionParentScroll* d = m_PanelTrans.Get()) d->SetEnabled(many);
    if (plat::Transform* l = Tr(lightObj)) l->gameObject()->SetActive(many);
    Lights();
}

// Hides the dot of the page in view and deactivates those past the last page. It never activates a
// dot; OnOpen does that, so call it after nodeId and m_MaxIndex are set.
void PurchasingScroll::Lights() {
    for (size_t i = 0; i < m_lightList.size(); ++i) {
        m_lightList[i].SetHidden(static_cast<int>(i) == nodeId);
        if (static_cast<int>(i) >= m_MaxIndex) m_lightList[i].SetActive(false);
    }
}

void PurchasingScroll::MoveTo(int page) {
    nodeId = page;
    if (plat::Transform* c = Tr(contentRTrans)) {
        plat::Tweens::Kill(c);
        // The target is a local x: page 2 lies at -2.5 page widths, half a page beyond its
        // anchored position.
        plat::Tween::LocalMoveX(c, -kPageWidth * static_cast<float>(page) - kPageWidth / 2, kMove)
            .SetEase(plat::Ease::OutExpo);
    }
    Lights();
    for (PurchasingItem* p : inPages)
        if (p->gameObject()->activeSelf() && p->nodeId == page) p->SetAni();
}

// Chooses the page to settle on after a drag. Tween and inertia are stopped first so that the
// position read below stays put and nothing works against MoveTo.
void PurchasingScroll::OnMoveEndFunc(float time, float /*moveDistance*/) {
    if (plat::Transform* c = Tr(contentRTrans)) plat::Tweens::Kill(c);
    if (QV_SuperimpositionParentScroll* d = m_PanelTrans.Get()) d->StopMovement();
    if (m_MaxIndex < 1) return;
    const float x = ContentAnchoredX();
    int target = nodeId;
    if (x >= 0) {
        target = 0;
    } else if (x <= static_cast<float>(m_MaxIndex - 1) * -kPageWidth) {
        target = m_MaxIndex - 1;
    } else {
        // b is the resting place of the current page. A drag shorter than 0.3 turns one page
        // whatever its distance; a slower one must cover more than 100 units, or the strip slides
        // back.
        const float b = static_cast<float>(nodeId) * -kPageWidth;
        const float d = std::fabs(x - b);
        if ((time < 0.3f && x != b) || (d > 100 && d <= kPageWidth)) {
            // Content moved to the right (x > b) uncovers the page before, otherwise the one
            // after.
            target = x > b ? nodeId - 1 : nodeId + 1;
        } else if (d > kPageWidth) {
            // Past a full page width the nearest page wins: 2.6 widths give 2, plus 1 because the
            // remainder is at least half a page, so page 3.
            const float ax = std::fabs(x);
            target =
                static_cast<int>(ax / kPageWidth) + (std::fmod(ax, kPageWidth) >= kPageWidth / 2 ? 1 : 0);
        }
    }
    target = std::max(0, std::min(target, m_MaxIndex - 1));
    MoveTo(target);
}

// Moves on only if the ended offer is the one in view and has a page after it. With three pages,
// node 1 leads to 2, while node 2 stays.
void PurchasingScroll::TimeEnd(int node) {
    if (node != nodeId || node >= m_MaxIndex - 1) return;
    MoveTo(node + 1);
}

void PurchasingScroll::SetEffActive(bool active) {
    for (PurchasingItem* p : inPages) p->SetEffActive(active);
}

void PurchasingScroll::TreasureBuySuccessCallback(const EventType::AfterBuyTreasure&) {
    // A battle pass bought from the revive panel also revives the player, but only while the
    // result still waits for it.
    if (m_OpenType == PurchasingOpenType::Revive && GameData::HasMyGameData()) {
        ResultElement* result = GameData::MyGameData()->m_ResultElement.get();
        if (result && result->AwaitsRevive()) {
            SoundManager::PlayAudioEffect("Revive01");
            // The delayed sound captures nothing, so it may play after this scroll is gone.
            TimerManager::Instance().Delay(400, [] { SoundManager::PlayAudioEffect("Revive02"); }).Detach();
            result->Revive(failType, ReviveWay::Free);
            if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
        }
    }
    // The battle-pass page hides itself here, and the layout that follows closes its gap.
    for (PurchasingItem* p : inPages)
        if (p->gameObject()->activeSelf()) p->SetCloseTreasure();
    LayOut();
}

// The bought page is already inactive when this arrives, so a new layout is enough to drop it.
void PurchasingScroll::ActivityCallback(const EventType::PurchasingRefresh&) {
    LayOut();
}
