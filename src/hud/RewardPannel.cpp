/*
 * Rewards travel through this code as flat triples of asset type, timed flag and count. Open wraps
 * the opener's callback so that it can run once, OnOpen copies the triples and records one icon
 * path per reward shown, and OnClick_Close splits off the tower chips, starts the flight, closes
 * the panel and then calls back. The flight works on copies of the icons placed under the explore
 * page, held by handles, so it outlives the panel. Suspend and Resume switch the isUpdateUI flag
 * of the coin and life bars around booking and flight, and a screen mask covers the flight until a
 * timer lifts it.
 */
#include "hud/RewardPannel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/EffectManager.h"
#include "fx/GetPropAnimation.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/IssueTowerCardPanel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
std::string CountText(int type, int timed, int count) {
    // For a timed reward the count is divided by 60 and marked "m", with a floor of 1 so a short
    // one never reads "0m": 5400 gives "90m", 30 gives "1m".
    if (timed == 1) return std::to_string(std::max(1, count / 60)) + "m";
    if (type == static_cast<int>(AssetType::Coin)) return std::to_string(count);
    return viewparts::CountX(count);
}

constexpr const char* kLifeIcon = "Conetent/CanvasOrder/Top/LifePanel/icon";
constexpr const char* kFlyXinXin = "Conetent/CanvasOrder/FlyXinXin";

// Null while no explore page exists, so callers test it or pass it to Bar, which accepts null.
plat::GameObject* ExplorePage() {
    MainExplorePanel* page = MainExplorePanel::Instance();
    return page ? page->gameObject() : nullptr;
}

// The explore page's bar of a resource, when it has one.
ResPanel* Bar(plat::GameObject* page, AssetType type) {
    // A null page leaves the list empty, so the result is null just as for a page without a
    // matching bar. The first match wins.
    std::vector<ResPanel*> bars;
    if (page) page->GetComponentsInChildren<ResPanel>(bars, true);
    for (ResPanel* bar : bars)
        if (bar->assetType == type) return bar;
    return nullptr;
}

// For coins two places are switched on: the static MainCoinResPanel and the bar found on the page.
// The refresh redraws the page's bar alone, after its flag is back on.
void Resume(AssetType type, bool refresh) {
    if (type == AssetType::Coin && MainExplorePanel::MainCoinResPanel)
        MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
    if (ResPanel* bar = Bar(ExplorePage(), type)) {
        bar->isUpdateUI = true;
        if (refresh) bar->RefreshUI();
    }
}

// The counterpart of Resume: it clears the flag on the same bars, and each path that calls it has
// to reach a Resume later, or the counter stays switched off.
void Suspend(AssetType type) {
    if (type == AssetType::Coin && MainExplorePanel::MainCoinResPanel)
        MainExplorePanel::MainCoinResPanel->isUpdateUI = false;
    if (ResPanel* bar = Bar(ExplorePage(), type)) bar->isUpdateUI = false;
}

void ResumeCounters(bool refresh) {
    Resume(AssetType::Coin, refresh);
    Resume(AssetType::Life, refresh);
}

// The life flight runs on a curve component of the explore page: the panel is gone before the
// flight lands.
SimpleFlyStarAnimation* LifeFlight(plat::GameObject* page) {
    // The node and its component are looked up before being created, so later flights reuse the
    // ones already under the canvas node.
    plat::Transform* at = page->transform()->Find(kFlyXinXin);
    if (!at) {
        plat::Transform* parent = page->transform()->Find("Conetent/CanvasOrder");
        at = plat::GameObject::Create("FlyXinXin", parent ? parent : page->transform())->transform();
    }
    auto* fly = at->gameObject()->GetComponent<SimpleFlyStarAnimation>();
    return fly ? fly : at->gameObject()->AddComponent<SimpleFlyStarAnimation>();
}

// Takes a handle because it is called from a delayed timer, by which time the copy or the page may
// be gone. Without a page the icon is null too, so the copy is destroyed instead of being left on
// screen.
void FlyLife(plat::Handle<plat::GameObject> copy) {
    plat::GameObject* page = ExplorePage();
    plat::GameObject* c = copy.Get();
    plat::Transform* icon = page ? page->transform()->Find(kLifeIcon) : nullptr;
    if (!c) return;
    if (!icon) {
        Log::E("主页没有体力栏，奖励图标直接消失");
        plat::GameObject::Destroy(c);
        return;
    }
    SimpleFlyStarAnimation* fly = LifeFlight(page);
    // The landing callback looks the copy up again, since it may have been destroyed in flight.
    // Its position is read before Destroy because the effect plays there, and the life bar is
    // switched on and redrawn last, when the icon has arrived.
    plat::Routines::Start(fly, fly->Move(c->transform(), icon, 0.5f, [copy] {
        plat::GameObject* g = copy.Get();
        if (!g) return;
        const plat::Vector3 at = g->transform()->position();
        plat::GameObject::Destroy(g);
        SoundManager::PlayAudioEffect("DiamondIn");
        EffectManager::Instance().PlayByWorldPos(10053, at, {0, 0});
        Resume(AssetType::Life, true);
    }));
}

