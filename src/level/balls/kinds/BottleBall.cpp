/*
 * Spends a cleared potion on up to five dye flights. OnClear calls SelectTargetBall anew for each
 * one, and the isDyeSelect mark left on a chosen ball keeps the next call from choosing it again.
 * The group and keep lists are scratch space, refilled on every call and held as members to reuse
 * their memory.
 */
#include "level/balls/kinds/BottleBall.h"

#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void BottleBall::OnInitData() {
    // A clear style that is no colour, or only repeats the ball's own style, is replaced by a
    // random colour, with Orange when none is drawn.
    if ((!IsColourStyle(ClearStyle()) || ClearStyle() == Style()) && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    DrawBall();
}

BaseBall* BottleBall::SelectTargetBall() {
    GameData* data = playerData;
    if (!data) return nullptr;
    for (auto& g : m_Groups) g.clear();
    m_Keep.clear();
    const bool collects = data->m_ResultElement->targetType == TargetType::Collect;
    if (collects)
        for (const auto& [style, left] : data->m_ResultElement->collectBallDict)
            if (left > 0) m_Keep.emplace_back(style, left);
    const bool keep = collects && !data->m_BallElement->isClear;
    const BallStyle colour = ClearStyle();
    for (Path* path : data->m_PathElement->m_Paths) {
        if (!path || !path->GetChain()) continue;
        for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) {
            const BallStyle s = b->Style();
            const bool isColour = IsColourStyle(s);
            if (!isColour && s != BallStyle::Sprite && s != BallStyle::FlashBall) continue;
            if (b->m_IsKilled || !b->StateEquals("going") || b->MoveStateEquals("generate") || b->isGrab ||
                b->isSpriteSelect || b->isDyeSelect)
                continue;
            // The balls a collect goal still needs are left as they are, the first ones met.
            bool kept = false;
            if (keep)
                for (auto& [style, left] : m_Keep)
                    if (style == s && left > 0) {
                        // With 2 still needed of a style, the first two eligible balls of it are
                        // passed over and the third may be dyed. Balls already marked were skipped
                        // earlier, so they use up none of these places.
                        --left;
                        kept = true;
                        break;
                    }
            if (kept) continue;
            const bool own = b->ClearStyle() == colour;
            // Lower groups are tried first. A colour ball scores 2 for having the potion's colour
            // and 1 for an obstacle, so a covered ball of the potion's colour lands in group 3.
            // Sprite and FlashBall balls follow in 4, or 5 when their clear style matches.
            int group;
            if (isColour)
                group = (own ? 2 : 0) + (b->GetExtraObstacleType() != ExtraObstacleType::None ? 1 : 0);
            else
                group = own ? 5 : 4;
            m_Groups[static_cast<size_t>(group)].push_back(b);
        }
    }
    for (auto& g : m_Groups) {
        if (g.empty()) continue;
        // Each group lists its balls last met first.
        const int n = static_cast<int>(g.size());
        // The pick counts from the end of the list: with 4 balls, 0 takes index 3 and 3 takes
        // index 0. It must stay below n, or the index would go negative.
        const int pick = GameData::g_Random.Range(0, n);
        BaseBall* b = g[static_cast<size_t>(n - 1 - pick)];
        b->isDyeSelect = true;
        return b;
    }
    return nullptr;
}

void BottleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result || !playerData) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    const BallStyle colour = ClearStyle();
    EffectManager::Instance().Play(10560 + (IsColourStyle(colour) ? static_cast<int>(colour) : 0),
                                   m_LogicPosition);
    for (int i = 0; i < kMaxFlights; ++i) {
        BaseBall* target = SelectTargetBall();
        // Fewer candidates mean fewer flights: with two eligible balls the third call finds none
        // and the loop ends.
        if (!target) break;
        SoundManager::PlayAudioEffect("MovesScore");
        // The dye drop flies from the potion to its target in the potion's colour.
        playerData->m_SkillObjectElement->Create(SkillObjectType::BottleFly, {m_LogicPosition, target, colour});
    }
    SoundManager::PlayAudioEffect("Match_MagicPotion");
    BaseBall::OnClear(clearType, index, audioType);
}
