// The explore page's event steps: results of finished event rounds, start panels of new rounds,
// the frog race check and the remote popups of the main popup list.
#include <exception>
#include <string>
#include <vector>

#include "app/AssetLoader.h"
#include "app/DifficultyControl.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCString.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "events/BalloonDataMgr.h"
#include "events/EventManager.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/balloon/BalloonIcon.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "events/hundred/HundredBattlesIcon.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/hundred/HundredBattlesStartPanel.h"
#include "events/races/MineMissoinIcon.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/MineMissoinStartPanel.h"
#include "events/races/SeaMissionIcon.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/races/SeaMissionWindow.h"
#include "events/views/EventPopPanel.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/DailyTaskMain.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/daily/DailySignInPanel.h"
#include "progression/daily/DailyTaskPopPanel.h"
#include "progression/skins/TrialTowerSkinPanel.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/frog/FrogActivityIcon.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "rankings/frog/FrogRankingStartPanel.h"
#include "rankings/races/RaceIcons.h"
#include "rankings/races/RaceRankingPanels.h"
#include "rankings/races/RaceStartPanels.h"
#include "rankings/star/StarRankingIcon.h"
#include "rankings/star/StarRankingPanel.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "shop/ActivityManager.h"
#include "shop/NewVersionPanel.h"
#include "shop/OperateTool.h"
#include "ui/UIManager.h"

namespace {
std::string Name(QVCString s) {
    return std::string(QVCName(s));
}
// The home icon of a race whose new round was just announced comes in.
void PlayRaceIconIn(RankingItemType kind) {
    // Does nothing when the icon set is not there or holds no icon for this kind, so a round can
    // start without its animation.
    if (RaceEventIcons* races = RaceEventIcons::Find())
        if (RaceIcon* icon = races->Icon(kind)) icon->PlayAnimationIn();
}
// A round is new while its item carries no saved mark; the start action saves "0".
bool IsNewRound(const std::optional<QVOPSItem>& item) {
    // No item at all is not a new round: empty optional gives false, an item with \"\" gives true,
    // and the same item after saving \"0\" gives false. The queued starts that repeat this test
    // therefore skip a round that was announced in the meantime.
    return item && item->GetExtraParams("").empty();
}
}  // namespace

void MainExplorePanel::NotBuilt(const char* view, const std::string& what) {
    Log::I("MainExplorePanel: ", what, " would open ", view, ", which is not built yet; nothing is shown");
}

void MainExplorePanel::UpdateHundreIcon() {
    HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance();
    // The race's item is refreshed before the icon initializes, so that the icon does not start
    // from the previous one.
    if (race) race->UpdateQVOPSItem();
    if (HundredBattlesIcon* icon = m_HundredIcon.Get()) icon->Initialize();
}

// Binds the mining, sea and frog icons on the first call and only initializes them on later ones.
// The mining icon's handle stands for the whole set: while it is empty, the building block runs.
void MainExplorePanel::UpdateRaceIcons() {
    if (!m_MineIcon.Get()) {
        plat::GameObject* icons = nullptr;
        // A container already under the page is reused by name; only when none is found is the
        // prefab instantiated and given that name, so a later search can find it.
        for (plat::Transform* c : transform()->children())
            if (c->gameObject()->name() == "RaceIcons") icons = c->gameObject();
        if (!icons) {
            icons = AssetLoader::InstantiateSync("Assets/Arts/Prefabs/UI/RaceIcons.prefab", transform());
            // A failed load leaves before anything is bound. The mining handle stays empty, so the
            // next call tries again.
            if (!icons) return;
            icons->SetName("RaceIcons");
        }
        if (plat::Transform* t = icons->transform()->Find("mineMissoinIcon")) {
            auto* icon = t->gameObject()->AddComponent<MineMissoinIcon>();
            icon->Bind();
            m_MineIcon = plat::MakeHandle(icon);
        }
        if (plat::Transform* t = icons->transform()->Find("seaMissionIcon")) {
            auto* icon = t->gameObject()->AddComponent<SeaMissionIcon>();
            icon->Bind();
            m_SeaIcon = plat::MakeHandle(icon);
        }
        if (plat::Transform* t = icons->transform()->Find("frogIcon")) {
            auto* icon = t->gameObject()->AddComponent<FrogActivityIcon>();
            icon->Bind();
            m_FrogIcon = plat::MakeHandle(icon);
        }
    }
    if (MineMissoinIcon* icon = m_MineIcon.Get()) icon->Initialize();
    if (SeaMissionIcon* icon = m_SeaIcon.Get()) icon->Initialize();
    if (FrogActivityIcon* icon = m_FrogIcon.Get()) icon->Initialize();
}

