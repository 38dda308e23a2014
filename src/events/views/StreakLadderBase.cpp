/*
 * Drives a streak ladder window: its hand, steps, chests, offer and the flow between them. OnOpen
 * either draws everything from the event record (RefreshUI) or, when opened without data, compares
 * the record with the last shown m_PassLevel and plays the difference (PathB): a win, a fall or an
 * offer. Wins go through a queue of callbacks, and a claimed chest comes back through Rewardwin,
 * an optional flying discount roll and the offer panel to NextAnimation. Routines run on the UI
 * root and may outlast the window, so they check a handle after each wait. Subclasses supply
 * paths, curves and panels.
 */
#include "events/views/StreakLadderBase.h"

#include <algorithm>
#include <cmath>

#include "app/AssetType.h"
#include "app/EventDatas.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventHand.h"
#include "events/views/EventLevelStart.h"
#include "events/views/EventTwoItem.h"
#include "fx/GetPropAnimation.h"
#include "fx/SoundManager.h"
#include "hud/GameStartPanel.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/Addressables.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/DiscountText.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// The hand stands this far left of the centre of the step it marks.
constexpr float kHandX = -10;

bool IsDiscountRoll(int type) {
    return type == static_cast<int>(AssetType::GreenDiscountRoll) ||
           type == static_cast<int>(AssetType::PurpleDiscountRoll);
}

// A missing root, path or component gives an empty handle, so a ladder may lack a part and the
// code that uses it simply skips it.
template <class T>
plat::Handle<T> PartOf(plat::Transform* root, const std::string& path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    return c ? plat::MakeHandle(c) : plat::Handle<T>{};
}
plat::Handle<plat::GameObject> ObjectOf(plat::Transform* root, const std::string& path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}
void SetShown(const plat::Handle<plat::GameObject>& h, bool on) {
    if (plat::GameObject* go = h.Get()) go->SetActive(on);
}
}  // namespace

StreakLadderData::StreakLadderData(const EventData& data, const EventConfigData& cofigData)
    : eventId(data.id), m_cofigData(cofigData) {}

// Lengthens the vector by the given amount, or shortens it when that is negative: (3, 4, 0) by 5
// becomes (6, 8, 0). A vector of almost no length has no direction and comes back unchanged, which
// avoids dividing by zero.
plat::Vector3 StreakLadderBase::Along(plat::Vector3 q, float by) {
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (len <= 0.00001f) return q;
    return {q.x + by * q.x / len, q.y + by * q.y / len, q.z + by * q.z / len};
}

