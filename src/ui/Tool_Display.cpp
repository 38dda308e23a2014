#include "ui/Tool_Display.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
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
    if (tips->gameObject()->activeSelf()) return;
    tips->gameObject()->SetActive(true);
    if (plat::Transform* icon = tips->Find("Hor/Img_WifiIcon")) icon->gameObject()->SetActive(wifi);
    if (plat::Transform* t = tips->Find("Hor/TMP_Tips"))
        if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
    plat::Handle<plat::GameObject> h = plat::MakeHandle(tips->gameObject());
    TipTimer() = TimerManager::Instance().Delay(kTipMs, [h] {
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    });
}

plat::GameObject* Coin(size_t i) {
    auto& list = CoinList();
    while (list.size() <= i || !list[i]) {
        UIRoot* root = UIRoot::Instance();
        plat::GameObject* go = plat::GameObject::Create("CoinsAn", root ? root->EffectRoot() : nullptr);
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({60, 60});
        go->AddComponent<plat::Image>()->SetSprite("Assets/Arts/Textures/UI/Coin.png");
        if (list.size() <= i)
            list.push_back(plat::MakeHandle(go));
        else
            list[i] = plat::MakeHandle(go);
    }
    return list[i].Get();
}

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

bool Tool_Display::TipShown() {
    plat::Transform* tips = RootChild("tips");
    return tips && tips->gameObject()->activeSelf();
}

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
    if (t) t->SetLocalPosition({position.x, position.y, 0});
    return t;
}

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
    const CoinSplit split = SplitCoins(addResCount);
    plat::Handle<plat::Text> text = plat::MakeHandle(coinCountText);
    std::uniform_real_distribution<float> spread(-range, range);
    for (int i = 0; i < split.coins; ++i) {
        plat::GameObject* coin = Coin(static_cast<size_t>(i));
        coin->SetActive(true);
        coin->transform()->SetPosition(startPos);
        coin->transform()->SetLocalScale({0, 0, 1});
        const plat::Vector3 at{startPos.x + spread(Scatter()), startPos.y + spread(Scatter()), startPos.z};
        const float start = 0.01f * static_cast<float>(i);
        plat::Tween::Scale(coin->transform(), 0.8f, 0.5f).SetDelay(start).SetUpdate(true);
        // Spread, then fly in reverse order: the last coin spread is the first to fly.
        const float fly =
            0.01f * static_cast<float>(split.coins) + 0.7f + 0.03f * static_cast<float>(split.coins - 1 - i);
        plat::Handle<plat::GameObject> h = plat::MakeHandle(coin);
        const int share = split.each + (i == 0 ? split.remainder : 0);
        plat::Tween::Move(coin->transform(), at, 0.5f)
            .SetDelay(start)
            .SetEase(plat::Ease::OutBack)
            .SetUpdate(true);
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
    if (endcall)
        TimerManager::Instance().Delay(static_cast<int>(lastStart * 1000), std::move(endcall)).Detach();
}

void Tool_Display::ActiveFalseCoin() {
    for (auto& h : CoinList())
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
}

int Tool_Display::CoinsShown() {
    int n = 0;
    for (auto& h : CoinList())
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}
