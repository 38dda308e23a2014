/*
 * Runs the room view of a staged car race, with one lane per player and lane 0 for the local
 * player. OnOpen hides the lanes behind a loading animation and obtains a ranking by joining a
 * room, requesting the rows or reusing recent ones. When that succeeds, ShowUIInfo lays out the
 * lanes, feeds the cars and settles a stage that has been won. If the local player won, RewardStep
 * then swaps the panel for the reward box. Answers and delays reach the view through a handle,
 * since it may be gone by then.
 */
#include "events/races/MineMissoin.h"

#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "events/races/MineMissoinCar.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/MinemissoinHelp.h"
#include "events/races/NumberedChildren.h"
#include "events/races/RaceDelay.h"
#include "events/races/SeaMisson_Player.h"
#include "fx/SoundManager.h"
#include "hud/BoxRewardsPanel.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/PartHandles.h"

namespace {
using parts::Part;
using parts::ObjectAt;
using parts::Show;
using parts::ShowOf;
}  // namespace

// Has to run before OnOpen, and only once, because another call would add the lane components and
// button listeners again. The order of the lanes matters: index 0 becomes the player's own lane. A
// lane that lacks a player or car child is still stored, with an empty handle, so the indices keep
// matching the lanes.
void MineMissoin::Bind() {
    plat::Transform* root = transform();
    top_pivot = [&] {
        plat::Transform* t = root->Find("Content/top_pivot");
        return MakeTransformHandle(t);
    }();
    topBg = Part<plat::Image>(root, "Content/topBg");
    endLine = Part<plat::Image>(root, "Content/endLine");
    firestRewardImg = Part<plat::Image>(root, "Content/Lanes/FirstReward/Img");
    firestImg = Part<plat::Image>(root, "Content/Lanes/FirstImg");
    timeTMP = Part<plat::Text>(root, "Content/Timer/Time");
    _title = Part<plat::Text>(root, "Content/title");
    _des = Part<plat::Text>(root, "Content/des");
    loadingAnim = ObjectAt(root, "Content/loading");
    closeBtn = ObjectAt(root, "Content/close_btn");
    lanes = ObjectAt(root, "Content/Lanes");
    mineMissoinItemInfos.clear();
    for (plat::Transform* lane : racechildren::Numbered(root->Find("Content/Lanes"), "Lane_")) {
        MineMissoinItemInfo info;
        info.track = plat::MakeHandle(lane->gameObject()->GetComponent<plat::RectTransform>());
        if (plat::Transform* p = lane->Find("player")) {
            auto* w = p->gameObject()->AddComponent<SeaMisson_Player>();
            w->Bind();
            info.player = plat::MakeHandle(w);
        }
        if (plat::Transform* c = lane->Find("car")) {
            auto* car = c->gameObject()->AddComponent<MineMissoinCar>();
            car->Bind();
            info.car = plat::MakeHandle(car);
        }
        mineMissoinItemInfos.push_back(std::move(info));
    }
    if (auto* b = root->Find("Content/close_btn")
                      ? root->Find("Content/close_btn")->gameObject()->GetComponent<plat::Button>()
                      : nullptr)
        b->onClick().AddListener([this] { OnClick_Close(); });
    if (auto* h = root->Find("Content/help_btn"))
        if (auto* b = h->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_Help(); });
    if (plat::Image* crown = firestImg.Get())
        if (auto* b = crown->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { ShowFirestReward(); });
}

plat::GameObject* MineMissoin::closeButton() const {
    return closeBtn.Get();
}

// The marker is the parent of the reward image, so showing, hiding or moving it takes the image
// along.
plat::GameObject* MineMissoin::ChestMarker() const {
    plat::Image* img = firestRewardImg.Get();
    plat::Transform* parent = img ? img->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// _showAudio acts as a one-time mute: if it is false, this enable skips the event music and sets
// the flag to true again for the next one. PlayBg remembers the outcome, so OnDisable brings the
// menu music back only after an enable that was not muted.
void MineMissoin::OnEnable() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (m && m->_showAudio) {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBgAndEnvMusic("EventMine", "", 0);
        PlayBg = true;
    } else {
        PlayBg = false;
    }
    if (m) m->_showAudio = true;
    // Disposed in OnDisable, so the clock text is refreshed only while the view is enabled.
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &MineMissoin::RefreshPerSecond);
}

void MineMissoin::OnDisable() {
    if (PlayBg)
        if (SoundManager* s = SoundManager::Instance())
            s->PlayBgMusic(LevelManager::CurrentTheme() == 15 ? "BGM_Xmas" : "BGM_Menu");
    m_Second.Dispose();
}

