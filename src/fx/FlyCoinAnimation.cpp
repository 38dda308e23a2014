/*
 * Flies coins from a start point to a resource panel and raises the panel's number as they land.
 * FlyCoins shows the amount as text, splits it into one share per coin and starts a delayed
 * IE_FlyCoin for each; a landing adds its share, plays an effect and a sound and shakes the panel.
 * The shares add up to the full amount, so each may be added only once. completeFunc travels with
 * the last coin.
 */
#include "fx/FlyCoinAnimation.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/Utils.h"
#include "fx/EffectMgr.h"
#include "fx/MoneyShake.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ResPanel.h"

namespace {
// The scatter only varies the look: a generator of its own keeps every other draw untouched.
float Scatter(float range) {
    static std::minstd_rand rng(20141);
    std::uniform_real_distribution<float> d(-range, range);
    return d(rng);
}
float InCubic(float t) {
    return t * t * t;
}
// Goes below zero before it rises: InBack(0.5) is about -0.088, so a coin first backs away in y
// while x, at 0.125, already moves towards the target.
float InBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}
}  // namespace

int FlyCoinAnimation::CoinCountFor(int amount) {
    if (amount < 100) return 10;
    // The first limit is exclusive and the others inclusive: 100 already gives 15 coins, 1000
    // still does, and 1001 gives 25.
    if (amount <= 1000) return 15;
    if (amount <= 5000) return 25;
    if (amount <= 10000) return 35;
    if (amount <= 25000) return 45;
    if (amount <= 50000) return 55;
    return 60;
}

std::vector<int> FlyCoinAnimation::Shares(int amount, int count) {
    if (count < 1) return {};
    std::vector<int> s(static_cast<size_t>(count), amount / count);
    // The first coins take the remainder: 10 over 4 gives 3, 3, 2, 2. With fewer units than coins
    // the later shares are 0.
    for (int i = 0; i < amount % count; ++i) ++s[static_cast<size_t>(i)];
    return s;
}

// The coins, their text and the shakes run on this component: they are its children and read
// its shake flag, so they stop with it.
plat::GameObject* FlyCoinAnimation::Host() {
    return gameObject();
}

void FlyCoinAnimation::Fly(plat::Vector3 startPos, ResPanel* resPanel, int addResCount,
                           std::function<void()> completeFunc) {
    // The coin count follows from the amount here, and each coin starts scattered, the first
    // included.
    FlyCoins(startPos, resPanel, addResCount, CoinCountFor(addResCount), 0.4f, false,
             std::move(completeFunc));
}

void FlyCoinAnimation::Fly(plat::Vector3 startPos, ResPanel* resPanel, int addResCount, int flyCount,
                           std::function<void()> completeFunc) {
    FlyCoins(startPos, resPanel, addResCount, flyCount, 0.3f, true, std::move(completeFunc));
}

void FlyCoinAnimation::ShowText(plat::Vector3 startPos, int addResCount) {
    plat::GameObject* text = plat::Addressables::InstantiateSync(flyCoinTextPrefab, transform());
    if (!text) return;
    text->transform()->SetPosition(startPos);
    if (plat::Transform* t = text->transform()->Find("CointText"))
        if (auto* label = t->gameObject()->GetComponent<plat::Text>()) {
            std::string s(1, '+');
            s += std::to_string(addResCount);
            label->SetText(std::move(s));
        }
    if (auto* a = text->GetComponent<plat::Animator>()) {
        a->speed = 0.7f;
        a->SetEnabled(true);
    }
    // At speed 0.7 these 2.5714285 s play 1.8 s of animation.
    plat::Routines::Start(Host(), DestroyLater(text->handle(), 2.5714285f));
}

void FlyCoinAnimation::FlyCoins(plat::Vector3 startPos, ResPanel* resPanel, int addResCount, int count,
                                float scatter, bool firstExact, std::function<void()> completeFunc) {
    nextMoneyShakeAnimation = false;
    ShowText(startPos, addResCount);
    if (count < 1) {
        // Nothing to fly (a grant below one coin's worth): the counter takes the amount now and the
        // caller hears of it, instead of waiting for a landing that never comes.
        if (resPanel) AddToCounter(resPanel, addResCount);
        if (completeFunc) completeFunc();
        return;
    }
    const std::vector<int> shares = Shares(addResCount, count);
    // The flights outlast this call and the panel may be destroyed meanwhile, so they get a
    // handle.
    plat::Handle<ResPanel> panel = plat::MakeHandle(resPanel);
    for (int i = 0; i < count; ++i) {
        plat::GameObject* coin = plat::Addressables::InstantiateSync(coinPrefab, transform());
        if (!coin) {
            // No coin to show: the share still lands, so the sum stays exact.
            if (resPanel) AddToCounter(resPanel, shares[static_cast<size_t>(i)]);
            if (i == count - 1 && completeFunc) completeFunc();
            continue;
        }
        plat::Vector3 p = startPos;
        if (!(firstExact && i == 0)) {
            p.x += Scatter(scatter);
            p.y += Scatter(scatter);
        }
        coin->transform()->SetPosition(p);
        // Hidden until its own delay has passed; coin i waits i * kCoinGap.
        coin->SetActive(false);
        plat::Routines::Start(Host(), IE_FlyCoin(coin->handle(), panel, shares[static_cast<size_t>(i)],
                                                 static_cast<float>(i) * kCoinGap,
                                                 i == count - 1 ? completeFunc : std::function<void()>{}));
    }
}

