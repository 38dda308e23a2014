/*
 * Turns clear, path-push and boss-hit events into ScoreChange events, and adds those to the total
 * in its own ScoreChange handler, which also plays the sound and shows the pop-up text. Code
 * elsewhere can therefore award points by sending a ScoreChange. The combo counter is shared:
 * GroupScore raises it, and a ComboBreak reports it to the energy element and sets it back to
 * zero. The last combo's pop-up position is kept for that report.
 */
#include "level/elements/ScoreElement.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ConfigLimits.h"
#include "app/configs/BossConfig.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/PopTextManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/EnergyElement.h"

namespace {
// Score values are clamped into the range a level's running total can add up without overflow.
int GlobalInt(Global_Key key) {
    return ConfigLimits::GlobalInt(key);
}
}  // namespace

// The score values are read once, here, so a later change in the configuration does not reach an
// existing element.
ScoreElement::ScoreElement(GameData* playerData_) : BaseElement(playerData_), m_PlayerData(playerData_) {
    baseScore = GlobalInt(Global_Key::Base_Score);
    combeScores = ConfigLimits::GlobalInts(Global_Key::Combo_Score);
    obstacleScore = GlobalInt(Global_Key::Obstacle_Score);
    propClearMultiple = GlobalInt(Global_Key::PropClear_Multiple);
    endDisScore = GlobalInt(Global_Key::EndDis_Score);
    spaceClearScore = GlobalInt(Global_Key::SpaceClear_Score);
    stepScore = GlobalInt(Global_Key::Step_Score);
    pushScore = GlobalInt(Global_Key::PathPush_Score);
    m_Events.Add(
        TypeEventSystem::Register<EventType::ClearGroupBall>(this, &ScoreElement::ClearGroupBallCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::ComboBreak>(this, &ScoreElement::ComboBreakCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::PathPush>(this, &ScoreElement::PathPushCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::BossHurt>(this, &ScoreElement::BossHurtCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::ScoreChange>(this, &ScoreElement::ScoreChangeCallback));
}

void ScoreElement::Release() {
    // The text is only forgotten here, not released: this class holds a plain pointer to what
    // PopTextManager returned.
    combopopText = nullptr;
    score = 0;
    combo = 0;
}

// This is more than a calculation: a Combo clear also advances the combo, so calling it to preview
// an award would lengthen the player's combo. The caller sends the result.
bool ScoreElement::GroupScore(const EventType::ClearGroupBall& e, EventType::ScoreChange& out) {
    int s = baseScore * e.baseCount + obstacleScore * e.obstacleCount;
    ScoreType type = ScoreType::Normal;
    switch (e.clearType) {
        case ClearType::Space:
            s += spaceClearScore;
            type = ScoreType::Space;
            break;
        case ClearType::Prop:
            // The multiple is a percentage applied to balls and obstacles together, and adding 0.5
            // before the cast rounds a positive result to the nearest integer. A group worth 35 at
            // 150 percent gives 52.5, which becomes 53.
            s = static_cast<int>(static_cast<float>(propClearMultiple) / 100.0f * static_cast<float>(s) +
                                 0.5f);
            break;
        case ClearType::Combo: {
            // The count before the increment picks the bonus, so the first combo reads entry 0.
            // Past the end of the table the last entry repeats: with three entries, the fifth
            // combo (c = 4) reads entry 2.
            int c = combo;
            combo = c + 1;
            // A configuration without combo bonuses adds none rather than reading past the table.
            if (!combeScores.empty())
                s += combeScores[std::min<size_t>(static_cast<size_t>(c), combeScores.size() - 1)];
            type = ScoreType::Combo;
            break;
        }
        case ClearType::Result:
            // Returns before out is written, so the caller must not use it after false.
            return false;
        default:
            break;
    }
    out = EventType::ScoreChange{type, combo, s, e.position};
    return true;
}

void ScoreElement::ClearGroupBallCallback(const EventType::ClearGroupBall& e) {
    EventType::ScoreChange change;
    if (GroupScore(e, change)) TypeEventSystem::Send(change);
}

void ScoreElement::ComboBreakCallback(const EventType::ComboBreak&) {
    // The combo length has to be handed over before the reset below, and a break without a running
    // combo reports nothing.
    if (combo != 0) {
        if (GameData::HasMyGameData() && GameData::MyGameData()->m_EnergyElement)
            GameData::MyGameData()->m_EnergyElement->ClearEnergy(PopTextType::Combo1, m_comboPos, 0, combo);
    }
    combo = 0;
}

void ScoreElement::PathPushCallback(const EventType::PathPush& e) {
    TypeEventSystem::Send(
        EventType::ScoreChange{ScoreType::Push, 0, pushScore, {e.position.x, e.position.y}});
}

void ScoreElement::BossHurtCallback(const EventType::BossHurt& e) {
    const BossConfigData* row = BossConfig::GetData(e.id);
    // The hit points left after the blow index the table, so the killing blow (0 left) reads the
    // first entry. With three entries, a hit that leaves 3 or more earns nothing.
    if (!row || e.remainHp < 0 || e.remainHp >= static_cast<int>(row->attackScores.size())) return;
    TypeEventSystem::Send(EventType::ScoreChange{
        ScoreType::BossHurt, 0, row->attackScores[static_cast<size_t>(e.remainHp)], e.position});
}

void ScoreElement::ScoreChangeCallback(const EventType::ScoreChange& e) {
    // The sum is formed in 64 bits and then clamped, so a huge award stops at the int limit
    // instead of overflowing.
    score = static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(score) + e.changeValue, INT32_MIN, INT32_MAX));
    // Pop-ups are placed at half the event's coordinates: a clear at (200, -400) shows its text at
    // (100, -200).
    plat::Vector3 half{e.position.x * 0.5f, e.position.y * 0.5f, 0};
    switch (e.type) {
        case ScoreType::Combo:
            if (e.comboCount > 1) {
                // The file number stops at 6, so a combo of 9 plays Combo_06.
                SoundManager::PlayAudioEffect("Combo_0" + std::to_string(std::min(e.comboCount, 6)));
                combopopText =
                    PopTextManager::ShowPopText(PopTextType::Combo2, {e.comboCount, e.changeValue}, half);
            } else {
                SoundManager::PlayAudioEffect("Combo_01");
                combopopText = PopTextManager::ShowPopText(PopTextType::Combo1, {e.changeValue}, half);
            }
            m_comboPos = half;
            break;
        case ScoreType::Space:
            SoundManager::PlayAudioEffect("GapClear");
            PopTextManager::ShowPopText(PopTextType::Space, {e.changeValue}, half);
            break;
        case ScoreType::Push: {
            SoundManager::PlayAudioEffect("AceClear");
            // Moves the label 200 units from the event's height, down when it lies above zero and
            // up otherwise, and centres it across: y 700 becomes 500, y -700 becomes -500.
            float y = e.position.y > 0 ? e.position.y - 200.0f : e.position.y + 200.0f;
            PopTextManager::ShowPopText(PopTextType::Push, {}, plat::Vector3{0, y, 0});
            break;
        }
        default:
            break;
    }
}
