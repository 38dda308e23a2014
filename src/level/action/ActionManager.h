#pragma once
// The action layer every shot passes through: the shooter records the shot and has it performed
// at once, which sends the shoot-ball-action event that the shooter's handler fires on. In replay
// mode nothing is recorded; GameController::Update calls Update() at the start of every logic
// frame (before the early phase) and the queued actions stamped with that frame are performed:
// at most one shot, and any prop uses (type 2) and energy launches (type 3); these two were
// added after the shots, so older records hold none and still read.
//
// The record text is the actions in queue order, "Frame$Type$Player$Args" joined by "|". A
// record written by this game starts with one more item, "S$<frame>$<seed state>$<engine seed>":
// the logic frame counter and the seeded generator's state when recording began, and the seed
// given to the unseeded generator then. A replay restores all three before the level loads, so
// the counter and every random draw match the recorded run. Records without that item still
// read (their replay keeps the current counter and generators). When the level handed out bonus
// balls before play from the player's stock, the start item carries that stock as a fifth field,
// "<GainBomb>,<GainRocket>,<Boomerang>,<ColoursBall>,<retry prop>,<win streak>", and the replay
// hands out from it instead of from (and without charging) the replaying player's stock.
// The pre-level boosters the level started with (aim line, landmine, three bombs, as paid) ride
// on the start item as "B<aim><landmine><bombs>" ("B010": the landmine only), after the stock
// and the snowflake plan: a replay starts with them instead of the replaying player's picks and
// charges nothing. A record without it replays with none picked; a broken one is logged and
// read as none.
//
// A record begun with a level name carries it as a second item, "L$<level>", and ends with
// "E$<number of actions>", so a replay can tell a record of another level or a truncated one
// (CheckReplay) instead of playing it anyway. When the recorded run's outcome was noted, the end
// item carries it as a third field, "E$<count>$<result>,<frames>,<score>,<shots>,<cleared>": a
// replay that ends anywhere else did not reproduce the run (a changed shot, a changed rule).
// Every action names player 0 up to the level's player count less one.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "level/action/ActionInfo.h"
#include "platform/engine/Math.h"

// What the bonus balls before play were handed out from: the player's booster balls (in hand-out
// order: GainBomb, GainRocket, Boomerang, ColoursBall), the retry offer's prop (-1 none) and the
// open win streak (0 none).
struct GrantStock {
    std::array<int, 4> boosters{};
    int retryProp = -1;
    int streak = 0;
    bool operator==(const GrantStock&) const = default;
};

// Whether the level planned the seasonal snowflakes, and the counts it drew from: decided from
// the saved progress and the operations items, which a replay may no longer have.
struct CollectPlan {
    bool open = false;
    int minCount = 0;
    int maxCount = 0;
    bool operator==(const CollectPlan&) const = default;
};

// The pre-level boosters picked and paid for a level, by slot: aim line, landmine, three bombs.
using OffSitePicks = std::array<bool, 3>;

// Where a recording began: what a replay needs to restore before it loads the level.
struct ReplayStart {
    int32_t frame = 0;
    uint64_t randomState = 0;
    uint32_t engineSeed = 0;
    std::optional<GrantStock> grant;  // set once the recorded level handed out its bonus balls
    std::optional<CollectPlan> collect;  // set once the recorded level decided its snowflakes
    std::optional<OffSitePicks> offSite;  // set once the recorded level started with its boosters
    bool operator==(const ReplayStart&) const = default;
};

class ActionManager : public Singleton<ActionManager> {
public:
    static constexpr const char* ActionKey = "ActionKey";
    // A record file larger than this is refused (a level records a few hundred shots).
    static constexpr size_t MaxRecordBytes = 8u << 20;
    // Frames a record may name: the counter must be able to run a whole level on from there
    // without overflowing (2^30 logic frames are more than 200 days of play).
    static constexpr int32_t MaxRecordFrame = 1 << 30;