void MineMissoin::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = MineMissoinDataMgr::qVOPSItem();
    if (plat::Text* t = timeTMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void MineMissoin::OnOpen() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!m) return;
    m->inRoomupdateTime = QuvaneSDK::UTGetUtcTime();
    MineMissoinDataMgr::UpdateQVOPSItem();
    waitSettlement = false;
    RefreshPerSecond({});
    const int stage = m->currentStage();
    if (plat::Text* t = _title.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MiningTitle) + " " + m->GetRomeNum());
    if (plat::Text* t = _des.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_Stage, m->GetStageLevelNum(stage)));
    // The top of every climb, measured in the player's own lane.
    if (plat::Transform* pivot = top_pivot.Get(); pivot && !mineMissoinItemInfos.empty())
        if (plat::RectTransform* own = mineMissoinItemInfos.front().track.Get()) {
            // The local y is read after the change of parent, because only then is it expressed in
            // the lane's coordinates. ShowUIInfo passes this number to each car.
            pivot->SetParent(own->transform(), true);
            topPivotNum = pivot->localPosition().y;
        }
    if (plat::Image* bg = topBg.Get())
        bg->SetSprite("Assets/Arts/Textures/MineMissoin/pic_MineMissionBg_" + std::to_string(stage) + ".png");
    // The icon numbers do not simply follow the stage: stage 3 uses 154, not 153. A stage outside
    // 1 to 3 gives 0.
    const int chest = stage == 1 ? 151 : stage == 2 ? 152 : stage == 3 ? 154 : 0;
    if (plat::Image* c = firestRewardImg.Get())
        c->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(chest) + ".png");
    // These parts belong to the loaded room. ShowUIInfo reveals the crown and the lanes, while the
    // chest marker waits for the callback handed to the cars.
    if (plat::GameObject* marker = ChestMarker()) marker->SetActive(false);
    ShowOf(firestImg, false);
    Show(lanes, false);
    Show(loadingAnim, true);
    plat::Handle<MineMissoin> self = plat::MakeHandle(this);
    if (m->activityState() == ActivityState::be_settled) {
        // The period ended before its stage was settled: show the room once, then close the run.
        Show(closeBtn, false);
        // RewardStep reads this flag to hold the reward box back a little, so it is set before the
        // request that may lead there.
        waitSettlement = true;
        // The run is closed only after ShowUIInfo, which still reads the stage, the players and
        // the settled state from the manager. The report and the closing happen even if the view
        // has gone in the meantime.
        m->GetRankIngInfo([self](const std::vector<SeaMissionRankingInfoAndId>&) {
            MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
            QuvaneSDK::onEventTaskEnd("task_cycle_crystalMission",
                                      {{"task_id", "task_cycle_crystalMission"},
                                       {"task_process", std::to_string(m->currentStage())}});
            if (MineMissoin* v = self.Get()) v->ShowUIInfo();
            m->CloseEndedRun();
        });
        return;
    }
    Show(closeBtn, true);
    // An expired or missing room means joining a new one. Otherwise a non-empty ranking updated
    // less than 10 seconds ago is drawn directly, and an older one is requested again. An empty
    // answer is treated like a missing room.
    if (m->isExpire() != 0 || m->currentJoinRoom().empty()) {
        JoinRoom();
    } else if (plat::Time::time() - m->updateRankTime() < 10 && !m->severMineMissoinInfos().empty()) {
        ShowUIInfo();
    } else {
        m->GetRankIngInfo([self](const std::vector<SeaMissionRankingInfoAndId>& rows) {
            MineMissoin* v = self.Get();
            if (!v) return;
            if (rows.empty())
                v->JoinRoom();
            else
                v->ShowUIInfo();
        });
    }
}

// Each car's beforNum returns to -1 before the request, so no value from an earlier room is left
// when the new one is drawn. The room appears only if the join succeeds and the ranking that
// follows has rows.
void MineMissoin::JoinRoom() {
    for (auto& lane : mineMissoinItemInfos)
        if (MineMissoinCar* car = lane.car.Get()) car->beforNum = -1;
    plat::Handle<MineMissoin> self = plat::MakeHandle(this);
    MineMissoinDataMgr::Instance()->JoinMineMissoinRanking([self](bool ok) {
        if (!ok || !self.Get()) return;
        MineMissoinDataMgr::Instance()->GetRankIngInfo(
            [self](const std::vector<SeaMissionRankingInfoAndId>& rows) {
                if (MineMissoin* v = self.Get(); v && !rows.empty()) v->ShowUIInfo();
            });
    });
}