plat::Routine FlyCoinAnimation::IE_FlyCoin(plat::Handle<plat::GameObject> coin,
                                           plat::Handle<ResPanel> resPanel, int addCount, float delayTime,
                                           std::function<void()> completeFunc) {
    co_await plat::WaitSeconds(delayTime);
    plat::GameObject* c = coin.Get();
    if (!c) co_return;
    c->SetActive(true);
    // Coins that start later end up ahead of earlier ones in the sibling order.
    c->transform()->SetAsFirstSibling();
    co_await plat::WaitSeconds(kCoinWait);
    ResPanel* panel = resPanel.Get();
    if (!panel || !coin.Get()) co_return;
    plat::Vector3 target = panel->transform()->position();
    if (plat::Image* icon = panel->Icon()) target = icon->transform()->position();
    // Start and target are taken once, so a panel that moves during the flight is not followed.
    const plat::Vector3 start = coin.Get()->transform()->position();
    for (float t = 0; t < kCoinFlight;) {
        co_await plat::WaitFrames(1);
        t += plat::Time::deltaTime();
        plat::GameObject* cc = coin.Get();
        // A coin lost in flight skips only the rest of the movement; its share still lands below.
        if (!cc) break;
        const float f = std::min(t / kCoinFlight, 1.0f);
        cc->transform()->SetPosition({start.x + (target.x - start.x) * InCubic(f),
                                      start.y + (target.y - start.y) * InBack(f), start.z});
    }
    // Runs before this coin's share is added, so the callback sees a counter still short of it.
    // The panel is looked up afterwards, as it may have been destroyed during the flight or by the
    // callback.
    if (completeFunc) completeFunc();
    panel = resPanel.Get();
    if (!panel) co_return;
    Utils::Vibrate(1);
    {
        plat::Transform* at = panel->Icon() ? panel->Icon()->transform() : panel->transform();
        // The home coin bar's landing keeps to the home window's layers.
        if (panel == MainExplorePanel::MainCoinResPanel)
            EffectMgr::Play<MainWindow>(10053, at->position(), {0, 0, 0}, panel->transform()->parent());
        else
            EffectMgr::Play(10053, at->position(), {0, 0, 0}, panel->transform()->parent());
    }
    AddToCounter(panel, addCount);
    if (plat::GameObject* cc = coin.Get()) plat::GameObject::Destroy(cc);
    SoundManager::PlayAudioEffect("PickCoin");
    Shake(panel);
}

void FlyCoinAnimation::AddToCounter(ResPanel* panel, int amount) {
    plat::Text* text = panel->CountText();
    if (!text) return;
    // Text that does not start with a number leaves v at 0, so the counter then shows just the
    // amount; "1200" plus 15 becomes "1215".
    long long v = 0;
    const std::string& s = text->text();
    std::from_chars(s.data(), s.data() + s.size(), v);
    text->SetText(std::to_string(v + amount));
}

void FlyCoinAnimation::Shake(ResPanel* panel) {
    auto* a = panel->gameObject()->GetComponent<plat::Animator>();
    if (!a) return;
    // An enabled animator is taken as a shake in progress, so only a repeat is requested;
    // otherwise landings close together would each start a routine on the same animator.
    if (a->enabled()) {
        nextMoneyShakeAnimation = true;
        return;
    }
    plat::Routines::Start(Host(), RepeatMoneyShakeAnimation(plat::MakeHandle(a)));
}

plat::Routine FlyCoinAnimation::RepeatMoneyShakeAnimation(plat::Handle<plat::Animator> animator) {
    // Not a coroutine itself: it hands on the routine that fx::RepeatMoneyShake returns, given the
    // flag that Shake sets.
    return fx::RepeatMoneyShake(std::move(animator), nextMoneyShakeAnimation);
}

plat::Routine FlyCoinAnimation::DestroyLater(plat::Handle<plat::GameObject> go, float seconds) {
    co_await plat::WaitSeconds(seconds);
    // The object may have been destroyed earlier; the handle then gives null and nothing is done.
    if (plat::GameObject* g = go.Get()) plat::GameObject::Destroy(g);
}
