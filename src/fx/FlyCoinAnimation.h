#pragma once
// The flight of granted coins into a coin counter: a "+N" text where the coins were won, then
// 10 to 60 coins (by the amount) one after another into the counter, whose number grows by each
// landing coin's share while it shakes. The shares always add up to the amount.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

class ResPanel;
namespace plat {
class Animator;
class GameObject;
}  // namespace plat

class FlyCoinAnimation final : public plat::ComponentT<FlyCoinAnimation> {
public:
    std::string coinPrefab = "Assets/Arts/Prefabs/Effects/fly_coin.prefab";
    std::string flyCoinTextPrefab = "Assets/Arts/Prefabs/Effects/fly_coin_text.prefab";
    bool nextMoneyShakeAnimation = false;

    static constexpr float kCoinGap = 0.07f;     // seconds between two coins leaving
    static constexpr float kCoinWait = 0.2775f;  // a coin shows this long before it moves
    static constexpr float kCoinFlight = 1.0f;

    // Coins for an amount: below 100 ten, up to 1000 fifteen, ... above 50000 sixty.
    static int CoinCountFor(int amount);
    // Every coin's share: amount / count, the first (amount mod count) coins one more.
    static std::vector<int> Shares(int amount, int count);

    // Coins by the amount's band, scattered by 0.4 around the start.
    void Fly(plat::Vector3 startPos, ResPanel* resPanel, int addResCount, std::function<void()> completeFunc);
    // The given number of coins, the first at the start and the rest scattered by 0.3. With no
    // coin to fly the counter takes the amount at once and completeFunc still runs.
    void Fly(plat::Vector3 startPos, ResPanel* resPanel, int addResCount, int flyCount,
             std::function<void()> completeFunc);

private:
    void FlyCoins(plat::Vector3 startPos, ResPanel* resPanel, int addResCount, int count, float scatter,
                  bool firstExact, std::function<void()> completeFunc);
    void ShowText(plat::Vector3 startPos, int addResCount);
    plat::Routine IE_FlyCoin(plat::Handle<plat::GameObject> coin, plat::Handle<ResPanel> resPanel,
                             int addCount, float delayTime, std::function<void()> completeFunc);
    plat::Routine RepeatMoneyShakeAnimation(plat::Handle<plat::Animator> animator);
    plat::Routine DestroyLater(plat::Handle<plat::GameObject> go, float seconds);
    static void AddToCounter(ResPanel* panel, int amount);
    void Shake(ResPanel* panel);
    plat::GameObject* Host();
};
