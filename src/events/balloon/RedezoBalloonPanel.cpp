/*
 * Draws the run's ladder from BalloonDataMgr and animates the change since it was last shown.
 * OnOpen snaps the ladder to the old progress with UpdateUI, then hands over to UpAnimator or
 * DownAnimator. Each of these waits on m_Timeline, then starts the scroll and the per-step
 * sequence in m_Steps, and ends in MaskSetActive, which chooses between single claims, claim-all
 * and the close button. Boxes and config rows are paired by index, so the order of the prefab's
 * children matters.
 */
#include "events/balloon/RedezoBalloonPanel.h"

#include <algorithm>
#include <string>

#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "devtools/GM.h"
#include "events/BalloonDataMgr.h"
#include "events/balloon/BalloonHelpPanel.h"
#include "events/balloon/RedezoBalloonTarget.h"
#include "events/views/EventLongItem.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/RewardPannel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// The content y that brings a node at content height y into the lower part of the view.
constexpr float kViewLine = 600;
// Dereferences without a check, so the manager has to exist before the window is opened.
BalloonDataMgr& M() {
    return *BalloonDataMgr::Instance();
}
}  // namespace

void RedezoBalloonPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BalloonPanel.prefab";
    m_IsBackGroundClose = false;
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void RedezoBalloonPanel::OnAwake() {
    timeText = plat::MakeHandle(GetComponent<plat::Text>("Content/TimerContent/Time"));
    destextMeshProUGUI = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    if (auto* b = GetComponent<plat::Button>("Content/Btn_Help"))
        b->onClick().AddListener([this] { ClickHelp(); });
    if (plat::GameObject* g = GetGameObject("Content/close_btn")) {
        closeButton = g->handle();
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClickClose(); });
    }
    if (plat::GameObject* g = GetGameObject("Content/confirm_btn")) {
        confirmBtn = g->handle();
        if (auto* b = g->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { ClickConfirmBtn(); });
    }
    if (plat::GameObject* g = GetGameObject("Content/mask_image")) maskImage = g->handle();
    m_ScrollRect = plat::MakeHandle(GetComponent<plat::ScrollRect>("Content/ScrollView"));
    contentRTrans =
        plat::MakeHandle(GetComponent<plat::RectTransform>("Content/ScrollView/Viewport/Content"));
    // Child order gives the step index: child 0 is the first step of the ladder.
    if (plat::Transform* level = GetTransform()->Find("Content/ScrollView/Viewport/Content/Level"))
        for (plat::Transform* c : level->children()) {
            auto* node = c->gameObject()->GetComponent<EventLongItem>();
            if (!node) node = c->gameObject()->AddComponent<EventLongItem>();
            // The content offset that puts this node on the view line. A node at y 1000 gets 600 -
            // 1000 = -400, and content moved by -400 shows it at 600.
            if (auto* r = c->gameObject()->GetComponent<plat::RectTransform>())
                node->centered = kViewLine - r->anchoredPosition().y;
            m_EventItemList.push_back(plat::MakeHandle(node));
        }
    if (plat::Transform* boxes = GetTransform()->Find("Content/ScrollView/Viewport/Content/BoxReward")) {
        int i = 0;
        for (plat::Transform* c : boxes->children()) {
            auto* box = c->gameObject()->GetComponent<RedezoBalloonTarget>();
            if (!box) box = c->gameObject()->AddComponent<RedezoBalloonTarget>();
            // The box's position among its siblings selects its config row, so reordering the
            // boxes in the prefab changes which reward each one gives.
            box->confirmIndex = i++;
            m_BalloonTarget.push_back(plat::MakeHandle(box));
        }
    }
}

void RedezoBalloonPanel::AddListener() {
    GMADD();
    Register<EventType::RefreshPerSecond>(this, &RedezoBalloonPanel::RefreshPerSecond);
}

// The queued steps capture this, so both sequences have to be stopped together with the listeners.
void RedezoBalloonPanel::RemoveListener() {
    GMREM();
    UnRegisterAll();
    m_Timeline.Kill();
    m_Steps.Kill();
}

