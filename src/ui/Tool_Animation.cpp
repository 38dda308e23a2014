/*
 * Turns reward lists into icons that fly to a counter, a button or a given target, and reports
 * back when they have landed. Fly builds the icons for the two list overloads, locks the screen
 * and staggers the starts; on the home screen each icon is then handed to the single-icon
 * overload, which picks the route by asset type. The icons of one list share a Landing count, and
 * the last one lifts the lock and runs the completion. Callbacks hold handles to the icons,
 * because an icon can go before its flight ends.
 */
#include "ui/Tool_Animation.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/GetPropAnimation.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Icons of all Fly calls together; a direct call of the single-icon overload is not counted.
int g_Flying = 0;
constexpr float kGap = 0.2f;
constexpr float kFlight = 0.5f;

// Shared by the callbacks of one Fly call, so lists in flight at the same time count down
// separately.
struct Landing {
    int left = 0;
    std::function<void()> done;
};

plat::Transform* PrizeParent(int group, int slot) {
    UIRoot* root = UIRoot::Instance();
    plat::Transform* view = root ? root->ViewRoot() : nullptr;
    if (!view) return nullptr;
    plat::Transform* t =
        view->Find("PrizePosition/Content_" + std::to_string(group) + "/" + std::to_string(slot));
    // A slot missing from the layout falls back to the view root, so the icon still has a parent.
    return t ? t : view;
}

std::string CountText(int type, int timed, int count) {
    // A timed reward reads in whole minutes, at least one: 1800 gives "30m" and 59 gives "1m".
    // Type 1 shows its number even when it is 1; other types show no text for a count of 1 or
    // less.
    if (timed == 1) return std::to_string(std::max(1, count / 60)) + "m";
    if (type == 1) return std::to_string(count);
    return count <= 1 ? std::string() : viewparts::CountX(count);
}

// The life flight runs on the explore page's curve component (made when the template has none).
SimpleFlyStarAnimation* LifeFlight(plat::GameObject* page) {
    plat::Transform* at = page->transform()->Find("Conetent/CanvasOrder/FlyXinXin");
    if (!at) {
        plat::Transform* parent = page->transform()->Find("Conetent/CanvasOrder");
        at = plat::GameObject::Create("FlyXinXin", parent ? parent : page->transform())->transform();
    }
    auto* fly = at->gameObject()->GetComponent<SimpleFlyStarAnimation>();
    return fly ? fly : at->gameObject()->AddComponent<SimpleFlyStarAnimation>();
}

void DestroyIcon(plat::Transform* t) {
    if (t && !t->gameObject()->isDestroying()) plat::GameObject::Destroy(t->gameObject());
}

bool HomeExplorePage() {
    MainWindow* w = MainWindow::Instance();
    return w && UIManager::Instance().IsOpen<MainWindow>() && !w->IsNotSelectBtn(1);
}
}  // namespace

int Tool_Animation::PrizeGroup(int n) {
    return std::clamp(n, 1, 3);
}
int Tool_Animation::PrizeSlot(int group, int t) {
    // Wraps within the group, which must not be zero: in a group of 3, reward 4 gets slot 1 and,
    // from PrizeRow, row 1, right below reward 1.
    return (std::max(t, 1) - 1) % group + 1;
}
int Tool_Animation::PrizeRow(int group, int t) {
    return (std::max(t, 1) - 1) / group;
}
int Tool_Animation::Flying() {
    return g_Flying;
}

void Tool_Animation::PlayGetPropAnimation(const std::vector<int>& rewards,
                                          std::function<void()> completeFunc) {
    if (!HomeExplorePage() || rewards.size() < 3) {
        // No flight will land on this path, so the coin bar is released here instead of by a last
        // landing.
        if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
        if (completeFunc) completeFunc();
        return;
    }
    Fly(rewards, nullptr, true, std::move(completeFunc));
}

void Tool_Animation::PlayGetPropAnimation(const std::vector<int>& rewards, plat::Transform* targetTrans,
                                          std::function<void()> completeFunc) {
    if (rewards.size() < 3) {
        if (completeFunc) completeFunc();
        return;
    }
    Fly(rewards, targetTrans, false, std::move(completeFunc));
}