void MineMissoin::ShowUIInfo() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    const int S = m->currentStage();
    const int T = m->GetStageLevelNum(S);
    currentMineInfoList = m->NoMyRankList();
    Show(loadingAnim, false);
    ShowOf(firestImg, true);
    Show(lanes, true);
    const int N = m->GetStagePlayerNum(S);
    const float w = boxWidth;
    // Spreads N lanes over a width of 1080 with equal gaps between them and at both edges. With a
    // box width of 120 and 5 lanes the gap is (1080 - 600) / 6 = 80, which puts the lane centres
    // 140, 340, 540, 740 and 940 to the right of leftpoint.
    const float c = (1080 - w * static_cast<float>(N)) / static_cast<float>(N + 1);
    for (size_t i = 0; i < mineMissoinItemInfos.size(); ++i) {
        plat::RectTransform* track = mineMissoinItemInfos[i].track.Get();
        if (!track) continue;
        const bool shown = static_cast<int>(i) < N;
        track->gameObject()->SetActive(shown);
        if (shown) track->SetAnchoredPosition({leftpoint + w / 2 + c + (c + w) * static_cast<float>(i), 500});
    }
    bool win = false;
    const std::string leader = m->GetLeadPlayerID(win);
    const std::string me = m->mySeverMineMissoinInfos().playerId;
    const bool ismyWin = win && leader == me;
    std::vector<int> rewards;
    // Fetched before Settlement is called further down and copied into the car's callback, so the
    // reward does not depend on what settling changes in the manager.
    if (ismyWin) rewards = m->GetWinerReward(m->activityState() == ActivityState::be_settled);
    plat::Handle<MineMissoin> self = plat::MakeHandle(this);
    // Once somebody has won, the close button is hidden. A losing player gets it back after this
    // delay, while the winner leaves through RewardStep.
    if (win && !ismyWin)
        racedelay::Delay(this, 1.0f, [self] {
            if (MineMissoin* v = self.Get()) Show(v->closeBtn, true);
        });
    Show(closeBtn, !win);
    if (win && !ismyWin)
        if (plat::Text* t = _des.Get())
            t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MissionFail));
    auto showMarker = [self] {
        if (MineMissoin* v = self.Get())
            if (plat::GameObject* marker = v->ChestMarker()) marker->SetActive(true);
    };
    if (!mineMissoinItemInfos.empty()) {
        MineMissoinItemInfo& own = mineMissoinItemInfos.front();
        own.data = m->mySeverMineMissoinInfos();
        if (SeaMisson_Player* p = own.player.Get()) p->Initialize(*own.data);
        int count = own.data->info.levelCount;
        // A player who also reached the target but is not the leader stops one short.
        if (win && !ismyWin && count >= T) count = T - 1;
        if (MineMissoinCar* car = own.car.Get())
            car->SetCarInfo(S, topPivotNum, count, true, ismyWin, showMarker,
                            [self, ismyWin, win, S, rewards] {
                                if (MineMissoin* v = self.Get(); v && win && ismyWin)
                                    v->RewardStep(S, rewards);
                            });
    }
    if (win) m->Settlement(ismyWin);
    // Lets one rival lane at most be the winning car, even if the leader's id should occur twice
    // in the list.
    bool winnerGiven = false;
    for (size_t i = 1; i < mineMissoinItemInfos.size() && static_cast<int>(i) < N; ++i) {
        MineMissoinItemInfo& lane = mineMissoinItemInfos[i];
        SeaMisson_Player* p = lane.player.Get();
        MineMissoinCar* car = lane.car.Get();
        // With fewer rivals than lanes, the spare lanes stay visible without a player or car. Both
        // are switched on again below when a later refresh has a rival for the lane.
        if (currentMineInfoList.empty()) {
            if (p) p->gameObject()->SetActive(false);
            if (car) car->gameObject()->SetActive(false);
            continue;
        }
        if (p) p->gameObject()->SetActive(true);
        if (car) car->gameObject()->SetActive(true);
        // A lane keeps its rival between refreshes: it looks for the player it showed last and
        // otherwise takes the first entry left. If lane 1 showed B and the list is A, B, C, lane 1
        // takes B again and a new lane 2 gets A. Lanes choose in order, so one without a match can
        // take a rival that a later lane had.
        size_t pick = 0;
        if (lane.data)
            for (size_t k = 0; k < currentMineInfoList.size(); ++k)
                if (currentMineInfoList[k].playerId == lane.data->playerId) {
                    pick = k;
                    break;
                }
        lane.data = currentMineInfoList[pick];
        // Removing the entry keeps the next lanes from showing it as well.
        currentMineInfoList.erase(currentMineInfoList.begin() + static_cast<std::ptrdiff_t>(pick));
        if (p) p->Initialize(*lane.data);
        const bool isLeader = lane.data->playerId == leader;
        int count = lane.data->info.levelCount;
        // The same cap as in the player's lane: with a target of 20, a rival on 20 or 23 who is
        // not the leader is passed on as 19. After a win only the leader's car can receive the
        // full count.
        if (win && !isLeader && count >= T) count = T - 1;
        const bool winCar = !ismyWin && win && isLeader && !winnerGiven;
        if (winCar) winnerGiven = true;
        if (car) car->SetCarInfo(S, topPivotNum, count, false, winCar, showMarker, nullptr);
    }
    // Has to follow the loop, because it finds the leader through the data just stored in the
    // lanes.
    SetFirestRewards(leader);
}

