/*
 * Drives the race icon from the shared data manager. Awake looks up the template's parts and wires
 * the tap and the animation event, Initialize decides whether the icon shows, and the per-second
 * event keeps the time text and red dot current while the component is enabled. The race item and
 * the join flag are read afresh from the manager on each call. Parts are held as handles and
 * checked at use, so a missing child only loses its own display.
 */
#include "events/hundred/HundredBattlesIcon.h"

#include "core/EventType.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "core/UtilsTime.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/hundred/HundredBattlesStartPanel.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
HundredBattlesDataMgr& M() {
    return *HundredBattlesDataMgr::Instance();
}
// An item without extra parameters or with an end time below 1 counts as over, just like no item
// at all.
bool Over(const std::optional<QVOPSItem>& item) {
    return !item || item->GetExtraParams("").empty() || item->GetEndTime() < 1;
}
}  // namespace

void HundredBattlesIcon::Awake() {
    plat::Transform* root = transform();
    auto obj = [root](const char* path) {
        plat::Transform* t = root->Find(path);
        return t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    };
    body = obj("icon");
    noJoinImg = obj("icon/noJoin");
    redImg = obj("icon/red");
    loading = obj("icon/loading");
    if (plat::Transform* t = root->Find("icon/time"))
        timeTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = root->Find("icon/progress"))
        progressImg = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
    if (plat::Image* ring = progressImg.Get()) {
        // The fill amount only shows on an image of the Filled type, so it is set here whatever
        // the template says.
        ring->type = plat::Image::Type::Filled;
        ring->fillMethod = plat::Image::FillMethod::Radial360;
    }
    if (plat::GameObject* b = body.Get()) {
        animator = plat::MakeHandle(b->GetComponent<plat::Animator>());
        if (auto* btn = b->GetComponent<plat::Button>()) btn->onClick().AddListener([this] { OnClick(); });
    }
    if (plat::Animator* a = animator.Get())
        a->AddEventListener([this](const plat::AnimationEvent& e) {
            if (e.functionName == "TreasureIn") TreasureIn();
        });
}

void HundredBattlesIcon::OnEnable() {
    isUpdate = false;
    m_Second =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &HundredBattlesIcon::RefreshPerSecond);
}

void HundredBattlesIcon::OnDisable() {
    m_Second.Dispose();
}

bool HundredBattlesIcon::Shown() const {
    const plat::GameObject* b = body.Get();
    return b && b->activeSelf();
}

bool HundredBattlesIcon::RedShown() const {
    const plat::GameObject* r = redImg.Get();
    return r && r->activeSelf();
}

float HundredBattlesIcon::Fill() const {
    const plat::Image* i = progressImg.Get();
    return i ? i->fillAmount() : 0;
}

void HundredBattlesIcon::Initialize() {
    HundredBattlesDataMgr& m = M();
    const bool live = !Over(m.qVOPSItem);
    if (plat::GameObject* b = body.Get()) b->SetActive(live);
    if (!live) return;
    // Runs at once so that the time text is right before the first tick; the join branches below
    // then have the last word on the red dot.
    RefreshPerSecond({});
    if (m.join()) {
        if (plat::GameObject* n = noJoinImg.Get()) n->SetActive(false);
        if (plat::GameObject* r = redImg.Get()) r->SetActive(false);
        // No stage won gives 0.15, so the ring is never empty; 8 stages give 8 * 0.0875 + 0.15 =
        // 0.85.
        if (plat::Image* i = progressImg.Get()) i->SetFillAmount(FillFor(m.levelCount()));
    } else {
        if (plat::GameObject* n = noJoinImg.Get()) n->SetActive(true);
        // The item can be dereferenced here because live already proved it present.
        if (plat::GameObject* r = redImg.Get()) r->SetActive(m.qVOPSItem->GetInternalCountdown() < 1);
    }
}

void HundredBattlesIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    HundredBattlesDataMgr& m = M();
    const auto& item = m.qVOPSItem;
    // A running cool-down takes over the text and hides the red dot; the early return also skips
    // the hiding of the icon below.
    if (item && item->GetInternalCountdown() > 0) {
        time = item->GetInternalCountdown();
        if (plat::Text* t = timeTMP.Get()) t->SetText(UtilsTime::GetTimeStr(time));
        if (plat::GameObject* r = redImg.Get()) r->SetActive(false);
        return;
    }
    if (!item) time = 0;
    if (plat::Text* t = timeTMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    if (plat::GameObject* r = redImg.Get()) r->SetActive(!m.join());
    // A tick hides the icon only for a player who has not joined, so a joined race can still be
    // tapped after its end time.
    if (Shown() && !m.join() && (!item || item->GetEndTime() < 1))
        if (plat::GameObject* b = body.Get()) b->SetActive(false);
}

void HundredBattlesIcon::PlayAnimationIn() {
    // Must come first, as Initialize decides from the item this call updates.
    M().UpdateQVOPSItem();
    Initialize();
}

void HundredBattlesIcon::TreasureIn() {
    if (plat::Animator* a = animator.Get(); a && a->HasState("TreasureIn")) a->Play("TreasureIn", 0, 0);
    Utils::Vibrate(1);
}

void HundredBattlesIcon::OnClick() {
    HundredBattlesDataMgr& m = M();
    if (!m.join()) {
        UIManager::Instance().OpenUI<HundredBattlesStartPanel>();
        return;
    }
    UIManager::Instance().OpenUI<HundredBattlesPanel>();
    // Join is cleared only after the map was asked to open, so this tap still leads there and the
    // next one goes to the start panel.
    if (Over(m.qVOPSItem)) m.SetJoin(false);
}
