/*
 * Sells a row of reward tiers strictly from the front: slot 0 is open and the nodes behind it are
 * locked. Opening copies the tiers not yet taken into validQVOPSItems, and node i of rewardPanels
 * shows tier i at position vecs[i]. A tap on the front node leads through buyFunc to Buy, and a
 * finished purchase to OnBought, which drops the tier and starts the subclass's Animate. Animate
 * queues timed steps that fly the rewards, move the nodes up and reuse the bought node at the
 * back. m_IsAnimation blocks buying meanwhile, and EndSale runs when no tier is left.
 */
#include "shop/offers/TierSalesPanel.h"

#include <algorithm>

#include "app/AssetLoader.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/OperateTool.h"
#include "shop/PushManager.h"
#include "shop/icons/TierSalesIcon.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"

namespace {
// Entry 0 belongs to the node in slot 0, entry 1 to the nodes behind it.
constexpr const char* kBackgrounds[] = {"Assets/Arts/Textures/UI/Offers/tier_open.png",
                                        "Assets/Arts/Textures/UI/Offers/tier_locked.png"};

plat::GameObject* Child(plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
plat::Animator* AnimatorAt(plat::Component* c, const char* path) {
    // An empty path means the component's own object; the node's in and out animations sit there,
    // the others on children.
    plat::GameObject* go = path[0] ? Child(c, path) : c->gameObject();
    return go ? go->GetComponent<plat::Animator>() : nullptr;
}
// Plays a state from its start and runs then after its length; nothing when the animator is
// missing or inactive.
void Play(plat::Component* owner, plat::Animator* an, const char* state, std::function<void()> then = {}) {
    if (!an || !an->gameObject()->activeInHierarchy()) return;
    an->SetEnabled(true);
    an->Play(state, -1, 0);
    // Applies the first frame at once, so the old pose is not seen until the next animator update.
    an->Evaluate(0);
    if (!then) return;
    // The timer is detached, so the handle to the owner decides whether the follow-up still runs.
    // A clip of 0.5 s gives a delay of 500 ms.
    plat::Handle<plat::Component> h = plat::MakeHandle(owner);
    TimerManager::Instance()
        .Delay(static_cast<int>(an->GetClipLength(state) * 1000),
               [h, then = std::move(then)] {
                   if (h) then();
               })
        .Detach();
}
// Decides the price label: these two actions show a store price, anything else the free text.
bool IsPurchase(const QVOPSItem& tier) {
    return tier.ACTION == "inApp" || tier.ACTION == "inAppUnConsume";
}
}  // namespace

void TierSaleNode::Bind() {
    // Initialize calls this again whenever a node is reused. Without the guard the cells would be
    // collected twice and one tap would fire two listeners.
    if (m_Bound) return;
    m_Bound = true;
    if (plat::GameObject* g = Child(this, "Content/Cells"))
        for (plat::Transform* c : g->transform()->children()) {
            auto* a = c->gameObject()->GetComponent<AssetContainer>();
            if (!a) a = c->gameObject()->AddComponent<AssetContainer>();
            cells.push_back(a);
        }
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

// Puts a tier into a node for slot i and can be repeated on the same node, so whatever an earlier
// tier left behind is overwritten: background, lock, cells, price, scale and pose.
void TierSaleNode::Initialize(const QVOPSItem& tier, int i) {
    Bind();
    index = i;
    if (plat::GameObject* bg = Child(this, "bg"))
        if (auto* img = bg->GetComponent<plat::Image>()) img->SetSprite(kBackgrounds[i == 0 ? 0 : 1]);
    if (plat::GameObject* lock = Child(this, "lock")) {
        lock->SetActive(i != 0);
        if (lock->activeInHierarchy())
            if (auto* an = lock->GetComponent<plat::Animator>()) {
                an->SetEnabled(true);
                an->Play("Lock_tiny_Normal", -1, 0);
            }
    }
    m_Used = 0;
    const auto& items = tier.GetItems();
    const std::string box = tier.GetInfo("box_ID", "");
    int boxId = 0;
    // A box_ID that parses replaces the whole reward list by a single cell. The asset type is the
    // number plus 29, so "1" gives the type with value 30. An empty or unreadable box_ID falls
    // back to the entries.
    if (!box.empty() && OperateTool::ParseCount(box, boxId) && !cells.empty()) {
        cells[0]->Initialize(static_cast<AssetType>(boxId + 29), 1);
        cells[0]->gameObject()->SetActive(true);
        m_Used = 1;
    } else {
        for (const auto& [key, text] : items) {
            if (m_Used >= static_cast<int>(cells.size())) break;
            int count = 0;
            // m_Used moves on after a filled cell, so an entry that does not parse is passed over
            // without leaving a gap.
            if (!OperateTool::ParseCount(text, count)) continue;
            cells[m_Used]->Initialize(OperateTool::ConversionAssetType(key), count);
            cells[m_Used]->gameObject()->SetActive(true);
            ++m_Used;
        }
    }
    if (plat::GameObject* price = Child(this, "price"))
        if (auto* t = price->GetComponent<plat::Text>())
            t->SetText(IsPurchase(tier) ? QuvaneSDK::IapGetPrice(tier.PRICE, tier.ACTION, 0).price
                                        : UtilsString::LanguageText(Language_Key::Video_Free));
    // A reused node may have shown more rewards before, so the cells beyond m_Used must be
    // switched off.
    for (size_t k = m_Used; k < cells.size(); ++k) cells[k]->gameObject()->SetActive(false);
    if (ScalesCells()) {
        // One or two rewards are enlarged to 1.2, three are shrunk to 0.75, any other number keeps
        // normal size. The factor goes to all cells, hidden ones too.
        const float s = m_Used == 1 || m_Used == 2 ? 1.2f : (m_Used == 3 ? 0.75f : 1.0f);
        for (AssetContainer* c : cells) c->transform()->SetLocalScale({s, s, 1});
    }
    if (plat::Animator* an = AnimatorAt(this, "Content")) {
        an->SetEnabled(true);
        an->Play("RewardPannel_Normal", -1, 0);
        // The pose has to be applied before the animator is switched off in the next step,
        // otherwise the node would keep the last pose of its earlier animation.
        an->Evaluate(0);
        if (!RestAnimated()) an->SetEnabled(false);
    }
}

// Chains two animators: when the Content clip has run its length, the one on the bingo child
// starts. The handle is checked in between because the node can be destroyed during the clip.
void TierSaleNode::PlayGetPropAnimation() {
    plat::Handle<TierSaleNode> self = plat::MakeHandle(this);
    Play(this, AnimatorAt(this, "Content"), "RewardPannel_Bingo", [self] {
        if (plat::Animator* an = self ? AnimatorAt(self.Get(), "bingo") : nullptr) {
            an->SetEnabled(true);
            an->Play("GameWindowBingo_big", -1, 0);
        }
    });
}

// The node goes inactive when the out clip has run its length, not at the call. If the animator is
// missing or inactive, Play drops the follow-up and the node stays as it is.
void TierSaleNode::Hide() {
    plat::Handle<TierSaleNode> self = plat::MakeHandle(this);
    Play(this, AnimatorAt(this, ""), "RewardPanel_Out", [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void TierSaleNode::Show() {
    // Must come before Play, which ignores an animator on an inactive object.
    gameObject()->SetActive(true);
    Play(this, AnimatorAt(this, ""), "RewardPanel_In");
}

// Plays the lock's opening and hides the lock afterwards, unless LockStays says that it remains.
// The last call leaves the node with index 0, the value OnClick needs to let a tap through to
// buyFunc.
void TierSaleNode::Unlock() {
    SoundManager::PlayAudioEffect("LevelUnlock");
    plat::Handle<TierSaleNode> self = plat::MakeHandle(this);
    const bool stays = LockStays();
    Play(this, AnimatorAt(this, "lock"), UnlockState(), [self, stays] {
        if (!stays && self)
            if (plat::GameObject* lock = Child(self.Get(), "lock")) lock->SetActive(false);
    });
    BackgroundGradient(0);
}

// Moves the node to slot i and brings the matching background in softly: the gradient image fades
// from clear to opaque in 0.5 s, and then the sprite is swapped and the gradient hidden. A node
// without a gradient image gets the new sprite at once. If i is already the node's index, nothing
// changes.
void TierSaleNode::BackgroundGradient(int i) {
    if (i == index) return;
    index = i;
    plat::GameObject* g = Child(this, "gradient");
    auto* img = g ? g->GetComponent<plat::Image>() : nullptr;
    auto* bg = Child(this, "bg") ? Child(this, "bg")->GetComponent<plat::Image>() : nullptr;
    if (!img) {
        if (bg) bg->SetSprite(kBackgrounds[i == 0 ? 0 : 1]);
        return;
    }
    g->SetActive(true);
    img->SetColor({1, 1, 1, 0});
    // The tween's end may come after the node is gone, so it holds handles to both objects and
    // checks each by itself.
    plat::Handle<plat::GameObject> gh = g->handle();
    plat::Handle<plat::Image> bh = bg ? plat::MakeHandle(bg) : plat::Handle<plat::Image>{};
    plat::Tween::Fade(img, 1, 0.5f).OnComplete([gh, bh, i] {
        if (plat::Image* b = bh.Get()) b->SetSprite(kBackgrounds[i == 0 ? 0 : 1]);
        if (plat::GameObject* go = gh.Get()) go->SetActive(false);
    });
}

void TierSaleNode::OnClick() {
    // A locked node answers with an effect and a shake and never reaches buyFunc, so tiers cannot
    // be bought out of order.
    if (index != 0) {
        EffectManager::Instance().PlayOnce(10204, {0, 0, 0});
        Play(this, AnimatorAt(this, "Content"), "RewardPannel_Shake");
        return;
    }
    SoundManager::PlayAudioEffect("Claim");
    if (buyFunc) buyFunc();
}

int RainbowSalesPanel::GetIndex(const QVOPSItem& item) {
    return TierSalesIcon::GetIndex(item, 1);
}
int TrackSalesPanel::GetIndex(const QVOPSItem& item) {
    return TierSalesIcon::GetIndex(item, 0);
}
QVCResGetFrom RainbowSalesPanel::Reason() const {
    return QVCResGetFrom::pro_rainbow;
}
QVCResGetFrom TrackSalesPanel::Reason() const {
    return QVCResGetFrom::pro_ocean;
}

void RainbowSalesPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RainbowSalesPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}
void TrackSalesPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TrackSalesPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
    m_IsBackGroundHide = true;
}

void RainbowSalesPanel::AddNode(plat::GameObject* go) {
    auto* n = go->GetComponent<RainbowSales_RewardPanel>();
    // The subclass component carries the look's own node behaviour, so it is added when the object
    // lacks it. The list holds base-class handles, which lets the shared code treat both looks
    // alike.
    if (!n) n = go->AddComponent<RainbowSales_RewardPanel>();
    rewardPanels.push_back(plat::MakeHandle<TierSaleNode>(n));
}
void TrackSalesPanel::AddNode(plat::GameObject* go) {
    auto* n = go->GetComponent<TrackSales_Reward>();
    if (!n) n = go->AddComponent<TrackSales_Reward>();
    rewardPanels.push_back(plat::MakeHandle<TierSaleNode>(n));
}

// Gives null both for a slot outside the list and for a node that has been destroyed, so callers
// need one test.
TierSaleNode* TierSalesPanel::Node(int slot) const {
    return slot >= 0 && slot < static_cast<int>(rewardPanels.size()) ? rewardPanels[slot].Get() : nullptr;
}

// Object names count from 1, slots from 0. A missing object is skipped for both lists, so
// rewardPanels and vecs keep the same length. Later the nodes rotate through the slots while vecs
// stays fixed as the list of resting places.
void TierSalesPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Top/Btn_Close", [this] { OnClickClose(); });
    for (int n = 1; n <= Slots(); ++n) {
        plat::GameObject* go = GetGameObject(std::string(NodePath()) + std::to_string(n));
        if (!go) continue;
        AddNode(go);
        // Each node gets the same callback; the index test in OnClick decides which one may use
        // it.
        rewardPanels.back()->buyFunc = [this] { Buy(); };
        auto* r = go->GetComponent<plat::RectTransform>();
        vecs.push_back(r ? r->anchoredPosition() : plat::Vector2{0, 0});
    }
}

void TierSalesPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &TierSalesPanel::UpdateTime);
}