// The copy is first squeezed to half its width (scale 1, 1, 1 becomes 0.5, 1, 1). When that tween
// ends, the copy is destroyed and the coin bar takes over from the same spot with its own
// animation for the whole count.
void FlyCoins(plat::Handle<plat::GameObject> copy, int count) {
    plat::GameObject* c = copy.Get();
    if (!c) return;
    const plat::Vector3 s = c->transform()->localScale();
    plat::Tween::Scale(c->transform(), plat::Vector3{s.x / 2, s.y, s.z}, 0.1f)
        .SetUpdate(true)
        .OnKill([copy, count] {
            plat::GameObject* g = copy.Get();
            if (!g) return;
            const plat::Vector3 at = g->transform()->position();
            plat::GameObject::Destroy(g);
            if (ResPanel* bar = Bar(ExplorePage(), AssetType::Coin))
                bar->GetCoinAnim(count, at, nullptr);
            else
                Log::E("主页没有金币栏，金币不飞");
            // Runs whether or not a bar was found, so the Suspend made before the flight is undone
            // in both cases. No redraw is asked for here.
            Resume(AssetType::Coin, false);
        });
}

// With no level button there is no target to fly to, so the copy is destroyed at once. Otherwise
// the animation's callback destroys it.
void FlyProp(plat::Handle<plat::GameObject> copy) {
    plat::GameObject* c = copy.Get();
    MainLevelBtn* button = MainExplorePanel::levelBtn;
    if (!c) return;
    if (!button) {
        plat::GameObject::Destroy(c);
        return;
    }
    GetPropAnimation::PlayGetPropAnimation(
        c->transform(), button->transform(),
        [copy] {
            if (plat::GameObject* g = copy.Get()) plat::GameObject::Destroy(g);
        },
        0.7f, 0.25f);
}
}  // namespace

void RewardPannel::Open(const std::vector<int>& rewards, RewardPannelData::E_RewardType type,
                        QVCResGetFrom reason, std::function<void()> onComplete) {
    // The opener books the rewards in its completion: it runs once, and at once when the panel
    // cannot be shown, so no reward is lost with a missing view.
    auto once = std::make_shared<bool>(false);
    // The flag is shared by pointer because the lambda is copied: one copy goes into the panel's
    // data, another stays here for the fallback. Whichever runs first sets it for both.
    auto complete = [once, onComplete = std::move(onComplete)] {
        if (*once) return;
        *once = true;
        // The flag is set before this call, so a callback that leads back here does not run twice.
        if (onComplete) onComplete();
    };
    auto view = UIManager::Instance().OpenUI<RewardPannel>(
        std::make_shared<RewardPannelData>(rewards, complete, type, reason));
    // A view without a game object counts as not shown too, since no tap could then reach
    // OnClick_Close to complete the claim.
    if (!view || !view->GetGameObjectRaw()) {
        Log::E("奖励面板无法打开，直接发放奖励");
        complete();
    }
}

// An empty result means no headline: OnOpen then hides the "Spine" node. Purchase has a skin in
// English alone, while BrindoPass uses the same one in every language.
std::string RewardPannel::HeadlineSkin(RewardPannelData::E_RewardType type) {
    const bool english = LanguageText::CurrentLanguage() == LangUageEnum::EN;
    switch (type) {
        case RewardPannelData::E_RewardType::Rewards:
            return LanguageText::GetSpinName("Rewards");
        case RewardPannelData::E_RewardType::Purchase:
            return english ? "PurchaseSuccess_en" : "";
        case RewardPannelData::E_RewardType::ReturnReward:
            return LanguageText::GetSpinName("Welcomeback");
        case RewardPannelData::E_RewardType::BrindoPass:
            return "BrindoPass_en";
    }
    return "";
}

