/*
 * Runs the ladder window on top of the live event record, which is looked up by id at each use.
 * Opening with arguments takes PathA, which draws the record as it stands; opening without them
 * takes PathB, which animates the last level's result. Both may lead to a chest claim or a
 * roll-back, played as steps of m_Timeline while the input mask is up. The record is changed
 * before its animation starts, and m_life keeps the life count last shown so that the animations
 * know where to begin. Each chain that raises the mask must end in a step that drops it.
 */
#include "events/views/EventLongWindow.h"

#include <algorithm>

#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventLevelStart.h"
#include "events/views/EventLongBgUpdate.h"
#include "events/views/EventLongBox.h"
#include "events/views/EventLongBuyLifePanel.h"
#include "events/views/EventLongItem.h"
#include "events/views/EventLongYunUpdate.h"
#include "fx/SoundManager.h"
#include "hud/GameStartPanel.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/ActivityManager.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// The content y that brings an object at content height y into the lower part of the view.
constexpr float kViewLine = 600;

// The level button's label: the next level, or the last node once the ladder is climbed (the
// level text carries the number in its own place).
std::string LevelLabel(int passLevel, int nodes) {
    // With 40 nodes, passLevel 4 gives level 5 and passLevel 40 stays at 40.
    return UtilsString::LanguageText(Language_Key::Home_level, passLevel < nodes ? passLevel + 1 : nodes);
}

// The first entry with the key wins; a missing key gives 0.
int EntryInt(const QVOPSItem& item, const std::string& key) {
    for (const auto& [k, v] : item.GetItems())
        if (k == key) return UtilsString::ToInt(v);
    return 0;
}
}  // namespace

EventLongWindowData::EventLongWindowData(const EventData& data, const EventConfigData& cofigData)
    : eventId(data.id), m_cofigData(cofigData) {}

// A derived ladder overrides this to change the offer node, reward and start behaviour without
// touching the flow. The returned reference must outlive the call, hence the static.
const EventLongWindow::LadderStyle& EventLongWindow::Style() const {
    static const LadderStyle temple{QVCOPSNode::pop_mainTemple, true, false, 18,
                                    QVCResGetFrom::copyChest_temple};
    return temple;
}

EventLongItem* EventLongWindow::AddItem(plat::GameObject& go) {
    return go.AddComponent<EventLongItem>();
}
EventLongBox* EventLongWindow::AddBox(plat::GameObject& go) {
    return go.AddComponent<EventLongBox>();
}

void EventLongWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventLongWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
    m_HasOpenAnim = true;
}

