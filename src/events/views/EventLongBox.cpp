/*
 * Runs the chest of one ladder checkpoint. SetReward comes first, as it stores the row, event id
 * and reward list that the look, tips and claim use. The claim state lives in the event record,
 * not in the box: the level's reward is 1 while it waits to be claimed and 2 afterwards. GetReward
 * keeps the callback and opens the chest panel, whose own callback leads to SetNormalState; that
 * writes the 2, refreshes the look and calls back.
 */
#include "events/views/EventLongBox.h"

#include <algorithm>

#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/EventBoxConfigConfig.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "fx/SoundManager.h"
#include "hud/BoxRewardsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* Child(const plat::Component& c, const char* path) {
    plat::Transform* t = c.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// The optional hand marker: looked for among the box's own children (most boxes have none).
plat::GameObject* Hand(const plat::Component& c) {
    for (plat::Transform* t : c.transform()->children())
        if (t->gameObject()->name() == "Hand") return t->gameObject();
    return nullptr;
}

// Asset types of the discount rolls, which a chest neither lists nor grants.
bool IsDiscountRoll(int assetType) {
    return assetType == 50 || assetType == 51;
}
}  // namespace

// The listeners call virtual handlers, so a derived box changes the reaction without wiring the
// buttons again. A part that is missing is left unwired.
void EventLongBox::Awake() {
    if (plat::GameObject* box = Child(*this, "m_BoxObj"))
        if (auto* b = box->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClickBox(); });
    if (plat::GameObject* hand = Hand(*this))
        if (plat::Transform* bg = hand->transform()->Find("bg"))
            if (auto* b = bg->gameObject()->GetComponent<plat::Button>())
                b->onClick().AddListener([this] { OnClickHand(); });
}

// Looked up by id on each use instead of keeping a pointer. The initial id of -1 gives null, which
// callers treat as nothing to show or claim.
EventData* EventLongBox::Record() const {
    EventManager* m = EventManager::Instance();
    return m && m_ShowEventId >= 0 ? m->GetEvent(m_ShowEventId) : nullptr;
}

void EventLongBox::SetReward(const EventRewardsConfigData& data, const EventData& eventData) {
    // Cleared before the content lookup, so a reused box whose new row has no content does not
    // keep the old rewards.
    rewards.clear();
    m_data = data;
    // Set even if the content turns out to be missing, so an empty chest can still be shown and
    // claimed.
    m_HasRow = true;
    m_ShowEventId = eventData.id;
    // A checkpoint row without a content row shows an empty chest.
    const EventBoxConfigConfigData* content =
        data.eventRewardBoxId.empty() ? nullptr
                                      : EventBoxConfigConfig::GetData(data.eventRewardBoxId.front());
    if (!content) {
        Log::E("活动宝箱没有内容：", data.id);
        return;
    }
    // The three lists are read in parallel, so the shortest sets the limit: lengths 3, 3 and 2
    // give two rewards.
    const size_t n =
        std::min({content->RewardId.size(), content->RewardUnit.size(), content->RewardCount.size()});
    for (size_t j = 0; j < n; ++j) {
        if (IsDiscountRoll(content->RewardId[j])) continue;
        // The list is flat, three numbers per reward in the order id, unit, count, so two rewards
        // take six entries. Readers rely on that order and on whole triples.
        rewards.insert(rewards.end(),
                       {content->RewardId[j], content->RewardUnit[j], content->RewardCount[j]});
    }
}

void EventLongBox::SetRewardType() {
    const EventData* e = Record();
    // Levels count from 1 while the vector counts from 0: level 5 reads entry 4 and needs at least
    // five entries.
    if (!e || !m_HasRow || m_data.level < 1 || e->eventLevel.size() < static_cast<size_t>(m_data.level))
        return;
    const bool claimed = e->eventLevel[static_cast<size_t>(m_data.level - 1)].reward == 2;
    if (plat::GameObject* go = Child(*this, "completeObj")) go->SetActive(claimed);
    if (plat::GameObject* go = Child(*this, "m_EffStar")) go->SetActive(!claimed);
    if (plat::GameObject* go = Hand(*this)) go->SetActive(!claimed);
}