void TierSalesPanel::UpdateTime(const EventType::RefreshPerSecond&) {
    if (!qvopsItem) return;
    // Asks the item anew on each event instead of counting down itself, so no value has to be kept
    // in step.
    if (auto* t = GetComponent<TimeTxMP>("Content/Timer/TimeTxMP")) t->SetTimeStr(qvopsItem->GetEndTime());
}

// Rebuilds the whole row from the item, so it does not depend on where an earlier sequence left
// the nodes. Without an item the open ends before the tiers are read.
void TierSalesPanel::OnOpen() {
    SoundManager::PlayAudioEffect(OpenSound());
    m_IsAnimation = false;
    validQVOPSItems.clear();
    QVOPSItem* parent = nullptr;
    if (auto d = std::dynamic_pointer_cast<RainbowSalesPanelData>(m_OpenArgs)) qvopsItem = d->qvopsItem;
    if (auto d = std::dynamic_pointer_cast<TrackSalesPanelData>(m_OpenArgs)) qvopsItem = d->qvopsItem;
    if (qvopsItem) parent = &*qvopsItem;
    if (!parent) return;
    parent->ActionShow();
    const std::vector<QVOPSItem> tiers = parent->GetQVOPSItemList();
    UpdateTime({});
    // A negative first tier counts as 0. With six tiers and a first tier of 2, tiers 2 to 5 are
    // kept and become slots 0 to 3. A first tier past the end leaves the list empty and all nodes
    // hidden.
    for (int i = std::max(0, FirstTier(*parent)); i < static_cast<int>(tiers.size()); ++i)
        validQVOPSItems.push_back(tiers[i]);
    const int left = static_cast<int>(validQVOPSItems.size());
    for (int i = 0; i < Slots(); ++i) {
        TierSaleNode* n = Node(i);
        if (!n) continue;
        if (i < left) {
            // Activated before Initialize, which starts the lock's animation only on a lock that
            // is active in the hierarchy.
            n->gameObject()->SetActive(true);
            // Earlier purchases may have rotated and moved the nodes, so each is put back on the
            // place of its slot.
            if (auto* r = n->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition(vecs[i]);
            n->Initialize(validQVOPSItems[i], i);
        } else {
            n->gameObject()->SetActive(false);
        }
    }
}

void TierSalesPanel::Buy() {
    // m_IsAnimation stays true from the finished purchase to the end of the row's animation, so a
    // quick second tap cannot buy the next tier while the nodes are still being rearranged.
    if (m_IsAnimation || !qvopsItem || validQVOPSItems.empty()) return;
    // Taken as a copy because OnBought erases the front of the list later.
    const QVOPSItem tier = validQVOPSItems.front();
    OfferGrant::Booking booking;
    booking.entries = tier.GetItems();
    booking.reason = Reason();
    booking.rule = OfferGrant::Rule::Tier;
    // The counter goes with the grant: a sale resumed after a kill never offers a paid tier again.
    booking.marks.push_back({qvopsItem->ExtraParamsKey(), std::to_string(Counter(*qvopsItem) + 1)});
    // A null or different panel makes the cast null and the animation is skipped; the entries are
    // captured by value, so they outlast this call.
    Purchase(tier, booking, [entries = booking.entries](OfferPanel* p, const std::vector<int>&) {
        if (auto* self = dynamic_cast<TierSalesPanel*>(p)) self->OnBought(entries);
    });
}

// The bought tier leaves the list before Animate runs, so both versions of Animate see just the
// tiers that remain, with the next one to sell at index 0.
void TierSalesPanel::OnBought(const std::vector<std::pair<std::string, std::string>>& rewards) {
    m_IsAnimation = true;
    if (!validQVOPSItems.empty()) validQVOPSItems.erase(validQVOPSItems.begin());
    Animate(rewards);
}

// The delay counts from the step before, not from the start of the sequence; 0 means directly
// after it.
void TierSalesPanel::Step(int delayMs, std::function<void()> fn) {
    m_Steps.push_back({delayMs, std::move(fn)});
}

// Runs the steps that are due, then sets one timer for the next delay and returns. For the steps 0
// A, 150 empty, 200 B, A runs now, the empty step only passes time, and B runs 350 ms after A.
void TierSalesPanel::RunSteps() {
    m_StepTimer = TimerHandle();
    while (m_Next < m_Steps.size() && m_Steps[m_Next].first == 0) {
        // The function is copied out and m_Next moved on before the call, because a step may clear
        // m_Steps and would otherwise destroy the function while it is running.
        auto fn = m_Steps[m_Next++].second;
        if (fn) fn();
        if (m_Steps.empty()) return;  // the sequence ended itself
    }
    if (m_Next >= m_Steps.size()) {
        m_Steps.clear();
        m_Next = 0;
        return;
    }
    const int wait = m_Steps[m_Next].first;
    // Marks the delay as served. When the timer calls RunSteps again, the loop finds a 0 and runs
    // the step instead of waiting a second time.
    m_Steps[m_Next].first = 0;
    plat::Handle<TierSalesPanel> self = plat::MakeHandle(this);
    m_StepTimer = TimerManager::Instance().Delay(wait, [self] {
        if (TierSalesPanel* p = self.Get()) p->RunSteps();
    });
}

// Drops the pending timer and the steps not yet run; their effects do not happen, so whoever calls
// this must set the remaining state itself.
void TierSalesPanel::KillSequence() {
    m_StepTimer = TimerHandle();
    m_Steps.clear();
    m_Next = 0;
}

// Sends a copy of the flying asset up from child k of the point group made for n rewards: the
// second of three starts at child 1 of P3. If the group, the prefab or that child is missing, the
// reward has no flight; the grant does not depend on it.
void TierSalesPanel::Fly(int k, int n, AssetType type, int count) {
    plat::GameObject* points = GetGameObject("Content/FlyAssetPostions/P" + std::to_string(n));
    plat::GameObject* prefab = GetGameObject("Content/FlyAsset");
    if (!points || !prefab || k >= static_cast<int>(points->transform()->children().size())) return;
    points->SetActive(true);
    plat::Transform* at = points->transform()->children()[k];
    plat::GameObject* copy = plat::GameObject::Instantiate(*prefab, at);
    if (!copy) return;
    copy->transform()->SetLocalPosition({0, 0, 0});
    if (plat::Transform* c = copy->transform()->Find("AssetContainer")) {
        auto* a = c->gameObject()->GetComponent<AssetContainer>();
        if (!a) a = c->gameObject()->AddComponent<AssetContainer>();
        a->Initialize(type, count);
    }
    copy->SetActive(true);
    // Kept so that OnClose can remove copies still in the air. Copies that finished destroy
    // themselves, and their handles then give null.
    m_Flights.push_back(copy->handle());
    plat::Handle<plat::GameObject> h = copy->handle();
    plat::Tween::LocalMoveY(copy->transform(), 320, 0.8f).SetEase(plat::Ease::OutSine).OnComplete([h] {
        if (plat::GameObject* go = h.Get()) plat::GameObject::Destroy(go);
    });
}

// Finishes a sale whose last tier is gone. The close flag is false when OnClose calls it, as the
// panel is already closing then. The refresh event is sent after the item's click action and the
// close.
void TierSalesPanel::EndSale(bool close) {
    if (qvopsItem) qvopsItem->ActionClick([](bool) {});
    if (close) UIManager::Instance().CloseUI(this);
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}

void RainbowSalesPanel::EndSale(bool close) {
    PushManager::CancelPush("push_rainbowTreasure");
    TierSalesPanel::EndSale(close);
}

void TierSalesPanel::OnClose() {
    for (auto& f : m_Flights)
        if (plat::GameObject* go = f.Get()) plat::GameObject::Destroy(go);
    m_Flights.clear();
    // No steps means that no sequence was cut short. The closing steps empty the list before
    // EndSale closes the panel, so the sale is not ended a second time from here.
    if (m_Steps.empty()) return;
    KillSequence();
    m_IsAnimation = false;
    // Closing during the animation of the last tier would lose the final step, so its work is done
    // here.
    if (validQVOPSItems.empty()) EndSale(false);
}

void TierSalesPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}