void EventLongWindow::OnAwake() {
    if (auto* b = GetComponent<plat::Button>("back_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
    if (auto* b = GetComponent<plat::Button>("LevelBtn"))
        b->onClick().AddListener([this] { OnClickLevel(); });
    if (auto* b = GetComponent<plat::Button>("Life/BuyLife"))
        b->onClick().AddListener([this] { OnClickBuyLife(); });
    auto centerOf = [](plat::Transform* t) {
        auto* r = t->gameObject()->GetComponent<plat::RectTransform>();
        // Turns a child's height into the content offset that shows it: height 1000 gives -400.
        // Height 200 gives 400, which the node's GetItemPosY cuts to 0, so the lowest nodes leave
        // the content at its start.
        return r ? kViewLine - r->anchoredPosition().y : 0.0f;
    };
    // Child order is the ladder order: index i counts as passed when i is below passLevel, so
    // reordering the children in the prefab renumbers the levels. The same holds for the boxes
    // below, which are paired with reward rows by index.
    if (plat::Transform* level = GetTransform()->Find("ScrollView/Viewport/Content/Level"))
        for (plat::Transform* c : level->children()) {
            EventLongItem* node = AddItem(*c->gameObject());
            node->centered = centerOf(c);
            m_EventItemList.push_back(plat::MakeHandle(node));
        }
    if (plat::Transform* boxes = GetTransform()->Find("ScrollView/Viewport/Content/BoxReward"))
        for (plat::Transform* c : boxes->children()) {
            EventLongBox* box = AddBox(*c->gameObject());
            box->centered = centerOf(c);
            m_EventBoxList.push_back(plat::MakeHandle(box));
        }
    // The temple's far picture and its clouds move with the ladder's scroll at their own paces.
    plat::GameObject* far = nullptr;
    plat::GameObject* clouds = nullptr;
    float contentHeight = 0;
    if (plat::Transform* viewport = GetTransform()->Find("ScrollView/Viewport"))
        for (plat::Transform* c : viewport->children()) {
            const std::string& name = c->gameObject()->name();
            if (name == "Bg") far = c->gameObject();
            if (name == "Yun") clouds = c->gameObject();
            if (name == "Content")
                if (auto* r = c->gameObject()->GetComponent<plat::RectTransform>())
                    contentHeight = r->sizeDelta().y;
        }
    // A layer that already carries its component keeps its own settings; otherwise it is added
    // here with the measured sizes. Without a content height there is no scroll range to pace
    // against, so both layers are left alone.
    if (far && contentHeight > 0)
        if (!far->GetComponent<EventLongBgUpdate>()) {
            auto* layer = far->AddComponent<EventLongBgUpdate>();
            if (auto* r = far->GetComponent<plat::RectTransform>()) layer->myYMax = r->sizeDelta().y;
            layer->widthFit = true;
            layer->ContentYMax = contentHeight;
        }
    if (clouds && contentHeight > 0)
        if (!clouds->GetComponent<EventLongYunUpdate>()) {
            auto* layer = clouds->AddComponent<EventLongYunUpdate>();
            if (auto* r = clouds->GetComponent<plat::RectTransform>()) layer->initY = r->anchoredPosition().y;
            layer->ContentYMax = contentHeight;
        }
    if (plat::Transform* life = GetTransform()->Find("Life"))
        for (plat::Transform* c : life->children())
            if (auto* a = c->gameObject()->GetComponent<plat::Animator>())
                m_LifeAnimators.push_back(plat::MakeHandle(a));
}

// Null until an opening with arguments has set the id, and null again whenever the manager no
// longer has the event. Callers check it on each use and do not keep the pointer across timeline
// steps.
EventData* EventLongWindow::Record() const {
    EventManager* m = EventManager::Instance();
    return m && m_ShowEventId >= 0 ? m->GetEvent(m_ShowEventId) : nullptr;
}

// A table count of 30 ends the ladder at 30, 60 is cut to 40, and 0 or less falls back to 40.
int EventLongWindow::LadderEnd() const {
    const int count = m_ConfigData.levelCount;
    return count > 0 ? std::min(count, kLadderLevels) : kLadderLevels;
}

void EventLongWindow::SetText(const char* path, const std::string& text) {
    if (auto* t = GetComponent<plat::Text>(path)) t->SetText(text);
}
void EventLongWindow::SetActive(const char* path, bool on) {
    if (plat::GameObject* go = GetGameObject(path)) go->SetActive(on);
}

// m_Masked mirrors the request so that OnClose can tell whether this window still holds the
// animation mask.
void EventLongWindow::Mask(bool on) {
    m_Masked = on;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, on);
}

void EventLongWindow::PlayLife(int i, const char* state, float normalizedTime) {
    // Life counts are passed in as indexes, so values beyond the animators found are expected and
    // ignored.
    if (i < 0 || static_cast<size_t>(i) >= m_LifeAnimators.size()) return;
    if (plat::Animator* a = m_LifeAnimators[static_cast<size_t>(i)].Get()) a->Play(state, -1, normalizedTime);
}

void EventLongWindow::ScrollToY(float y) {
    auto* scroll = GetComponent<plat::ScrollRect>("ScrollView");
    // Leftover scroll motion would otherwise carry the content away from the position set next.
    if (scroll) scroll->StopMovement();
    if (auto* content = GetComponent<plat::RectTransform>("ScrollView/Viewport/Content"))
        content->SetAnchoredPosition({0, y});
}

// An index past either end is clamped, so a fully climbed ladder scrolls to its last node.
void EventLongWindow::ScrollToNode(int k) {
    if (m_EventItemList.empty()) return;
    k = std::clamp(k, 0, static_cast<int>(m_EventItemList.size()) - 1);
    if (EventLongItem* node = m_EventItemList[static_cast<size_t>(k)].Get()) ScrollToY(node->GetItemPosY());
}

void EventLongWindow::UpdateUI() {
    EventData* e = Record();
    if (!e) return;
    if (const EventConfigData* row = EventConfig::GetData(e->id)) e->GetLevelData(row->levelCount);
    // Shield i is full while i is below the life count: value 2 fills shields 0 and 1 and empties
    // 2. Value 5 fills all three and shows the green badge with 2.
    for (int i = 0; i < 3; ++i) PlayLife(i, i < e->value ? "lifeNormal_1" : "lifeNormal_2");
    SetActive("Life/Green", e->value > 3);
    SetText("Life/Green/num", std::to_string(e->value - 3));
    const int n = static_cast<int>(m_EventItemList.size());
    for (int i = 0; i < n; ++i)
        if (EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get())
            node->SetIsComplete(i < e->passLevel);
    SetText("LevelBtn/Level/level_text", LevelLabel(e->passLevel, n));
}

std::string EventLongWindow::EnoughA() const {
    const EventData* e = Record();
    return e && e->value == 1 ? "A" : "B";
}
// A home opening takes precedence over the win flag, which may still be set from an earlier level.
std::string EventLongWindow::EnoughB() const {
    const EventData* e = Record();
    if (isOneOpen) return "E";
    return e && e->win ? "C" : "D";
}
std::string EventLongWindow::EnoughC() const {
    const EventData* e = Record();
    EventManager* m = EventManager::Instance();
    if (!e || !m) return "";
    return e->passLevel == m->EventUpLevel(e->id, e->passLevel) ? "" : "F";
}

void EventLongWindow::OfferCheck() {
    // The three parts join in a fixed order into the key the offer is looked up by. One life left
    // after a won level gives AC, or ACF when EventUpLevel differs from passLevel; a home opening
    // with more lives gives BE or BEF.
    const std::string params = EnoughA() + EnoughB() + EnoughC();
    const QVCOPSNode node = Style().offerNode;
    if (auto item = QuvaneSDK::GetOPSItem(node, params))
        ActivityManager::Instance().PromotionPop(node, item, {}, false);
}

// Searches from the last box down, so the furthest box with a nonzero UpLevel sets the fallback
// level. With none, the run goes back to 0.
int EventLongWindow::ClaimedCheckpoint() const {
    for (auto it = m_EventBoxList.rbegin(); it != m_EventBoxList.rend(); ++it)
        if (const EventLongBox* box = it->Get())
            if (int up = box->UpLevel(); up != 0) return up;
    return 0;
}

// Returns the first match in ladder order, so several pending chests are handed out one at a time,
// lowest first.
EventLongBox* EventLongWindow::ClaimableBox() const {
    for (const auto& h : m_EventBoxList)
        if (EventLongBox* box = h.Get(); box && box->isReward()) return box;
    return nullptr;
}

void EventLongWindow::OnOpen() {
    if (Style().fetchLivesOffer) GetLifeQVOPSItem();
    // The window is cached between openings, so steps queued by an earlier one must be dropped
    // before either path starts its own.
    m_Timeline.Kill();
    if (auto data = std::dynamic_pointer_cast<EventLongWindowData>(m_OpenArgs)) {
        // Id and config stay in the window after this, and PathB relies on them because it is
        // opened without arguments.
        m_ShowEventId = data->eventId;
        m_ConfigData = data->m_cofigData;
        PathA();
    } else {
        PathB();
    }
    // The ladder's own name from its events row ("Temple Rise"), in the player's language.
    if (!m_ConfigData.name.empty())
        SetText("title", UtilsString::LanguageText(std::string_view(m_ConfigData.name)));
}

void EventLongWindow::OnClose() {
    m_Timeline.Kill();
    m_BuyTimeline.Kill();
    // A killed timeline never reaches the step that drops the mask, so it is dropped by hand here.
    if (m_Masked) Mask(false);
}

// Animates a roll-back already written to the record. PathA calls it directly with the mask up;
// PathB calls it as the last action of an m_Timeline step, so the timeline is refilled from within
// itself.
void EventLongWindow::Rollback(int oldPass, int checkpoint, bool slowRefill) {
    EventTimeline& t = m_Timeline;
    t.Kill();
    // Nodes break from the top down: falling from 7 to checkpoint 5 breaks indexes 6 and 5, 0.2
    // seconds apart. Equal levels break none.
    for (int i = oldPass - 1; i >= checkpoint; --i) {
        t.Do([this, i] {
            if (static_cast<size_t>(i) < m_EventItemList.size())
                if (EventLongItem* node = m_EventItemList[static_cast<size_t>(i)].Get()) node->Lose();
        });
        t.Wait(0.2f);
    }
    // Variant 2 leaves the mask alone, since the shields still have to come back before input is
    // allowed.
    t.Wait(0.3f).Do([this] { Flourish(2); }).Wait(0.9f);
    for (int i = 0; i < 3; ++i) {
        t.Do([this, i] { PlayLife(i, "lifeNull_broke_getback"); });
        // Both branches take 0.3 seconds per shield; the slow one adds a sound shortly before the
        // next shield starts.
        if (slowRefill)
            t.Wait(0.25f).Do([] { SoundManager::PlayAudioEffect("RestoreShield"); }).Wait(0.05f);
        else
            t.Wait(0.3f);
    }
    t.Wait(0.9f).Do([this, slowRefill] {
        Mask(false);
        // PathB has already run OfferCheck before its slow roll-back, so only the other caller
        // gets it here.
        if (!slowRefill) OfferCheck();
    });
    t.Play();
}

// Draws the record first and then picks one follow-up: a pending chest, the offer check, or a
// roll-back when no lives are left.
void EventLongWindow::PathA() {
    isOneOpen = true;
    EventData* e = Record();
    if (!e) return;
    m_life = e->value;
    ScrollToNode(std::min(e->passLevel, static_cast<int>(m_EventItemList.size()) - 1));
    UpdateUI();
    EventManager* m = EventManager::Instance();
    const std::vector<EventRewardsConfigData>* rows = m ? m->GetEventReward(e->id) : nullptr;
    // Rows are matched to boxes by position; a box without a row is never claimable.
    for (size_t i = 0; i < m_EventBoxList.size(); ++i)
        if (EventLongBox* box = m_EventBoxList[i].Get()) {
            box->gameObject()->SetActive(rows && i < rows->size());
            if (!rows || i >= rows->size()) continue;
            box->SetReward((*rows)[i], *e);
            box->SetRewardType();
        }
    // The chest comes before the life check, so an opening with a pending chest does not roll
    // back.
    if (ClaimableBox()) {
        Claim(true);
        return;
    }
    if (m_life > 0) {
        OfferCheck();
        return;
    }
    // No lives left: the run falls back to the last claimed checkpoint with three new shields.
    e->value = 3;
    // The old level is saved before the record is overwritten, because Rollback needs both ends of
    // the fall. UpdateUI ran earlier, so the screen still shows the old state for the animation to
    // change.
    const int oldPass = e->passLevel;
    const int checkpoint = ClaimedCheckpoint();
    e->passLevel = checkpoint;
    Mask(true);
    Rollback(oldPass, checkpoint, false);
}

// Leaves out UpdateUI, so the nodes and shields still show the state before the level and the
// animation can change them.
void EventLongWindow::PathB() {
    isOneOpen = false;
    EventData* e = Record();
    if (!e) return;
    m_life = e->value;
    const int n = static_cast<int>(m_EventItemList.size());
    if (e->win && e->passLevel > 0) {
        ScrollToNode(std::min(e->passLevel, n) - 1);
        Mask(true);
        // passLevel already includes the win: at 6, the node just passed has index 5.
        const int won = e->passLevel - 1;
        m_Timeline.Kill();
        m_Timeline.Wait(0.2f)
            .Do([this, won] {
                if (won < static_cast<int>(m_EventItemList.size()))
                    if (EventLongItem* node = m_EventItemList[static_cast<size_t>(won)].Get()) node->Win();
            })
            .Wait(0.8f)
            .Do([this] {
                // The mask raised above stays up here; Claim(false) or Flourish(1) takes it down
                // when its own steps finish.
                if (ClaimableBox())
                    Claim(false);
                else
                    Flourish(1);
                OfferCheck();
            });
        m_Timeline.Play();
        return;
    }
    ScrollToNode(std::min(e->passLevel, n - 1));
    Mask(true);
    const int oldPass = e->passLevel;
    int checkpoint = 0;
    // The reset is stored at once, so closing the window during the animation cannot leave a
    // record with no lives. checkpoint is used only in this case.
    if (e->value < 1) {
        e->value = 3;
        checkpoint = ClaimedCheckpoint();
        e->passLevel = checkpoint;
    }
    // m_life was read before the reset, so it still holds 0 after a final loss and picks the right
    // shield below.
    const int life = m_life;
    m_Timeline.Kill();
    m_Timeline.Wait(0.2f);
    // The count left is also the index of the shield just lost: 2 left breaks index 2, 0 left
    // breaks index 0.
    if (life < 3) {
        m_Timeline.Do([this, life] {
            PlayLife(life, "lifeNull_broke", 0.2f);
            SoundManager::PlayAudioEffect("LostShield");
        });
    } else {
        // From three lives up the loss shows on the badge: 4 left changes it to 1, and 3 left
        // hides it.
        m_Timeline.Do([this] { SoundManager::PlayAudioEffect("LostShield"); }).Wait(0.3f).Do([this, life] {
            SetText("Life/Green/num", std::to_string(life - 3));
            if (life <= 3) SetActive("Life/Green", false);
        });
    }
    m_Timeline.Wait(0.2f).Do([this, life, oldPass, checkpoint] {
        OfferCheck();
        if (life > 0) {
            Mask(false);
            return;
        }
        Rollback(oldPass, checkpoint, true);
    });
    m_Timeline.Play();
}

// From home the mask goes up here; on the way back from a level PathB has already raised it.
void EventLongWindow::Claim(bool fromHome) {
    EventLongBox* box = ClaimableBox();
    if (!box) return;
    if (fromHome) Mask(true);
    box->BoxEff();
    ScrollToY(box->GetBoxPosY());
    plat::Handle<EventLongBox> h = plat::MakeHandle(box);
    m_Timeline.Kill();
    m_Timeline.Wait(0.45f).Wait(fromHome ? 0.5f : 0.35f).Do([this, h, fromHome] {
        // Input must be free before GetReward takes over; BoxTrailiing raises the mask again when
        // it is called back. The box is held by handle because it could be gone after the wait.
        Mask(false);
        if (EventLongBox* b = h.Get()) b->GetReward([this] { BoxTrailiing(); });
        if (fromHome) OfferCheck();
    });
    m_Timeline.Play();
}

// Plays the level button's change. Variant 1 follows a win, variant 2 a roll-back and variant 3 a
// claimed chest; they differ in whether m_life is synced with the record and when the mask drops.
// It has its own timeline because Rollback keeps m_Timeline running meanwhile.
void EventLongWindow::Flourish(int variant) {
    EventData* e = Record();
    if (!e) return;
    SetText("LevelBtn/Level/level_text", LevelLabel(e->passLevel, static_cast<int>(m_EventItemList.size())));
    if (auto* a = GetComponent<plat::Animator>("LevelBtn")) {
        a->SetEnabled(true);
        a->Play("Level_btn_Change");
    }
    SoundManager::PlayAudioEffect("LevelBtn");
    SetActive("LevelBtn/effect_anniu_kuosan", true);
    if (variant != 1) m_life = e->value;
    if (variant == 3) Mask(false);
    m_Flourish.Kill();
    m_Flourish.Wait(1.0f).Do([this, variant] {
        SetActive("LevelBtn/effect_anniu_kuosan", false);
        if (auto* a = GetComponent<plat::Animator>("LevelBtn")) a->SetEnabled(false);
        if (variant != 2) Mask(false);
    });
    m_Flourish.Play();
}

// Continues after a chest has been handed out: either the ladder is finished, or the view returns
// to the next node and the shields fill up.
void EventLongWindow::BoxTrailiing() {
    EventData* e = Record();
    if (!e) return;
    Mask(true);
    if (e->passLevel >= LadderEnd()) {
        // This takes the mask down again, so the early return does not leave input blocked.
        SetNormalState();
        return;
    }
    const int target = std::min(e->passLevel, static_cast<int>(m_EventItemList.size()) - 1);
    const int life = m_life;
    m_Timeline.Kill();
    m_Timeline.Wait(0.2f).Do([this, target] { ScrollToNode(target); }).Wait(0.45f);
    // m_life is still the count shown before the claim. With 1, shields 1 and 2 fill 0.2 seconds
    // apart, followed by a 0.6 second wait; with 3 or more nothing needs filling.
    if (life <= 2) {
        for (int i = std::max(life, 0); i <= 2; ++i)
            m_Timeline.Do([this, i] { PlayLife(i, "lifeNormal_1"); }).Wait(0.2f);
        m_Timeline.Wait((3 - life) * 0.3f);
    }
    m_Timeline.Do([this] { Flourish(3); });
    m_Timeline.Play();
}

void EventLongWindow::SetNormalState() {
    EventData* e = Record();
    if (!e || e->passLevel < LadderEnd()) return;
    Mask(false);
    // Once the event is marked complete, OnClickLevel refuses to start another level.
    e->unlock = static_cast<int>(EventActityType::Complete);
    TypeEventSystem::Send(EventType::EventActivityType{e->id, true});
    // The panels below finish later, so the group is copied and the window held by handle instead
    // of keeping the record pointer. The order is reward, closing panel, then this window.
    const std::string group = e->group;
    plat::Handle<EventLongWindow> self = plat::MakeHandle(this);
    RewardPannel::Open({400, 0, Style().avatar}, RewardPannelData::E_RewardType::Rewards, Style().source,
                       [self, group] {
                           UIManager::Instance().OpenUI<EventClosePanel>(
                               std::make_shared<EventClosePanelData>(group, [self] {
                                   if (EventLongWindow* w = self.Get()) w->OnClickClose();
                               }));
                       });
}

void EventLongWindow::OnClickLevel() {
    EventData* e = Record();
    if (!e || e->unlock != static_cast<int>(EventActityType::Open) || e->value <= 0) return;
    // PathB takes its win branch from this flag, so a style that sets clearWinAtStart keeps an old
    // win from being replayed after the next level.
    if (Style().clearWinAtStart) e->win = false;
    StartEventLevel(*e);
}

void EventLongWindow::OnClickClose() {
    UIManager::Instance().CloseUI(this, true, true);
    plat::PublisherSdk::Track("analytics_screen",
                              {{"screen", LevelManager::HasNewLevel() ? "main" : "lvTopic_endless"}});
}

void EventLongWindow::GetLifeQVOPSItem() {
    // Once found, the offer is kept for the window's lifetime; later openings ask again only while
    // there is none. Without an offer the buy button is hidden.
    if (!qVOPSItem) qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_mainTemple);
    SetActive("Life/BuyLife", qVOPSItem.has_value());
    if (qVOPSItem) SetText("Life/BuyLife/num", "+" + std::to_string(EntryInt(*qVOPSItem, "shield")));
}