void MainExplorePanel::UpdateBalloonIcon() {
    if (BalloonIcon* icon = m_BalloonIcon.Get()) icon->Initialize();
}

// Result windows are not opened here but queued, in the order of the checks below, while plain
// state changes such as closing a race nobody joined take effect at once. Each check is skipped
// when its data manager does not exist.
void MainExplorePanel::EventResultChecks() {
    // 100-player race: a joined race whose item is gone or not started yet shows its result.
    if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance()) {
        // True both without an item and with an item whose round has not been announced yet. Only
        // an item with a saved mark, such as \"0\", counts as a round under way.
        const bool notStarted = !race->qVOPSItem || race->qVOPSItem->GetExtraParams("").empty();
        if (race->join() && notStarted) {
            AddPassLevelAction<HundredBattlesPanel>(
                [] {
                    // The joined flag is dropped when the window opens, not when the action is
                    // queued. If the queue is emptied first, the race still counts as joined and
                    // the next check queues the result again.
                    UIManager::Instance().OpenUI<HundredBattlesPanel>();
                    HundredBattlesDataMgr::Instance()->SetJoin(false);
                },
                true);
        } else if (notStarted && race->started) {
            // Reached only for a race that was announced but not joined, since started is set by
            // the start panel's callback in EventStartChecks. Clearing it keeps the end of the
            // task from being reported a second time.
            race->started = false;
            QuvaneSDK::onEventTaskEnd(Name(QVCString::task_cycle_100Race),
                                      {{"task_process", std::to_string(race->levelCount())},
                                       {"task_id", Name(QVCString::task_cycle_100Race)}});
        }
    }
    // Balloon: a fall-back to show, rewards left over from an ended run, or a top with rewards
    // to claim shows its window.
    if (BalloonDataMgr* balloon = BalloonDataMgr::Instance()) {
        balloon->EndDoDot();
        const int waiting = balloon->HaveCanRewards();
        // Any one of three cases is enough. A missing item counts only together with
        // qVOPSItemSuccess and at least one waiting reward, so absence alone queues nothing. In
        // the last case, progress 7 of a top level 7 with one reward waiting queues the window,
        // while the same progress with none waiting does not.
        if (balloon->resetBalloonUIShow ||
            (BalloonDataMgr::qVOPSItemSuccess && !BalloonDataMgr::qVOPSItem() && waiting > 0) ||
            (balloon->progress() >= balloon->TopLevel() && waiting >= 1))
            AddPassLevelAction<RedezoBalloonPanel>([] { UIManager::Instance().OpenUI<RedezoBalloonPanel>(); },
                                                   true);
    }
    // Sailing race finished with results pending.
    if (SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance(); sea && sea->isExpire() == 1)
        AddPassLevelAction<SeaMissionWindow>([] { UIManager::Instance().OpenUI<SeaMissionWindow>(); }, true);
    // Christmas ranking still marked running after its round ended.
    if (ChristmasRankingDataMgr* xmas = ChristmasRankingDataMgr::Instance();
        xmas && xmas->_isExpire == 0 && xmas->_roundEndTime < QuvaneSDK::UTGetUtcTime())
        AddPassLevelAction([] { UIManager::Instance().OpenUI<ChristmasRankingPanel>(); }, true);
    // Gold rush: a finished race shows its standings once; one never joined simply closes.
    MinerRankingDataMgr::UpdateQVOPSItem();
    // Code 2 marks a race that is already closed, so it is passed over here. It is also the code
    // EventStartChecks asks for before a new round may start.
    if (MinerRankingDataMgr* gold = MinerRankingDataMgr::Instance();
        gold && MinerRankingDataMgr::IsFinished() && gold->isExpire() != 2) {
        // Without a group there are no standings to show: the race goes straight to 2 and is free
        // for the next round. With a group the code is left alone, and the window is queued only
        // while isFirstAotoBilling is still set.
        if (gold->minerGroupId.empty())
            gold->SetIsExpire(2);
        else if (gold->isFirstAotoBilling)
            AddPassLevelAction(
                [] {
                    // Cleared as the window is about to open, so later checks do not queue the
                    // standings again. An action dropped from the queue leaves the flag set and
                    // the standings get another chance.
                    MinerRankingDataMgr::Instance()->isFirstAotoBilling = false;
                    UIManager::Instance().OpenUI<MinerRankingPanel>();
                },
                true);
    }
    // Star collection: the same, without stars or a room the race is simply reset.
    StarRankingDataMgr::UpdateQVOPSItem();
    if (StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        star && StarRankingDataMgr::IsFinished() && star->isExpire() != 2) {
        // Either lack closes the race: 0 stars in a room, or 12 stars with an empty groupId, both
        // lead to code 2 and no window.
        if (star->count() <= 0 || star->groupId.empty())
            star->SetIsExpire(2);
        else if (star->isFirstAotoBilling)
            AddPassLevelAction(
                [] {
                    StarRankingDataMgr::Instance()->isFirstAotoBilling = false;
                    UIManager::Instance().OpenUI<StarRankingPanel>();
                },
                true);
    }
    // Circus: an ended round waits for its claim on the ranking panel; a running one uploads
    // the best time and reads the room.
    ClownRankingDataMgr::UpdateQVOPSItem();
    if (ClownRankingDataMgr* clown = ClownRankingDataMgr::Instance()) {
        // Called before activityState is read and for its effect alone; nothing is done with a
        // result.
        clown->IsActivityOverOrNew();
        if (clown->activityState() == ActivityState::be_settled)
            AddPassLevelAction([] { UIManager::Instance().OpenUI<ClownRankingPanel>(); }, true);
        else if (ClownRankingDataMgr::qVOPSItem() && !clown->currentJoinRoom().empty() &&
                 clown->isExpire() == 0)
            clown->UpdateMyinfo(nullptr);
    }
    // Mole: the round is over once its item is gone.
    MoleRankingDataMgr::UpdateQVOPSItem();
    if (MoleRankingDataMgr* mole = MoleRankingDataMgr::Instance();
        mole && MoleRankingDataMgr::qVOPSItemSuccess &&
        (mole->isExpire() == 1 || (mole->isExpire() == 0 && !MoleRankingDataMgr::qVOPSItem()))) {
        // Makes the end of the round stick. A mole round at 0 whose item has gone becomes 1 here,
        // and from then on the first half of the condition holds by itself, so the panel is queued
        // again at later checks until the code changes.
        mole->SetIsExpire(1);
        AddPassLevelAction([] { UIManager::Instance().OpenUI<MoleRankingPanel>(); }, true);
    }
    // Mining mission: an ended period is closed on its screen; a running room is refreshed and a
    // decided one shown.
    MineMissoinDataMgr::UpdateQVOPSItem();
    if (MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance()) {
        // A settled period only needs its screen. Otherwise the room is refreshed first, and
        // MineRoomCheck decides afterwards, from the fresh ranking, whether there is anything to
        // show.
        if (mine->activityState() == ActivityState::be_settled)
            AddPassLevelAction<MineMissoinPanel>([] { UIManager::Instance().OpenUI<MineMissoinPanel>(); },
                                                 true);
        else if (MineMissoinDataMgr::qVOPSItem() && !mine->currentJoinRoom().empty() && mine->isExpire() == 0)
            mine->UpdateRanking([] { MineRoomCheck(); });
    }
    // The frog check is queued as a whole, so the race's state is read when its turn comes rather
    // than now. It may then open a result, start a new race or just settle the old one.
    AddPassLevelAction([this] { FrogRankingCheck(); }, false);
}