// Picks the route by type: Life follows a curve to the life bar's icon, Coin shrinks in place and
// leaves the flying to the coin bar, other types go to the level button. The callback of each
// route destroys the icon and runs the completion, and Fly's count depends on that completion
// arriving.
void Tool_Animation::PlayGetPropAnimation(plat::Transform* rewardTrans, AssetType assetType, int count,
                                          std::function<void()> completeFunc,
                                          plat::Transform* animationStartTrans) {
    auto finish = [](plat::Transform* icon, std::function<void()>& done) {
        DestroyIcon(icon);
        if (done) done();
    };
    if (!rewardTrans) {
        if (completeFunc) completeFunc();
        return;
    }
    MainExplorePanel* page = MainExplorePanel::Instance();
    if (assetType == AssetType::Life) {
        ResPanel* bar = MainExplorePanel::lifePanel;
        plat::Image* icon = bar ? bar->Icon() : nullptr;
        UIRoot* root = UIRoot::Instance();
        // Checked before isUpdateUI is cleared, so leaving here does not hold the life bar.
        if (!page || !icon || !root) return finish(rewardTrans, completeFunc);
        bar->isUpdateUI = false;
        plat::Handle<plat::GameObject> h = rewardTrans->gameObject()->handle();
        SimpleFlyStarAnimation* fly = LifeFlight(page->gameObject());
        plat::Routines::Start(
            root, fly->Move(rewardTrans, icon->transform(), 0.5f, [h, done = std::move(completeFunc)] {
                // The position is read before the icon is destroyed, because the effect plays
                // where it landed.
                plat::Vector3 at{};
                if (plat::GameObject* g = h.Get()) {
                    at = g->transform()->position();
                    plat::GameObject::Destroy(g);
                }
                Utils::Vibrate(1);
                SoundManager::PlayAudioEffect("DiamondIn");
                EffectManager::Instance().PlayByWorldPos(10053, at, {0, 0});
                if (ResPanel* life = MainExplorePanel::lifePanel) {
                    life->isUpdateUI = true;
                    life->RefreshUI();
                }
                if (done) done();
            }));
        return;
    }
    if (assetType == AssetType::Coin) {
        ResPanel* bar = MainExplorePanel::MainCoinResPanel;
        if (!bar) return finish(rewardTrans, completeFunc);
        bar->isUpdateUI = false;
        plat::Handle<plat::GameObject> h = rewardTrans->gameObject()->handle();
        plat::Handle<plat::GameObject> from = animationStartTrans
                                                  ? animationStartTrans->gameObject()->handle()
                                                  : plat::Handle<plat::GameObject>();
        plat::Tween::Scale(rewardTrans, 0.0f, 0.2f)
            .SetEase(plat::Ease::InBack)
            .SetUpdate(true)
            .OnKill([h, from, count, done = std::move(completeFunc)]() mutable {
                plat::GameObject* g = h.Get();
                plat::GameObject* f = from.Get();
                // The start is the given object if it still exists, else the icon, else a default
                // position, since either may be gone by the time the shrink ends or is cut short.
                const plat::Vector3 start =
                    f ? f->transform()->position() : (g ? g->transform()->position() : plat::Vector3{});
                ResPanel* coins = MainExplorePanel::MainCoinResPanel;
                if (coins && coins->CanFlyCoins()) {
                    // The completion is moved into the coin flight, so this branch must not call
                    // it as well.
                    coins->GetCoinAnim(count, start, std::move(done));
                    coins->isUpdateUI = true;
                } else {
                    // Nowhere to fly to: the bar shows the coins and the caller goes on.
                    if (coins) {
                        coins->isUpdateUI = true;
                        coins->RefreshUI();
                    }
                    if (done) done();
                }
                // If the tween was killed by the icon's own destruction, the icon is already going
                // and must not be destroyed again.
                if (g && !g->isDestroying()) plat::GameObject::Destroy(g);
            });
        return;
    }
    MainLevelBtn* button = MainExplorePanel::levelBtn;
    if (!button) return finish(rewardTrans, completeFunc);
    plat::Handle<plat::GameObject> h = rewardTrans->gameObject()->handle();
    GetPropAnimation::PlayGetPropAnimation(
        rewardTrans, button->transform(),
        [h, done = std::move(completeFunc)] {
            Utils::Vibrate(1);
            if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
            if (done) done();
        },
        0.7f, 0.25f);
}

