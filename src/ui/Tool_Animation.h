#pragma once
// The reward flights of the home screen: each reward of a list of triples (asset type, timed
// flag, count) shows at a prize position of the interface root and flies, one after another,
// while the screen is locked: on the home screen each to its own counter (coins into the coin
// bar, lives to the life bar, anything else to the level button), else to the given target.
// The lock lifts and the caller's completion runs when the last icon lands. The flights only
// show: the caller books the rewards.
#include <functional>
#include <memory>
#include <vector>

#include "app/AssetType.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
class GameObject;
}  // namespace plat
class TowerCard;

class Tool_Animation {
public:
    // The prize-position group for n rewards (1, 2 or 3) and the slot ("1".."k") and the row of
    // reward t (from 1): a list longer than its group wraps into further rows below.
    static int PrizeGroup(int n);
    static int PrizeSlot(int group, int t);
    static int PrizeRow(int group, int t);

    // Home variant: only while the home window shows its explore page; anywhere else, and for
    // an empty list, the completion runs at once (the caller's follow-up must not be lost).
    static void PlayGetPropAnimation(const std::vector<int>& rewards, std::function<void()> completeFunc);
    // To a target: the rewards fly to targetTrans; an empty list completes at once.
    static void PlayGetPropAnimation(const std::vector<int>& rewards, plat::Transform* targetTrans,
                                     std::function<void()> completeFunc);
    // One icon already on screen flies home by its kind and is destroyed; completeFunc runs when
    // it has landed (for coins, when the last coin lands), or at once when there is nowhere to go.
    static void PlayGetPropAnimation(plat::Transform* rewardTrans, AssetType assetType, int count,
                                     std::function<void()> completeFunc,
                                     plat::Transform* animationStartTrans);
    // The pop-in of a panel's content: a touch larger at once, then back to its size with an
    // overshoot, starting a frame later.
    static void PlayOpenPanelAnimation(plat::Transform* transform);
    // Sells the surplus fragments of the shown cards (up to the first hidden one) and credits
    // their crowns, then flies the cards to the home collection button while the home window
    // shows; completeFunc runs after the last card, or at once with nowhere to fly.
    static void PlayGetTowerCardAnimation(const std::vector<TowerCard*>& towerCards,
                                          std::function<void()> completeFunc);
    // The crediting half: the crowns credited.
    static int CreditTowerCards(const std::vector<TowerCard*>& towerCards);
    // A new shooter skin shows at the prize position and flies to the level button (only while
    // the home window shows its explore page).
    static void PlayGetTowerAnimation(int towerId);
    // "+N" and five coins flying from startPos to targetTrans; updateFunc runs when the first lands.
    static plat::Routine FlyCoins(plat::Transform* parentTrans, plat::Vector3 startPos,
                                  plat::Transform* targetTrans, int addCoinCount,
                                  std::function<void()> updateFunc);
    static plat::Routine FlyCoin(plat::Transform* parentTrans, plat::Vector3 startPos,
                                 plat::Transform* targetTrans, std::function<void()> updateFunc, int index);
    // One quick pulse to targetScale and back to defaultScale.
    static void DaJi(plat::Transform* trans, float defaultScale, float targetScale);
    // Pulses by targetScale again and again until quoteTag->tag is set.
    struct QuoteTag {
        bool tag = false;
    };
    static void DaJi(plat::Transform* trans, float targetScale, std::shared_ptr<QuoteTag> quoteTag);
    // One zoom by zoomScale and back (0.3 s each way).
    static void ZoomInAndOut(plat::Transform* transform, float zoomScale, float dt);
    // Fades every graphic under the object to the opacity.
    static void DoOpacity(plat::GameObject* uGObj, float opacity, float duration);
    // A curved move to targetPoint that swells the scale a little on the way to targetScale.
    static void Move(plat::Transform* curTransform, plat::Vector3 targetPoint, float targetScale,
                     float pathDuration, std::function<void()> func);
    // Flights started and not yet landed (tests wait on it).
    static int Flying();

private:
    // home: each icon flies by its kind; otherwise to target.
    static void Fly(const std::vector<int>& rewards, plat::Transform* target, bool home,
                    std::function<void()> completeFunc);
};