// Replaces the race panel with the reward box, which starts from the chest's position. That
// position is read before the panel closes, while the image can still be reached. If the view has
// already gone, the box opens all the same, from the origin raised by 45.
void MineMissoin::RewardStep(int stage, std::vector<int> rewards) {
    plat::Handle<MineMissoin> self = plat::MakeHandle(this);
    auto give = [self, stage, rewards] {
        MineMissoin* v = self.Get();
        plat::Vector3 start{0, 0, 0};
        if (v)
            if (plat::Image* chest = v->firestRewardImg.Get()) start = chest->transform()->position();
        start.y += 45;
        UIManager::Instance().CloseUI<MineMissoinPanel>(true, true);
        auto d = std::make_shared<BoxRewardsPanelData>();
        // Stages 1 and 3 have chest types of their own, 1 and 4; stage 2 and any other value use
        // type 2.
        d->chestType = stage == 1 ? 1 : stage == 3 ? 4 : 2;
        d->rewards = rewards;
        d->qVCResGetFrom = QVCResGetFrom::crystalMissionRewards;
        d->animationState = 2;
        d->startPoint = start;
        d->startScale = {0.26f, 0.26f, 1};
        d->isMirro = false;
        UIManager::Instance().OpenUI<BoxRewardsPanel>(d);
    };
    // When the period had already ended, the room was opened only to show its result, so it stays
    // on screen for another 0.4 seconds before the box replaces it.
    if (waitSettlement)
        racedelay::Delay(this, 0.4f, give);
    else
        give();
}

// Places the chest marker and the crown over the leader's lane, level with the end line. If no
// lane holds the leader, both stay where they were.
void MineMissoin::SetFirestRewards(const std::string& leadPlayerId) {
    for (auto& lane : mineMissoinItemInfos) {
        if (!lane.data || lane.data->playerId != leadPlayerId) continue;
        plat::RectTransform* track = lane.track.Get();
        if (!track) return;
        // The marker and the crown sit under Content/Lanes like the lanes themselves, so the
        // lane's local x can be used for them directly.
        const float x = track->transform()->localPosition().x;
        plat::Image* line = endLine.Get();
        auto place = [&](plat::Transform* t) {
            if (!t) return;
            plat::Vector3 p = t->localPosition();
            p.x = x;
            t->SetLocalPosition(p);
            if (line) {
                // The height is matched in world space because the end line has a different
                // parent. Reading the position after the local move keeps the new x.
                plat::Vector3 w = t->position();
                w.y = line->transform()->position().y;
                t->SetPosition(w);
            }
        };
        if (plat::GameObject* marker = ChestMarker()) place(marker->transform());
        if (plat::Image* crown = firestImg.Get()) place(crown->transform());
        return;
    }
}

void MineMissoin::OnClick_Close() {
    UIManager::Instance().CloseUI<MineMissoinPanel>(true, true);
}

void MineMissoin::OnClick_Help() {
    UIManager::Instance().OpenUI<MinemissoinHelp>();
}

// Asks for the rewards with the same settled flag as ShowUIInfo, so the tip follows the same rule
// as the winner's reward. Without the manager, the crown or the UI root nothing is shown.
void MineMissoin::ShowFirestReward() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    plat::Image* crown = firestImg.Get();
    UIRoot* root = UIRoot::Instance();
    if (!m || !crown || !root) return;
    root->ShowTips(m->GetWinerReward(m->activityState() == ActivityState::be_settled),
                   crown->transform()->position(), {0, 50}, 0, 0, crown->gameObject(), 0);
}
