/*
 * Waits until the ball has left the "insert" move state, then swaps it once for a colour ball. The
 * flag set in OnInitData arms the swap, and without playerData it stays armed.
 */
#include "level/balls/kinds/JokerBall.h"

#include <vector>

#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"

void JokerBall::UpdateLogic() {
    if (!MoveStateEquals("insert") && isNoJoker && playerData) {
        isNoJoker = false;
        static std::vector<BallStyle> avoid = [] {
            std::vector<BallStyle> v;
            v.reserve(2);
            return v;
        }();
        avoid.clear();
        // Only styles below 100 are avoided: neighbours of styles 2 and 133 leave just 2 in the
        // list. An empty draw falls back to Orange.
        for (BaseBall* b : {next, prev})
            if (b && static_cast<int>(b->Style()) < 100) avoid.push_back(b->Style());
        const std::optional<BallStyle> drawn =
            playerData->m_BallElement->RandomBallStyleByInit(std::nullopt, &avoid);
        const BallStyle colour = drawn.value_or(BallStyle::Orange);
        EffectManager::Instance().Play(10371, m_LogicPosition);
        // This ball is released here: the colour ball rides on in its place.
        GenerateAndReplaceBall(colour, colour, this);
        // The base update must not run on the ball just replaced.
        return;
    }
    BaseBall::UpdateLogic();
}
