/*
 * Carries the picked pre-level boosters from selection to payment in one shared array of flags,
 * offSiteResults. Picks set flags, the level-loaded event may add the aim line, and the game-start
 * event charges for each flag still set and clears those it cannot charge. For the first player's
 * replay, both events copy the recorded flags instead and skip the rest of their work. Payment has
 * to come before recording, since it can still change the flags.
 */
#include "level/elements/BeforeElement.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/GameEventStatistics.h"
#include "app/QVCResUseTo.h"
#include "app/configs/AssetConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "platform/engine/Debug.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
// ApplyReplayOffSite and NoteOffSite exchange the whole array with the record, so both types must
// match. Changing SlotCount alone stops the build here.
static_assert(std::is_same_v<OffSitePicks, decltype(BeforeElement::offSiteResults)>,
              "a record keeps one flag per pre-level booster slot");
// Indexed by slot, in the order of OffSitePropType. A different order here would charge one
// booster for another.
constexpr AssetType kSlotAsset[BeforeElement::SlotCount] = {AssetType::AimLine, AssetType::Landmine,
                                                            AssetType::ThreeBombs};
}

BeforeElement::BeforeElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &BeforeElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::GameStart>(this, &BeforeElement::GameStartCallback));
}

void BeforeElement::Release() {
    offSiteResults.fill(false);
}

// Only adds to the selection. An index outside the slots is ignored without a log.
void BeforeElement::SelectOffSite(int index) {
    if (index < 0 || index >= SlotCount) return;
    offSiteResults[static_cast<size_t>(index)] = true;
}

// Replaces the whole selection, unlike the overload for a single index. Slots beyond the end of
// the list are cleared and surplus entries are ignored: a list holding just true gives true,
// false, false.
void BeforeElement::SelectOffSite(const std::vector<bool>& args) {
    for (size_t i = 0; i < offSiteResults.size(); ++i) offSiteResults[i] = i < args.size() && args[i];
}

bool BeforeElement::ContainsOffSite(int slot) const {
    if (slot < 0 || slot >= SlotCount) {
        plat::Debug::LogError("局前道具下标越界：" + std::to_string(slot));
        return false;
    }
    return offSiteResults[static_cast<size_t>(slot)];
}

// A true result means the flags were just overwritten from the record, and both callers then
// return at once. It runs at load and again at game start, so a change made to the flags between
// the two does not last in a replay.
bool BeforeElement::ApplyReplayOffSite() {
    // The picks are the first player's, made on the start panel.
    if (!IsFirstPlayer()) return false;
    const std::optional<OffSitePicks> recorded = ActionManager::Instance().ReplayOffSite();
    if (!recorded) return false;
    offSiteResults = *recorded;
    return true;
}

bool BeforeElement::IsFirstPlayer() const {
    // HasMyGameData is asked first, so MyGameData is only called once that data is there.
    return GameData::HasMyGameData() && playerData == GameData::MyGameData();
}

void BeforeElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    // A replay plays with the boosters the recorded level started with, not with the replaying
    // player's picks or aim-line time; they are set before the shooter is set up, which reads
    // the aim line.
    if (ApplyReplayOffSite()) return;
    // Sets the flag but does not clear it, so an aim line picked by hand stays picked when no
    // unlimited time is left.
    if (AssetDataMgr::GetAssetData(AssetType::AimLine).GetSurplusUnlimitedTime() > 0)
        offSiteResults[0] = true;
}

void BeforeElement::GameStartCallback(const EventType::GameStart&) {
    // The recorded run paid for its boosters; the replay charges nobody.
    if (ApplyReplayOffSite()) return;
    DeductionOffSite();
    // Noted after the deduction, so the record leaves out boosters that could not be paid for.
    if (IsFirstPlayer()) ActionManager::Instance().NoteOffSite(offSiteResults);
}

std::string BeforeElement::LevelTopic() {
    LevelManager& lm = LevelManager::Instance();
    switch (lm.playingLevelType) {
        case LevelType::Theme: {
            const RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
            // Without league data, or with isExpire equal to 2, a theme level is reported under
            // the main topic.
            return league && league->isExpire != 2 ? "lvTopic_endless" : "main";
        }
        case LevelType::Event: {
            static const char* kTopics[] = {"lvTopic_jungle", "lvTopic_desert", "lvTopic_birds",
                                            "lvTopic_BOSS",   "lvTopic_temple", "lvTopic_clutch",
                                            "lvTopic_snow",   "lvTopic_pyramid"};
            int t = lm.playingTheme;
            // The theme number is the index into the table: 0 gives the jungle topic, 7 the
            // pyramid one, while -1 or 8 falls back to main.
            return t >= 0 && t < 8 ? kTopics[t] : "main";
        }
        case LevelType::MinerChallenge:
            return "lvTopic_miner";
        case LevelType::Clown:
            return "lvTopic_clown";
        case LevelType::Mole:
            return "lvTopic_mole";
        case LevelType::Christmas:
            return "lvTopic_christmas";
    }
    return "main";
}

void BeforeElement::DeductionOffSite() {
    LevelManager& lm = LevelManager::Instance();
    AssetData::ExtraSets details = {{"lv", std::to_string(lm.PlayingPlusLevel())},
                                    {"lv_topic", LevelTopic()},
                                    {"lv_mode", std::to_string(static_cast<int>(lm.difficulty))}};
    for (int i = 0; i < SlotCount; ++i) {
        if (!offSiteResults[static_cast<size_t>(i)]) continue;
        AssetData& asset = AssetDataMgr::GetAssetData(kSlotAsset[i]);
        if (!asset.Cost(1, QVCResUseTo::levels, details)) {
            // Not paid, so it does not act: the opening, the shooter and the landmines read the slot.
            Log::E("局前道具不足，取消选择：", i);
            offSiteResults[static_cast<size_t>(i)] = false;
            continue;
        }
        // Event statistics count a booster only in an event level and only when less than 1 of its
        // unlimited time is left. The booster is already paid here, so skipping the rest leaves
        // the selection as it is.
        if (lm.playingLevelType != LevelType::Event || asset.GetSurplusUnlimitedTime() >= 1) continue;
        EventManager* events = EventManager::Instance();
        const EventData* e = events ? events->GetEvent(lm.playingTheme) : nullptr;
        const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(kSlotAsset[i]));
        if (e && row)
            if (GameEventStatistics* stats = GameEventStatistics::Instance())
                stats->EventConsume(e->group, row->price / 3);
    }
}
