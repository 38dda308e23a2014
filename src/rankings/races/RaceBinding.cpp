/*
 * Puts four races, each with its own data manager, prize config and panels, behind one interface.
 * The Binding template supplies what differs only by type; each concrete class sets its fixed
 * names and keys in the constructor and forwards questions about the running race to its manager.
 * The bindings are shared const objects obtained through RaceBinding::Of, and the changing data
 * stays in the managers. Places, time texts and icon rules are not uniform across the managers, so
 * those methods differ from class to class.
 */
#include "rankings/races/RaceBinding.h"

#include "app/QVOPSItem.h"
#include "app/configs/ChristmasRankingPrizeConfig.h"
#include "app/configs/ClownRankingPrizeConfig.h"
#include "app/configs/MinerRankingPrizeConfig.h"
#include "app/configs/MoleRankingPrizeConfig.h"
#include "core/Tool.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/races/RaceRankingPanels.h"
#include "rankings/races/RaceStartPanels.h"
#include "ui/UIManager.h"

namespace {
// Reads one column of a prize row, counted from 0: the box when the flag is true, otherwise the
// reward. An index below 0 or past the table gives an empty list, so callers check the size before
// reading numbers from it. The result is a copy and may be kept or changed without touching the
// config.
template <class Config>
std::vector<int> Row(int i, bool box) {
    const auto& rows = Config::Instance().dataArray;
    if (i < 0 || i >= static_cast<int>(rows.size())) return {};
    return box ? rows[static_cast<size_t>(i)].boxid : rows[static_cast<size_t>(i)].reward;
}
template <class Config>
int Rows() {
    // The same array bounds Row, so each index below this count names an existing row.
    return static_cast<int>(Config::Instance().dataArray.size());
}
bool Seen(const std::optional<QVOPSItem>& item) {
    // The presence test comes first because the item is dereferenced right after it. An item whose
    // extra parameters are empty counts as not seen, just like a missing one.
    return item && !item->GetExtraParams("").empty();
}
const QVOPSItem* Ptr(const std::optional<QVOPSItem>& item) {
    // Turns an empty optional into null. Otherwise the pointer leads into the optional itself, so
    // it must not be kept after that optional is reassigned or gone.
    return item ? &*item : nullptr;
}

// Parts every binding shares: the prize table, the panels by type.
template <class Config, class Panel, class Start>
class Binding : public RaceBinding {
public:
    // These three read the config table on each call, so the binding keeps no copy of the prizes.
    int PrizeRows() const override { return Rows<Config>(); }
    std::vector<int> PrizeReward(int i) const override { return Row<Config>(i, false); }
    std::vector<int> PrizeBox(int i) const override { return Row<Config>(i, true); }
    void OpenRankingPanel() const override { UIManager::Instance().OpenUI<Panel>(); }
    bool RankingPanelOpen() const override { return UIManager::Instance().IsOpen<Panel>(); }
    void CloseRankingPanel() const override { UIManager::Instance().CloseUI<Panel>(true, true); }
    // OpenFor is called on the start panel's type, without an instance at hand, so a type used as
    // Start has to offer it as a static function.
    void OpenStartPanel(bool announce) const override { Start::OpenFor(announce); }
};

class Christmas final
    : public Binding<ChristmasRankingPrizeConfig, ChristmasRankingPanel, ChristmasRankingStartPanel> {
public:
    Christmas() {
        kind = RankingItemType::Christmas;
        name = "Christmas";
        panelAddress = "Assets/Arts/Prefabs/UI/ChristmasRankingPanel.prefab";
        topic = "lvTopic_christmas";
        titleKey = "ChallengeSanta_Title";
        descKey = "ChallengeSanta_Desc";
        picture = "Assets/Arts/Textures/Single/ActivityBackgrounds/img_bg_christmas.png";
        taskId = "event_christmas";
        // Only this race and the gold race set the two offer nodes; the circus and mole bindings
        // leave them as the base class has them.
        offerNode = "ps_mainChristmas23";
        offerPopNode = "pop_mainChristmas23";
        source = QVCResGetFrom::christmasRewards;
    }
    // The manager is fetched on each call instead of being stored, so the binding never holds on
    // to an old pointer. The result is used unchecked, which means the manager has to exist before
    // any method that goes through M() is called.
    static ChristmasRankingDataMgr* M() { return ChristmasRankingDataMgr::Instance(); }
    int State() const override { return M()->isExpire(); }
    int Place() const override { return M()->currentRanking; }
    // The count of this race comes from the manager's moleCount, the same method name the mole
    // manager uses.
    int Count() const override { return M()->moleCount(); }
    bool FreePlay() const override { return M()->freePlayTime; }
    // Hands out a reference, not a copy. A caller that needs an entry beyond the manager's next
    // change has to copy it, as Item_MinerRanking::Initialize does.
    const std::vector<MinerRankingInfoAndId>& Standings() const override { return M()->allInfo(); }
    // The manager writes this text itself; the other three races derive theirs from the item with
    // Tool::GetTimeStr.
    std::string TimeText() const override { return M()->DownTimeString(); }
    const QVOPSItem* Item() const override { return Ptr(ChristmasRankingDataMgr::qVOPSItem()); }
    void RefreshItem() const override { ChristmasRankingDataMgr::UpdateQVOPSItem(); }
    std::vector<int> Claim() const override { return M()->ClaimPrize(); }
    LevelType levelType() const override { return LevelType::Christmas; }
    const std::vector<LevelInfo>& Levels() const override {
        return LevelManager::Instance().ChristmasRankingMapConfigs();
    }
    // Without a seen item, state 1 alone keeps the icon up; any other state hides it. The mole
    // race follows the same rule.
    bool IconShown() const override { return Seen(ChristmasRankingDataMgr::qVOPSItem()) || State() == 1; }
};

class Clown final : public Binding<ClownRankingPrizeConfig, ClownRankingPanel, ClownRankingStartPanel> {
public:
    Clown() {
        kind = RankingItemType::Clown;
        name = "Clown";
        panelAddress = "Assets/Arts/Prefabs/UI/ClownRankingPanel.prefab";
        topic = "lvTopic_clown";
        titleKey = "ChallengeClown_Title";
        descKey = "ChallengeClown_Desc";
        picture = "Assets/Arts/Textures/Single/ActivityBackgrounds/bg_clown_1.png";
        taskId = "event_clown";
        source = QVCResGetFrom::clownRewards;
    }
    static ClownRankingDataMgr* M() { return ClownRankingDataMgr::Instance(); }
    int State() const override { return M()->isExpire(); }
    // The manager's number is passed on as it is, unlike in the gold race, where an index is
    // converted first.
    int Place() const override { return M()->GetMyRankNum(); }
    int Count() const override { return M()->goldCount(); }
    bool FreePlay() const override { return M()->isFree; }
    const std::vector<MinerRankingInfoAndId>& Standings() const override {
        return M()->SeverClownRankingInfos();
    }
    std::string TimeText() const override { return Tool::GetTimeStr(Item(), false); }
    // Null while the manager has no item, so callers test it before use. RefreshItem may change
    // what the item holds, so ask again after calling it.
    const QVOPSItem* Item() const override { return Ptr(ClownRankingDataMgr::qVOPSItem()); }
    void RefreshItem() const override { ClownRankingDataMgr::UpdateQVOPSItem(); }
    std::vector<int> Claim() const override { return M()->ClaimPrize(); }
    LevelType levelType() const override { return LevelType::Clown; }
    const std::vector<LevelInfo>& Levels() const override {
        return LevelManager::Instance().ClownRankingMapConfigs();
    }
    bool IconShown() const override {
        // Without a seen item two things are needed: a state other than 2 and a joined room. State
        // 0 with a room shows the icon here, whereas the Christmas and mole rule would hide it.
        return Seen(ClownRankingDataMgr::qVOPSItem()) || (State() != 2 && !M()->currentJoinRoom().empty());
    }
};

class Miner final : public Binding<MinerRankingPrizeConfig, MinerRankingPanel, MinerRankingStartPanel> {
public:
    Miner() {
        kind = RankingItemType::Miner;
        name = "Miner";
        panelAddress = "Assets/Arts/Prefabs/UI/MinerRankingPanel.prefab";
        topic = "lvTopic_miner";
        titleKey = "ChallengeGold_Title";
        descKey = "ChallengeGold_Desc";
        picture = "Assets/Arts/Textures/Single/ActivityBackgrounds/img_bg_miner.png";
        taskId = "event_miner";
        offerNode = "ps_mainMiner";
        offerPopNode = "pop_mainMiner";
        source = QVCResGetFrom::minerRewards;
    }
    static MinerRankingDataMgr* M() { return MinerRankingDataMgr::Instance(); }
    int State() const override { return M()->isExpire(); }
    int Place() const override {
        // The manager gives an index from 0, negative when there is none, while this method
        // reports a place from 1 with 0 for no place: -1 becomes 0, 0 becomes 1 and 4 becomes 5.
        // PrizeReward and PrizeBox count from 0, so place 1 belongs to prize row 0.
        const int k = M()->rankingIndex();
        return k < 0 ? 0 : k + 1;
    }
    int Count() const override { return M()->goldCount(); }
    bool FreePlay() const override { return M()->isFreePlayGame(); }
    const std::vector<MinerRankingInfoAndId>& Standings() const override {
        return M()->SeverMinerRankingInfos();
    }
    std::string TimeText() const override { return Tool::GetTimeStr(Item(), false); }
    const QVOPSItem* Item() const override { return Ptr(MinerRankingDataMgr::qVOPSItem()); }
    void RefreshItem() const override { MinerRankingDataMgr::UpdateQVOPSItem(); }
    std::vector<int> Claim() const override { return M()->ClaimPrize(); }
    LevelType levelType() const override { return LevelType::MinerChallenge; }
    const std::vector<LevelInfo>& Levels() const override {
        return LevelManager::Instance().MinerRankingMapConfigs();
    }
    bool IconShown() const override {
        // Same rule as the circus race, with the group id in the part of the joined room.
        return Seen(MinerRankingDataMgr::qVOPSItem()) || (State() != 2 && !M()->minerGroupId.empty());
    }
};

class Mole final : public Binding<MoleRankingPrizeConfig, MoleRankingPanel, MoleRankingStarPanel> {
public:
    Mole() {
        kind = RankingItemType::Mole;
        name = "Mole";
        panelAddress = "Assets/Arts/Prefabs/UI/MoleRankingPanel.prefab";
        topic = "lvTopic_mole";
        titleKey = "ChallengeMole_Title";
        descKey = "ChallengeMole_Desc";
        picture = "Assets/Arts/Textures/Single/ActivityBackgrounds/img_bg_mole.png";
        taskId = "event_mole";
        source = QVCResGetFrom::moleRewards;
    }
    static MoleRankingDataMgr* M() { return MoleRankingDataMgr::Instance(); }
    int State() const override { return M()->isExpire(); }
    // Taken directly from the manager's field, with no shift like the one in the gold race.
    int Place() const override { return M()->currentRanking; }
    int Count() const override { return M()->moleCount(); }
    bool FreePlay() const override { return M()->freePlayTime; }
    const std::vector<MinerRankingInfoAndId>& Standings() const override { return M()->allInfo(); }
    std::string TimeText() const override { return Tool::GetTimeStr(Item(), false); }
    const QVOPSItem* Item() const override { return Ptr(MoleRankingDataMgr::qVOPSItem()); }
    void RefreshItem() const override { MoleRankingDataMgr::UpdateQVOPSItem(); }
    std::vector<int> Claim() const override { return M()->ClaimPrize(); }
    LevelType levelType() const override { return LevelType::Mole; }
    const std::vector<LevelInfo>& Levels() const override {
        return LevelManager::Instance().MoleRankingMapConfigs();
    }
    bool IconShown() const override { return Seen(MoleRankingDataMgr::qVOPSItem()) || State() == 1; }
};
}  // namespace

// The four bindings are built together on the first call and live until the program ends, so the
// returned reference can be kept. Being function statics, they are constructed once even if
// several threads make the first call together.
const RaceBinding& RaceBinding::Of(RankingItemType kind) {
    static const Christmas christmas;
    static const Clown clown;
    static const Miner miner;
    static const Mole mole;
    switch (kind) {
        case RankingItemType::Clown:
            return clown;
        case RankingItemType::Mole:
            return mole;
        case RankingItemType::Miner:
            return miner;
        // Covers Christmas and also any value outside the enum, so the function has a binding to
        // return in every case.
        default:
            return christmas;
    }
}
