#pragma once
// Short messages on the interface root: a toast (optionally with the no-network icon) that hides
// itself after 2.25 s and drops a second message meanwhile, and a label tip; plus the coin
// shower that spreads coins around a point and flies them into a coin counter while its number
// counts up by exactly the amount.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace plat {
class Animator;
class Transform;
class Text;
}  // namespace plat

class Tool_Display {
public:
    static void ShowTip(const std::string& tipStr);
    static void ShowTipFromNoWifi();
    static plat::Transform* ShowLableTips(const std::string& tipsStr);
    static plat::Transform* ShowLableTips(const std::string& tipsStr, plat::Vector2 position);
    // Whether the toast shows now.
    static bool TipShown();

    // Coins of a shower for an amount, and what each carries (the last adds the remainder).
    struct CoinSplit {
        int coins = 0, each = 0, remainder = 0;
    };
    static CoinSplit SplitCoins(int addResCount);
    // The shower: coins spread from startPos and fly to targetPos; each landing adds its share to
    // coinCountText (a plain integer), the last one the remainder. endcall runs when the last
    // coin starts its flight.
    static void PlayFlyCoin(plat::Vector3 startPos, plat::Vector3 targetPos, plat::Text* coinCountText,
                            int addResCount, float range, float duration, std::function<void()> endcall);
    // The piggy bank's shower: each of starCount stars (1 to 3; any other count makes no coin)
    // turns into 5 coins that spread from it and fly into the piggy counter, which first shows
    // the bank before this gain (potGain) and, when the last coin lands, the bank's value.
    // endcall runs when the last coin starts its flight, also when no coin flies.
    static void StarPlayFlyCoin(const std::array<plat::Vector3, 3>& startPosStar, plat::Vector3 targetPos,
                                plat::Transform* targetCoinImg, plat::Text* coinCountText, int addResCount,
                                float range, float duration, std::function<void()> endcall, int starCount,
                                const std::array<plat::Animator*, 3>& effObj, int potGain);
    static void ActiveFalseCoin();
    static int CoinsShown();
};