void EventLongWindow::OnClickBuyLife() {
    // A ladder that never reads the lives offer keeps its button as the template has it, inert.
    if (!qVOPSItem) return;
    qVOPSItem->ActionShow();
    plat::Handle<EventLongWindow> self = plat::MakeHandle(this);
    UIManager::Instance().OpenUI<EventLongBuyLifePanel>(
        std::make_shared<EventLongBuyLifePanelData>(*qVOPSItem, [self] {
            if (EventLongWindow* w = self.Get()) w->BuyLifeAni();
        }));
}

void EventLongWindow::BuyLifeAni() {
    EventData* e = Record();
    if (!e) return;
    Mask(true);
    // The purchase has already raised the record, so m_life supplies the old count to start from
    // before it is synced.
    const int old = m_life;
    m_life = e->value;
    m_BuyTimeline.Kill();
    for (int i = 0; i < 8; ++i) {
        // Starting from 1, steps 1 and 2 bring back shields, then step 3 shows the badge with 1
        // and the last step, 8, shows 6.
        const int j = old + i;
        if (j < 3) {
            m_BuyTimeline.Do([this, j] { PlayLife(j, "lifeNull_broke_getback"); }).Wait(0.3f);
        } else {
            m_BuyTimeline
                .Do([this, j] {
                    SetActive("Life/Green", true);
                    SetText("Life/Green/num", std::to_string(j + 1 - 3));
                })
                .Wait(0.15f);
        }
    }
    m_BuyTimeline.Do([this] {
        // Redraws from the record, so the final picture does not depend on the counting steps.
        UpdateUI();
        Mask(false);
    });
    m_BuyTimeline.Play();
}

void EventLongWindow::ReturnFromLevel() {
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Event) return;
    EventManager* m = EventManager::Instance();
    const EventData* e = m ? m->GetEvent(lm.playingTheme) : nullptr;
    if (!e || e->group != "temple") return;
    // No arguments are passed, and that is what sends OnOpen to PathB.
    UIManager::Instance().OpenUI<EventLongWindow>();
}
