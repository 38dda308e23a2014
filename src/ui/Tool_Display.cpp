/*
 * Puts short messages on the interface root and flies pooled coins into a counter. Messages look
 * up their nodes on each call, so without the root or the message's top node the call ends early.
 * Both coin showers take their coins from one process-wide list, starting at index 0, and schedule
 * their steps up front as delayed tweens and timers, so the methods return before any coin has
 * moved. The callbacks hold handles instead of pointers and test them, because the counter or a
 * coin may be gone by then. The counter's own text serves as the running total.
 */
#include "ui/Tool_Display.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "app/AssetLoader.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIRoot.h"

namespace {
constexpr int kTipMs = 2250;
// Allocated once and never deleted, so no destructor runs on the handle while statics are torn
// down at exit. CoinList is built the same way.
TimerHandle& TipTimer() {
    static TimerHandle* t = new TimerHandle();
    return *t;
}
// Coins live for the process and are reused by every shower (coin i is element i).
std::vector<plat::Handle<plat::GameObject>>& CoinList() {
    static auto* v = new std::vector<plat::Handle<plat::GameObject>>();
    return *v;
}
// Visual scatter has its own generator, never the level's.
std::mt19937& Scatter() {
    // The seed is fixed, so each run of the program draws the same sequence. Successive showers
    // continue it rather than restart it.
    static std::mt19937 r(12345);
    return r;
}

plat::Transform* RootChild(const char* path) {
    UIRoot* root = UIRoot::Instance();
    return root ? root->transform()->Find(path) : nullptr;
}

void Toast(const std::string& text, bool wifi) {
    plat::Transform* tips = RootChild("tips");
    if (!tips) {
        Log::E("提示框不存在：", text);
        return;
    }
    // The active flag of the node is the only "busy" state: while it is set, a new message is
    // dropped, neither queued nor swapped in.
    if (tips->gameObject()->activeSelf()) return;
    tips->gameObject()->SetActive(true);
    if (plat::Transform* icon = tips->Find("Hor/Img_WifiIcon")) icon->gameObject()->SetActive(wifi);
    if (plat::Transform* t = tips->Find("Hor/TMP_Tips"))
        if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
    // The node can be destroyed during the wait, so the timer holds a handle and hides the node
    // only if it still resolves.
    plat::Handle<plat::GameObject> h = plat::MakeHandle(tips->gameObject());
    TipTimer() = TimerManager::Instance().Delay(kTipMs, [h] {
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    });
}

constexpr const char* kCoinTemplate = "Assets/Arts/Prefabs/TmpPrefab/CoinsAn.prefab";

// Coin i of a shower, made from the coin template under the effect layer when the list is
// shorter; null when the template is missing.
plat::GameObject* Coin(size_t i) {
    auto& list = CoinList();
    // The loop appends until index i exists, then replaces element i in place if its handle has
    // gone dead. With 3 coins in the list, asking for i = 5 creates elements 3, 4 and 5. Dead
    // elements below i stay as they are until their own index is asked for.
    while (list.size() <= i || !list[i]) {
        UIRoot* root = UIRoot::Instance();
        plat::GameObject* go =
            AssetLoader::InstantiateSync(kCoinTemplate, root ? root->EffectRoot() : nullptr);
        if (!go) return nullptr;
        if (list.size() <= i)
            list.push_back(plat::MakeHandle(go));
        else
            list[i] = plat::MakeHandle(go);
    }
    return list[i].Get();
}

plat::Image* CoinImage(plat::GameObject* coin) {
    plat::Transform* img = coin ? coin->transform()->Find("Img_coin") : nullptr;
    return img ? img->gameObject()->GetComponent<plat::Image>() : nullptr;
}

// Whether the coin template can be had; logs the shower's error otherwise.
bool CoinTemplateReady() {
    // The test has a side effect: it creates coin 0 when the list has none, and the shower that
    // follows then uses that coin.
    if (Coin(0)) return true;
    Log::E("金币资源未加载，协程跳出");
    return false;
}

// Reads the number back from the label, so each landing builds on what is shown: "120" plus 19
// becomes "139". atoi stops at the first character that is not a digit, so the label must hold a
// plain integer; "1,250" would count on from 1. Text without a leading number counts as 0.
void AddToText(plat::Text* text, int n) {
    if (!text) return;
    text->SetText(std::to_string(std::atoi(text->text().c_str()) + n));
}
}  // namespace

