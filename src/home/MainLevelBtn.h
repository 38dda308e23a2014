#pragma once
// The explore page's play button: in normal mode it shows the difficulty of the next level and
// opens the level start panel; when every level is done and a league round runs it is the
// league button with the round number and the time left.
#include <cstdint>
#include <optional>
#include <string>

#include "app/QVOPSItem.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class LevelInfo;
class RankBtn;
namespace plat {
class GameObject;
class Text;
}  // namespace plat

class MainLevelBtn final : public plat::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitData();
    void OnClickLevel();
    // The league board button: the board while the round has time left, else the round-over
    // effect.
    void OpenRanking();
    void SetDiffcult(int difficulty);
    void SetLevelTx();
    void UpdateTime();
    // True when a league round is marked running but its time is over, or waits for its result.
    static bool RankingEnd();
    // The remote item that starts a new league round: only once every level is done, no round
    // exists and the last one has ended, and only an item with at least a day left.
    static std::optional<QVOPSItem> GetRankingQVOPSNode();
    // Starts a league round from that item: the round's end, a fresh board, streak and cups.
    static void RankingStart(QVOPSItem item);

    bool isReplayGame = false;
    int64_t m_time = 0;
    bool LeagueMode() const;
    // The league board button beside the play button is showing.
    bool RankingBtnShown() const;
    // The win-streak badge of the league face.
    RankBtn* rankBtn() const { return ranking2_4.Get(); }
    // What the last tap did, for the app run and tests.
    enum class TapResult { None, NoLives, StartPanel, NoLevel, RoundOver };
    TapResult lastTap() const { return m_LastTap; }

private:
    plat::GameObject* Child(const char* path) const;
    void OpenLifePanel();
    static void RoundOverEffect();
    void OnRefreshPerSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
    // Lives were bought or refilled from the lives panel: the tap goes on.
    void LifeToStartGame(const EventType::LifeToStartGame& e);

    plat::Handle<plat::GameObject> normalGo, hardGo, supperHardGo, roundGo, rankingBtn, ShadowBtn;
    plat::Handle<plat::Text> levelnormaText, levelhardText, levelsupperHardText, levelRoundText, time;
    plat::Handle<plat::Text> levelButtonText;
    plat::Handle<RankBtn> ranking2_4;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::LifeToStartGame> m_OnLife;
    TapResult m_LastTap = TapResult::None;
};
