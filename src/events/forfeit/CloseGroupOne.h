#pragma once
// The first forfeit block: what a give-up ends of today's daily task (the balls collected in
// this level), of the win streak and of the league cup streak.
#include <optional>
#include <string>

#include "app/configs/DailyTaskConfig.h"
#include "events/forfeit/CloseGroupBase.h"

class CloseGroupOne final : public CloseGroupBase {
public:
    plat::Handle<plat::Image> m_WinningImg, m_ballItemImg, rankImage, rank2_4;
    plat::Handle<plat::GameObject> winning, ballTask, rankCup;
    plat::Handle<plat::Text> ballNumText, rankWinning2_4Text;
    std::optional<DailyTaskConfigData> dailyTaskData;

    void Awake() override;
    void InItData(const DailyTaskConfigData* dailyTask);
    void SetInfo(int groupOne, int groupTwo, int count);
    void GetWinningSprite(int w);
    static float GetSize(int w);
    static std::string WinningPicture(int streak);

    // The three conditions, read now.
    bool DailyTaskHolds() const;
    static bool WinningHolds();
    static bool LeagueHolds();
    // How many of the three hold (today's task as `dailyTask`).
    static int Count(const DailyTaskConfigData* dailyTask);
};
