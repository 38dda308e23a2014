/*
 * Keeps the queue of player actions together with the start state they depend on, and converts
 * both to and from one line of text. While recording, BeginRecord opens the record, actions join
 * the queue, the Note methods add what the level started with, and a save method writes it out.
 * For a replay the record is read, CheckReplay judges it, RestoreStart puts the frame counter and
 * generators back, and Update then performs each action on its frame. The Replay getters answer
 * only in replay mode, and the Note methods change nothing there.
 */
#include "level/action/ActionManager.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/SRandom.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/SkillElement.h"
#include "platform/engine/Debug.h"
#include "platform/store/FileIO.h"
#include "platform/store/KeyValueStore.h"

namespace {
// The generator is one 64-bit state word; a replay puts a recorded state back into it.
static_assert(sizeof(SRandom) == sizeof(uint64_t) && std::is_trivially_copyable_v<SRandom>);

// Items are joined by '|' and their fields by '$'. A full record reads
// "S$0$77$1000|L$Theme/1/1|120$0$0$1.5,-2,0,1|E$1": the start (frame, generator state, engine
// seed), the level, one action (frame, type, player, arguments) and the end with the action count.
constexpr std::string_view kStartTag = "S";
constexpr std::string_view kLevelTag = "L$";
constexpr std::string_view kEndTag = "E$";
constexpr std::string_view kCollectTag = "C";
constexpr std::string_view kOffSiteTag = "B";
constexpr int kMaxCollectCount = 1000;

// A level name goes into the record text as it is, so it may hold none of its separators.
bool IsPlainLevelName(std::string_view s) {
    return !s.empty() && s.size() <= 200 && s.find_first_of("|$\r\n") == std::string_view::npos;
}

template <typename T>
bool ParseInt(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be a number: "12x" stops early and is refused, as is a value too large
    // for T. On refusal `out` may already have been written, so callers go by the return value.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Splits `s` at `sep` into at most `n` parts (the last keeps the rest); the count found.
int Split(std::string_view s, char sep, std::string_view* parts, int n) {
    int count = 0;
    size_t at = 0;
    // Stops one part short of n so that the last part keeps any further separators: "1$0$0$a$b"
    // with n = 4 ends in "a$b". Empty text still gives one empty part, and parts beyond the
    // returned count are left untouched.
    while (count < n - 1) {
        size_t end = s.find(sep, at);
        if (end == std::string_view::npos) break;
        parts[count++] = s.substr(at, end - at);
        at = end + 1;
    }
    parts[count++] = s.substr(at);
    return count;
}

// "<result>,<frames>,<score>,<shots>,<cleared>": a result word and four counts.
bool IsOutcome(std::string_view s) {
    std::string_view f[5];
    // A sixth field ends up inside the fifth, as in "4,5", and then fails the number test below.
    if (Split(s, ',', f, 5) != 5) return false;
    if (f[0] != "win" && f[0] != "lose" && f[0] != "none") return false;
    for (int i = 1; i < 5; ++i) {
        int64_t n = 0;
        if (!ParseInt(f[i], n)) return false;
    }
    return true;
}

bool IsShot(ActionType t) {
    // Decided by exclusion, so a type number this code does not know also counts as a shot.
    // CheckReplay refuses such a number.
    return t != ActionType::UseProp && t != ActionType::LaunchEnergy;
}

void AppendFloat(std::string& s, float v) {
    char buf[32];
    // Without a precision to_chars writes the shortest text that reads back as exactly the same
    // float, whatever the locale. A rounded shot point or direction could make the replayed ball
    // fly differently.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}
}  // namespace

void ActionManager::RecordAction(const ActionInfo& info) {
    // In a replay the queue holds the actions still to be performed, so nothing may be added to
    // it.
    if (GameController::g_GameMode == GameMode::Replay) return;
    actionQueue.push_back(info);
}

// True also covers the cases where there is nothing to do in the current mode. False means that
// the arguments could not be read or that the level did not carry the action out.
bool ActionManager::DoAction(const ActionInfo& info) {
    Log::I("actionArgs = ", info.Args);
    if (info.Type == ActionType::UseProp) return DoPropAction(info);
    if (info.Type == ActionType::LaunchEnergy) {
        // While recording the bottle's tap launched already; a replay launches here.
        if (GameController::g_GameMode != GameMode::Replay || !GameData::HasMyGameData()) return true;
        if (GameData::MyGameData()->m_EnergyElement->Launch()) return true;
        plat::Debug::LogError("回放的能量发射未能进行");
        return false;
    }
    if (info.Type != ActionType::ShootBall && info.Type != ActionType::ShootMiner) return true;
    plat::Vector2 pos, dir;
    if (!ParseShootArgs(info.Args, pos, dir)) {
        plat::Debug::LogError("操作参数错误：" + info.Args);
        return false;
    }
    // Both shot types send the same event, and its handlers do the firing.
    TypeEventSystem::Send(EventType::ShootBallAction{pos, dir});
    return true;
}

bool ActionManager::DoPropAction(const ActionInfo& info) {
    SkillType type = SkillType::PaintBucket;
    plat::Vector3 at{};
    bool free = false;
    // The arguments are parsed before the mode is looked at, so malformed ones are reported while
    // recording as well.
    if (!SkillElement::ParsePropArgs(info.Args, type, at, free)) {
        plat::Debug::LogError("道具操作参数错误：" + info.Args);
        return false;
    }
    // While recording the prop was used through the HUD; only a replay performs it from here.
    if (GameController::g_GameMode != GameMode::Replay || !GameData::HasMyGameData()) return true;
    if (!GameData::MyGameData()->m_SkillElement->ReplayUseProp(type, at, free)) {
        plat::Debug::LogError("回放的道具未能释放：" + info.Args);
        return false;
    }
    return true;
}

bool ActionManager::RecordAndDoAction(ActionInfo info) {
    if (GameController::g_GameMode == GameMode::Replay) return DoAction(info);
    actionQueue.push_back(std::move(info));
    // DoAction reads the item only before it sends the shot, so a handler that empties the
    // queue cannot leave it reading a dropped item.
    return DoAction(actionQueue.back());
}

std::optional<ActionInfo> ActionManager::GetAction(int32_t frame) {
    // Looks only at the front, so the queue must be in frame order: an item stamped with another
    // frame hides those behind it. Each call hands out one item, and several items of one frame
    // take several calls.
    if (actionQueue.empty() || actionQueue.front().Frame != frame) return std::nullopt;
    ActionInfo info = std::move(actionQueue.front());
    actionQueue.pop_front();
    return info;
}

void ActionManager::Update() {
    // One shot per frame; prop uses may share the frame with it (the level pauses while a prop
    // is aimed, so its taps all land on one frame).
    bool shot = false;
    while (!actionQueue.empty() && actionQueue.front().Frame == GameController::g_CurLogicFrame) {
        const bool isShot = IsShot(actionQueue.front().Type);
        // The second shot stays at the front, and since only an equal frame is taken it is stuck
        // there, with everything behind it, once the counter moves on. MissedActions then counts
        // it, and CheckReplay refuses such a record beforehand.
        if (isShot && shot) return;
        shot = shot || isShot;
        // Performed from the queue's front before it is dropped, so a replay frame allocates nothing.
        DoAction(actionQueue.front());
        actionQueue.pop_front();
    }
}

std::string ActionManager::RecordText() const {
    std::string s;
    s.reserve(actionQueue.size() * 48 + 48);
    if (m_Start) {
        s += kStartTag;
        s += '$';
        s += std::to_string(m_Start->frame);
        s += '$';
        s += std::to_string(m_Start->randomState);
        s += '$';
        s += std::to_string(m_Start->engineSeed);
        // The grant stock is plain numbers without a tag letter: the boosters, the retry prop,
        // then the streak, as in "1,0,2,0,1,3". The reader knows it by its place right after the
        // engine seed, so it must be written before the other two optional fields.
        if (const auto& g = m_Start->grant) {
            s += '$';
            for (int n : g->boosters) {
                s += std::to_string(n);
                s += ',';
            }
            s += std::to_string(g->retryProp);
            s += ',';
            s += std::to_string(g->streak);
        }
        // An open plan of 2 to 5 is written as "C1,2,5".
        if (const auto& c = m_Start->collect) {
            s += '$';
            s += kCollectTag;
            s += c->open ? '1' : '0';
            s += ',';
            s += std::to_string(c->minCount);
            s += ',';
            s += std::to_string(c->maxCount);
        }
        // One digit per booster without separators: the first and third picked gives "B101".
        if (const auto& b = m_Start->offSite) {
            s += '$';
            s += kOffSiteTag;
            for (bool picked : *b) s += picked ? '1' : '0';
        }
    }
    // The level and end items go together. The reader refuses an end item without a level, and a
    // record with neither is one that CheckReplay passes with a warning.
    const bool named = m_Start && !m_Level.empty();
    if (named) {
        s += '|';
        s += kLevelTag;
        s += m_Level;
    }
    for (const auto& a : actionQueue) {
        // Without a start item the first action opens the text, so it takes no separator.
        if (!s.empty()) s += '|';
        s += std::to_string(a.Frame);
        s += '$';
        s += std::to_string(static_cast<int>(a.Type));
        s += '$';
        s += std::to_string(a.Player);
        s += '$';
        s += a.Args;
    }
    if (named) {
        s += '|';
        s += kEndTag;
        s += std::to_string(actionQueue.size());
        if (!m_Outcome.empty()) {
            s += '$';
            s += m_Outcome;
        }
    }
    return s;
}

void ActionManager::SaveActions() {
    // The text has to be built before the queue is cleared. The start item and level name stay
    // until the next BeginRecord or read.
    plat::KeyValueStore::SetString(ActionKey, RecordText());
    actionQueue.clear();
}

bool ActionManager::ReadActions() {
    // A missing key gives empty text, which reads successfully as a record without items.
    // CheckReplay is what reports it as empty.
    return ReadRecordText(plat::KeyValueStore::GetString(ActionKey, ""));
}

bool ActionManager::ReadRecordText(std::string_view text) {
    // Everything of the previous record goes first, so nothing of it can mix with the new one. If
    // an item turns out malformed, those read before it remain, so the members may be used only
    // after a true return.
    m_ReadError.clear();
    actionQueue.clear();
    m_Start.reset();
    m_Level.clear();
    m_EndCount.reset();
    m_Outcome.clear();
    Log::I("回放记录：", text);
    size_t at = 0;
    int item = 0;
    while (at <= text.size()) {
        size_t end = text.find('|', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = text.substr(at, end - at);
        at = end + 1;
        // Empty items, such as from a doubled or trailing '|', are skipped and not counted in
        // `item`.
        if (entry.empty()) {
            if (end == text.size()) break;
            continue;
        }
        std::string_view f[4];
        // Start and action items need four fields. Level and end items have fewer and set `ok`
        // afresh in their own branches.
        bool ok = Split(entry, '$', f, 4) == 4;
        if (m_EndCount) {
            ok = false;  // nothing follows the end item
        } else if (item == 1 && m_Start && entry.substr(0, kLevelTag.size()) == kLevelTag) {
            // A level item is recognised only directly after the start item. Anywhere else it
            // falls through with too few fields and is refused.
            ok = IsPlainLevelName(entry.substr(kLevelTag.size()));
            if (ok) m_Level = std::string(entry.substr(kLevelTag.size()));
        } else if (entry.substr(0, kEndTag.size()) == kEndTag) {
            int32_t count = 0;
            std::string_view e[2];
            const bool hasOutcome = Split(entry.substr(kEndTag.size()), '$', e, 2) == 2;
            // "E$2$win,1200,3400,25,90" gives count 2 and the outcome after it; "E$2" alone is
            // valid too. An end item in a record that names no level is refused.
            ok = !m_Level.empty() && ParseInt(e[0], count) && count >= 0 && (!hasOutcome || IsOutcome(e[1]));
            if (ok) m_EndCount = count;
            if (ok && hasOutcome) m_Outcome = std::string(e[1]);
        } else if (ok && item == 0 && f[0] == kStartTag) {
            // Filled locally and copied to m_Start only once every field has passed, so a
            // half-read start is never kept.
            ReplayStart st;
            // The engine seed, then the optional grant stock, snowflake plan ("C...") and
            // pre-level boosters ("B..."), in that order.
            std::string_view seed[4];
            // f[3] holds everything after the third '$', since Split leaves the rest in its last
            // part. "1000$1,0,2,0,1,3$C1,2,5$B101" splits here into the seed and three optional
            // fields.
            const int parts = Split(f[3], '$', seed, 4);
            ok = ParseInt(f[1], st.frame) && ParseInt(f[2], st.randomState) &&
                 ParseInt(seed[0], st.engineSeed);
            for (int i = 1; ok && i < parts; ++i) {
                if (seed[i].substr(0, kOffSiteTag.size()) == kOffSiteTag) {
                    // A level starts with each of its three boosters or without it: any other
                    // field would replay a level nobody could have played, so the record is refused.
                    const std::string_view b = seed[i].substr(kOffSiteTag.size());
                    OffSitePicks picks{};
                    bool good = b.size() == picks.size();
                    for (size_t k = 0; good && k < picks.size(); ++k) {
                        good = b[k] == '0' || b[k] == '1';
                        picks[k] = b[k] == '1';
                    }
                    if (good) {
                        st.offSite = picks;
                        continue;
                    }
                    m_ReadError = "the start item's pre-level boosters \"" + std::string(seed[i]) +
                                  "\" are not three of 0 or 1 (aim line, landmine, three bombs): a level "
                                  "starts with each at most once";
                    ok = false;
                    break;
                }
                // A second "C" field skips this branch and reaches the grant test below, which
                // fails because a grant is accepted only at i == 1.
                if (seed[i].substr(0, kCollectTag.size()) == kCollectTag && !st.collect) {
                    std::string_view c[3];
                    CollectPlan plan;
                    int open = 0;
                    ok = Split(seed[i].substr(kCollectTag.size()), ',', c, 3) == 3 && ParseInt(c[0], open) &&
                         (open == 0 || open == 1) && ParseInt(c[1], plan.minCount) &&
                         ParseInt(c[2], plan.maxCount);
                    plan.open = open == 1;
                    // Outside input: counts a level could plan, nothing that would run away.
                    ok = ok && plan.minCount >= 0 && plan.maxCount >= 0 && plan.minCount <= kMaxCollectCount &&
                         plan.maxCount <= kMaxCollectCount;
                    if (ok) st.collect = plan;
                    continue;
                }
                std::string_view g[6];
                GrantStock stock;
                // Six numbers: the boosters first, then the retry prop at index 4 and the streak
                // at index 5. RecordText writes them in the same order.
                ok = i == 1 && Split(seed[i], ',', g, 6) == 6 && ParseInt(g[4], stock.retryProp) &&
                     ParseInt(g[5], stock.streak);
                for (size_t k = 0; ok && k < stock.boosters.size(); ++k)
                    ok = ParseInt(g[k], stock.boosters[k]);
                if (ok) st.grant = stock;
            }
            // A start frame near the counter's limit would overflow it during the level.
            if (ok && (st.frame < 0 || st.frame > MaxRecordFrame)) ok = false;
            if (ok) m_Start = st;
        } else if (ok) {
            // The type number is only checked to be a number and is then cast. Whether it is
            // known, the player exists and the arguments make sense is left to CheckReplay.
            int32_t frame = 0, type = 0, player = 0;
            ok = ParseInt(f[0], frame) && ParseInt(f[1], type) && ParseInt(f[2], player) && frame >= 0 &&
                 frame <= MaxRecordFrame;
            if (ok) actionQueue.emplace_back(frame, static_cast<ActionType>(type), player, std::string(f[3]));
        }
        if (!ok) {
            plat::Debug::LogError("回放记录格式错误，第" + std::to_string(item) + "项：" +
                                  std::string(entry));
            return false;
        }
        ++item;
        if (end == text.size()) break;
    }
    return true;
}

bool ActionManager::SaveActionsToFile(const std::string& path) {
    std::string text = RecordText();
    // The text is stored under the key before the file is written, so a failed write still leaves
    // the record for ReadActions. The queue is emptied in both cases.
    plat::KeyValueStore::SetString(ActionKey, text);
    actionQueue.clear();
    std::string error;
    if (!plat::FileIO::WriteAtomically(path, text, &error)) {
        plat::Debug::LogError("回放记录写入失败：" + path + ": " + error);
        return false;
    }
    return true;
}

bool ActionManager::ReadActionsFromFile(const std::string& path) {
    std::string error;
    // Bounded read: a record file above the limit (or an endless one) is refused as it is read.
    auto text = plat::FileIO::ReadAll(path, MaxRecordBytes, &error);
    if (!text) {
        plat::Debug::LogError("回放记录读取失败：" + path + ": " + error);
        // A file that cannot be read also drops the record held so far, so a caller cannot go on
        // to replay the old one by mistake.
        m_ReadError.clear();
        actionQueue.clear();
        m_Start.reset();
        m_Level.clear();
        m_EndCount.reset();
        m_Outcome.clear();
        return false;
    }
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    // The trailing line breaks must be gone by now: "E$2" followed by one would fail as a number.
    return ReadRecordText(*text);
}

void ActionManager::NoteOutcome(std::string outcome) {
    // In a replay the outcome read from the record is kept, not replaced by that of the new run.
    // Text in another form is ignored and the earlier value stays.
    if (GameController::g_GameMode != GameMode::Replay && IsOutcome(outcome)) m_Outcome = std::move(outcome);
}

void ActionManager::BeginRecord(uint32_t engineSeed, std::string level) {
    actionQueue.clear();
    m_EndCount.reset();
    m_Outcome.clear();
    // An unsuitable name leaves the record unnamed, so it is written without its level and end
    // items.
    m_Level = IsPlainLevelName(level) ? std::move(level) : std::string();
    // Takes the frame counter and the generator's state as they are now, so this has to run before
    // the level draws its first number. The new start also drops earlier grants, plans and picks,
    // so the Note methods come after it.
    m_Start =
        ReplayStart{GameController::g_CurLogicFrame, GameData::g_Random.State(), engineSeed, std::nullopt};
    // For the engine's random the seed is recorded, not a state. Seeding here as RestoreStart does
    // later makes recording and replay begin at the same point.
    EngineRandom::InitState(engineSeed);
}

void ActionManager::NoteGrant(const GrantStock& stock) {
    // Ignored without a start item, because the stock is written as part of it. A later call
    // replaces the earlier stock.
    if (m_Start && GameController::g_GameMode != GameMode::Replay) m_Start->grant = stock;
}

std::optional<GrantStock> ActionManager::ReplayGrant() const {
    if (!m_Start || GameController::g_GameMode != GameMode::Replay) return std::nullopt;
    return m_Start->grant;
}

void ActionManager::NoteCollectPlan(const CollectPlan& plan) {
    if (m_Start && GameController::g_GameMode != GameMode::Replay) m_Start->collect = plan;
}

std::optional<CollectPlan> ActionManager::ReplayCollectPlan() const {
    if (!m_Start || GameController::g_GameMode != GameMode::Replay) return std::nullopt;
    return m_Start->collect;
}

void ActionManager::NoteOffSite(const OffSitePicks& picks) {
    if (m_Start && GameController::g_GameMode != GameMode::Replay) m_Start->offSite = picks;
}

std::optional<OffSitePicks> ActionManager::ReplayOffSite() const {
    if (GameController::g_GameMode != GameMode::Replay) return std::nullopt;
    // Unlike the other two getters, a replay whose record lacks the field answers with no boosters
    // picked. An empty optional here therefore means only that no replay is running.
    return m_Start && m_Start->offSite ? *m_Start->offSite : OffSitePicks{};
}

bool ActionManager::CheckReplay(const std::string& level, std::string& error, std::string& warning) const {
    error.clear();
    warning.clear();
    if (actionQueue.empty() && !m_Start) {
        error = "the record is empty";
        return false;
    }
    // Only the first matching case of this chain applies. The two warnings let the replay go on,
    // while the errors end the check. The cut-short tests need a named level, since only such
    // records carry an end item.
    if (!m_Start) {
        warning = "the record has no start item: it replays from the current frame counter and seeds";
    } else if (m_Level.empty()) {
        warning = "the record does not name its level, so it cannot be checked against " + level;
    } else if (m_Level != level) {
        error = "the record was made on " + m_Level + ", not on " + level;
        return false;
    } else if (!m_EndCount) {
        error = "the record is cut short: its end item is missing";
        return false;
    } else if (static_cast<size_t>(*m_EndCount) != actionQueue.size()) {
        error = "the record is cut short: it counts " + std::to_string(*m_EndCount) + " actions, " +
                std::to_string(actionQueue.size()) + " are left";
        return false;
    }
    int32_t last = m_Start ? m_Start->frame : 0;
    // The lowest frame the next shot may have, kept apart from `last` because other actions may
    // share a shot's frame. After a shot at 120, last is 120 and nextShot 121: a prop use at 120
    // passes, a second shot at 120 is refused as before frame 121.
    int32_t nextShot = last;
    for (size_t i = 0; i < actionQueue.size(); ++i) {
        const ActionInfo& a = actionQueue[i];
        plat::Vector2 pos, dir;
        std::string what;
        const bool isShot = IsShot(a.Type);
        if (a.Player < 0 || a.Player >= GameData::PlayerCount)
            what = "is for player " + std::to_string(a.Player) + ", the level has " +
                   std::to_string(GameData::PlayerCount) + " player(s)";
        else if (a.Frame < last || (isShot && a.Frame < nextShot))
            what = "is stamped with frame " + std::to_string(a.Frame) + ", before frame " +
                   std::to_string(a.Frame < last ? last : nextShot);
        else if (a.Type == ActionType::UseProp) {
            // Parsed only to see whether the arguments can be read; the values are thrown away.
            SkillType type;
            plat::Vector3 at;
            bool free;
            if (!SkillElement::ParsePropArgs(a.Args, type, at, free))
                what = "is not a prop use (type,x,y,free): " + a.Args;
        } else if (a.Type == ActionType::LaunchEnergy) {
            if (!a.Args.empty()) what = "is an energy launch with arguments: " + a.Args;
        } else if (a.Type != ActionType::ShootBall && a.Type != ActionType::ShootMiner)
            what = "has an unknown type " + std::to_string(static_cast<int>(a.Type));
        else if (!ParseShootArgs(a.Args, pos, dir))
            what = "does not hold four numbers: " + a.Args;
        if (!what.empty()) {
            // The number counts actions from 0, leaving out the start and level items. The check
            // ends at the first bad action.
            error = "action " + std::to_string(i) + " of the record " + what;
            return false;
        }
        // Two shots of one frame: the second could never be performed.
        last = a.Frame;
        if (isShot) nextShot = a.Frame + 1;
    }
    return true;
}

size_t ActionManager::MissedActions(int32_t frame) const {
    // Performed actions have left the queue, so what remains at or before `frame` was never
    // carried out. With 250, 300 and 301 left and frame 300 the answer is 2. The whole queue is
    // scanned, so its order does not matter.
    size_t n = 0;
    for (const auto& a : actionQueue)
        if (a.Frame <= frame) ++n;
    return n;
}

bool ActionManager::RestoreStart() const {
    // Without a start item the counter and both generators stay as they are.
    if (!m_Start) return false;
    GameController::g_CurLogicFrame = m_Start->frame;
    // The recorded word is the generator's state, not a seed, so it is put back bit for bit and
    // does not go through the seeding constructor.
    GameData::g_Random = std::bit_cast<SRandom>(m_Start->randomState);
    EngineRandom::InitState(m_Start->engineSeed);
    return true;
}

// Writes what ParseShootArgs reads, for instance "1.5,-2,0,1" for a shot from (1.5, -2) in
// direction (0, 1).
std::string ActionManager::ShootArgs(plat::Vector2 shootPos, plat::Vector2 shootDir) {
    std::string s;
    s.reserve(48);
    AppendFloat(s, shootPos.x);
    s += ',';
    AppendFloat(s, shootPos.y);
    s += ',';
    AppendFloat(s, shootDir.x);
    s += ',';
    AppendFloat(s, shootDir.y);
    return s;
}

bool ActionManager::ParseShootArgs(std::string_view args, plat::Vector2& shootPos, plat::Vector2& shootDir) {
    float v[4];
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma and the fourth at the end of the text. In
        // "1,2,3,4,5" the last piece is "4,5", which is not read to its end and is refused.
        size_t end = i < 3 ? args.find(',', at) : args.size();
        if (end == std::string_view::npos || at > args.size()) return false;
        // An empty piece, as in "1,,0,1" or after a trailing comma, is refused here.
        if (at >= end) return false;
        const char* b = args.data() + at;
        const char* e = args.data() + end;
        auto r = std::from_chars(b, e, v[i]);
        // A record is outside input: a number that is not finite would poison the level.
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v[i])) return false;
        at = end + 1;
    }
    // The outputs are written only after all four numbers have passed, so a failed parse leaves
    // the caller's vectors unchanged.
    shootPos = {v[0], v[1]};
    shootDir = {v[2], v[3]};
    return true;
}