void Tool_Display::ShowTip(const std::string& tipStr) {
    Toast(tipStr, false);
}

void Tool_Display::ShowTipFromNoWifi() {
    Toast(UtilsString::LanguageText(Language_Key::Game_NoInternet), true);
}

// Reads the same flag that Toast tests, so while this is true a further ShowTip is dropped.
bool Tool_Display::TipShown() {
    plat::Transform* tips = RootChild("tips");
    return tips && tips->gameObject()->activeSelf();
}

// Unlike the toast, this has no busy check and no timer: a second call replaces the text at once
// and plays the animation again, and nothing here hides the label. The transform is returned so
// that the caller can place it; it is null when the root or the label is missing.
plat::Transform* Tool_Display::ShowLableTips(const std::string& tipsStr) {
    plat::Transform* t = RootChild("LableTips");
    if (!t) return nullptr;
    t->gameObject()->SetActive(true);
    if (auto* a = t->gameObject()->GetComponent<plat::Animator>()) a->Play("TitleTextAn 1", 0, 0);
    if (plat::Transform* text = t->Find("Text"))
        if (auto* tx = text->gameObject()->GetComponent<plat::Text>()) tx->SetText(tipsStr);
    return t;
}

plat::Transform* Tool_Display::ShowLableTips(const std::string& tipsStr, plat::Vector2 position) {
    plat::Transform* t = ShowLableTips(tipsStr);
    // The position is relative to the label's parent, and z is reset to 0.
    if (t) t->SetLocalPosition({position.x, position.y, 0});
    return t;
}

// The limits are uneven at the start: 99 gives 5 coins, 100 already gives 10, 1000 still 10 and
// 1001 gives 20. The count is at least 5, so the divisions never meet a zero. coins * each +
// remainder equals the amount: 99 splits into 5 * 19 + 4. For amounts below 5 each is 0 and the
// remainder carries everything.
Tool_Display::CoinSplit Tool_Display::SplitCoins(int addResCount) {
    const int n = addResCount < 100      ? 5
                  : addResCount <= 1000  ? 10
                  : addResCount <= 5000  ? 20
                  : addResCount <= 10000 ? 30
                  : addResCount <= 25000 ? 40
                  : addResCount <= 50000 ? 50
                                         : 60;
    return {n, addResCount / n, addResCount % n};
}

