/*
 * Keeps the player's advert-free period, stored as an end time in removeAdsTime, and shows what is
 * left of it. The video and free claims both push that end time forward, save the next step on the
 * item, call AdsChanged and then redraw through UpdateUI. UpdateUI derives endTime and index from
 * the stored data, and UpdateTime counts endTime down between redraws. The permanent purchase does
 * not touch the end time; it sets its own flag and closes the panel.
 */
#include "shop/ads/NoAdsPanel.h"

#include <algorithm>
#include <string>

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "home/GuideManager.h"
#include "hud/GameWindow.h"
#include "hud/ViewParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopManager.h"
#include "ui/RequestGuard.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kBarWidth = 633, kBarHeight = 50;
// Whole minutes only, with the remainder dropped: 900 gives 15 and 90 gives 1.
std::string Minutes(int seconds) {
    return std::to_string(seconds / 60) + " " + UtilsString::LanguageText(Language_Key::Time_MinFull);
}
}  // namespace

// The banner is hidden first because the steps after it lay the screens out again, and the event
// goes last so that listeners find the new layout in place.
void NoAdsPanel::AdsChanged() {
    QuvaneSDK::AdBannerHide();
    if (UIRoot* root = UIRoot::Instance()) root->AdaptUI();
    GameWindow::ComputeTargetPos();
    TypeEventSystem::Send(EventType::AdaptUI{});
}

void NoAdsPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/NoAdsPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void NoAdsPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Btn_Get", [this] { OnClickAdsBtn(); });
    viewparts::OnClick(*this, "Content/Btn_Free", [this] { OnClickFreeBtn(); });
    viewparts::OnClick(*this, "Content/RemoveADS_item", [this] { OnClickBuyRemoveADS(); });
}

void NoAdsPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &NoAdsPanel::UpdateTime);
}

void NoAdsPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<NoAdsPanelData>(m_OpenArgs);
    if (!data) return;
    qvopsItem = data->qvopsItem;
    if (qvopsItem) qvopsItem->ActionShow();
    viewparts::SetActive(*this, "Content/bg_img", !data->isEnd);
    viewparts::SetActive(*this, "Content/End", data->isEnd);
    const bool free = PlayerDataMgr::Instance()->RemoveFreeAds;
    if (free) GuideManager::Begin(10700, false);
    // The free claim and the video button share one role, so exactly one of them is shown. Both
    // are set on each open because the panel is cached and keeps its earlier state.
    viewparts::SetActive(*this, "Content/Btn_Free", free);
    viewparts::SetActive(*this, "Content/Btn_Get", !free);
    UpdateUI();
    // This choice depends on the endTime that UpdateUI has just computed, so it has to come after
    // that call.
    if (endTime < 1)
        PlaySpine("normal", true);
    else
        PlaySpine("suipian", false);
}

void NoAdsPanel::PlaySpine(const char* name, bool loop) {
    if (auto* sk = GetComponent<plat::SkeletonAnimation>("Content/Spine_Ads"))
        sk->state().SetAnimation(0, name, loop);
}

void NoAdsPanel::ShowTime() {
    if (auto* t = GetComponent<TimeTxMP>("Content/Time/TimeTxMP")) t->SetTimeStr(endTime);
    // The cast comes before the division because both values are integers and the quotient would
    // otherwise be 0 for anything under 1800. With 900 seconds left the bar is 0.5 * 633 = 316.5
    // wide.
    if (auto* r = GetComponent<plat::RectTransform>("Content/Time/Imagepro"))
        r->SetSizeDelta({static_cast<float>(endTime) / kMaxAhead * kBarWidth, kBarHeight});
}

// Recomputes everything from stored data. A local time of 0 or less counts as no usable clock: the
// remaining time is then taken as 0 and the time display is hidden, but removeAdsTime is left
// alone.
void NoAdsPanel::UpdateUI() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int64_t now = QuvaneSDK::GetLocalTime();
    endTime = 0;
    if (now > 0) {
        endTime = player->removeAdsTime - now;
        // Claims cap the end at 1800 seconds ahead, so more than 1801 left means the clock has
        // moved back or the stored value is out of range. The period is then cancelled: 5000
        // seconds left becomes 0.
        if (endTime > kMaxAhead + 1) {
            player->removeAdsTime = 0;
            endTime = 0;
        }
        if (player->removeAdsTime - now < 1) {
            viewparts::SetActive(*this, "Content/Time", false);
        } else {
            viewparts::SetActive(*this, "Content/Time", true);
            ShowTime();
        }
    } else {
        viewparts::SetActive(*this, "Content/Time", false);
    }
    if (endTime < 0) endTime = 0;
    index = ShopManager::GetCurrentVideoIndex(qvopsItem);
    const auto durations = ShopManager::GetVideoTimes(qvopsItem);
    // Past the last duration the index stays on the last one: with three durations, an index of 5
    // becomes 2. The saved progress can therefore keep growing.
    if (index >= static_cast<int>(durations.size()) - 1) index = static_cast<int>(durations.size()) - 1;
    const int step = durations[std::max(index, 0)];
    viewparts::SetText(*this, "Content/desc_text",
                       Minutes(step) + " " + UtilsString::LanguageText(Language_Key::LimitedRemoveAds_desc1));
    if (endTime < 1) {
        viewparts::SetText(*this, "Content/Btn_Get/NoTime",
                           UtilsString::LanguageText(Language_Key::LimitedRemoveBtn));
    } else {
        // Replaces the description set above, since a running period uses another text and the
        // button then shows what a further claim adds, such as +10 minutes for a step of 600.
        viewparts::SetText(*this, "Content/desc_text",
                           UtilsString::LanguageText(Language_Key::LimitedRemoveAds_desc2));
        viewparts::SetText(*this, "Content/Btn_Get/NoTime", std::string("+") + Minutes(step));
    }
}

