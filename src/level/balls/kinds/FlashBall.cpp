#include "level/balls/kinds/FlashBall.h"

#include "actors/BaseBoss.h"
#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BallSheet.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"

void FlashBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void FlashBall::OnInitData() {
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
}

const char* FlashBall::SpriteName() const {
    static const char* const kNames[] = {"124_0", "124_1", "124_2", "124_3", "124_4", "124_5", "124_6"};
    const int c = static_cast<int>(ClearStyle());
    if (ClearStyle() == Style() || c < 0 || c > 6) return "124_4";
    return kNames[c];
}

void FlashBall::RefreshSkin() {
    // The sprite SpriteName() names (the bolt of its clear colour), else the colour's disc.
    if (IsLoaded() && !ShowBallSheet(spriteRenderer.Get(), SpriteName()))
        SetColor(NormalBall::StyleColor(ClearStyle()));
}

void FlashBall::Bolt(GameData* data) {
    if (!data) return;
    BaseBall* target = data->m_SkillElement->NewSelectTargetBall(false, BallStyle::FlashBall);
    if (!target) return;
    const plat::Vector3 at = target->m_LogicPosition;
    EffectManager::Instance().Play(10131, {at.x, at.y, 0});
    SoundManager::PlayAudioEffect("LightningToBall");
    target->isSpriteSelect = false;
    --target->clearLockCount;
    data->m_ClearElement->SingleClear(target, ClearType::Normal, ClearAudioType::Normal);
}

namespace {
constexpr int kStormBird = 7;  // the boss style whose defence the bolt strips
}  // namespace

void FlashBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && playerData) {
        GameData* data = playerData;
        // A bolt fires after 0 to 299 ms, drawn only when a bolt is sent.
        auto bolt = [data] {
            data->m_SkillObjectElement->Create(SkillObjectType::LightningBolt,
                                               {UtilsTime::MilliSecond2Frame(EngineRandom::Range(0, 300))});
        };
        BaseBoss* boss = data->m_BossElement ? data->m_BossElement->Boss() : nullptr;
        if (boss && data->m_BossElement->Style() == kStormBird) {
            // In the storm bird level a bolt strips the boss of its defence instead; a bolt while
            // it is already defenceless or hurt strikes a ball, and never holds the result.
            if (!boss->StateMachine("NoDefense") && !boss->StateMachine("hurt")) {
                boss->TransitionState("NoDefense", {true});
                SoundManager::PlayAudioEffect("LightningToBoss");
            } else {
                bolt();
            }
        } else {
            // The bolt waits as a skill object counting logic frames, so a replay fires it on the
            // same frame and it ends with the level.
            ++data->m_BallElement->flashCount;
            bolt();
        }
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void FlashBall::Release() {
    SpecialBall::Release();
    ObjectPool<FlashBall>::Release(this);
}