void Tool_Display::PlayFlyCoin(plat::Vector3 startPos, plat::Vector3 targetPos, plat::Text* coinCountText,
                               int addResCount, float range, float duration, std::function<void()> endcall) {
    // Without the template nothing is scheduled: the counter keeps its text and endcall is not
    // run.
    if (!CoinTemplateReady()) return;
    const CoinSplit split = SplitCoins(addResCount);
    plat::Handle<plat::Text> text = plat::MakeHandle(coinCountText);
    // The distribution requires its lower bound not to exceed the upper one, so range must not be
    // negative.
    std::uniform_real_distribution<float> spread(-range, range);
    for (int i = 0; i < split.coins; ++i) {
        plat::GameObject* coin = Coin(static_cast<size_t>(i));
        coin->SetActive(true);
        coin->transform()->SetPosition(startPos);
        // Coins are reused and still have the scale of their last flight, so each is shrunk to
        // nothing before it grows to 0.8 again.
        coin->transform()->SetLocalScale({0, 0, 1});
        const plat::Vector3 at{startPos.x + spread(Scatter()), startPos.y + spread(Scatter()), startPos.z};
        const float start = 0.01f * static_cast<float>(i);
        plat::Tween::Scale(coin->transform(), 0.8f, 0.5f).SetDelay(start).SetUpdate(true);
        // Spread, then fly in reverse order: the last coin spread is the first to fly.
        const float fly =
            0.01f * static_cast<float>(split.coins) + 0.7f + 0.03f * static_cast<float>(split.coins - 1 - i);
        plat::Handle<plat::GameObject> h = plat::MakeHandle(coin);
        // Coin 0 flies last, so the remainder arrives with the final landing. For 99, four coins
        // add 19 and coin 0 adds 23.
        const int share = split.each + (i == 0 ? split.remainder : 0);
        plat::Tween::Move(coin->transform(), at, 0.5f)
            .SetDelay(start)
            .SetEase(plat::Ease::OutBack)
            .SetUpdate(true);
        // This second move on the same transform must not begin before the spread has ended. With
        // 5 coins, coin 4 spreads from 0.04 s to 0.54 s and flies at 0.75 s; coin 0 flies at 0.87
        // s.
        plat::Tween::Move(coin->transform(), targetPos, duration)
            .SetDelay(fly)
            .SetEase(plat::Ease::InOutQuad)
            .SetUpdate(true)
            .OnKill([h, text, share] {
                AddToText(text.Get(), share);
                SoundManager::PlayAudioEffect("PickCoin");
                if (plat::GameObject* go = h.Get()) go->SetActive(false);
            });
    }
    // The last coin (index 0) starts flying after the others: endcall runs then, before it lands.
    const float lastStart =
        0.01f * static_cast<float>(split.coins) + 0.7f + 0.03f * static_cast<float>(split.coins - 1);
    // lastStart is in seconds and Delay takes milliseconds. For 5 coins it is 0.05 + 0.7 + 0.12 =
    // 0.87 s, the same delay as the flight of coin 0, so the two formulas must change together.
    if (endcall)
        TimerManager::Instance().Delay(static_cast<int>(lastStart * 1000), std::move(endcall)).Detach();
}