void RedezoBalloonPanel::SetShown(plat::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Clamps the index, so callers may pass one past either end: with 10 nodes, index 12 uses node 9.
// An empty ladder gives 0.
float RedezoBalloonPanel::NodeY(int index) const {
    if (m_EventItemList.empty()) return 0;
    const int i = std::clamp(index, 0, static_cast<int>(m_EventItemList.size()) - 1);
    const EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get();
    return node ? node->GetItemPosY() : 0;
}

// A running tween or leftover scroll movement would overwrite a position set right after this, so
// both are stopped first.
void RedezoBalloonPanel::StopScroll() {
    if (plat::RectTransform* c = contentRTrans.Get()) plat::Tweens::Kill(c);
    if (plat::ScrollRect* s = m_ScrollRect.Get()) s->StopMovement();
}

// The id replaces an earlier scroll of the same direction; the climb and the fall use different
// ids.
void RedezoBalloonPanel::ScrollTo(float y, float seconds, const char* id) {
    plat::RectTransform* c = contentRTrans.Get();
    if (!c) return;
    plat::Tweens::KillById(id);
    plat::Tween::AnchorPos(c, {0, y}, seconds).SetEase(plat::Ease::OutSine).SetId(std::string(id));
}

void RedezoBalloonPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    if (plat::Text* t = timeText.Get()) {
        const auto& item = BalloonDataMgr::qVOPSItem();
        t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    }
}

void RedezoBalloonPanel::UpDateDesText() {
    plat::Text* t = destextMeshProUGUI.Get();
    if (!t) return;
    Language_Key key = Language_Key::Event_TempleRiseSubNormal;
    if (!BalloonDataMgr::qVOPSItem())
        key = Language_Key::Event_TempleRiseSubEnd;
    else if (M().progress() >= M().TopLevel())
        key = Language_Key::Event_TempleRiseSubComplete;
    t->SetText(UtilsString::LanguageText(key));
}

// Draws the ladder at progress p without animation. Nodes below p are complete: p = 3 marks nodes
// 0, 1 and 2 and scrolls to node 3, or to the last node once p reaches the end.
void RedezoBalloonPanel::UpdateUI(int p) {
    StopScroll();
    const int n = static_cast<int>(m_EventItemList.size());
    for (int i = 0; i < n; ++i)
        if (EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get()) node->SetIsComplete(i < p);
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({0, NodeY(p < n ? p : n - 1)});
    BalloonDataMgr& m = M();
    const auto& rows = m.BalloonConfigDatas();
    for (const auto& h : m_BalloonTarget) {
        RedezoBalloonTarget* box = h.Get();
        // The cast turns a negative index into a huge one, so this single test skips boxes outside
        // the rows on both sides.
        if (!box || static_cast<size_t>(box->confirmIndex) >= rows.size()) continue;
        // Compares with the progress being drawn, not the real one. A box earned since the last
        // showing stays closed here, even if its reward is already claimable, until UpAnimator
        // reaches it.
        const bool reached = p >= rows[static_cast<size_t>(box->confirmIndex)].level;
        const BalloonRewardState s = m.RewardState(box->confirmIndex);
        box->SetConfirmBtnShow(reached && s == BalloonRewardState::CanReward, false);
        box->ShowOpened(reached && s == BalloonRewardState::Rewarded);
    }
}

void RedezoBalloonPanel::OnOpen() {
    if (auto data = std::dynamic_pointer_cast<BalloonPanelData>(m_OpenArgs)) callback = data->callback;
    BalloonDataMgr& m = M();
    UpDateDesText();
    UpdateUI(m.progressUI());
    // At the top with exactly one reward left there is no close button, so the player claims it
    // first.
    SetShown(closeButton.Get(), m.progress() < m.TopLevel() || m.HaveCanRewards() != 1);
    // After a loss the ladder is redrawn at the height held before it and falls to that stretch's
    // start level: from 7 with a start level of 5 it drops two steps. Clearing the flag afterwards
    // keeps the fall from playing at the next open.
    if (m.resetBalloonUIShow) {
        const int t = m.GetStartLevel(m.loseBeforProgress);
        UpdateUI(m.loseBeforProgress);
        if (t != m.loseBeforProgress) DownAnimator(m.loseBeforProgress, t);
        m.resetBalloonUIShow = false;
    } else {
        UpAnimator(m.progressUI(), m.progress());
    }
    GuideManager::Begin(10808, false);
    RefreshPerSecond({});
}