void Tool_Animation::Fly(const std::vector<int>& rewards, plat::Transform* target, bool home,
                         std::function<void()> completeFunc) {
    // Whole triples only: 7 values give two icons and the last value is ignored. Both callers turn
    // away lists shorter than 3, so n is at least 1; with no icon, nothing would lift the lock set
    // below.
    const int n = static_cast<int>(rewards.size() / 3);
    const int group = PrizeGroup(n);
    auto landing = std::make_shared<Landing>();
    landing->left = n;
    landing->done = std::move(completeFunc);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, true);
    for (int t = 1; t <= n; ++t) {
        const int type = rewards[static_cast<size_t>(3 * (t - 1))];
        const int timed = rewards[static_cast<size_t>(3 * (t - 1) + 1)];
        const int count = rewards[static_cast<size_t>(3 * (t - 1) + 2)];
        plat::Transform* parent = PrizeParent(group, PrizeSlot(group, t));
        plat::GameObject* icon = plat::GameObject::Create("FlyProp_" + std::to_string(type), parent);
        auto* rect = icon->AddComponent<plat::RectTransform>();
        rect->SetSizeDelta({150, 150});
        // Rows are 180 apart for icons 150 high, which leaves 30 between them: reward 4 in a group
        // of three sits at y = -180.
        rect->SetAnchoredPosition({0, -180.0f * static_cast<float>(PrizeRow(group, t))});
        icon->AddComponent<plat::Image>()->SetSprite("Assets/Arts/ResIcon/" +
                                                     std::to_string(timed == 1 ? 1 : 0) + "/" +
                                                     std::to_string(type) + ".png");
        if (const std::string text = CountText(type, timed, count); !text.empty()) {
            plat::GameObject* num = plat::GameObject::Create("NumText", icon->transform());
            num->AddComponent<plat::RectTransform>()->SetSizeDelta({150, 50});
            num->AddComponent<plat::Text>()->SetText(text);
        }
        ++g_Flying;
        plat::Handle<plat::GameObject> h = plat::MakeHandle(icon);
        // Starts are 0.2 s apart and the first icon waits too: icon 3 starts at 0.6 s and, flying
        // to a given target, lands 0.5 s later at 1.1 s.
        const float delay = kGap * static_cast<float>(t);
        // Has to run exactly once per icon, or the lock would lift early or stay. The captured
        // pointer keeps the count alive after Fly returns. The lock lifts before the completion
        // runs, so a completion that locks the screen again keeps its lock.
        auto land = [landing] {
            --g_Flying;
            if (--landing->left > 0) return;
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false);
            if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
            if (landing->done) landing->done();
        };
        if (home) {
            // The bar is held from now on, not from the icon's own turn, so it stays unchanged
            // during the delay as well.
            if (ResPanel* bar = type == static_cast<int>(AssetType::Life) ? MainExplorePanel::lifePanel
                                : type == static_cast<int>(AssetType::Coin)
                                    ? MainExplorePanel::MainCoinResPanel
                                    : nullptr)
                bar->isUpdateUI = false;
            // Each icon flies home by its kind once its turn comes; one that is gone lands at once.
            plat::Tween::Value(0.0f, 1.0f, delay, [](float) {})
                .SetUpdate(true)
                .OnKill([h, type, count, land] {
                    plat::GameObject* go = h.Get();
                    if (!go || go->isDestroying()) return land();
                    SoundManager::PlayAudioEffect("CollectDaily");
                    PlayGetPropAnimation(go->transform(), static_cast<AssetType>(type), count, land, nullptr);
                });
            continue;
        }
        // Without a target the icon moves to where it already is: it stays in view for the delay
        // and the flight time, then lands like the others.
        const plat::Vector3 end = target ? target->position() : icon->transform()->position();
        // OnKill also runs when the icon goes before it lands, so the lock never stays up.
        plat::Tween::Move(icon->transform(), end, kFlight).SetDelay(delay).SetUpdate(true).OnKill([h, land] {
            SoundManager::PlayAudioEffect("CollectDaily");
            if (plat::GameObject* go = h.Get()) plat::GameObject::Destroy(go);
            land();
        });
    }
}

void Tool_Animation::PlayOpenPanelAnimation(plat::Transform* transform) {
    if (!transform) return;
    transform->SetLocalScale({1.02f, 1.02f, 1});
    // A one-frame delay (the engine's frame at 60 fps) before the settle.
    plat::Tween::Scale(transform, plat::Vector3{1, 1, 1}, 0.33333f)
        .SetEase(plat::Ease::OutBack)
        .SetDelay(1.0f / 60.0f);
}
