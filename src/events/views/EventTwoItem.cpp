/*
 * Draws one ladder step and hands out its chest. Awake looks up the parts by child name, and
 * finding a chest object or not decides how the step behaves from then on: a chest is shown or
 * hidden by its claim state, while a plain step is drawn from its level and the passed level.
 * SetInfo stores the row and the state, and UpdateInfo redraws after progress. Claiming runs from
 * Reward or a tap through OnClickBox to the rewards panel, whose callback ends in SetNormalState.
 */
#include "events/views/EventTwoItem.h"

#include <algorithm>

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/EventBoxConfigConfig.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "hud/BoxRewardsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/PartHandles.h"

namespace {
constexpr int kPyramidEvent = 7;

// A direct child by name: plain steps have no chest and chest steps no level pictures, so an
// absent part is looked for among the children rather than by a failing path lookup.
plat::Transform* ChildNamed(plat::Transform* t, const char* name) {
    if (!t) return nullptr;
    for (plat::Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
template <class T>
plat::Handle<T> Part(plat::Transform* t, const char* name, const char* inner = nullptr) {
    // Looks at direct children only, one level per name. A missing child or component gives an
    // empty handle, so callers test the handle instead of the path.
    plat::Transform* c = ChildNamed(t, name);
    if (c && inner) c = ChildNamed(c, inner);
    T* p = c ? c->gameObject()->GetComponent<T>() : nullptr;
    return p ? plat::MakeHandle(p) : plat::Handle<T>{};
}

bool IsDiscountRoll(int type) {
    return type == static_cast<int>(AssetType::GreenDiscountRoll) ||
           type == static_cast<int>(AssetType::PurpleDiscountRoll);
}

// Sets a picture's or a text's alpha, at once or over `seconds`.
void Alpha(plat::Graphic* g, float a, float seconds) {
    if (!g) return;
    // A fade still running on this graphic would keep writing its alpha and overwrite the value
    // set here, so it is stopped first, also when the new alpha is set at once.
    plat::Tweens::Kill(g);
    if (seconds <= 0) {
        plat::Color c = g->color();
        c.a = a;
        g->SetColor(c);
        return;
    }
    plat::Tween::Fade(static_cast<plat::IColorTarget*>(g), a, seconds).SetUpdate(true);
}

using parts::Show;
}  // namespace

// Must run before SetInfo, which relies on BoxObj to tell a chest step from a plain one. Each
// listener is added only if its button was found.
void EventTwoItem::Awake() {
    plat::Transform* t = transform();
    CompleteObj = Part<plat::Image>(t, "CompleteObj");
    PresentObj = Part<plat::Image>(t, "PresentObj");
    CompletelevelText = Part<plat::Text>(t, "CompleteObj", "level");
    PresentlevelText = Part<plat::Text>(t, "PresentObj", "level");
    if (plat::Transform* box = ChildNamed(t, "BoxObj")) {
        BoxObj = box->gameObject()->handle();
        BoxBtn = Part<plat::Button>(t, "BoxObj");
    }
    if (plat::Transform* hand = ChildNamed(t, "Hand")) Hand = hand->gameObject()->handle();
    if (BoxObj.Get() && BoxBtn.Get()) BoxBtn.Get()->onClick().AddListener([this] { OnClickBox(); });
    if (Hand.Get())
        if (auto bg = Part<plat::Button>(Hand.Get()->transform(), "bg"); bg.Get())
            bg.Get()->onClick().AddListener([this] { OnClickHand(); });
}

void EventTwoItem::SetInfo(const EventRewardsConfigData& data, int passLevel, int rewardtype, bool isbuy) {
    m_data = data;
    m_PassLevel = passLevel;
    m_rewardtype = rewardtype;
    isBuy = isbuy;
    // State 2 means claimed, so the marker and the chest both disappear with the claim and stay
    // visible in states 0 and 1.
    Show(Hand, rewardtype != 2);
    if (BoxObj.Get()) {
        Show(BoxObj, rewardtype != 2);
        return;
    }
    DrawPlain(false);
}

// With five levels passed, the steps of levels 1 to 5 show as complete, level 6 shows as the next
// to play and level 7 onwards shows neither picture. Only the pictures fade; the level texts
// switch at once.
void EventTwoItem::DrawPlain(bool fade) {
    const bool passed = m_PassLevel >= m_data.level;
    const bool next = m_PassLevel + 1 == m_data.level;
    // A step that is reached shows at once; one that is left behind fades away.
    Alpha(CompleteObj.Get(), passed ? 1.0f : 0.0f, fade && !passed ? 0.25f : 0);
    Alpha(CompletelevelText.Get(), passed ? 1.0f : 0.0f, 0);
    Alpha(PresentObj.Get(), next ? 1.0f : 0.0f, fade && !next ? 0.25f : 0);
    Alpha(PresentlevelText.Get(), next ? 1.0f : 0.0f, 0);
    const std::string label = std::to_string(m_data.level);
    if (plat::Text* t = CompletelevelText.Get()) t->SetText(label);
    if (plat::Text* t = PresentlevelText.Get()) t->SetText(label);
}

// Unlike SetInfo it keeps the stored row and bought flag, and lets plain steps fade out of a state
// they have left.
void EventTwoItem::UpdateInfo(int passLevel, int rewardtype) {
    m_rewardtype = rewardtype;
    m_PassLevel = passLevel;
    if (!BoxObj.Get()) {
        DrawPlain(true);
        return;
    }
    Show(BoxObj, rewardtype != 2);
    Show(Hand, rewardtype != 2);
}

void EventTwoItem::UpdateUI() {
    if (!BoxObj.Get()) DrawPlain(false);
}

// Builds a flat list of id, unit and count for each reward, taken from the first box id of the
// row. A row without a box, or with an unknown one, is logged and yields an empty list.
std::vector<int> EventTwoItem::ChestRewards(bool withRolls) const {
    std::vector<int> out;
    const EventBoxConfigConfigData* box =
        m_data.eventRewardBoxId.empty() ? nullptr
                                        : EventBoxConfigConfig::GetData(m_data.eventRewardBoxId.front());
    if (!box) {
        Log::E("活动宝箱没有内容：", m_data.id);
        return out;
    }
    // The three columns are read in parallel, so the shortest one limits the loop: lengths 3, 3
    // and 2 give two triples.
    const size_t n = std::min({box->RewardId.size(), box->RewardUnit.size(), box->RewardCount.size()});
    for (size_t k = 0; k < n; ++k) {
        if (!withRolls && IsDiscountRoll(box->RewardId[k])) continue;
        out.insert(out.end(), {box->RewardId[k], box->RewardUnit[k], box->RewardCount[k]});
    }
    return out;
}

// The callback is stored even when the state is not 1, so that a later tap on the chest can still
// report to it.
void EventTwoItem::Reward(int rewardtype, std::function<void(const std::vector<int>&)> getCallback) {
    m_Callback = std::move(getCallback);
    m_rewardtype = rewardtype;
    if (rewardtype == 1) OnClickBox();
}

void EventTwoItem::OnClickBox() {
    const int t = m_data.eventRewardId.empty() ? 0 : m_data.eventRewardId.front();
    // Steps whose first reward is not a chest stop here, so Reward may be called on them without
    // opening a panel.
    if (!Tool::IsChest(static_cast<AssetType>(t))) return;
    if (m_rewardtype == 1) {
        auto data = std::make_shared<BoxRewardsPanelData>();
        data->chestType = t - 30;
        // Once the ladder's offer is bought its discount rolls are worth nothing.
        data->rewards = ChestRewards(!isBuy);
        data->qVCResGetFrom = m_data.eventId == kPyramidEvent ? QVCResGetFrom::copyChest_pyramid
                                                              : QVCResGetFrom::copyStreakChest_bird;
        // The panel may outlive this step, so its callback holds a handle and does nothing once
        // the step is gone. The rewards are captured by value, so exactly the list that was shown
        // is the one reported.
        plat::Handle<EventTwoItem> self = plat::MakeHandle(this);
        data->getCallback = [self, rewards = data->rewards] {
            if (EventTwoItem* step = self.Get()) step->SetNormalState(rewards);
        };
        UIManager::Instance().OpenUI<BoxRewardsPanel>(data);
        return;
    }
    // In the other states a tap only previews the contents, and discount rolls are left out of
    // that preview.
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* box = BoxObj.Get();
    if (!root || !box) return;
    root->ShowTips(ChestRewards(false), box->transform()->position(), {0, 50}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), box, 0);
}

void EventTwoItem::OnClickHand() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* hand = Hand.Get();
    if (!root || !hand) return;
    const Language_Key key = m_data.eventId == kPyramidEvent ? Language_Key::Avatar_ChameleonEventUnlock
                                                             : Language_Key::Avatar_BirdEventUnlock;
    root->ShowTips(UtilsString::LanguageText(key), hand->transform()->position(), {0, 90}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), hand, -1);
}

// The claim is made before the callback runs, because the window's continuation reads the event
// record again to choose the next offer.
void EventTwoItem::SetNormalState(const std::vector<int>& rewards) {
    if (EventManager* m = EventManager::Instance()) m->GetReward(m_data.eventId, m_data.level);
    m_rewardtype = 2;
    Show(BoxObj, false);
    Show(Hand, false);
    if (m_Callback) m_Callback(rewards);
}