// Runs from the queue, possibly well after EventStartChecks accepted the round, so the conditions
// are tested again. Passing the IsNewRound test also proves that the item has a value for the
// calls that follow. Without a page the start panel still opens; only the icon's animation is left
// out.
void MainExplorePanel::SeaMissionStart() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    std::optional<QVOPSItem> item = SeaMissionDataMgr::qVOPSItem();
    if (!m || !IsNewRound(item) || m->isExpire() != 2) return;
    item->SaveExtraParams("0");
    item->ActionShow();
    m->startTime = item->GetStartTime();
    m->endTime = item->GetOutsideEndTime();
    UIManager::Instance().OpenUI<SeaMissionStartPanel>();
    if (MainExplorePanel* page = Instance())
        if (SeaMissionIcon* icon = page->seaMissionIcon()) icon->PlayAnimationIn();
}

// Called back after a ranking update, by which time the item, the room or the race code may have
// changed; hence the full set of tests. An empty player list ends the check, as no leader can be
// read from it.
void MainExplorePanel::MineRoomCheck() {
    MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
    if (!mine || !MineMissoinDataMgr::qVOPSItem() || mine->currentJoinRoom().empty() ||
        mine->isExpire() != 0 || mine->severMineMissoinInfos().empty())
        return;
    bool isWin = false;
    // Called for the isWin output; the returned player is not needed here.
    mine->GetLeadPlayerID(isWin);
    // The wait must exceed 3600: with the last update at 1000, the room is not idle at 4600 but is
    // at 4601. An update time of 0 never counts as idle, otherwise a room without a recorded time
    // would be given away at once.
    const bool idle = mine->currentStage() == 3 && mine->inRoomupdateTime > 0 &&
                      QuvaneSDK::UTGetUtcTime() - mine->inRoomupdateTime > 3600;
    if (!isWin && !idle) return;
    // A stage-3 room left idle for an hour is won by a rival.
    if (!isWin) mine->SetFakeWin();
    AddPassLevelAction<MineMissoinPanel>(
        [] {
            // Set before opening so that the panel already finds it as it comes up.
            MineMissoinDataMgr::Instance()->_showAudio = false;
            UIManager::Instance().OpenUI<MineMissoinPanel>();
        },
        true);
}