void NoAdsPanel::UpdateTime(const EventType::RefreshPerSecond&) {
    if (endTime < 1) return;
    // The decrement keeps the countdown moving while there is no usable clock. When there is one,
    // the difference to removeAdsTime replaces it, so late or missed ticks do not add up.
    --endTime;
    ShowTime();
    const int64_t now = QuvaneSDK::GetLocalTime();
    if (now >= 1) endTime = PlayerDataMgr::Instance()->removeAdsTime - now;
    if (endTime == 0) PlaySpine("normal", true);
}

// Takes the remaining time from before the claim. Only a claim that starts a new period plays the
// transition; one that extends a running period leaves the current animation alone.
void NoAdsPanel::PlayGained(int64_t before) {
    if (before >= 1) return;
    auto* sk = GetComponent<plat::SkeletonAnimation>("Content/Spine_Ads");
    if (!sk) return;
    sk->state().SetAnimation(0, "animation", false);
    sk->state().AddAnimation(0, "suipian", false, 0);
}

void NoAdsPanel::OnClickAdsBtn() {
    if (!qvopsItem) return;
    // While a video request from this panel is pending, Begin returns no ticket and further taps
    // are ignored. The callback releases it first, on success and failure alike, so that another
    // video can be requested.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    plat::Handle<NoAdsPanel> self = plat::MakeHandle(this);
    QVOPSItem item = *qvopsItem;
    item.ActionClick([self, item, hold](bool ok) mutable {
        hold->Release();
        if (!ok) return;
        Log::E("看视频成功");
        PlayerDataMgr* player = PlayerDataMgr::Instance();
        NoAdsPanel* p = self.Get();
        // The panel may be gone when the video ends. The reward is still given, using the copied
        // item and the step from ShopManager, and only the redraw is skipped.
        int step = p ? p->index : ShopManager::GetCurrentVideoIndex(item);
        if (step > 2) step = 2;
        if (++player->LookNoADS > 1) QuvaneSDK::UAddTag("ad_v");
        // Read before UpdateUI overwrites endTime, because PlayGained needs the old value.
        const int64_t before = p ? p->endTime : 0;
        const auto durations = ShopManager::GetVideoTimes(item);
        const int64_t now = QuvaneSDK::GetLocalTime();
        if (step >= 0 && step < static_cast<int>(durations.size()) && now > 0) {
            // Time is added to a running period, or counted from now if none is left. With now at
            // 10000, an end of 10600 and a step of 900, the new end is 11500; a step of 1500 would
            // give 12100 and is cut to 11800.
            const int64_t base = player->removeAdsTime - now < 1 ? now : player->removeAdsTime;
            player->removeAdsTime = std::min(base + durations[step], now + kMaxAhead);
            QuvaneSDK::UserSetTempRemoveAds(true);
        }
        AdsChanged();
        item.SaveExtraParams(std::to_string(step + 1));
        if (!p) return;
        p->UpdateUI();
        p->PlayGained(before);
    });
}

void NoAdsPanel::OnClickFreeBtn() {
    const int64_t now = QuvaneSDK::GetLocalTime();
    // Without a usable clock the claim stops before RemoveFreeAds is cleared, so the player can
    // still use it later.
    if (now <= 0) return;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int64_t before = endTime;
    player->RemoveFreeAds = false;
    const int64_t base = player->removeAdsTime - now < 1 ? now : player->removeAdsTime;
    // Same rule as for a video: with 1200 seconds left, 900 more would make 2100, so the end is
    // set 1800 ahead.
    player->removeAdsTime = std::min(base + kFree, now + kMaxAhead);
    ++index;
    // Saved before UpdateUI, which reads the index again through ShopManager.
    if (qvopsItem) qvopsItem->SaveExtraParams(std::to_string(index));
    QuvaneSDK::UserSetTempRemoveAds(true);
    AdsChanged();
    UpdateUI();
    PlayGained(before);
    viewparts::SetActive(*this, "Content/Btn_Free", false);
    viewparts::SetActive(*this, "Content/Btn_Get", true);
}

void NoAdsPanel::OnClickBuyRemoveADS() {
    QuvaneSDK::onStoreClick("removeAdsStatus", "");
    plat::Handle<NoAdsPanel> self = plat::MakeHandle(this);
    QuvaneSDK::IapBuy("6.99", "inAppUnConsume", [self](bool ok) {
        if (!ok) return;
        // The removal and the notifications do not depend on the panel, so they go through even if
        // it was closed during the purchase; only the closing needs the handle.
        QuvaneSDK::UserSetRemoveAds(true);
        QuvaneSDK::onStoreSuccess();
        AdsChanged();
        TypeEventSystem::Send(EventType::PromotionIconRefresh{});
        TypeEventSystem::Send(EventType::ShopBuySuccess{});
        if (NoAdsPanel* p = self.Get()) UIManager::Instance().CloseUI(p);
    });
}

void NoAdsPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