// Moves a row of three. With three rewards the flights start at 0, 150 and 300 ms, the bought node
// starts to hide at 650 ms and the row is rearranged at 1000 ms.
void RainbowSalesPanel::Animate(const std::vector<std::pair<std::string, std::string>>& rewards) {
    KillSequence();
    // Held by handle, not by slot, because the node moves to the end of the list during the
    // sequence.
    plat::Handle<TierSaleNode> bought = rewardPanels.empty() ? plat::Handle<TierSaleNode>{} : rewardPanels[0];
    Step(0, [bought] {
        if (TierSaleNode* n = bought.Get()) n->PlayGetPropAnimation();
    });
    // Runs at once, before the first step. The list has not been rotated yet, so the next tier's
    // node is still in slot 1.
    if (!validQVOPSItems.empty())
        if (TierSaleNode* next = Node(1)) next->Unlock();
    const int n = static_cast<int>(rewards.size());
    for (int k = 0; k < n; ++k) {
        int count = 0;
        OperateTool::ParseCount(rewards[k].second, count);
        const AssetType type = OperateTool::ConversionAssetType(rewards[k].first);
        Step(0, [this, k, n, type, count] { Fly(k, n, type, count); });
        Step(150, nullptr);
    }
    Step(200, [bought] {
        if (TierSaleNode* b = bought.Get()) b->Hide();
    });
    Step(350, [this] {
        if (!rewardPanels.empty()) {
            // Puts the bought node last, so the others each move up a slot, and in a row of three
            // it becomes Node(2), ready for reuse.
            std::rotate(rewardPanels.begin(), rewardPanels.begin() + 1, rewardPanels.end());
        }
        const int left = static_cast<int>(validQVOPSItems.size());
        int i = 0;
        for (; i < left && i < 3; ++i)
            if (TierSaleNode* node = Node(i))
                if (auto* r = node->GetComponent<plat::RectTransform>())
                    plat::Tween::AnchorPos(r, vecs[i], 0.5f).SetEase(plat::Ease::OutCirc);
        // The bought node returns at the back when a third tier is left to show; with two or fewer
        // it stays hidden. Show comes first because it activates the node, which the lock
        // animation in Initialize needs.
        if (left >= 3)
            if (TierSaleNode* back = Node(2)) {
                back->Show();
                back->Initialize(validQVOPSItems[2], 2);
                if (auto* r = back->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition(vecs[2]);
            }
        for (int s = 0; s < left && s < 3; ++s)
            if (TierSaleNode* node = Node(s)) node->index = s;
        m_IsAnimation = false;
        // Cleared before EndSale, so that OnClose finds no open sequence, and RunSteps returns
        // after this step.
        m_Steps.clear();
        m_Next = 0;
        if (left == 0) EndSale(true);
    });
    RunSteps();
}

void TrackSalesPanel::Animate(const std::vector<std::pair<std::string, std::string>>& rewards) {
    KillSequence();
    plat::Handle<TierSaleNode> bought = rewardPanels.empty() ? plat::Handle<TierSaleNode>{} : rewardPanels[0];
    // Rotated at the start here, not in a late step, so the slots used below already mean the new
    // order; the bought node is reachable through its handle.
    if (!rewardPanels.empty())
        std::rotate(rewardPanels.begin(), rewardPanels.begin() + 1, rewardPanels.end());
    Step(0, [bought] {
        if (TierSaleNode* n = bought.Get()) n->PlayGetPropAnimation();
    });
    const int n = static_cast<int>(rewards.size());
    for (int k = 0; k < n; ++k) {
        int count = 0;
        OperateTool::ParseCount(rewards[k].second, count);
        const AssetType type = OperateTool::ConversionAssetType(rewards[k].first);
        Step(0, [this, k, n, type, count] { Fly(k, n, type, count); });
        Step(150, nullptr);
    }
    Step(400, [bought] {
        if (TierSaleNode* b = bought.Get()) b->Hide();
    });
    const int left = static_cast<int>(validQVOPSItems.size());
    int delay = 350;
    // The nodes move one after another: the first 350 ms after the hide begins, each later one 200
    // ms after the one before. Slot 5 does not slide: it holds the reused node, which is shown in
    // place when a sixth tier is left.
    for (int i = 0; i < left && i < 6; ++i) {
        if (i == 5) {
            Step(delay, [this] {
                TierSaleNode* node = Node(5);
                // Node and list are read again when the step runs, as they may have changed since
                // it was queued.
                if (!node || validQVOPSItems.size() < 6) return;
                node->Show();
                node->Initialize(validQVOPSItems[5], 5);
                if (auto* r = node->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition(vecs[5]);
            });
            break;
        }
        Step(delay, [this, i] {
            TierSaleNode* node = Node(i);
            auto* r = node ? node->GetComponent<plat::RectTransform>() : nullptr;
            if (!r) return;
            node->index = i;
            plat::Handle<TierSaleNode> h = plat::MakeHandle(node);
            auto tw = plat::Tween::AnchorPos(r, vecs[i], 0.45f).SetEase(plat::Ease::OutSine);
            // The front node is unlocked once it has arrived, through a handle because the tween
            // may outlive it.
            if (i == 0)
                tw.OnComplete([h] {
                    if (TierSaleNode* front = h.Get()) front->Unlock();
                });
        });
        delay = 200;
    }
    if (left == 0) {
        Step(0, [this] {
            // The steps are emptied before EndSale closes the panel, so that OnClose does not take
            // this for a sequence cut short.
            m_Steps.clear();
            m_Next = 0;
            m_IsAnimation = false;
            EndSale(true);
        });
    } else {
        // Buying opens again right after the last move has been started; this step does not wait
        // for the tween to end.
        Step(0, [this] {
            m_IsAnimation = false;
            m_Steps.clear();
            m_Next = 0;
        });
    }
    RunSteps();
}