// Sorts the race into start, result or settlement. A race that is neither finished, over nor fully
// passed goes to FrogRankingStart. A finished one still at Pause or Activated is settled without a
// screen. Anything else shows the race screen once, and after that only a loss is settled here;
// other outcomes are left as they are.
void MainExplorePanel::FrogRankingCheck() {
    FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance();
    if (!frog) return;
    FrogActivityDataMgr::UpdateQVOPSItem();
    const bool finished = FrogActivityDataMgr::IsActivityFinished();
    if (!finished && !frog->IsGameOver() && !frog->IsPassAllLevel()) {
        FrogRankingStart();
        return;
    }
    const FrogPlayerStatus s = frog->PlayerStatus();
    if ((s == FrogPlayerStatus::Pause || s == FrogPlayerStatus::Activated) && finished) {
        frog->FinishRace();
    } else if (frog->isFirstAotoBilling) {
        // The decided race opens on the race screen, which settles it (FinishRace) when the
        // player closes its settlement.
        UIManager::Instance().OpenUI<FrogActivityPanel>({}, [] {
            // Cleared in the callback given to OpenUI and not beforehand, so the result remains
            // due until that callback runs.
            if (FrogActivityDataMgr* f = FrogActivityDataMgr::Instance()) f->isFirstAotoBilling = false;
        });
    } else if (s == FrogPlayerStatus::Lose) {
        frog->FinishRace();
    }
}

void MainExplorePanel::FrogRankingStart() {
    FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance();
    // Keeps the start popup from returning at every check: the flag is cleared in the callback
    // below, and while it is clear this method does nothing. With the flag set, there must still
    // be a new start or a next game due.
    if (!frog || !frog->isFirstStartPop) return;
    if (!FrogActivityDataMgr::IsNewStart() && !frog->IsNextNewGame()) return;
    // The race is activated once its start popup has opened.
    UIManager::Instance().OpenUI<FrogRankingStartPanel>({}, [] {
        FrogActivityDataMgr::ActivateActivity();
        if (FrogActivityDataMgr* f = FrogActivityDataMgr::Instance()) f->isFirstStartPop = false;
    });
    if (FrogActivityIcon* icon = frogIcon()) icon->PlayAnimationIn();
}

