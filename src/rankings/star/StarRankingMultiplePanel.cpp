/*
 * Runs the offer from OnOpen, which shows the step held in failBeforMultipleIndex, to one of two
 * ends: ShowAD puts the step back after a successful video, OnClickClose drops it, and both finish
 * in Close. failBeforMultipleIndex is cleared before Close runs, so OnOpen also copies it to
 * showMultipleIndex, from which Close learns which step to fade. closing blocks further input
 * until the next OnOpen.
 */
#include "rankings/star/StarRankingMultiplePanel.h"

#include <string>

#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "rankings/StarRankingDataMgr.h"
#include "ui/RequestGuard.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kSteps = "Content/WinningRank/multipleItem/select";
}

void StarRankingMultiplePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/StarMultiplePanel.prefab";
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void StarRankingMultiplePanel::OnAwake() {
    items.clear();
    if (plat::GameObject* select = GetGameObject(kSteps)) {
        plat::Transform* t = select->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            plat::GameObject* go = t->GetChild(i)->gameObject();
            auto* g = go->GetComponent<plat::CanvasGroup>();
            // A child's position is its step number. A group is added where the child has none,
            // because the fades and ShownStep work on its alpha.
            items.push_back(plat::MakeHandle(g ? g : go->AddComponent<plat::CanvasGroup>()));
        }
    }
    viewparts::OnClick(*this, "Content/close", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/retry_btn", [this] { ShowAD(); });
}

plat::CanvasGroup* StarRankingMultiplePanel::Step(int i) const {
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)].Get() : nullptr;
}

void StarRankingMultiplePanel::ShowEffect(int i, const char* child, bool on) const {
    plat::CanvasGroup* g = Step(i);
    plat::Transform* t = g ? g->transform()->Find(child) : nullptr;
    if (t) t->gameObject()->SetActive(on);
}

// During the closing fade two steps are active; the one above half opacity counts, and -1 means
// that none does.
int StarRankingMultiplePanel::ShownStep() const {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (plat::CanvasGroup* g = Step(i); g && g->gameObject()->activeSelf() && g->alpha > 0.5f) shown = i;
    return shown;
}

void StarRankingMultiplePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<StarRankingMultiplePanelData>(m_OpenArgs);
    item = data ? data->item : std::nullopt;
    closing = false;
    m_Closing = TimerHandle();
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    isStar = StarRankingDataMgr::qVOPSItem().has_value();
    int lost = 0;
    if (isStar) {
        star->showMultipleIndex = star->failBeforMultipleIndex;
        lost = star->failBeforMultipleIndex;
        viewparts::SetText(*this, "Content/title", UtilsString::LanguageText("WeekEvent_StarCupTitle"));
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        plat::CanvasGroup* g = Step(i);
        if (!g) continue;
        // A fade still running would overwrite the alpha set below. That is reset on the hidden
        // steps too, as an earlier close can have left them transparent.
        plat::Tweens::Kill(g);
        ShowEffect(i, "effect", false);
        ShowEffect(i, "effect_1", i == lost);
        g->alpha = 1;
        g->gameObject()->SetActive(i == lost);
    }
    viewparts::SetActive(*this, "Content/icon_star", isStar);
    if (item) item->ActionShow();
}

void StarRankingMultiplePanel::OnClose() {
    m_Closing = TimerHandle();
    for (const auto& h : items)
        if (plat::CanvasGroup* g = h.Get()) plat::Tweens::Kill(g);
}

void StarRankingMultiplePanel::ShowAD() {
    if (closing || !item) return;
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    // The callback can come after the panel is gone. The step belongs to the manager and is
    // restored regardless; Close needs the panel and therefore stands behind alive. Releasing hold
    // first lets the player try again after a failed video.
    item->ActionClick([this, alive, hold](bool success) {
        hold->Release();
        // A failed or skipped video leaves the offer open.
        if (!success) return;
        StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        if (StarRankingDataMgr::qVOPSItem()) {
            star->SetMultipleIndex(star->failBeforMultipleIndex);
            star->failBeforMultipleIndex = 0;
            // Sent after the manager's fields are set, since StarRankingIcon reads multipleIndex
            // on this event.
            TypeEventSystem::Send(EventType::StarRankingUpdate{});
        }
        if (alive) Close(true);
    });
}

void StarRankingMultiplePanel::OnClickClose() {
    if (closing) return;
    if (isStar) StarRankingDataMgr::Instance()->failBeforMultipleIndex = 0;
    Close(false);
}

void StarRankingMultiplePanel::Close(bool success) {
    if (closing) return;
    closing = true;
    if (success) {
        CloseNow();
        return;
    }
    const int lost = StarRankingDataMgr::Instance()->showMultipleIndex;
    StarRankingDataMgr::Instance()->showMultipleIndex = -1;
    plat::CanvasGroup* one = Step(0);
    // With lost 0 the x1 step is already the one shown, so there is nothing to fade. Alpha goes to
    // 0 before the object is activated, or the step could flash at full opacity.
    if (one && lost > 0) {
        one->alpha = 0;
        one->gameObject()->SetActive(true);
        if (plat::CanvasGroup* g = Step(lost)) {
            ShowEffect(lost, "effect_1", false);
            ShowEffect(lost, "effect", true);
            plat::Tween::Fade(g, 0, 1);
        }
        plat::Tween::Fade(one, 1, 1);
    }
    // The longer delay leaves time for the fades to end before the panel goes.
    const int wait = one && lost > 0 ? 1200 : 200;
    m_Closing = TimerManager::Instance().Delay(wait, [this] { CloseNow(); });
}

void StarRankingMultiplePanel::CloseNow() {
    UIManager::Instance().CloseUI<StarRankingMultiplePanel>(false, true);
}