// Asks HeadlineSkin first so that words and art agree: a kind without a skin in the current
// language, such as Purchase outside English, gets no words either.
std::string RewardPannel::HeadlineText(RewardPannelData::E_RewardType type) {
    if (HeadlineSkin(type).empty()) return {};
    switch (type) {
        case RewardPannelData::E_RewardType::Rewards:
            return UtilsString::LanguageText(Language_Key::Commons_Reward);
        case RewardPannelData::E_RewardType::Purchase:
            return UtilsString::LanguageText(Language_Key::Commons_PurchaseSuccess);
        case RewardPannelData::E_RewardType::ReturnReward:
            return UtilsString::LanguageText(Language_Key::Backreward_title);
        case RewardPannelData::E_RewardType::BrindoPass:
            return UtilsString::LanguageText(Language_Key::GoldMap_Title);
    }
    return {};
}

// Out-of-range counts are pulled to the nearest group: 0 gives 1, 5 stays 5, 12 gives 8.
int RewardPannel::GroupFor(int n) {
    return std::clamp(n, 1, kMaxGroup);
}

void RewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RewardPannel.prefab";
    m_IsCache = false;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
    m_IsBackGroundClose = false;
}

// The background tap goes to OnClick_Close, which claims the rewards. The inherited OnClickClose
// is overridden as empty, so it claims nothing.
void RewardPannel::OnAwake() {
    m_HasOpenAnim = true;
    viewparts::OnClick(*this, "background", [this] { OnClick_Close(); });
}

void RewardPannel::OnOpen() {
    auto* data = dynamic_cast<RewardPannelData*>(m_OpenArgs.get());
    // Opening without the expected data is treated as an empty reward list of the plain Rewards
    // kind.
    m_Rewards = data ? data->rewards : std::vector<int>{};
    SoundManager::PlayAudioEffect("DigTreasure");
    const auto type = data ? data->rewardType : RewardPannelData::E_RewardType::Rewards;
    const std::string skin = HeadlineSkin(type);
    viewparts::SetActive(*this, "Spine", !skin.empty());
    // The headline's skin stands for art with words; the stand-in shows the words.
    viewparts::SetText(*this, "Spine/Text", HeadlineText(type));
    viewparts::SetActive(*this, "Title_tx", type == RewardPannelData::E_RewardType::BrindoPass);
    // Integer division drops an incomplete last triple: 7 numbers give 2 rewards.
    const int n = static_cast<int>(m_Rewards.size() / 3);
    if (n > kMaxGroup) Log::E("奖励数量超过展示上限：", n, "，只展示前 ", kMaxGroup, " 个");
    const int shown = std::min(n, kMaxGroup);
    // Exactly one group is switched on, the one whose number equals the rewards shown: 3 rewards
    // show "props_3". With none, all groups are hidden.
    for (int g = 1; g <= kMaxGroup; ++g)
        viewparts::SetActive(*this, "rewardProps/props_" + std::to_string(g), g == shown);
    // Cleared and refilled on each opening, because the flight pairs m_IconPaths[i] with the
    // triple starting at m_Rewards[3 * i]. Skipping an entry here would shift every later pair.
    m_IconPaths.clear();
    for (int i = 0; i < shown; ++i) {
        const int t = m_Rewards[static_cast<size_t>(3 * i)],
                  timed = m_Rewards[static_cast<size_t>(3 * i + 1)],
                  count = m_Rewards[static_cast<size_t>(3 * i + 2)];
        // With 3 rewards, the second one lands in "rewardProps/props_3/item_1": groups count from
        // 1, items from 0.
        const std::string item = "rewardProps/props_" + std::to_string(shown) + "/item_" + std::to_string(i);
        m_IconPaths.push_back(item);
        if (auto* img = GetComponent<plat::Image>(item))
            img->SetSprite("Assets/Arts/AssetContainer/Icons/" + std::to_string(t) + ".png");
        viewparts::SetText(*this, item + "/num_text", CountText(t, timed, count));
        viewparts::SetText(*this, item + "/name_text", std::to_string(t));
    }
}