// Queues the announcement of each new round. Conditions tested here are largely repeated inside
// the actions, because windows shown in between can change them. Code 2 is what lets the miner,
// circus, sea and star races through; the starts that set a code move it to 0 or 3, so the same
// round is not accepted twice.
void MainExplorePanel::EventStartChecks() {
    // New rounds of the ranking events: the round is recorded when its start runs (a start
    // dropped from the queue leaves the round new); the start panels are shown by their events.
    if (MinerRankingDataMgr* gold = MinerRankingDataMgr::Instance();
        gold && gold->isExpire() == 2 && IsNewRound(MinerRankingDataMgr::qVOPSItem()))
        AddPassLevelAction(
            [] {
                MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
                std::optional<QVOPSItem> item = MinerRankingDataMgr::qVOPSItem();
                // Also guards the pointer use below: an empty item fails IsNewRound and returns
                // before it is dereferenced.
                if (!IsNewRound(item) || m->isExpire() != 2) return;
                m->SetIsExpire(0);
                item->SaveExtraParams("0");
                item->ActionShow();
                QuvaneSDK::onEventTaskBegin(Name(QVCString::event_miner));
                m->startTime = item->GetStartTime();
                // The gold rush lasts a fixed 10000 from its start and does not take the item's
                // own end, as the circus and star races do. A start of 50000 gives an end of
                // 60000.
                m->endTime = m->startTime + 10000;
                m->ReflushMinerService(false);
                UIManager::Instance().OpenUI<MinerRankingStartPanel>();
                PlayRaceIconIn(RankingItemType::Miner);
            },
            true);
    ClownRankingDataMgr::UpdateQVOPSItem();
    if (ClownRankingDataMgr* clown = ClownRankingDataMgr::Instance();
        clown && clown->isExpire() == 2 && IsNewRound(ClownRankingDataMgr::qVOPSItem()))
        AddPassLevelAction(
            [] {
                ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
                std::optional<QVOPSItem> item = ClownRankingDataMgr::qVOPSItem();
                if (!IsNewRound(item) || m->isExpire() != 2) return;
                // Set to 3 and not 0: EventResultChecks refreshes a circus room only at 0, so a
                // round that is merely announced is not handled as a running one.
                m->SetIsExpire(3);
                item->SaveExtraParams("0");
                item->ActionShow();
                QuvaneSDK::onEventTaskBegin(Name(QVCString::event_clown));
                m->startTime = item->GetStartTime();
                m->endTime = item->GetOutsideEndTime();
                ClownRankingStartPanel::OpenFor(true);
                PlayRaceIconIn(RankingItemType::Clown);
                // Comes after the code and both times are set, so that it works on the new round's
                // values.
                m->IsActivityOverOrNew();
            },
            true);
    // No race code is asked for here, unlike the circus above. The item's missing mark alone makes
    // the round new, and the start replaces whatever code was there with 3.
    if (MoleRankingDataMgr::qVOPSItemSuccess && IsNewRound(MoleRankingDataMgr::qVOPSItem()))
        AddPassLevelAction(
            [] {
                std::optional<QVOPSItem> item = MoleRankingDataMgr::qVOPSItem();
                if (!IsNewRound(item)) return;
                MoleRankingDataMgr::Instance()->SetIsExpire(3);
                item->SaveExtraParams("0");
                item->ActionShow();
                QuvaneSDK::onEventTaskBegin(Name(QVCString::event_mole));
                UIManager::Instance().OpenUI<MoleRankingStarPanel>();
                PlayRaceIconIn(RankingItemType::Mole);
            },
            true);
    ChristmasRankingDataMgr::UpdateQVOPSItem();
    // Two ways in: an unannounced item, or code 2 with an item already marked. In the second case
    // the action still opens the start panel and reports the task's beginning.
    if (ChristmasRankingDataMgr* xmas = ChristmasRankingDataMgr::Instance();
        xmas && ChristmasRankingDataMgr::qVOPSItemSuccess && ChristmasRankingDataMgr::qVOPSItem() &&
        (IsNewRound(ChristmasRankingDataMgr::qVOPSItem()) || xmas->isExpire() == 2))
        AddPassLevelAction(
            [] {
                std::optional<QVOPSItem> item = ChristmasRankingDataMgr::qVOPSItem();
                if (!item) return;
                ChristmasRankingDataMgr::Instance()->SetIsExpire(3);
                // An item already marked \"0\" that came in through code 2 is neither marked nor
                // reported as shown a second time.
                if (IsNewRound(item)) {
                    item->SaveExtraParams("0");
                    item->ActionShow();
                }
                QuvaneSDK::onEventTaskBegin(Name(QVCString::event_christmas));
                UIManager::Instance().OpenUI<ChristmasRankingStartPanel>();
                PlayRaceIconIn(RankingItemType::Christmas);
            },
            true);
    SeaMissionDataMgr::UpdateQVOPSItem();
    if (SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance();
        sea && sea->isExpire() == 2 && IsNewRound(SeaMissionDataMgr::qVOPSItem()))
        AddPassLevelAction([] { SeaMissionStart(); }, true);
    if (StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        star && star->isExpire() == 2 && IsNewRound(StarRankingDataMgr::qVOPSItem()))
        AddPassLevelAction(
            [] {
                StarRankingDataMgr* m = StarRankingDataMgr::Instance();
                std::optional<QVOPSItem> item = StarRankingDataMgr::qVOPSItem();
                if (!IsNewRound(item) || m->isExpire() != 2) return;
                // The round is marked before the panel opens, so a check made while the panel is
                // up no longer finds it new.
                item->SaveExtraParams("0");
                item->ActionShow();
                m->SetIsExpire(0);
                m->startTime = item->GetStartTime();
                m->endTime = item->GetOutsideEndTime();
                QuvaneSDK::onEventTaskBegin(Name(QVCString::task_cycle_starCollect));
                m->ReflushService(false);
                UIManager::Instance().OpenUI<StarRankingStartPanel>();
                if (RaceEventIcons* races = RaceEventIcons::Find())
                    if (StarRankingIcon* icon = races->starIcon()) icon->PlayAnimationIn();
            },
            true);
    // Goes by code 2 or 4 and the presence of an item; a saved mark on the item does not hold the
    // start back.
    if (MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
        mine && (mine->isExpire() == 2 || mine->isExpire() == 4) && MineMissoinDataMgr::qVOPSItem())
        AddPassLevelAction<MineMissoinStartPanel>(
            [] {
                MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
                if (!MineMissoinDataMgr::qVOPSItem()) return;
                // Changed before the panel opens, so another check made while it is still opening
                // finds 3 and queues no second start.
                m->SetIsExpire(3);
                // The opening records the run: reported, marked announced, its times copied.
                UIManager::Instance().OpenUI<MineMissoinStartPanel>({}, [] {
                    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
                    // Read again because the callback can run later than the action. If the item
                    // has gone by then, nothing is reported and the old times stay.
                    std::optional<QVOPSItem> item = MineMissoinDataMgr::qVOPSItem();
                    if (!item) return;
                    QuvaneSDK::onEventTaskBegin(Name(QVCString::task_cycle_crystalMission));
                    item->ActionShow();
                    item->SaveExtraParams("0");
                    m->startTime = item->GetStartTime();
                    m->endTime = item->GetOutsideEndTime();
                });
                if (MainExplorePanel* page = Instance())
                    if (MineMissoinIcon* icon = page->mineMissoinIcon()) icon->PlayAnimationIn();
                m->IsActivityOverOrNew();
            },
            true);
    if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance(); race && IsNewRound(race->qVOPSItem))
        AddPassLevelAction<HundredBattlesStartPanel>(
            [] {
                UIManager::Instance().OpenUI<HundredBattlesStartPanel>({}, [] {
                    HundredBattlesDataMgr* m = HundredBattlesDataMgr::Instance();
                    // The round is recorded only in this callback, so a start panel that never
                    // opens leaves it new. The test is repeated here in case the round was
                    // recorded while the panel was opening.
                    if (!IsNewRound(m->qVOPSItem)) return;
                    // Lets EventResultChecks report the end of the task for a player who saw the
                    // announcement but never joined.
                    m->started = true;
                    m->qVOPSItem->ActionShow();
                    m->qVOPSItem->SaveExtraParams("0");
                    MainExplorePanel* page = Instance();
                    if (HundredBattlesIcon* icon = page ? page->hundredBattlesIcon() : nullptr)
                        icon->PlayAnimationIn();
                });
            },
            true);
    if (IsNewRound(BalloonDataMgr::_qVOPSItem))
        AddPassLevelAction(
            [] {
                BalloonDataMgr* balloon = BalloonDataMgr::Instance();
                // A reference, not a copy: the mark saved below goes on the shared item that the
                // next check reads.
                std::optional<QVOPSItem>& item = BalloonDataMgr::_qVOPSItem;
                if (!balloon || !IsNewRound(item)) return;
                // Progress of the previous run is wiped before the new item is marked, so the new
                // run does not begin with the old state.
                balloon->Clear();
                item->ActionShow();
                item->SaveExtraParams("0");
                MainExplorePanel* page = Instance();
                if (BalloonIcon* icon = page ? page->balloonIcon() : nullptr) icon->PlayAnimationIn();
                // A run that was not closed is ended in the reports before the next begins. With
                // ActivityClose false an end and a begin are sent, with true only the begin;
                // either way the flag is false afterwards.
                if (!balloon->ActivityClose) QuvaneSDK::onEventTaskEnd(Name(QVCString::task_cycle_balloon));
                balloon->ActivityClose = false;
                QuvaneSDK::onEventTaskBegin(Name(QVCString::task_cycle_balloon));
            },
            false);
    // The balloon's first opening shows its window.
    if (BalloonDataMgr* balloon = BalloonDataMgr::Instance();
        balloon && BalloonDataMgr::_qVOPSItem && balloon->FirestOpen)
        AddPassLevelAction<RedezoBalloonPanel>(
            [] {
                // Cleared when the action runs, so a dropped action leaves the first opening due.
                // When a new round is found in the same pass, its start was queued earlier and
                // comes before this window.
                BalloonDataMgr::Instance()->FirestOpen = false;
                UIManager::Instance().OpenUI<RedezoBalloonPanel>();
            },
            true);
}