    // Queues the action for a later replay; nothing while a replay runs.
    void RecordAction(const ActionInfo& info);
    // Performs the action: for shots, sends ShootBallAction with the four numbers of Args; for a
    // prop use in a replay, uses the prop as the recorded taps did. Returns false (logged) when
    // Args is broken or the replayed prop could not be used.
    bool DoAction(const ActionInfo& info);
    // RecordAction then DoAction, with the action moved into the queue instead of copied.
    bool RecordAndDoAction(ActionInfo info);
    // The queued action when it is stamped with exactly `frame`; removed from the queue.
    std::optional<ActionInfo> GetAction(int32_t frame);
    // Replay step of one logic frame: performs the action of the current frame counter.
    void Update();

    // Empties the queue into the record text and stores it under "ActionKey".
    void SaveActions();
    // Empties the queue and reads the record under "ActionKey"; false (logged) at a broken item,
    // the items before it stay queued.
    bool ReadActions();
    // The record text of the queue (with the start item when a recording was begun).
    std::string RecordText() const;
    // Parses a record text into the queue (emptied first); false at the first broken item.
    bool ReadRecordText(std::string_view text);
    // Why the last read refused its record, where the reason is more than a broken item; else empty.
    const std::string& ReadError() const { return m_ReadError; }
    // The record as a file too: written atomically; read with a size limit.
    bool SaveActionsToFile(const std::string& path);
    bool ReadActionsFromFile(const std::string& path);

    // Starts a recording: empties the queue and remembers the frame counter and the seeded
    // generator's state; the unseeded generator is seeded with `engineSeed` so it replays too.
    // `level` names the level played (see CheckReplay); empty for none.
    void BeginRecord(uint32_t engineSeed, std::string level = "");
    // Puts the frame counter and both generators back where the read record began.
    // False when the record carried no start item (nothing is changed then).
    bool RestoreStart() const;
    const std::optional<ReplayStart>& Start() const { return m_Start; }
    // While recording: remembers what the level's bonus balls were handed out from.
    void NoteGrant(const GrantStock& stock);
    // While replaying a record that carries it: the stock the recorded level handed out from.
    std::optional<GrantStock> ReplayGrant() const;
    // The same for the level's snowflake plan.
    void NoteCollectPlan(const CollectPlan& plan);
    std::optional<CollectPlan> ReplayCollectPlan() const;
    // While recording: the pre-level boosters the level started with. While replaying: the
    // record's (none picked when the record carries none); nothing when not replaying.
    void NoteOffSite(const OffSitePicks& picks);
    std::optional<OffSitePicks> ReplayOffSite() const;
    // The level the read record names (empty: the record does not name one).
    const std::string& RecordLevel() const { return m_Level; }
    // Whether the read record can reproduce its run on `level`: false with the reason when it
    // is empty, names another level, is cut short (its end item missing or counting other
    // actions), or stamps an action before its start frame or out of order. `warning` is set
    // when the record is too old to be checked (no level named).
    bool CheckReplay(const std::string& level, std::string& error, std::string& warning) const;
    // While recording: the outcome of the recorded run, written into the end item.
    void NoteOutcome(std::string outcome);
    // The outcome the read record carries (empty: none, an older record).
    const std::string& RecordedOutcome() const { return m_Outcome; }
    // Actions still queued that were stamped with `frame` or earlier: a replay that ends with any
    // did not go the way the recorded run went.
    size_t MissedActions(int32_t frame) const;

    void ReSet() {}

    // The text form of one shot's Args; every number reads back to the same float.
    static std::string ShootArgs(plat::Vector2 shootPos, plat::Vector2 shootDir);
    static bool ParseShootArgs(std::string_view args, plat::Vector2& shootPos, plat::Vector2& shootDir);

    const std::deque<ActionInfo>& Queue() const { return actionQueue; }

private:
    bool DoPropAction(const ActionInfo& info);

    std::deque<ActionInfo> actionQueue;
    std::optional<ReplayStart> m_Start;
    std::string m_Level;                // level of the recording, or of the read record
    std::optional<int32_t> m_EndCount;  // actions counted by the read record's end item
    std::string m_Outcome;              // the recorded run's outcome (end item)
    std::string m_ReadError;            // the reason the last read refused its record
};