// Finds the parts through the paths in Style, so each subclass can have its own prefab layout. The
// hand is a second play button beside Level_btn.
void StreakLadderBase::OnAwake() {
    plat::Transform* root = GetTransform();
    const LadderStyle& s = Style();
    if (auto* b = GetComponent<plat::Button>(s.buttons + "back_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
    if (auto* b = GetComponent<plat::Button>(s.buttons + "Level_btn"))
        b->onClick().AddListener([this] { OnClickLevel(); });
    if (auto* b = GetComponent<plat::Button>(s.ladder + "/Hand"))
        b->onClick().AddListener([this] { OnClickLevel(); });
    if (auto* b = GetComponent<plat::Button>(s.buttons + "Activity_btn"))
        b->onClick().AddListener([this] { ClickActivityBtn(); });
    MainBtn = ObjectOf(root, s.buttons + "Level_btn");
    ActivityBtn = ObjectOf(root, s.buttons + "Activity_btn");
    LevelTxMP = PartOf<plat::Text>(root, s.buttons + "Level_btn/level");
    discountText = PartOf<plat::Text>(root, s.buttons + "Activity_btn/discount/discountText");
    m_HandObj = ObjectOf(root, s.ladder + "/Hand");
    m_effObj = ObjectOf(root, s.effect);
    if (!s.scrolled.empty()) contentRTrans = PartOf<plat::RectTransform>(root, s.scrolled);
    discountRollRTrans = PartOf<plat::RectTransform>(root, s.discountRoll);
    if (plat::GameObject* go = GetGameObject()) {
        // An EventHand already on the window is kept, because its Curve sets the pace of the fall
        // in MoveDailyIcon.
        EventHand* hand = go->GetComponent<EventHand>();
        if (!hand) hand = go->AddComponent<EventHand>();
        shadowDropCurve = plat::MakeHandle(hand);
    }
    if (plat::Transform* level = root->Find(s.ladder + "/Level"))
        for (int i = 1;; ++i) {
            // The steps are numbered from 1 up to the first missing number.
            plat::Transform* step = nullptr;
            for (plat::Transform* c : level->children())
                if (c->gameObject()->name() == "Level_" + std::to_string(i)) step = c;
            if (!step) break;
            // The list index is one less than the number in the name: Level_1 is step 0, the step
            // of the first reward row.
            EventTwoItem* item = step->gameObject()->GetComponent<EventTwoItem>();
            if (!item) item = step->gameObject()->AddComponent<EventTwoItem>();
            m_EventItemList.push_back(plat::MakeHandle(item));
        }
}

void StreakLadderBase::AddListener() {
    Register<EventType::EventEff>(this, &StreakLadderBase::ShowEffect);
}

void StreakLadderBase::RemoveListener() {
    UnRegisterAll();
}

void StreakLadderBase::ShowEffect(const EventType::EventEff&) {
    SetShown(m_effObj, true);
}

// Looked up anew at each use instead of being stored. Null when there is no manager or no event
// chosen yet, and callers have to check for it.
EventData* StreakLadderBase::Record() const {
    EventManager* m = EventManager::Instance();
    return m && m_ShowEventId >= 0 ? m->GetEvent(m_ShowEventId) : nullptr;
}

plat::Transform* StreakLadderBase::HandTransform() const {
    plat::GameObject* hand = m_HandObj.Get();
    return hand ? hand->transform() : nullptr;
}

EventTwoItem* StreakLadderBase::Step(int i) const {
    return i >= 0 && i < StepCount() ? m_EventItemList[static_cast<size_t>(i)].Get() : nullptr;
}

// Reward rows and step objects can differ in number; indexes below the smaller count are valid in
// both lists, so loops over the ladder stop there.
int StreakLadderBase::Steps() const {
    return std::min(RewardCount(), StepCount());
}

// Where the hand stands for step k, in the local space of the steps: with a handY of 240, a step
// at (100, 500) puts it at (90, 740). A missing step gives the origin.
plat::Vector3 StreakLadderBase::HandRest(int k) const {
    EventTwoItem* step = Step(k);
    if (!step) return {0, 0, 0};
    const plat::Vector3 p = step->transform()->localPosition();
    return {p.x + kHandX, p.y + Style().handY, 0};
}

plat::Vector3 StreakLadderBase::HandTarget() const {
    // The hand marks the next step to play, whose index equals the number of levels passed. On a
    // finished ladder of 10 steps, m_PassLevel 10 is held at step 9.
    return HandRest(std::min(m_PassLevel, Steps() - 1));
}

// Remembers whether this window raised the mask, so that OnClose lifts only its own.
void StreakLadderBase::Mask(bool on) {
    m_Masked = on;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, on);
}

void StreakLadderBase::SetLevelLabel(int passLevel) {
    const int n = Steps();
    // Shows the level to play next: 3 passed of 10 gives 4, and a finished ladder stays at 10.
    if (plat::Text* t = LevelTxMP.Get()) t->SetText(std::to_string(passLevel < n ? passLevel + 1 : n));
}

// Like DebugSetLevel it counts from 1 while the record counts passed levels, hence the added one
// here and the subtracted one there. Both hold a handle, as the command may be used after the
// window is gone.
std::function<std::string()> StreakLadderBase::DebugLevelText() {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    return [self] {
        StreakLadderBase* w = self.Get();
        EventData* e = w ? w->Record() : nullptr;
        return e ? std::to_string(e->passLevel + 1) : std::string();
    };
}

std::function<void(int)> StreakLadderBase::DebugSetLevel() {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    return [self](int v) {
        StreakLadderBase* w = self.Get();
        EventData* e = w ? w->Record() : nullptr;
        if (!e) return;
        e->passLevel = v - 1;
        w->RefreshUI();
    };
}

void StreakLadderBase::OnOpen() {
    Tool_Animation::PlayOpenPanelAnimation(GetTransform());
    BeforeLadder();
    SetShown(m_effObj, true);
    // Opening with data picks the event and draws it from scratch. Without data the window returns
    // to the event it already showed, and PathB animates what has changed since.
    if (auto data = std::dynamic_pointer_cast<StreakLadderData>(m_OpenArgs)) {
        m_ShowEventId = data->eventId;
        m_ConfigData = data->m_cofigData;
        RefreshUI();
    } else {
        PathB();
    }
    ActivityEvent(true);
    AfterLadder();
}

// Stops what is still queued or timed. m_PassLevel is kept on purpose: PathB needs the last shown
// value at the next opening to tell a win from a loss.
void StreakLadderBase::OnClose() {
    passLevelAnimations.clear();
    m_Step1.Release();
    m_Step2.Release();
    if (m_Masked) Mask(false);
}

// Draws the ladder as the record has it, without animation, and sets m_PassLevel to the record so
// that later comparisons start from here.
void StreakLadderBase::RefreshUI() {
    EventData* e = Record();
    if (!e) return;
    EventManager* m = EventManager::Instance();
    const std::vector<EventRewardsConfigData>* rows = m ? m->GetEventReward(e->id) : nullptr;
    // Copied before Steps is called, as the number of reward rows is part of that count.
    m_eventReaward = rows ? *rows : std::vector<EventRewardsConfigData>{};
    m_PassLevel = levelIndex = e->passLevel;
    if (const EventConfigData* row = EventConfig::GetData(e->id)) e->GetLevelData(row->levelCount);
    const int n = Steps();
    // A ladder longer than its record would read past it: the record grows to the steps shown.
    if (n > 0) e->GetLevelData(n);
    for (int i = 0; i < n; ++i)
        if (EventTwoItem* step = Step(i))
            step->SetInfo(m_eventReaward[static_cast<size_t>(i)], e->passLevel,
                          e->eventLevel[static_cast<size_t>(i)].reward, e->isBuy);
    if (plat::GameObject* hand = m_HandObj.Get(); hand && n > 0)
        hand->transform()->SetLocalPosition(HandRest(std::min(e->passLevel, n - 1)));
    SetLevelLabel(e->passLevel);
    GameOver();
    // Runs after all steps are drawn: each chest reached but not yet claimed is offered straight
    // away, and its claim continues in Rewardwin.
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    for (int i = 0; i < n; ++i)
        if (e->eventLevel[static_cast<size_t>(i)].reward == 1)
            if (EventTwoItem* step = Step(i))
                step->Reward(1, [self](const std::vector<int>& r) {
                    if (StreakLadderBase* w = self.Get()) w->Rewardwin(r);
                });
}

// Compares the record's level with m_PassLevel. A win moves the hand or opens a chest; otherwise a
// bought offer only marks the steps, an equal level shows the offer again, a lower one starts the
// fall, and a higher one without a win is drawn as it stands. The order matters, since a win is
// tested before anything else.
void StreakLadderBase::PathB() {
    EventData* e = Record();
    if (!e) return;
    const int n = Steps();
    for (int i = 0; i < n; ++i)
        if (EventTwoItem* step = Step(i)) step->UpdateUI();
    passLevelAnimations.clear();
    const int p = e->passLevel;
    levelIndex = p - 1;
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    if (e->win && p >= 1) {
        m_PassLevel = p;
        SetLevelLabel(p);
        // Makes sure the record reaches the level just passed before its entry at p - 1 is read.
        e->GetLevelData(p);
        if (e->eventLevel[static_cast<size_t>(p - 1)].reward == 1) {
            // Queued rather than called here, so the chest opens from the queue that StartQueue
            // starts at the end of this method. With 5 levels passed it is the chest of step 4,
            // the one just finished.
            passLevelAnimations.push_back([self, p] {
                StreakLadderBase* w = self.Get();
                EventTwoItem* step = w ? w->Step(p - 1) : nullptr;
                if (step)
                    step->Reward(1, [self](const std::vector<int>& r) {
                        if (StreakLadderBase* w2 = self.Get()) w2->Rewardwin(r);
                    });
            });
        } else {
            RewardOver();
        }
    } else if (e->isBuy) {
        for (auto& h : m_EventItemList)
            if (EventTwoItem* step = h.Get()) step->isBuy = true;
    } else if (p == m_PassLevel) {
        ActivityEvent(false);
        if (cuxiao) OpenOffer(false, nullptr);
    } else if (p < m_PassLevel) {
        // Taps stay blocked for the whole fall; MoveDailyIcon lifts the mask at its end.
        Mask(true);
        // The old level is saved before m_PassLevel is overwritten, because the fall needs both
        // ends, and HandTarget already reads the new value when the routine is started.
        m_loseLevel = m_PassLevel;
        m_PassLevel = p;
        time = FallTime(m_loseLevel - p);
        levelIndex = p - 1;
        SetLevelLabel(p);
        if (plat::GameObject* hand = m_HandObj.Get())
            if (UIRoot* root = UIRoot::Ensure())
                m_Fall = plat::Routines::Start(root, MoveDailyIcon(hand->transform(), HandTarget()));
    } else {
        // Progress the window never saw (set while it was away): shown as it stands.
        RefreshUI();
    }
    StartQueue();
    GameOver();
}

void StreakLadderBase::StartQueue() {
    if (UIRoot* root = UIRoot::Ensure()) m_Queue = plat::Routines::Start(root, IE_PlayPassLevelAniamtion());
}

// Runs the queued callbacks in order, then waits a frame and looks again, so callbacks added in
// the meantime still run. It ends when a check finds nothing queued.
plat::Routine StreakLadderBase::IE_PlayPassLevelAniamtion() {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    for (;;) {
        StreakLadderBase* w = self.Get();
        if (!w || w->passLevelAnimations.empty()) co_return;
        while (!w->passLevelAnimations.empty()) {
            // Taken out of the queue before it runs, as the callback may add to the queue or close
            // the window, which clears it.
            std::function<void()> next = std::move(w->passLevelAnimations.front());
            w->passLevelAnimations.pop_front();
            if (next) next();
            w = self.Get();
            if (!w) co_return;
        }
        co_await plat::WaitFrames(1);
    }
}

// The target is read when the delay ends, not when it is set, so the hand goes to the level that
// is current by then. The move itself takes half a second.
void StreakLadderBase::MoveHand(int delayMs) {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    m_Step1 = TimerManager::Instance().Delay(delayMs, [self] {
        StreakLadderBase* w = self.Get();
        plat::GameObject* hand = w ? w->m_HandObj.Get() : nullptr;
        if (hand) plat::Tween::LocalMove(hand->transform(), w->HandTarget(), 0.5f);
    });
}

void StreakLadderBase::UpdateSteps() {
    EventData* e = Record();
    if (!e) return;
    const int n = Steps();
    // Extends the record to the steps shown before the loop reads an entry for each of them.
    e->GetLevelData(n);
    for (int i = 0; i < n; ++i)
        if (EventTwoItem* step = Step(i))
            step->UpdateInfo(e->passLevel, e->eventLevel[static_cast<size_t>(i)].reward);
}

// Moves on after a win without a chest. Both callbacks run in the same frame, as the queue waits
// only once it is empty: the steps redraw after 400 ms, the hand sets off at 500 ms and arrives at
// about 1000 ms.
void StreakLadderBase::RewardOver() {
    Mask(true);
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    passLevelAnimations.push_back([self] {
        if (StreakLadderBase* w = self.Get()) w->MoveHand(500);
    });
    passLevelAnimations.push_back([self] {
        StreakLadderBase* w = self.Get();
        if (!w) return;
        w->Mask(false);
        w->m_Step2 = TimerManager::Instance().Delay(400, [self] {
            if (StreakLadderBase* w2 = self.Get()) w2->UpdateSteps();
        });
    });
}

// Continues after a chest is claimed. A discount roll among the rewards flies to the offer button
// and opens the offer; in other cases NextAnimation moves the ladder on.
void StreakLadderBase::Rewardwin(const std::vector<int>& rewards) {
    int coupon = 0;
    // Rewards come in threes with the id first, so k visits 0, 3, 6 and so on; an incomplete group
    // at the end is ignored. The first roll found is the one shown.
    for (size_t k = 0; k + 2 < rewards.size(); k += 3)
        if (IsDiscountRoll(rewards[k])) {
            coupon = rewards[k];
            break;
        }
    Mask(true);
    const EventData* e = Record();
    // A won roll only matters while there is an offer to spend it on; without one the ladder
    // just moves on.
    ActivityEvent(false);
    if (coupon == 0 || (e && e->isBuy) || !cuxiao) {
        NextAnimation();
        return;
    }
    if (UIRoot* root = UIRoot::Ensure()) m_Roll = plat::Routines::Start(root, FlyDiscountRoll(coupon));
}

// Loads the roll's icon, plays its appearance, flies it to the offer button and then opens the
// offer. Without a holder there is nothing to animate and the ladder goes straight on.
plat::Routine StreakLadderBase::FlyDiscountRoll(int coupon) {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    plat::RectTransform* holder = discountRollRTrans.Get();
    if (!holder) {
        NextAnimation();
        co_return;
    }
    // The icon of an earlier roll is still under the holder and would show together with the new
    // one.
    if (plat::Transform* old = holder->transform()->Find("Icon"))
        plat::GameObject::Destroy(old->gameObject());
    plat::GameObject* icon = nullptr;
    {
        auto handle = plat::Addressables::InstantiateAsync(
            "Assets/Arts/ResIcon/0/" + std::to_string(coupon) + ".prefab", holder->transform());
        co_await plat::WaitUntil([&handle] { return handle.IsDone(); });
        icon = handle.Result();
    }
    // The window or the holder can disappear during any wait, so both are fetched again through
    // the handle after each one and raw pointers from before are not reused.
    StreakLadderBase* w = self.Get();
    if (!w) co_return;
    plat::Handle<plat::GameObject> iconH = icon ? icon->handle() : plat::Handle<plat::GameObject>{};
    if (icon) {
        icon->SetName("Icon");
        if (plat::Transform* price = icon->transform()->Find("TMP_Price"))
            price->gameObject()->SetName("NumText");
        icon->transform()->SetLocalScale({2.5f, 2.5f, 1});
    }
    co_await plat::WaitSecondsRealtime(0.7f);
    w = self.Get();
    holder = w ? w->discountRollRTrans.Get() : nullptr;
    if (!w || !holder) co_return;
    SoundManager::PlayAudioEffect("CollectDaily");
    holder->gameObject()->SetActive(true);
    if (plat::Transform* eff = holder->transform()->Find("effect_baoxiang_3"))
        eff->gameObject()->SetActive(true);
    holder->SetAnchoredPosition({0, 0});
    // Used when the holder has no animator; otherwise the clip's own length counts, with at least
    // 0.1 seconds.
    float shown = 0.5f;
    if (auto* a = holder->gameObject()->GetComponent<plat::Animator>()) {
        a->SetEnabled(true);
        a->Play("DaliyProps_An");
        shown = std::max(0.1f, a->GetClipLength("DaliyProps_An"));
    }
    co_await plat::WaitSecondsRealtime(shown);
    w = self.Get();
    holder = w ? w->discountRollRTrans.Get() : nullptr;
    plat::GameObject* button = w ? w->ActivityBtn.Get() : nullptr;
    if (!w || !holder) co_return;
    // Ends both ways, with or without a button to fly to. The mask has to go before the offer
    // panel opens, or the player could not use it, and the ladder moves on only when that panel
    // closes.
    auto landed = [self] {
        StreakLadderBase* w2 = self.Get();
        if (!w2) return;
        if (plat::RectTransform* h = w2->discountRollRTrans.Get()) h->gameObject()->SetActive(false);
        w2->Mask(false);
        w2->ActivityEvent(false);
        w2->OpenOffer(true, [self] {
            if (StreakLadderBase* w3 = self.Get()) w3->NextAnimation();
        });
    };
    if (button)
        GetPropAnimation::PlayGetPropAnimation(holder->transform(), button->transform(), landed, 0.7f, 0.25f);
    else
        landed();
    (void)iconH;
}

// Opens the current offer, with the previous one beside it on request. With no offer the close
// action runs at once, so a flow waiting for it, such as the one after a flying roll, does not
// stop.
void StreakLadderBase::OpenOffer(bool withPrevious, std::function<void()> closeAction) {
    if (!cuxiao) {
        if (closeAction) closeAction();
        return;
    }
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    std::optional<QVOPSItem> up = withPrevious ? UPcuxiao : std::nullopt;
    OpenOfferPanel(
        *cuxiao,
        [self] {
            if (StreakLadderBase* w = self.Get()) w->BuyActivity();
        },
        up, std::move(closeAction));
}

// Goes to the next step, or finishes the event when all steps are passed. On the way to the next
// step the hand leaves after 300 ms, while at 650 ms the steps redraw and taps are allowed again.
void StreakLadderBase::NextAnimation() {
    EventData* e = Record();
    if (!e) return;
    const int n = Steps();
    if (e->passLevel < n) {
        Mask(true);
        MoveHand(300);
        plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
        m_Step2 = TimerManager::Instance().Delay(650, [self] {
            StreakLadderBase* w = self.Get();
            if (!w) return;
            w->UpdateSteps();
            w->Mask(false);
        });
        return;
    }
    Mask(false);
    // Marked complete before the event is sent, so listeners that look up the record find the new
    // state. From then on OnClickLevel no longer starts a level.
    e->unlock = static_cast<int>(EventActityType::Complete);
    TypeEventSystem::Send(EventType::EventActivityType{e->id, true});
    // Copied out of the record, because the callbacks below run only after the player has closed
    // the reward panel. The avatar reward comes first, then the closing panel, and then this
    // window closes.
    const std::string group = e->group;
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    RewardPannel::Open({static_cast<int>(AssetType::HeadPortrait), 0, Style().avatar},
                       RewardPannelData::E_RewardType::Rewards, Style().source,
                       [self, group] {
                           UIManager::Instance().OpenUI<EventClosePanel>(
                               std::make_shared<EventClosePanelData>(group, [self] {
                                   if (StreakLadderBase* w = self.Get()) w->OnClickClose();
                               }));
                       });
}

// Plays a fall: after a pause the hand follows the curve while the steps redraw on their own
// timers, and at the end the mask is lifted and the offer shown, if there is one.
plat::Routine StreakLadderBase::MoveDailyIcon(plat::Transform* trans, plat::Vector3 targetRTrans) {
    plat::Handle<StreakLadderBase> self = plat::MakeHandle(this);
    plat::Handle<plat::GameObject> hand =
        trans ? trans->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    co_await plat::WaitSecondsRealtime(0.5f);
    StreakLadderBase* w = self.Get();
    plat::GameObject* h = hand.Get();
    if (!w || !h) co_return;
    const LadderStyle& style = w->Style();
    // From level 7 down to 5, steps 7, 6 and 5 redraw after 0, 200 and 400 ms; with
    // fallRedrawsToStart it goes on to step 0 at 1400 ms. A finished ladder has no step at its old
    // level, and that redraw is skipped. The timers are detached, so they run without anyone
    // holding them.
    const int L = w->m_loseLevel, P = w->m_PassLevel;
    const std::vector<plat::Vector2> path = w->FallCurve(h->transform()->localPosition(), targetRTrans);
    // The steps the hand leaves redraw one after another, from the one it stood on downwards.
    for (int a = L; a >= (style.fallRedrawsToStart ? 0 : P); --a)
        TimerManager::Instance()
            .Delay((L - a) * 200,
                   [self, a] {
                       StreakLadderBase* w2 = self.Get();
                       EventData* e = w2 ? w2->Record() : nullptr;
                       EventTwoItem* step = w2 ? w2->Step(a) : nullptr;
                       if (!e || !step) return;
                       e->GetLevelData(a + 1);
                       step->UpdateInfo(e->passLevel, e->eventLevel[static_cast<size_t>(a)].reward);
                   })
            .Detach();
    // Kept above zero because the time is divided by it below.
    const float duration = std::max(w->time, 0.0001f);
    const bool drawPastEnd = style.fallDrawsPastEnd;
    for (float t = 0;;) {
        // With fallDrawsPastEnd one more position is drawn after the time is up, so the hand
        // reaches the end of the curve; without it the hand stays where the last frame before the
        // end put it.
        const bool over = t > duration;
        if (over && !drawPastEnd) break;
        w = self.Get();
        h = hand.Get();
        if (!w || !h) co_return;
        const EventHand* curve = w->shadowDropCurve.Get();
        // The curve turns elapsed time into progress along the path; without one the hand moves
        // evenly and stops at 1.
        const float rate = curve ? curve->Curve.Evaluate(t / duration) : std::min(t / duration, 1.0f);
        const plat::Vector2 p = GetBesierPoint(nullptr, path, rate);
        const plat::Vector3 at = h->transform()->localPosition();
        h->transform()->SetLocalPosition({p.x, p.y, at.z});
        if (over) break;
        co_await plat::WaitFrames(1);
        // Unscaled time, in line with the real-time waits around the loop, so a changed time scale
        // does not slow the fall.
        t += plat::Time::unscaledDeltaTime();
    }
    co_await plat::WaitSecondsRealtime(0.5f);
    w = self.Get();
    if (!w) co_return;
    w->Mask(false);
    w->ActivityEvent(false);
    if (w->cuxiao) w->OpenOffer(false, nullptr);
}

// Picks the offer by the number of chests claimed and shows the button only while there is one and
// it has not been bought. The argument has no effect.
void StreakLadderBase::ActivityEvent(bool /*ismain*/) {
    cuxiao.reset();
    UPcuxiao.reset();
    const EventData* e = Record();
    int claimed = 0;
    if (e)
        for (int i = 0; i < Steps() && static_cast<size_t>(i) < e->eventLevel.size(); ++i)
            if (e->eventLevel[static_cast<size_t>(i)].reward == 2) ++claimed;
    if (auto item = QuvaneSDK::GetOPSItem(Style().offerNode);
        item && item->ACTION == "proContrastive") {
        const std::vector<QVOPSItem> list = item->GetQVOPSItemList();
        const int m = static_cast<int>(list.size());
        // With two claims and four offers, the current one is entry 2 and the previous one entry
        // 1. Before the first claim there is no previous offer, and once the claims reach the
        // length of the list there is none at all.
        if (claimed < m) cuxiao = list[static_cast<size_t>(claimed)];
        if (claimed > 0 && claimed < m) UPcuxiao = list[static_cast<size_t>(claimed - 1)];
    }
    const bool shown = cuxiao.has_value() && !(e && e->isBuy);
    SetShown(ActivityBtn, shown);
    if (shown)
        if (plat::Text* t = discountText.Get()) {
            if (!cuxiao->GetInfo("percent_off").empty()) t->SetText(DiscountText::OfItem(*cuxiao));
        }
}

void StreakLadderBase::ClickActivityBtn() {
    // Chosen again at the tap, so the panel shows the offer that fits the claims made so far.
    ActivityEvent(true);
    OpenOffer(false, nullptr);
}

// Marks the purchase in the record and in each step: the steps keep their own flag, which leaves
// discount rolls out of chests opened later.
void StreakLadderBase::BuyActivity() {
    if (EventData* e = Record()) e->isBuy = true;
    SetShown(ActivityBtn, false);
    for (auto& h : m_EventItemList)
        if (EventTwoItem* step = h.Get()) step->isBuy = true;
}

void StreakLadderBase::OnClickLevel() {
    EventData* e = Record();
    // Only an open event starts a level, so a tap on the hand or the button does nothing once the
    // ladder is complete.
    if (!e || e->unlock != static_cast<int>(EventActityType::Open)) return;
    SetShown(m_effObj, false);
    StartEventLevel(*e);
}

void StreakLadderBase::GameOver() {
    const EventData* e = Record();
    // Hides the play button when no step is left; without a record the button stays visible.
    SetShown(MainBtn, !(e && e->passLevel >= Steps()));
}

void StreakLadderBase::OnClickClose() {
    SetShown(m_effObj, false);
    UIManager::Instance().CloseUI(this, true, true);
    plat::PublisherSdk::Track("analytics_screen",
                              {{"screen", LevelManager::HasNewLevel() ? "main" : "lvTopic_endless"}});
}

// Returns one row of Pascal's triangle, the weights for a Bezier curve with that many points:
// length 5 gives 1, 4, 6, 4, 1. A length below 1 gives an empty row.
std::vector<int> StreakLadderBase::CountPascalTriangle(int length) {
    std::vector<int> row;
    if (length < 1) return row;
    // Filling with ones already sets both ends, so the loop only works out the inner entries. Each
    // product divides evenly, and the wider type keeps it from overflowing before the division.
    row.assign(static_cast<size_t>(length), 1);
    // Each entry is C(length - 1, k), built from its left neighbour: C(n, k) = C(n, k-1) (n-k+1) / k.
    for (int k = 1; k < length - 1; ++k)
        row[static_cast<size_t>(k)] =
            static_cast<int>(static_cast<long long>(row[static_cast<size_t>(k - 1)]) * (length - k) / k);
    return row;
}

// Adds up the points weighted by their share at this rate: three points at 0.5 weigh 0.25, 0.5 and
// 0.25. Rate 0 gives the first point and rate 1 the last. No points give the origin.
plat::Vector2 StreakLadderBase::GetBesierPoint(const std::vector<int>* coefficients,
                                                const std::vector<plat::Vector2>& points, float rate) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return {0, 0};
    std::vector<int> own;
    // A row shorter than the points would be read past its end, so it is replaced by one computed
    // here, as is a missing one.
    if (!coefficients || static_cast<int>(coefficients->size()) < n) {
        own = CountPascalTriangle(n);
        coefficients = &own;
    }
    plat::Vector2 out{0, 0};
    for (int k = 0; k < n; ++k) {
        const float w = static_cast<float>((*coefficients)[static_cast<size_t>(k)]) *
                        std::pow(rate, static_cast<float>(k)) *
                        std::pow(1 - rate, static_cast<float>(n - 1 - k));
        out.x += w * points[static_cast<size_t>(k)].x;
        out.y += w * points[static_cast<size_t>(k)].y;
    }
    return out;
}

plat::Vector3 StreakLadderBase::GetBetweenPoint(plat::Vector3 start, plat::Vector3 end, float percent) {
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    // Points that practically coincide need no interpolation, and the start is returned. Otherwise
    // 0 gives the start, 1 the end and 0.5 the middle.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.00001f) return start;
    return {start.x + dx * percent, start.y + dy * percent, start.z + dz * percent};
}