// Climbs from a completed steps to b. From 3 to 6 there are 3 steps in 0.6 s, 0.2 s each, lighting
// nodes 3, 4 and 5. Above 20 steps the total stays at 4 s and each step gets shorter: 40 steps
// take 0.1 s each.
void RedezoBalloonPanel::UpAnimator(int a, int b) {
    // With nothing to climb, only the buttons are settled.
    if (a >= b) {
        MaskSetActive(b);
        return;
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    const int steps = b - a;
    const float aniTime = std::min(0.2f * static_cast<float>(steps), 4.0f);
    const float itemTime = aniTime / static_cast<float>(steps);
    const float y = NodeY(b - 1);
    m_Timeline.Kill();
    m_Timeline.Wait(0.4f).Do([this, a, b, aniTime, itemTime, y] {
        // The scroll lasts 0.2 s longer than the steps and ends at the last node lit.
        ScrollTo(y, aniTime + 0.2f, "MoveBalloon1");
        m_Steps.Kill();
        for (int i = a; i < b; ++i) {
            m_Steps.Do([this, i] {
                if (static_cast<size_t>(i) < m_EventItemList.size())
                    if (EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get()) node->Win();
            });
            // Once node i is lit, i + 1 steps are complete, so i = 4 opens the box of level 5.
            // Earlier boxes match again at later steps, but SetConfirmBtnShow leaves a button that
            // is already showing alone, so their animation is not repeated.
            m_Steps.Wait(itemTime).Do([this, i] {
                BalloonDataMgr& m = M();
                const auto& rows = m.BalloonConfigDatas();
                for (const auto& h : m_BalloonTarget)
                    if (RedezoBalloonTarget* box = h.Get();
                        box && static_cast<size_t>(box->confirmIndex) < rows.size() &&
                        rows[static_cast<size_t>(box->confirmIndex)].level <= i + 1 &&
                        m.RewardState(box->confirmIndex) == BalloonRewardState::CanReward)
                        box->SetConfirmBtnShow(true, true);
            });
        }
        m_Steps.Play();
        // Runs when the steps have been started, not when they end: the Animation mask covers the
        // wait before the climb and is lifted while nodes may still be lighting.
        MaskSetActive(b);
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    });
    m_Timeline.Play();
}

// The reverse of UpAnimator, with its time capped at 4.6 s. From 7 to 5 it takes 0.4 s and puts
// out node 6, then node 5.
void RedezoBalloonPanel::DownAnimator(int a, int b) {
    if (b >= a) {
        MaskSetActive(b);
        return;
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    const int steps = a - b;
    const float aniTime = std::min(0.2f * static_cast<float>(steps), 4.6f);
    const float itemTime = aniTime / static_cast<float>(steps);
    // Node b is the first step still to be won, so the view ends where the player continues.
    const float y = NodeY(b);
    m_Timeline.Kill();
    m_Timeline.Wait(0.5f).Do([this, a, b, aniTime, itemTime, y] {
        ScrollTo(y, aniTime, "MoveBalloon2");
        m_Steps.Kill();
        for (int i = a - 1; i >= b; --i) {
            m_Steps.Do([this, i] {
                if (static_cast<size_t>(i) < m_EventItemList.size())
                    if (EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get()) node->Lose();
            });
            m_Steps.Wait(itemTime);
        }
        m_Steps.Play();
        MaskSetActive(b);
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    });
    m_Timeline.Play();
}

// Settles the buttons for final progress e. Claim-all appears when the item is gone and rewards
// remain, or at the top with two or more rewards, or with one that is not the last box's. If just
// the last box's reward is left at the top, neither claim-all nor close is shown, and that box is
// the way out.
void RedezoBalloonPanel::MaskSetActive(int e) {
    BalloonDataMgr& m = M();
    const int n = m.HaveCanRewards();
    const int last = static_cast<int>(m.BalloonConfigDatas().size()) - 1;
    const bool top = BalloonDataMgr::qVOPSItem() && e >= m.TopLevel() &&
                     (n >= 2 || (n == 1 && m.RewardState(last) != BalloonRewardState::CanReward));
    const bool claimAll = top || (!BalloonDataMgr::qVOPSItem() && n > 0);
    SetShown(confirmBtn.Get(), claimAll);
    // While claim-all is offered, RedezoBalloonTarget refuses single claims through this flag, so
    // the two ways of claiming do not mix.
    m.canCleamItem = !claimAll;
    SetShown(closeButton.Get(), !claimAll && (e < m.TopLevel() || n != 1));
    SetShown(maskImage.Get(), claimAll);
}

void RedezoBalloonPanel::ClickHelp() {
    UIManager::Instance().OpenUI<BalloonHelpPanel>();
}

void RedezoBalloonPanel::OnClickClose() {
    plat::GameObject* close = closeButton.Get();
    // The close button's visibility is also the permission to close: a call from elsewhere does
    // nothing while it is hidden.
    if (!close || !close->activeSelf()) return;
    BalloonDataMgr& m = M();
    m.resetBalloonUIShow = false;
    m.UIBalloonOver();
    UIManager::Instance().CloseUI<RedezoBalloonPanel>();
    if (callback) {
        // Moved out and cleared before the call, so a callback that opens or closes this window
        // again cannot run twice.
        auto cb = std::move(callback);
        callback = nullptr;
        cb();
    }
}

// Closes the window first; what follows works on the manager and locals and touches no member of
// the panel.
void RedezoBalloonPanel::ClickConfirmBtn() {
    UIManager::Instance().CloseUI<RedezoBalloonPanel>();
    BalloonDataMgr& m = M();
    // Copied before EndDoDot and ActivityOver, so the payout does not depend on what they change.
    const std::vector<int> all = m.CanReceiveAllRewards();
    std::vector<std::vector<int>> chunks;
    // Cutting at 24 values keeps reward triples whole: 60 values give panels of 24, 24 and 12.
    for (size_t i = 0; i < all.size(); i += kRewardsPerPanel)
        chunks.emplace_back(all.begin() + static_cast<long>(i),
                            all.begin() + static_cast<long>(std::min(all.size(), i + kRewardsPerPanel)));
    // Read before the inserts below, which would fill the queue. A queue that already had actions
    // is not started a second time.
    const bool wasEmpty = MainExplorePanel::passLevelActionsNull();
    // Put at the front of the queue last chunk first, so they run in chunk order.
    for (auto it = chunks.rbegin(); it != chunks.rend(); ++it)
        MainExplorePanel::InsertPassLevelAction(
            [chunk = *it] {
                // The resources are added by the callback handed to the reward panel, not at the
                // moment of the click.
                RewardPannel::Open(chunk, RewardPannelData::E_RewardType::Rewards,
                                   QVCResGetFrom::balloonRewards,
                                   [chunk] { Tool::AddRes(chunk, QVCResGetFrom::balloonRewards); });
            },
            true);
    m.EndDoDot();
    m.ActivityOver();
    TypeEventSystem::Send(EventType::BalloonRewardChange{});
    if (wasEmpty) MainExplorePanel::DopassLevelActions();
}

// Adds commands that apply a win, a loss or a chosen progress and then replay OnOpen. They hold a
// handle because the window may be gone when one is used.
void RedezoBalloonPanel::GMADD() {
    plat::Handle<RedezoBalloonPanel> self = plat::MakeHandle(this);
    auto replay = [self](bool win) {
        BalloonDataMgr& m = M();
        m.UIBalloonOver();
        m.UpdateGameOver(win);
        if (RedezoBalloonPanel* p = self.Get()) p->OnOpen();
    };
    GM::AddCommand<MainWindow>("气球胜利", [replay] { replay(true); });
    GM::AddCommand<MainWindow>("气球失败", [replay] { replay(false); });
    GM::AddCommand<MainWindow>(
        "气球数", [] { return std::to_string(M().progress()); },
        [self](int n) {
            BalloonDataMgr& m = M();
            // Sets one below the entered number and then applies a win, so entering 5 stores 4
            // before the result is applied.
            m.SetProgress(n - 1);
            m.GMUpdateBox();
            m.UpdateGameOver(true);
            if (RedezoBalloonPanel* p = self.Get()) p->OnOpen();
        });
}

void RedezoBalloonPanel::GMREM() {
    // These names have to match the ones in GMADD exactly, or a command stays registered after the
    // window closes.
    for (const char* name : {"气球胜利", "气球失败", "气球数"}) GM::RemoveCommand(name);
}