// Reading consumes the failure: after a Quit the first call returns \"B\" and the next one an
// empty text, as the field is back at None. Call it once per check and keep the result.
std::string MainExplorePanel::GetMainGameLose() {
    LevelManager& lm = LevelManager::Instance();
    std::string text;
    if (lm.mainFail == MainFailType::Quit)
        text = "B";
    else if (lm.mainFail != MainFailType::None)
        text = "A";
    lm.mainFail = MainFailType::None;
    return text;
}

std::string MainExplorePanel::GetStarMultiple() {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    if (!star) return {};
    // The race's item is not held by its record yet: a running race with an end time stands in.
    const bool live = star->endTime > 0 && star->isExpire() == 0;
    // \"C\" needs a live race, a multiple index above 1 before the failure and a lower one on
    // show. Before 3 and shown 1 gives \"C\"; before 1 never does.
    if (live && star->failBeforMultipleIndex > 1 && star->showMultipleIndex < star->failBeforMultipleIndex)
        return "C";
    // Changes state although the method reads like a query. With both indexes at 3 the call
    // returns an empty text and sets the shown one to -1; the next call then sees -1 below 3 and
    // returns \"C\" if the race is live.
    if (star->showMultipleIndex == star->failBeforMultipleIndex) star->showMultipleIndex = -1;
    return {};
}

