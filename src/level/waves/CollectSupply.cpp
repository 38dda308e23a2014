/*
 * Decides, from one walk over the balls in play, whether a collect level still needs more of them.
 * The walk refills the tallies kept on BallElement and its count per style. The wanted amounts in
 * the result element are then compared with those tallies, so the walk has to come first. The
 * first target out of reach answers true at once. Only when none is do the bears, the random extra
 * balls and finally the unmatched halves of two-part balls get a say, in that order.
 */
#include "level/waves/CollectSupply.h"

#include <algorithm>

#include "actors/adornments/AdornmentKinds.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/MagicHatBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"
#include "shooter/skills/SkillObjectType.h"

namespace {
// A missing or empty parameter list reads as 0, which matches neither half of style 129.
int FirstParam(const BaseBall* b) {
    const BallParams& p = b->ExtraParams();
    return p && !p->empty() ? (*p)[0] : 0;
}

// 1 when the shooter's claw holds a ball of that style.
int HeldByClaw(GameData* data, BallStyle style) {
    Tower* tower = data ? data->MyTower() : nullptr;
    const BaseBall* held = tower && tower->Miner() ? tower->Miner()->GoldBall() : nullptr;
    return held && held->Style() == style ? 1 : 0;
}
}  // namespace

// Asking is not free of effects: a call that gets as far as the random extras uses one up, so ask
// once per supply decision.
bool CollectSupply::IsContinue(BallElement& e) {
    // Zeroed ahead of the early returns, so a level that leaves early shows zero tallies and not
    // those of an earlier call.
    e.cupidBow = e.cupidLove = e.butterfly = e.owlNum = e.snow = e.sceneSnow = 0;
    e.MagnetRed = e.MagnetBlue = e.MachineTou = e.MachineWei = e.goldBall = e.stoneBall = e.magicHat = 0;
    GameData* data = e.playerData;
    if (!data || data->m_ResultElement->targetType != TargetType::Collect) return true;
    SkillObjectElement* skills = data->m_SkillObjectElement.get();
    if (skills && skills->HasSkillObject(SkillObjectType::BottleFly)) return true;

    // Counts restart at zero; the keys stay, so the walk inserts nothing once every style was seen.
    for (auto& kv : e.targetBallDict) kv.second = 0;
    // Style 174 is paired separately on each side of isFirstTarget. Three balls on one side and
    // one on the other make four, yet both counts are odd and the supply goes on.
    int firstSpine = 0, otherSpine = 0;
    e.AccessAllBalls([&](BaseBall* b, int) {
        const int s = static_cast<int>(b->Style());
        ++e.targetBallDict[b->Style()];
        // The cover is tallied besides the style, so one ball under a butterfly counts towards its
        // own style and towards the butterflies.
        ExtraObstacleType cover = b->GetExtraObstacleType();
        if (cover == ExtraObstacleType::Butterfly) ++e.butterfly;
        if (cover == ExtraObstacleType::Snow) ++e.snow;
        switch (s) {
            case 174:
                ++(b->isFirstTarget ? firstSpine : otherSpine);
                break;
            case 122:
                ++e.cupidBow;
                break;
            case 123:
                ++e.cupidLove;
                break;
            case 130:
                ++e.MagnetBlue;
                break;
            case 131:
                ++e.MagnetRed;
                break;
            // Three styles share one tally: one ball of 126 and two of 127 give 3, which meets a
            // target of 3 under key 128.
            case 126:
            case 127:
            case 128:
                ++e.owlNum;
                break;
            case 129:
                if (FirstParam(b) == 1) ++e.MachineTou;
                if (FirstParam(b) == 2) ++e.MachineWei;
                break;
            case 132:
                ++e.goldBall;
                break;
            case 101:
                ++e.stoneBall;
                break;
            case 148:
                // A closed hat has given its rabbit already.
                if (MagicHatBall::TypeOf(b) != MagicHatBall::HatType::Invert) ++e.magicHat;
                break;
            default:
                break;
        }
        return false;
    });
    AdornmentElement* adornments = data->m_AdornmentElement.get();
    // Each patch adds what it lacks: 3 short of FullCount adds 3, while a full one adds nothing,
    // so the sum cannot go down.
    if (adornments)
        for (const SceneSnow* s : adornments->m_SceneSnow)
            if (s && SceneSnow::FullCount - s->snowCount >= 1)
                e.sceneSnow += SceneSnow::FullCount - s->snowCount;
    if (skills) e.butterfly += skills->HasSkillObjectCount(SkillObjectType::Butterfly);

    // Looks up with find, because operator[] would insert a zero entry for each style asked about.
    auto count = [&e](int style) {
        auto it = e.targetBallDict.find(static_cast<BallStyle>(style));
        return it == e.targetBallDict.end() ? 0 : it->second;
    };
    bool bear = false;
    for (const auto& [key, v] : data->m_ResultElement->collectBallDict) {
        // An entry below 1 asks for nothing, whatever its key; a bear entry of 0 does not even
        // look at the bears.
        if (v < 1) continue;
        bool shortOf = false;
        switch (static_cast<int>(key)) {
            case 101:
            case 132:
                // A ball hanging on the shooter's claw is still on its way to the target.
                shortOf =
                    (static_cast<int>(key) == 101 ? e.stoneBall : e.goldBall) + HeldByClaw(data, key) < v;
                break;
            case 104:
                // Either style serves the target: with 5 wanted, two of 104 and three of 105 are
                // enough. Keys 114, 116 and 181 add up their second style likewise.
                shortOf = count(104) + count(105) < v;
                break;
            case 114:
                shortOf = count(114) + count(115) < v;
                break;
            case 116:
                shortOf = count(116) + count(102) < v;
                break;
            case 123:
                // Both halves must reach the amount by themselves: with 2 wanted, two of 123 and
                // one of 122 are still short. Key 131 follows the same rule.
                shortOf = count(123) < v || count(122) < v;
                break;
            case 128:
                shortOf = e.owlNum < v;
                break;
            case 131:
                shortOf = count(131) < v || count(130) < v;
                break;
            case 152:
                // One ball of 151 is worth three of 152: with 7 wanted, one of 152 and two of 151
                // give 1 + 6 and are enough.
                shortOf = count(152) + 3 * count(151) < v;
                break;
            case 181:
                shortOf = count(181) + count(180) < v;
                break;
            case 10006:
                shortOf = e.butterfly < v;
                break;
            case 10007:
                // The wanted amount only switches this case on; the measure is the snow the scene
                // still lacks against the snow covers on balls.
                shortOf = e.snow < e.sceneSnow;
                break;
            case 10008: {
                // Only the first track's entrance targets name the food, and a missing track
                // leaves both counts at 0, which is not short. With 4 wanted, 1 on the tracks and
                // 2 queued, the supply goes on.
                int praise = 0, queued = 0;
                const auto& paths = data->m_PathElement->m_Paths;
                if (!paths.empty() && paths[0] && paths[0]->GetPathInfo())
                    for (const TargetInfo& t : paths[0]->GetPathInfo()->enterTargetInfo.enterTargetInfos) {
                        if (t.subType == 3) continue;
                        const BallStyle food = static_cast<BallStyle>(t.subType + 134);
                        praise += count(t.subType + 134);
                        for (const auto& stack : e.ballVoPool)
                            for (const BallVo& vo : stack) queued += vo.style == food;
                    }
                // Feeding colour balls only helps while wanted food is still on its way; once none
                // is left on the tracks or in their queues (a jelly shot away), the target can no
                // longer be met, so the chain runs out and the level ends by its clear or its loss.
                shortOf = praise < v && praise + queued > 0;
                break;
            }
            case 10010:
                shortOf = e.magicHat < v;
                break;
            case 10012:
                if (adornments)
                    for (const BearItem* b : adornments->m_BearItem)
                        if (b && b->TargetBall(e.targetBallDict)) bear = true;
                break;
            case 10013: {
                // A set takes one of each style, so the scarcest sets the number: 4, 2 and 3 balls
                // make 2 sets, short of 3.
                int a = count(153), b = count(154), c = count(155);
                shortOf = (a > 0 && b > 0 && c > 0 ? std::min({a, b, c}) : 0) < v;
                break;
            }
            case 10015:
                // More than one wanted is short without a look at the bucket; for a single one the
                // bucket decides, and without a bucket nothing is short.
                if (v > 1)
                    shortOf = true;
                else if (adornments && adornments->m_PrirateBucket)
                    shortOf = adornments->m_PrirateBucket->IsContinue(count(178));
                break;
            default:
                shortOf = count(static_cast<int>(key)) < v;
                break;
        }
        if (shortOf) return true;
    }
    if (bear) return true;
    // Reached only when no target or bear needs balls. A count of 3 gives three more true answers
    // before the pair check below is consulted.
    if (e.randomBallCount >= 1) {
        --e.randomBallCount;
        return true;
    }
    return e.cupidBow != e.cupidLove || e.MagnetRed != e.MagnetBlue || e.MachineTou != e.MachineWei ||
           firstSpine % 2 != 0 || otherSpine % 2 != 0;
}