// True only for reward 1, so a box that is already claimed answers false here, just as one not yet
// reached does.
bool EventLongBox::isReward() const {
    const EventData* e = Record();
    return e && m_HasRow && m_data.level >= 1 && e->eventLevel.size() >= static_cast<size_t>(m_data.level) &&
           e->eventLevel[static_cast<size_t>(m_data.level - 1)].reward == 1;
}

bool EventLongBox::Claimed() const {
    const EventData* e = Record();
    return e && m_HasRow && m_data.level >= 1 && e->eventLevel.size() >= static_cast<size_t>(m_data.level) &&
           e->eventLevel[static_cast<size_t>(m_data.level - 1)].reward == 2;
}

// An unclaimed box answers 0, which lies below the first valid level.
int EventLongBox::UpLevel() const {
    return Claimed() ? m_data.level : 0;
}

void EventLongBox::OnClickBox() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* box = Child(*this, "m_BoxObj");
    if (!root || !box) return;
    root->ShowTips(rewards, box->transform()->position(), {0, 50}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), box, 0);
}

void EventLongBox::OnClickHand() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* hand = Hand(*this);
    if (!root || !hand) return;
    root->ShowTips(UtilsString::LanguageText(Language_Key::Avatar_TempleEventUnlock),
                   hand->transform()->position(), {0, 90}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), hand, -1);
}

void EventLongBox::GetReward(std::function<void()> getCallback) {
    Callback = std::move(getCallback);
    auto data = std::make_shared<BoxRewardsPanelData>();
    // Chest ids start at 30 and become types 0 to 4: 32 gives 2, 40 is held at 4, and a row
    // without an id counts as 30 and gives 0.
    const int chest = m_data.eventRewardId.empty() ? 30 : m_data.eventRewardId.front();
    data->chestType = std::clamp(chest - 30, 0, 4);
    data->rewards = rewards;
    data->qVCResGetFrom = QVCResGetFrom::copyChest_temple;
    // The panel's callback may run after the box is gone, so it goes through a handle and does
    // nothing if the object no longer resolves.
    plat::Handle<plat::GameObject> self = plat::MakeHandle(gameObject());
    data->getCallback = [self] {
        if (plat::GameObject* go = self.Get())
            if (auto* box = go->GetComponent<EventLongBox>()) box->SetNormalState();
    };
    UIManager::Instance().OpenUI<BoxRewardsPanel>(data);
}

void EventLongBox::BoxEff() {
    if (plat::GameObject* go = Child(*this, "m_EffUnLock")) go->SetActive(true);
    SoundManager::PlayAudioEffect("ChestFull");
    m_EffTimer = TimerManager::Instance().Delay(1000, [this] {
        if (plat::GameObject* go = Child(*this, "m_EffUnLock")) go->SetActive(false);
    });
}

void EventLongBox::SetNormalState() {
    EventData* e = Record();
    if (!e || !m_HasRow || m_data.level < 1) return;
    // Lives are only topped up: 0 to 2 become 3, and a higher value is kept.
    if (e->value <= 2) e->value = 3;
    // The result is not used; the call stands before the index below, which needs eventLevel to
    // hold an entry for this level.
    e->GetLevelData(m_data.level);
    e->eventLevel[static_cast<size_t>(m_data.level - 1)].reward = 2;
    // The refresh has to follow the write because it reads the 2 back from the record. The
    // callback comes last, so it sees the claimed state.
    SetRewardType();
    if (Callback) Callback();
}

float EventLongBox::GetBoxPosY() const {
    // Positions at or above 0 are pinned to 0. Otherwise the height difference from 1920 is added:
    // centered -2000 on a root 2160 high gives -1760.
    if (centered >= 0) return 0;
    UIRoot* root = UIRoot::Ensure();
    plat::RectTransform* r = root ? root->ViewRootRect() : nullptr;
    const float h = r ? r->rect().height : 1920.0f;
    return centered - 1920.0f + h;
}