std::string MainExplorePanel::PopConditionText() {
    // Held in its own statement so that the failure letter is read first. The text can be empty,
    // \"A\", \"B\", \"C\", \"AC\" or \"BC\".
    std::string text = GetMainGameLose();
    return text + GetStarMultiple();
}

// Ids are the position in the table plus one, so \"Scarab\" gives 2. The match is exact, case
// included, and an empty or unknown name gives 0. The order of the names fixes the ids, and the
// loop bound must follow the table's length.
int MainExplorePanel::TrialSkinId(const std::string& name) {
    static const char* const kNames[] = {"Frog", "Scarab", "HolyEagle", "Cannon", "Crossbow", "Butterfly"};
    for (int i = 0; i < 6; ++i)
        if (name == kNames[i]) return i + 1;
    return 0;
}

namespace {
// The event popup of the queue: confirming empties the rest of the queue.
void OpenEventPopup(int eventId) {
    UIManager::Instance().OpenUI<EventPopPanel>(
        std::make_shared<EventPopPanelData>(eventId, [] { MainExplorePanel::ClearPassLevelAction(); }));
}
}  // namespace

// Asks for the remote popups that fit the current condition, queues an action for those that
// apply, then adds the game's own daily-task and new-event popups behind them. Windows open later,
// as the queue is worked off; only reports, flags and the daily-task display are touched straight
// away.
void MainExplorePanel::Detection() {
    // Kept in a member and read once, because PopConditionText resets the failure it reports. A
    // second call for the same check could return a different text.
    lastPopCondition = PopConditionText();
    const std::vector<QVOPSItem> items = QuvaneSDK::OPSPopMainList(lastPopCondition);
    EventManager* events = EventManager::Instance();
    if (events) events->RefreshPerSecond();
    for (const QVOPSItem& found : items) {
        // A working copy, as the list is const; the queued actions capture it by value and so do
        // not depend on the list, which is gone when they run.
        QVOPSItem item = found;
        const std::string ui = item.GetInfo("UI");
        // Counted as shown and clicked in one go; nothing is queued for this item.
        if (item.ID == "n_main") {
            item.ActionShow();
            item.ActionClick();
        } else if (ui == "returnReward") {
            DifficultyControl::Instance()->ReturningPlayers();
            AddPassLevelAction<RewardPannel>(
                [item]() mutable {
                    std::vector<int> rewards;
                    // Conversion can throw on malformed reward data. In that case the action ends
                    // before the item is reported as shown, and no reward window opens.
                    try {
                        rewards = OperateTool::ConversionRewards(item.GetItems());
                    } catch (const std::exception&) {
                        Log::E("促销数据解析失败 ", item.ID);
                        return;
                    }
                    item.ActionShow();
                    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::ReturnReward,
                                       QVCResGetFrom::returnReward, [item, rewards]() mutable {
                                           // The click report and the rewards wait for the
                                           // window's callback, so opening the window alone grants
                                           // nothing. The list is captured by value because the
                                           // action has finished by then.
                                           item.ActionClick();
                                           Tool::AddRes(rewards, QVCResGetFrom::returnReward);
                                       });
                },
                true);
        } else if (ui == "dailyLogin") {
            AddPassLevelAction<DailySignInPanel>(
                [item]() mutable {
                    // The panel reports its show as it opens (the item allows one a day), so
                    // the queue reports none of its own.
                    UIManager::Instance().OpenUI<DailySignInPanel>(
                        std::make_shared<DailySignInPanelData>(item));
                },
                true);
        } else if (ui == "streakBird" || ui == "temple" || ui == "snow" || ui == "streakDesert") {
            // A remote reminder of an open event, unless its own new-event popup is due anyway;
            // confirming it leaves the player in the event's window.
            EventData* e = events ? events->GetShowEvent(ui == "streakDesert" ? "pyramid" : ui) : nullptr;
            // Skipping is no loss when a new event is waiting, since that event's own popup is
            // queued at the end of this method. With no such event, an unlock value other than
            // Open also drops the reminder.
            if (!e || e->unlock != static_cast<int>(EventActityType::Open) || events->IsNewPopEvent())
                continue;
            // Only the id is captured, so the action does not hold on to event data that may
            // change before its turn.
            AddPassLevelAction<EventPopPanel>([id = e->id] { OpenEventPopup(id); }, true);
        } else if (ui == "task_collectBallsPurple") {
            // Applies from 10 upwards; a value of 9 is still too low and the item is not reported
            // as shown.
            if (LevelManager::CurrentPlusPassLevel() > 9) {
                item.ActionShow();
                DailyTaskDataMgr::Instance()->GetDayDailyTask();
                if (DailyTaskMain* daily = dailyTaskMain()) {
                    // Either the popup is queued, or the daily-task entry is only switched on and
                    // updated on the page without a window.
                    if (daily->IsOpenDailyTaskPopPanel()) {
                        AddPassLevelAction<DailyTaskPopPanel>(
                            [] {
                                // The page is looked up when the action runs; if it has gone by
                                // then, the action does nothing.
                                MainExplorePanel* page = Instance();
                                if (DailyTaskMain* d = page ? page->dailyTaskMain() : nullptr)
                                    d->InitiativeOpenPopPanel();
                            },
                            true);
                    } else {
                        daily->gameObject()->SetActive(true);
                        daily->SetDailyTask(false);
                    }
                }
            }
        } else if (ui == "turretSkin_trial") {
            const int asked = TrialSkinId(item.GetInfo("Skin_ID"));
            TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
            // The manager may grant another skin than the one asked for. Asked 2 and granted 2
            // keeps the free trial, asked 2 and granted 5 spends it and offers skin 5. An unknown
            // skin name asks for 0.
            const int skin = skins ? skins->TrialTowerSkin(asked) : 0;
            // Another skin than the one asked for spends the player's free trial.
            if (skin != asked) PlayerDataMgr::Instance()->FreeTrialTowerSkin = false;
            if (skin > 0)
                AddPassLevelAction<TrialTowerSkinPanel>(
                    [skin, item] {
                        UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
                            std::make_shared<TrialTowerSkinPanelData>(skin, false, item));
                    },
                    true);
        } else if (ui == "new_version") {
            AddPassLevelAction<NewVersionPanel>([] { UIManager::Instance().OpenUI<NewVersionPanel>(); },
                                                true);
        } else {
            // No "UI" info or another one: offered as a game-start promotion when its turn comes.
            AddPassLevelAction(
                [item] {
                    // Receives the queue-clearing callback, as the event popup does, so this
                    // promotion too can drop whatever is still waiting behind it.
                    ActivityManager::Instance().PromotionPop(
                        QVCOPSNode::pop_gameStart, item, [] { ClearPassLevelAction(); }, false);
                },
                true);
        }
    }
    // The daily task's one-time popup and a new event waiting to pop.
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance();
        tasks && tasks->isOneShow && tasks->day > 0 && tasks->GetDayDailyTask())
        AddPassLevelAction<DailyTaskPopPanel>(
            [] {
                MainExplorePanel* page = Instance();
                if (DailyTaskMain* d = page ? page->dailyTaskMain() : nullptr) d->InitiativeOpenPopPanel();
            },
            true);
    // At most one new event is queued per check, and it comes last, behind the remote popups and
    // the daily task.
    if (EventData* e = events ? events->IsNewPopEvent() : nullptr)
        AddPassLevelAction<EventPopPanel>([id = e->id] { OpenEventPopup(id); }, true);
}