// The order matters: the data is read and the icons are copied while the panel is still open, then
// it closes, then the opener's callback runs, and the counters are switched back on last.
void RewardPannel::OnClick_Close() {
    SoundManager::PlayAudioEffect("Claim");
    // Both counters are switched off before the callback can book anything.
    Suspend(AssetType::Coin);
    Suspend(AssetType::Life);
    int chips = 0;
    std::vector<int> others;
    // Chip counts are added up and every other triple is kept in order. With chips as {chip, 0, 3}
    // and coins as {coin, 0, 50}, chips becomes 3 and others holds the coin triple. The bound i +
    // 2 skips an incomplete tail.
    for (size_t i = 0; i + 2 < m_Rewards.size(); i += 3) {
        if (m_Rewards[i] == static_cast<int>(AssetType::TowerChip)) {
            chips += m_Rewards[i + 2];
            continue;
        }
        others.insert(others.end(), {m_Rewards[i], m_Rewards[i + 1], m_Rewards[i + 2]});
    }
    auto* data = dynamic_cast<RewardPannelData*>(m_OpenArgs.get());
    // Copied out before CloseUI, so the call further down does not depend on the panel still
    // holding its arguments.
    std::function<void()> complete = data ? data->completeFunc : nullptr;
    // With chips in the list the panel's own flight is not started. The remaining rewards are
    // captured by value for the card panel's callback, which runs without this panel.
    if (chips >= 1) {
        // The card panel draws and books the chips as fragments; the rest flies when it closes.
        if (UIManager::Instance().IsOpen<BoxRewardsPanel>()) UIManager::Instance().CloseUI<BoxRewardsPanel>();
        UIManager::Instance().OpenUI<IssueTowerCardPanel>(std::make_shared<IssueTowerCardPanelData>(
            nullptr, chips, data ? data->qVCResGetFrom : QVCResGetFrom::none,
            [others] { Tool_Animation::PlayGetPropAnimation(others, nullptr); }));
    } else {
        // Must come before CloseUI, since it copies the icons and reads their positions from the
        // open panel.
        PlayGetPropAnimation();
    }
    UIManager::Instance().CloseUI<RewardPannel>();
    if (complete) complete();
    ResumeCounters(false);
}

// One coin triple anywhere is enough for 2000, and an empty list gives 1000. Types are read at
// every third position, so a count that equals the coin type's number is not mistaken for coins.
int RewardPannel::UnlockDelay(const std::vector<int>& rewards) {
    for (size_t i = 0; i + 2 < rewards.size(); i += 3)
        if (rewards[i] == static_cast<int>(AssetType::Coin)) return 2000;
    return 1000;
}

void RewardPannel::PlayGetPropAnimation() {
    MainWindow* home = MainWindow::Instance();
    plat::GameObject* page = ExplorePage();
    // The flight needs the home window open on button 1 and an explore page to hold the copies.
    // Failing that, the counters are switched on and redrawn, and the mask is never set.
    if (!home || !UIManager::Instance().IsOpen<MainWindow>() || home->IsNotSelectBtn(1) || !page) {
        ResumeCounters(true);
        return;
    }
    // Set after the early return above, so each lock is paired with the timer at the end that
    // lifts it.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, true);
    std::vector<int> flown;
    // Rewards beyond the icons shown have no path and do not fly, though m_Rewards still holds
    // them.
    for (size_t i = 0; i < m_IconPaths.size() && 3 * i + 2 < m_Rewards.size(); ++i) {
        plat::GameObject* icon = GetGameObject(m_IconPaths[i]);
        if (!icon) continue;
        const int type = m_Rewards[3 * i], count = m_Rewards[3 * i + 2];
        // Only rewards whose icon was found are listed, so a coin reward with no icon does not
        // lengthen the lock.
        flown.insert(flown.end(), {type, m_Rewards[3 * i + 1], count});
        // The copy lives under the explore page, drawn over it: the panel closes right away.
        plat::GameObject* copy = plat::GameObject::Instantiate(*icon, page->transform());
        // Position and scale are set from the original because the copy has a different parent.
        // The claim then seems to start from the icon the player saw.
        copy->transform()->SetPosition(icon->transform()->position());
        copy->transform()->SetLocalScale(icon->transform()->localScale());
        auto* canvas = copy->GetComponent<plat::Canvas>();
        if (!canvas) canvas = copy->AddComponent<plat::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(15);
        plat::Handle<plat::GameObject> h = copy->handle();
        // Icons leave one after another by their place in the list: the first after 0 ms, the
        // third after 100 ms. Coins do not use the delay and start at once.
        const int delay = 50 * static_cast<int>(i);
        if (type == static_cast<int>(AssetType::Coin)) {
            Suspend(AssetType::Coin);
            FlyCoins(h, count);
            continue;
        }
        const bool life = type == static_cast<int>(AssetType::Life);
        if (life) Suspend(AssetType::Life);
        // The timer captures the handle and a flag, not the panel, which OnClick_Close closes
        // right after this method returns.
        TimerManager::Instance().Delay(delay, [h, life] { life ? FlyLife(h) : FlyProp(h); }).Detach();
    }
    // Captures nothing, so it lifts the mask even though the panel is gone. It also switches both
    // counters on, which covers a flight that ended without doing so.
    TimerManager::Instance()
        .Delay(UnlockDelay(flown),
               [] {
                   UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false);
                   ResumeCounters(false);
               })
        .Detach();
}