// Works in two passes. The first spreads the coins star by star and adds up the elapsed time in
// at; the second needs that final time to start the flights. With three hidden stars, at ends at 3
// * 0.1 + 15 * 0.01 = 0.45 s, so flights begin at 0.77 s.
void Tool_Display::StarPlayFlyCoin(const std::array<plat::Vector3, 3>& startPosStar, plat::Vector3 targetPos,
                                   plat::Transform* targetCoinImg, plat::Text* coinCountText, int addResCount,
                                   float range, float duration, std::function<void()> endcall, int starCount,
                                   const std::array<plat::Animator*, 3>& effObj, int potGain) {
    if (!CoinTemplateReady()) return;
    // The position and star arrays have three elements, so a count outside 1 to 3 becomes 0 coins
    // and both loops are skipped.
    const int coins = starCount >= 1 && starCount <= 3 ? 5 * starCount : 0;
    // An amount of 100 over 15 coins gives 6 each and a remainder of 10; the first coin to land
    // brings 16, the other 14 bring 84.
    const int each = coins > 0 ? addResCount / coins : 0, remainder = coins > 0 ? addResCount % coins : 0;
    plat::Handle<plat::Text> text = plat::MakeHandle(coinCountText);
    plat::Handle<plat::Transform> icon = MakeTransformHandle(targetCoinImg);
    std::uniform_real_distribution<float> spread(-range, range);
    // Coins leave one every 0.01 s; a star that is still hidden first flashes for 0.1 s.
    float at = 0;
    // A star is activated by a timer, so it can still be inactive when its next coins are handled.
    // Without this mark each of its five coins would schedule another flash and add another 0.1 s.
    bool flashed[3] = {false, false, false};
    for (int i = 0; i < coins; ++i) {
        const int s = i / 5;
        if (plat::Animator* star = effObj[static_cast<size_t>(s)];
            star && !flashed[s] && !star->gameObject()->activeSelf()) {
            flashed[s] = true;
            plat::Handle<plat::Animator> h = plat::MakeHandle(star);
            TimerManager::Instance()
                .Delay(static_cast<int>(at * 1000),
                       [h] {
                           plat::Animator* a = h.Get();
                           if (!a) return;
                           a->gameObject()->SetActive(true);
                           a->SetEnabled(true);
                           a->Play("SuccessStar_flash", 0, 0);
                       })
                .Detach();
            // Moves this star's coins, and all later ones, behind the flash. If the first two
            // stars are hidden, star 0 flashes at 0 s and its coins leave from 0.10 to 0.14 s;
            // star 1 flashes at 0.15 s.
            at += 0.1f;
        }
        plat::GameObject* coin = Coin(static_cast<size_t>(i));
        if (!coin) break;
        const plat::Vector3 from = startPosStar[static_cast<size_t>(s)];
        coin->SetActive(true);
        coin->transform()->SetPosition(from);
        coin->transform()->SetLocalScale({0, 0, 1});
        const plat::Vector3 to{from.x + spread(Scatter()), from.y + spread(Scatter()), from.z};
        plat::Tween::Scale(coin->transform(), 0.8f, 0.3f).SetDelay(at).SetUpdate(true);
        plat::Tween::Move(coin->transform(), to, 0.3f)
            .SetDelay(at)
            .SetEase(plat::Ease::OutBack)
            .SetUpdate(true);
        at += 0.01f;
    }
    // The counter shows the bank before this gain, then counts up as the coins land in order.
    const float flyFrom = at + 0.3f + 0.02f;
    // The bank is read now, not when the timer fires, and must already include potGain: a bank of
    // 340 with a gain of 40 first shows 300.
    const int before =
        (PlayerDataMgr::Instance() ? PlayerDataMgr::Instance()->savingPotProgress : 0) - potGain;
    TimerManager::Instance()
        .Delay(static_cast<int>((coins > 0 ? flyFrom : 0.02f) * 1000),
               [text, before] {
                   if (plat::Text* t = text.Get()) t->SetText(std::to_string(before));
               })
        .Detach();
    for (int i = 0; i < coins; ++i) {
        plat::GameObject* coin = Coin(static_cast<size_t>(i));
        if (!coin) break;
        plat::Handle<plat::GameObject> h = plat::MakeHandle(coin);
        const bool last = i == coins - 1, first = i == 0, piggySound = i % 2 == 1;
        // Here the coins fly in index order, 0.0135 s apart, the opposite of PlayFlyCoin, so coin
        // 0 with the remainder lands first.
        plat::Tween::Move(coin->transform(), targetPos, duration)
            .SetDelay(flyFrom + 0.0135f * static_cast<float>(i))
            .SetEase(plat::Ease::InOutQuad)
            .SetUpdate(true)
            .OnKill([h, text, icon, each, remainder, first, last, piggySound] {
                Utils::Vibrate(1);
                AddToText(text.Get(), each + (first ? remainder : 0));
                if (piggySound) SoundManager::PlayAudioEffect("PiggyCoin");
                if (plat::Transform* t = icon.Get())
                    plat::Tween::Scale(t, 1.1f, 0.065f).OnComplete([icon] {
                        if (plat::Transform* x = icon.Get()) plat::Tween::Scale(x, 1.0f, 0.065f);
                    });
                // The last landing overwrites the sum with the bank's value at that moment, so the
                // label ends on the stored number even if the shares add up to something else.
                if (last)
                    if (plat::Text* t = text.Get(); t && PlayerDataMgr::Instance())
                        t->SetText(std::to_string(PlayerDataMgr::Instance()->savingPotProgress));
                if (plat::GameObject* go = h.Get()) go->SetActive(false);
            });
    }
    const float lastStart = coins > 0 ? flyFrom + 0.0135f * static_cast<float>(coins - 1) : 0.02f;
    // With no coins, lastStart is 0.02 s, so endcall still runs, and later than this method's
    // return.
    if (endcall)
        TimerManager::Instance().Delay(static_cast<int>(lastStart * 1000), std::move(endcall)).Detach();
}

// Only hides the coins; they stay in the list for the next shower. Tweens and timers already
// scheduled are not cancelled here.
void Tool_Display::ActiveFalseCoin() {
    for (auto& h : CoinList())
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
}

// Destroyed coins are passed over, so the result can be smaller than the list.
int Tool_Display::CoinsShown() {
    int n = 0;
    for (auto& h : CoinList())
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}
