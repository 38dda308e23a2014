#include "events/forfeit/CloseGroupOne.h"

#include <algorithm>

#include "app/LevelDataMgr.h"
#include "core/BallVo.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
// A daily task counting shots shows no ball count.
constexpr int kShotsTask = 303;

bool TaskHolds(const DailyTaskConfigData* task) {
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    return task && d && d->IsShowContinueDailyTask(task->targetType);
}
}  // namespace

std::string CloseGroupOne::WinningPicture(int streak) {
    return "Assets/Arts/Textures/Single/Winning/WinContinue_" + std::to_string(std::clamp(streak, 1, 5)) +
           ".png";
}

bool CloseGroupOne::DailyTaskHolds() const {
    return dailyTaskData && TaskHolds(&*dailyTaskData);
}

bool CloseGroupOne::WinningHolds() {
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    return d && d->ContinueWinningOpen();
}

bool CloseGroupOne::LeagueHolds() {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    LevelDataMgr* levels = LevelDataMgr::Instance();
    return league && levels && league->isExpire == 0 && levels->winningCount > 0;
}

int CloseGroupOne::Count(const DailyTaskConfigData* dailyTask) {
    return (TaskHolds(dailyTask) ? 1 : 0) + (WinningHolds() ? 1 : 0) + (LeagueHolds() ? 1 : 0);
}

void CloseGroupOne::Awake() {
    plat::Transform* t = transform();
    BindBase();
    winning = ObjectAt(t, "winning");
    ballTask = ObjectAt(t, "ballTask");
    rankCup = ObjectAt(t, "rankCup");
    m_WinningImg = PartAt<plat::Image>(t, "winning/icon");
    m_ballItemImg = PartAt<plat::Image>(t, "ballTask/icon");
    ballNumText = PartAt<plat::Text>(t, "ballTask/num");
    rankImage = PartAt<plat::Image>(t, "rankCup/icon");
    rank2_4 = PartAt<plat::Image>(t, "rankCup/rank2_4");
    rankWinning2_4Text = PartAt<plat::Text>(t, "rankCup/rank2_4/Text");
}

void CloseGroupOne::InItData(const DailyTaskConfigData* dailyTask) {
    dailyTaskData.reset();
    if (dailyTask) dailyTaskData = *dailyTask;
    DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
    const int streak = d ? std::min(d->winningCount, 5) : 0;
    if (streak >= 1) SetPicture(m_WinningImg, WinningPicture(streak));
    if (dailyTaskData) {
        const int type = dailyTaskData->targetType;
        std::string count;
        if (type != kShotsTask && GameData::HasMyGameData()) {
            const auto& balls = GameData::MyGameData()->m_ResultElement->dailyTaskBallDict;
            auto it = balls.find(static_cast<BallStyle>(type));
            count = std::to_string(it == balls.end() ? 0 : it->second);
        }
        if (plat::Text* t = ballNumText.Get()) t->SetText(count);
        SetPicture(m_ballItemImg, "Assets/Arts/Textures/Single/DailyTask/" + std::to_string(type) + ".png");
    }
    if (LeagueHolds()) GetWinningSprite(LevelDataMgr::Instance()->winningCount);
}

void CloseGroupOne::GetWinningSprite(int w) {
    plat::Image* badge = rank2_4.Get();
    if (badge) badge->gameObject()->SetActive(w > 0);
    if (w <= 0) return;
    const char* pic = w <= 2 ? "doubl_rewards_01_01" : w == 3 ? "doubl_rewards_02_01" : "doubl_rewards_03_01";
    SetPicture(rank2_4, std::string("Assets/UI3.0/pic/") + pic + ".png");
    if (plat::Text* t = rankWinning2_4Text.Get())
        t->SetText(w < 3 ? "*" + std::to_string(w + 1) : std::string());
}

float CloseGroupOne::GetSize(int w) {
    return w == 3 ? 0.95f : w == 4 ? 0.9f : w == 5 ? 0.8f : 1.0f;
}

void CloseGroupOne::SetInfo(int groupOne, int groupTwo, int count) {
    const Item dt{ballTask, DailyTaskHolds(), Language_Key::GameFail_CollectBall,
                  Language_Key::LG_GameFail_CollectBall, 1.2f};
    const Item ws{winning, WinningHolds(), Language_Key::GameFail_WinningStreak,
                  Language_Key::LG_GameFail_WinningStreak};
    const Item lc{rankCup, LeagueHolds(), Language_Key::GameFail_LeagueScore,
                  Language_Key::LG_GameFail_LeagueScore};
    const std::vector<const Item*> all{&dt, &ws, &lc};
    // Alone beside the second block, the league cup comes first; the animation plays when the
    // second block shows nothing.
    ShowFor(all, all, count, groupOne, groupTwo == 0);
}
