/*
 * Gives the elf a usable colour, dresses its skeleton in it, and on a clear other than Result
 * launches a SpriteFly skill with that colour from the ball's position. RefreshSkin ends by asking
 * for the looping Idle animation again.
 */
#include "level/balls/kinds/SpriteBall.h"

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/NormalBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"

void SpriteBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void SpriteBall::OnInitData() {
    const int c = static_cast<int>(ClearStyle());
    // Replaces a clear colour that is the elf's own style or lies outside 0 to 99; Orange stands
    // in when the draw yields no style.
    if ((ClearStyle() == Style() || c < 0 || c >= 100) && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
}

const char* SpriteBall::Skin() const {
    static const char* const kSkins[] = {"orange", "yellow", "blue", "red", "green", "purple", "white"};
    const int c = static_cast<int>(ClearStyle());
    // The bound guards the seven-entry table: 6 gives white, while a value from 7 to 99 can pass
    // OnInitData and lands on purple.
    return c >= 0 && c <= 6 ? kSkins[c] : "purple";
}

void SpriteBall::RefreshSkin() {
    if (!IsLoaded()) return;
    // The elf's skeleton in the skin Skin() names, its white pictures tinted by the clear colour.
    SetColor(NormalBall::StyleColor(ClearStyle()));
    m_Skeleton.SetSkin(Skin());
    m_Skeleton.SetColor(NormalBall::StyleColor(ClearStyle()));
    PlayAnim("Idle", true);
}

void SpriteBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && playerData) {
        playerData->m_SkillObjectElement->Create(SkillObjectType::SpriteFly, {m_LogicPosition, ClearStyle()});
        SoundManager::PlayAudioEffect("Match_elves");
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void SpriteBall::Release() {
    SpecialBall::Release();
    ObjectPool<SpriteBall>::Release(this);
}
