/*
 * Turns level JSON into LevelInfo records and refuses a level that breaks a rule, with a message
 * saying where the problem lies. ParseLevel and ParseConfig send their text through ParseText and
 * hand the parsed value to FromJson. There a Reader copies the fields over the record's defaults,
 * bounding numbers and list lengths, and Validate then checks what a single field cannot show,
 * such as totals and relations between fields. The first problem decides the message: the Reader
 * keeps only its first error, and Validate returns at the first check that objects. FixRotation
 * and TargetInfos take no part in loading; they work on finished records.
 */
#include "level/LevelInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/configs/BossConfig.h"
#include "level/LevelTargetLimits.h"
#include "level/balls/BallKindTable.h"

using nlohmann::json;

// Turns the stored angle r, in degrees, into a unit direction measured counter-clockwise from
// straight up: 0 gives (0, 1), 90 gives about (-1, 0) and 180 about (0, -1).
plat::Vector2 BossInfo::FixRotation() const {
    float rad = static_cast<float>(r) * 3.14159265358979f / 180.0f;
    plat::Vector2 v{-std::sin(rad), std::cos(rad)};
    // Sine and cosine already give a length of about 1, so the division only takes out rounding
    // error; the threshold keeps it from dividing by zero.
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len > 0.00001f) return {v.x / len, v.y / len};
    return {0, 0};
}

// Gives the level's goals. If the first goal is Reward and a score above 0 is saved, that goal is
// turned into ClearAll and comes back as the only one; with a score of 0 the list is returned as
// it was read. Only the first goal is looked at. The reference points into this record, so it must
// not outlive it.
const std::vector<TargetInfo>& LevelInfo::TargetInfos(int savedScore) {
    if (!levelTargetInfos.empty() && levelTargetInfos[0].type == static_cast<int>(TargetType::Reward) &&
        savedScore > 0) {
        // The goal is changed in the record itself, not in a copy. Its value is left as it was;
        // only type and subType are set.
        levelTargetInfos[0].type = static_cast<int>(TargetType::ClearAll);
        levelTargetInfos[0].subType = 0;
        m_WonRewardTargets.assign(1, levelTargetInfos[0]);
        return m_WonRewardTargets;
    }
    return levelTargetInfos;
}

namespace {

// Reads fields of one JSON object into a record; the first problem is kept with its path.
class Reader {
public:
    // The string belongs to the caller and must outlive the Reader. It must also be empty at the
    // start: text already in it counts as a failure, stops the lists from being read and keeps
    // later messages out.
    Reader(std::string& error) : m_Error(error) {}

    // The list loops stop on this. Plain fields are still read after a failure, which does not
    // matter because FromJson then drops the whole record.
    bool Failed() const { return !m_Error.empty(); }
    void Fail(const std::string& path, const std::string& what) {
        if (m_Error.empty()) m_Error = path + ": " + what;
    }

    // Treats a missing key and a key set to null alike: the caller returns at once and the field
    // keeps its default. This makes every field optional for the Reader; what a level cannot do
    // without is left to Validate. The pointer refers into j and is valid only as long as j is.
    const json* Member(const json& j, const char* key) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return nullptr;
        return &*it;
    }

    // Stores a number only when it fits an int. The JSON library keeps unsigned, signed and
    // floating numbers apart, so each kind is tested in its own type before it is cast. Fractions
    // are cut towards zero: 2.9 gives 2 and -2.9 gives -2. On a failure the field keeps the value
    // it had.
    void Int(const json& j, const char* key, int& out, const std::string& path) {
        const json* v = Member(j, key);
        if (!v) return;
        // Must come before the next branch: is_number_integer is true for unsigned numbers as well
        // and would take them all.
        if (v->is_number_unsigned()) {
            // Read as unsigned: a number of 2^63 or more would wrap to a negative one.
            if (v->get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX))
                return Fail(path + "." + key, "number out of range");
            out = static_cast<int>(v->get<unsigned long long>());
        } else if (v->is_number_integer()) {
            long long n = v->get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) return Fail(path + "." + key, "number out of range");
            out = static_cast<int>(n);
        } else if (v->is_number_float()) {
            double d = v->get<double>();
            // Tested before the cast because converting a double outside int's range is undefined.
            // NaN needs isfinite, since its comparisons with both limits are false.
            if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX)
                return Fail(path + "." + key, "number out of range");
            out = static_cast<int>(d);
        } else {
            Fail(path + "." + key, std::string("expected a number, found ") + v->type_name());
        }
    }
    // Takes whole and fractional numbers alike, up to 1e9 either way. That is far inside the range
    // of a float, so the cast cannot overflow, but large values lose digits: 16777217 is stored as
    // 16777216.
    void Float(const json& j, const char* key, float& out, const std::string& path) {
        const json* v = Member(j, key);
        if (!v) return;
        if (!v->is_number())
            return Fail(path + "." + key, std::string("expected a number, found ") + v->type_name());
        double d = v->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e9) return Fail(path + "." + key, "number out of range");
        out = static_cast<float>(d);
    }
    // Also accepts whole numbers, where 0 is false and anything else true. A fraction such as 1.0
    // or the text "true" is refused.
    void Bool(const json& j, const char* key, bool& out, const std::string& path) {
        const json* v = Member(j, key);
        if (!v) return;
        if (v->is_boolean())
            out = v->get<bool>();
        else if (v->is_number_integer())
            out = v->get<long long>() != 0;
        else
            Fail(path + "." + key, std::string("expected true or false, found ") + v->type_name());
    }
    // Reads a flat list of numbers, cutting fractions as Int does. The list's default content is
    // cleared only after the value has proved to be an array within its limit; an empty array
    // therefore empties the list, while a missing key leaves the default in place.
    void Ints(const json& j, const char* key, std::vector<int>& out, const std::string& path) {
        const json* v = Member(j, key);
        if (!v) return;
        if (!v->is_array())
            return Fail(path + "." + key, std::string("expected a list, found ") + v->type_name());
        if (!WithinLimit(*v, key, path)) return;
        out.clear();
        for (size_t i = 0; i < v->size() && !Failed(); ++i) {
            const json& e = (*v)[i];
            std::string p = path + "." + key + "[" + std::to_string(i) + "]";
            if (!e.is_number()) return Fail(p, std::string("expected a number, found ") + e.type_name());
            double d = e.get<double>();
            if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX) return Fail(p, "number out of range");
            out.push_back(static_cast<int>(d));
        }
    }
    // Lists are refused by their length before any entry is read.
    bool WithinLimit(const json& list, const char* key, const std::string& path) {
        // MaxListLength gives 0 for a key it does not know, and then even an empty list is
        // refused. A new list field therefore needs a row in that table before it can be read.
        const int limit = LevelInfoReader::MaxListLength(key);
        if (limit > 0 && list.size() <= static_cast<size_t>(limit)) return true;
        Fail(path + "." + key, std::to_string(list.size()) + " entries, at most " + std::to_string(limit));
        return false;
    }
    // Reads an array of objects into records. Each entry starts from the record's defaults and is
    // handed to readOne together with its own path, such as level.pathInfos[0].nodeGroups[2], so
    // an error deep inside still names the exact spot.
    template <typename T, typename F>
    void List(const json& j, const char* key, std::vector<T>& out, const std::string& path, F readOne) {
        const json* v = Member(j, key);
        if (!v) return;
        if (!v->is_array())
            return Fail(path + "." + key, std::string("expected a list, found ") + v->type_name());
        if (!WithinLimit(*v, key, path)) return;
        out.clear();
        // Bounded, because WithinLimit has already refused a list that is too long.
        out.reserve(v->size());
        for (size_t i = 0; i < v->size() && !Failed(); ++i) {
            std::string p = path + "." + key + "[" + std::to_string(i) + "]";
            const json& e = (*v)[i];
            if (!e.is_object()) return Fail(p, std::string("expected an object, found ") + e.type_name());
            // The entry is added first and filled in place. The reference from back() would dangle
            // if the vector grew meanwhile, so readOne must not add to this same list.
            out.emplace_back();
            readOne(e, out.back(), p);
        }
    }
    // For a nested object that occurs once. The record is not reset, so keys missing inside the
    // object keep their defaults, and without the object the whole record does.
    template <typename T, typename F>
    void Object(const json& j, const char* key, T& out, const std::string& path, F readOne) {
        const json* v = Member(j, key);
        if (!v) return;
        if (!v->is_object())
            return Fail(path + "." + key, std::string("expected an object, found ") + v->type_name());
        readOne(*v, out, path + "." + key);
    }

    // The range a value may have depends on the type read beside it, so it is left to
    // CheckTargetValues once the target is complete.
    void Target(const json& j, TargetInfo& t, const std::string& p) {
        Int(j, "type", t.type, p);
        Int(j, "subType", t.subType, p);
        Int(j, "value", t.value, p);
    }
    // Coordinates and layer are only held to the range of an int here; CheckPositions and
    // CheckCountsAndLayers narrow them later.
    void Node(const json& j, NodeInfo& n, const std::string& p) {
        Int(j, "x", n.x, p);
        Int(j, "y", n.y, p);
        Int(j, "layer", n.layer, p);
        Int(j, "type", n.type, p);
        Int(j, "cd", n.cd, p);
        Int(j, "times", n.times, p);
        Int(j, "param1", n.param1, p);
        Int(j, "param2", n.param2, p);
        Int(j, "param3", n.param3, p);
        Int(j, "param4", n.param4, p);
        Ints(j, "extraParams", n.extraParams, p);
    }
    // Shared by each list of fixed balls: those of a track, of its waves and of the repeated
    // groups.
    void Fixed(const json& j, FixedBallInfo& f, const std::string& p) {
        Int(j, "style", f.style, p);
        Int(j, "clearStyle", f.clearStyle, p);
        Int(j, "obstacle", f.obstacle, p);
        Int(j, "guide", f.guide, p);
        Ints(j, "extraParams", f.extraParams, p);
        // A kind reads its parameters together: a list cut short would be read past its end.
        const size_t needed = BallKindTable::ParamsNeeded(static_cast<BallStyle>(f.style));
        // An empty list passes whatever the style needs, and so does one longer than needed; only
        // a list that was begun and not completed is refused. For a style that needs 3 parameters,
        // 0, 3 or 5 entries pass and 2 do not.
        if (!Failed() && !f.extraParams.empty() && f.extraParams.size() < needed)
            Fail(p + ".extraParams", std::to_string(f.extraParams.size()) + " entries, style " +
                                         std::to_string(f.style) + " needs " + std::to_string(needed));
    }
    // Reads the records made of one number and a count. The number is called style in some and
    // type in others, so the JSON key and the pointer to the member are passed together and must
    // name the same field.
    template <typename T>
    void Pair(const json& j, T& t, const char* first, int T::*firstField, const std::string& p) {
        Int(j, first, t.*firstField, p);
        Int(j, "count", t.count, p);
    }
    // One list of fixed balls with a repeat count; CheckSections counts such a group as count
    // times the length of its list.
    void FixedGroup(const json& j, FixedBallInfos& g, const std::string& p) {
        Int(j, "count", g.count, p);
        List(j, "fixedBallInfos", g.fixedBallInfos, p,
             [this](const json& e, FixedBallInfo& f, const std::string& q) { Fixed(e, f, q); });
    }
    // Reads the ball plan, whose fields PathInfo and BallInfoList have in common. It is a template
    // because the two are separate types: a field read here must exist in both, and one that only
    // the track has belongs in Track.
    template <typename T>
    void Sections(const json& j, T& s, const std::string& p) {
        auto fixed = [this](const json& e, FixedBallInfo& f, const std::string& q) { Fixed(e, f, q); };
        List(j, "fixedBallInfos", s.fixedBallInfos, p, fixed);
        Bool(j, "fixedBallsIsLoop", s.fixedBallsIsLoop, p);
        List(j, "ballInfos", s.ballInfos, p, [this](const json& e, BallInfo& b, const std::string& q) {
            Pair(e, b, "style", &BallInfo::style, q);
        });
        List(j, "seriesInfos", s.seriesInfos, p, [this](const json& e, SeriesInfo& b, const std::string& q) {
            Pair(e, b, "style", &SeriesInfo::style, q);
        });
        List(j, "comboInfos", s.comboInfos, p, [this](const json& e, ComboInfo& b, const std::string& q) {
            Pair(e, b, "style", &ComboInfo::style, q);
        });
        List(j, "extraObstacleInfos", s.extraObstacleInfos, p,
             [this](const json& e, ExtraObstacleInfo& b, const std::string& q) {
                 Pair(e, b, "type", &ExtraObstacleInfo::type, q);
             });
        List(j, "centerFixedBallInfos", s.centerFixedBallInfos, p,
             [this](const json& e, FixedBallInfos& g, const std::string& q) { FixedGroup(e, g, q); });
        List(j, "fixedBallInfos_2", s.fixedBallInfos_2, p, fixed);
        Bool(j, "fixedBallsIsLoop_2", s.fixedBallsIsLoop_2, p);
    }
    // Reads one track: the pieces of points, the track's own ball plan, then the further plans in
    // ballInfoList, which have the same shape and go through Sections too.
    void Track(const json& j, PathInfo& t, const std::string& p) {
        List(j, "nodeGroups", t.nodeGroups, p, [this](const json& e, NodeGroup& g, const std::string& q) {
            List(e, "nodeInfos", g.nodeInfos, q,
                 [this](const json& n, NodeInfo& ni, const std::string& r) { Node(n, ni, r); });
        });
        Sections(j, t, p);
        // Read here and not in Sections because the waves of ballInfoList have no such list. For
        // the same reason Validate checks its styles in a loop of its own.
        List(j, "fixedBallInfos_1", t.fixedBallInfos_1, p,
             [this](const json& e, FixedBallInfo& f, const std::string& q) { Fixed(e, f, q); });
        Int(j, "fixedBallNext", t.fixedBallNext, p);
        List(j, "ballInfoList", t.ballInfoList, p,
             [this](const json& e, BallInfoList& w, const std::string& q) { Sections(e, w, q); });
        Int(j, "layer", t.layer, p);
        Int(j, "startCount", t.startCount, p);
        Int(j, "accelerateCount", t.accelerateCount, p);
        Int(j, "pushCount", t.pushCount, p);
        Int(j, "dangerLength", t.dangerLength, p);
        // A track has a single record of this kind. If the key is missing, its defaults stay and
        // still pass through the same position and target checks.
        Object(j, "enterTargetInfo", t.enterTargetInfo, p,
               [this](const json& e, EnterTargetInfo& et, const std::string& q) {
                   Int(e, "style", et.style, q);
                   Int(e, "x", et.x, q);
                   Int(e, "y", et.y, q);
                   Int(e, "r", et.r, q);
                   Int(e, "layer", et.layer, q);
                   List(e, "enterTargetInfos", et.enterTargetInfos, q,
                        [this](const json& t2, TargetInfo& ti, const std::string& r) { Target(t2, ti, r); });
               });
    }
    // Reads all fields of a level. The helpers extend the path p as they go down, so a message can
    // read level.pathInfos[1].ballInfoList[0].comboInfos[2].count.
    void Level(const json& j, LevelInfo& l, const std::string& p) {
        Int(j, "levelIndex", l.levelIndex, p);
        Int(j, "abThemeIndex", l.abThemeIndex, p);
        Int(j, "abLevelIndex", l.abLevelIndex, p);
        Int(j, "mapStyle", l.mapStyle, p);
        Int(j, "pathStyle", l.pathStyle, p);
        Int(j, "difficulty", l.difficulty, p);
        Int(j, "towerMoveType", l.towerMoveType, p);
        Int(j, "stepCount", l.stepCount, p);
        Bool(j, "stepLimit", l.stepLimit, p);
        Int(j, "energyFull", l.energyFull, p);
        Int(j, "minerFull", l.minerFull, p);
        Int(j, "ballSpeed", l.ballSpeed, p);
        Int(j, "nearSpeed", l.nearSpeed, p);
        Int(j, "towerSpeed", l.towerSpeed, p);
        Int(j, "towerRotate", l.towerRotate, p);
        Int(j, "extraPropFull", l.extraPropFull, p);
        Bool(j, "towerLock", l.towerLock, p);
        Ints(j, "starScore", l.starScore, p);
        List(j, "levelTargetInfos", l.levelTargetInfos, p,
             [this](const json& e, TargetInfo& t, const std::string& q) { Target(e, t, q); });
        List(j, "pathInfos", l.pathInfos, p,
             [this](const json& e, PathInfo& t, const std::string& q) { Track(e, t, q); });
        List(j, "adornmentInfos", l.adornmentInfos, p,
             [this](const json& e, AdornmentInfo& a, const std::string& q) {
                 Int(e, "style", a.style, q);
                 // Adornments, bosses and triggers take fractional positions; track points and
                 // shooters go through Int and lose any fraction.
                 Float(e, "x", a.x, q);
                 Float(e, "y", a.y, q);
                 Int(e, "r", a.r, q);
                 Int(e, "layer", a.layer, q);
                 Int(e, "param1", a.param1, q);
                 Int(e, "param2", a.param2, q);
                 Float(e, "param3", a.param3, q);
                 Float(e, "param4", a.param4, q);
                 List(e, "paramList", a.paramList, q,
                      [this](const json& b, BallInfo& bi, const std::string& r) {
                          Pair(b, bi, "style", &BallInfo::style, r);
                      });
                 // Ints reads flat lists only, so a list of number lists is stored as objects that
                 // each hold one extraParams.
                 List(e, "multParamList", a.multParamList, q,
                      [this](const json& b, ParamList& pl, const std::string& r) {
                          Ints(b, "extraParams", pl.extraParams, r);
                      });
             });
        List(j, "extraPropInfos", l.extraPropInfos, p,
             [this](const json& e, ExtraPropInfo& b, const std::string& q) {
                 Pair(e, b, "type", &ExtraPropInfo::type, q);
             });
        List(j, "bossInfos", l.bossInfos, p, [this](const json& e, BossInfo& b, const std::string& q) {
            Int(e, "style", b.style, q);
            Float(e, "x", b.x, q);
            Float(e, "y", b.y, q);
            Int(e, "r", b.r, q);
            Int(e, "layer", b.layer, q);
            Int(e, "id", b.id, q);
        });
        List(j, "towerInfos", l.towerInfos, p, [this](const json& e, TowerInfo& t, const std::string& q) {
            Int(e, "x", t.x, q);
            Int(e, "y", t.y, q);
            Int(e, "param1", t.param1, q);
            Int(e, "param2", t.param2, q);
        });
        List(j, "triggerInfos", l.triggerInfos, p,
             [this](const json& e, TriggerInfo& t, const std::string& q) {
                 Int(e, "style", t.style, q);
                 Float(e, "x", t.x, q);
                 Float(e, "y", t.y, q);
                 Int(e, "r", t.r, q);
                 Int(e, "width", t.width, q);
                 Int(e, "height", t.height, q);
                 Int(e, "hEnterValue", t.hEnterValue, q);
                 Int(e, "hExitValue", t.hExitValue, q);
                 Int(e, "vEnterValue", t.vEnterValue, q);
                 Int(e, "vExitValue", t.vExitValue, q);
             });
        // Both shooter queues hold entries made of a style alone, so one reader serves the two
        // lists.
        auto tower = [this](const json& e, TowerBallInfo& t, const std::string& q) {
            Int(e, "style", t.style, q);
        };
        List(j, "towerBallInfos", l.towerBallInfos, p, tower);
        List(j, "towerMirror", l.towerMirror, p, tower);
    }

private:
    std::string& m_Error;
};

// Checks the raw text and parses it; nullopt comes back with error set. The size is tested first,
// so an oversized text is refused before it is searched or parsed. source, put in front of each
// message, tells the reader which input was meant.
std::optional<json> ParseText(const std::string& text, const std::string& source, std::string& error) {
    if (text.size() > LevelInfoReader::MaxFileBytes) {
        error = source + ": the level file is " + std::to_string(text.size()) + " bytes, at most " +
                std::to_string(LevelInfoReader::MaxFileBytes);
        return std::nullopt;
    }
    // The parser would take a NUL byte for the end of the text and drop what follows.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        error = source + ": a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    // The last argument turns exceptions off: a syntax error gives a discarded value, caught by
    // the next test, instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = source + ": not valid JSON";
        return std::nullopt;
    }
    return j;
}

// Checks one ball plan, a track's own or one wave, and adds up the balls it makes; "" means no
// objection. Each count is bounded before it is multiplied, and the sum is kept in long long, so
// the total compared at the end cannot have wrapped. colours is the number of different colours in
// this same plan.
template <typename S>
std::string CheckSections(const S& s, const std::string& p, int colours) {
    // Gives a message for a count outside 0..MaxCount and "" otherwise; both ends are allowed.
    auto count = [&](int c, const std::string& field) -> std::string {
        if (c < 0 || c > LevelInfoReader::MaxCount)
            return p + "." + field + ": count " + std::to_string(c) + " outside 0.." +
                   std::to_string(LevelInfoReader::MaxCount);
        return {};
    };
    long long balls = 0;
    std::string e;
    for (size_t i = 0; i < s.ballInfos.size(); ++i) {
        // The assignment inside the condition keeps the message, so it can be returned without
        // running the check twice.
        if (!(e = count(s.ballInfos[i].count, "ballInfos[" + std::to_string(i) + "].count")).empty())
            return e;
        balls += s.ballInfos[i].count;
    }
    for (size_t i = 0; i < s.seriesInfos.size(); ++i) {
        const auto& si = s.seriesInfos[i];
        std::string f = "seriesInfos[" + std::to_string(i) + "]";
        // A series' style is the length of a run and not a kind of ball, so it is bounded like a
        // count.
        if (!(e = count(si.count, f + ".count")).empty() || !(e = count(si.style, f + ".style")).empty())
            return e;
        if (si.count > 0 && colours == 0) return p + "." + f + ": runs need at least one colour in ballInfos";
        // count runs of style balls each: a style of 3 with a count of 4 adds 12.
        balls += static_cast<long long>(si.style) * si.count;
    }
    for (size_t i = 0; i < s.comboInfos.size(); ++i) {
        const auto& ci = s.comboInfos[i];
        std::string f = "comboInfos[" + std::to_string(i) + "]";
        if (!(e = count(ci.count, f + ".count")).empty()) return e;
        // style is the number of layers here. Its bound comes before the sum below, which
        // multiplies by it.
        if (ci.style < 0 || ci.style > LevelInfoReader::MaxComboLayers)
            return p + "." + f + ".style: layers " + std::to_string(ci.style) + " outside 0.." +
                   std::to_string(LevelInfoReader::MaxComboLayers);
        if (ci.count > 0 && colours == 0)
            return p + "." + f + ": combos need at least one colour in ballInfos";
        // A combo of 0 or 1 layers gets by with a single colour, and an entry whose count is 0
        // makes nothing and needs none.
        if (ci.count > 0 && ci.style > 1 && colours < 2)
            return p + "." + f + ": a combo of several layers needs at least two colours in ballInfos";
        // Each combo is counted as 4 balls plus 6 for each layer: 3 combos of 2 layers add 3 * (4
        // + 12) = 48.
        balls += static_cast<long long>(ci.count) * (4 + 6LL * ci.style);
    }
    // These counts are bounded but do not go into the ball total.
    for (size_t i = 0; i < s.extraObstacleInfos.size(); ++i)
        if (!(e = count(s.extraObstacleInfos[i].count, "extraObstacleInfos[" + std::to_string(i) + "].count"))
                 .empty())
            return e;
    for (size_t i = 0; i < s.centerFixedBallInfos.size(); ++i) {
        const auto& g = s.centerFixedBallInfos[i];
        if (!(e = count(g.count, "centerFixedBallInfos[" + std::to_string(i) + "].count")).empty()) return e;
        // Each repeat makes the whole list again: a group of 5 balls with a count of 3 adds 15.
        balls += static_cast<long long>(g.count) * static_cast<long long>(g.fixedBallInfos.size());
    }
    // Each entry of the two fixed lists counts as one ball, and a list set to loop is counted
    // once.
    balls += static_cast<long long>(s.fixedBallInfos.size() + s.fixedBallInfos_2.size());
    if (balls > LevelInfoReader::MaxBallsPerPlan)
        return p + ": the ball plan makes " + std::to_string(balls) + " balls, more than " +
               std::to_string(LevelInfoReader::MaxBallsPerPlan);
    return {};
}

// Counts the different colours in a plan's ballInfos. Only styles 0 to 99 are colours, so the
// styles 1, 1, 4 and 120 give 2. The linear search is enough because the Reader lets through at
// most 100 entries.
template <typename S>
int ColourCount(const S& s) {
    int n = 0;
    std::vector<int> seen;
    for (const auto& b : s.ballInfos)
        if (b.style >= 0 && b.style < 100 && std::find(seen.begin(), seen.end(), b.style) == seen.end()) {
            seen.push_back(b.style);
            ++n;
        }
    return n;
}

}  // namespace

// Builds one level from a parsed value. On success error is left empty; on failure it holds source
// followed by the field's path and the problem, and no half-read level is returned.
std::optional<LevelInfo> LevelInfoReader::FromJson(const json& j, const std::string& source,
                                                   std::string& error) {
    error.clear();
    if (!j.is_object()) {
        error = source + ": expected a level object, found " + std::string(j.type_name());
        return std::nullopt;
    }
    // The defaults of a fresh record stand for every key the JSON leaves out.
    LevelInfo level;
    // A string of its own, because the Reader needs an empty one to start with and the messages
    // get source in front only at the end.
    std::string fieldError;
    Reader r(fieldError);
    r.Level(j, level, "level");
    // Runs only after a read without errors: a read that stopped half-way leaves lists short or
    // empty, and Validate would report those instead of the real cause.
    if (fieldError.empty()) fieldError = Validate(level);
    if (!fieldError.empty()) {
        error = source + ": " + fieldError;
        return std::nullopt;
    }
    return level;
}

// For a text whose root is the level object itself.
std::optional<LevelInfo> LevelInfoReader::ParseLevel(const std::string& text, const std::string& source,
                                                     std::string& error) {
    auto j = ParseText(text, source, error);
    if (!j) return std::nullopt;
    return FromJson(*j, source, error);
}

// For a text that holds many levels under levelInfos. One refused level refuses the whole config:
// the levels read before it are dropped and error names the one at fault. An empty list gives a
// config without levels.
std::optional<LevelConfig> LevelInfoReader::ParseConfig(const std::string& text, const std::string& source,
                                                        std::string& error) {
    auto j = ParseText(text, source, error);
    if (!j) return std::nullopt;
    // The order of the tests matters: operator[] throws on an array or a number, and on this
    // non-const value it would add a missing key instead of reporting it.
    if (!j->is_object() || !j->contains("levelInfos") || !(*j)["levelInfos"].is_array()) {
        error = source + ": levelInfos: expected a list of levels";
        return std::nullopt;
    }
    LevelConfig config;
    const json& list = (*j)["levelInfos"];
    for (size_t i = 0; i < list.size(); ++i) {
        // The index becomes part of the source, so a message reads like "<source>: levelInfos[4]:
        // level.stepCount: ...".
        auto level = FromJson(list[i], source + ": levelInfos[" + std::to_string(i) + "]", error);
        if (!level) return std::nullopt;
        config.levelInfos.push_back(std::move(*level));
    }
    return config;
}

// Gives the greatest length a list may have, chosen by its key alone and not by where it stands:
// ballInfos is held to 100 on a track and in a wave alike, and extraParams to 64 wherever it
// occurs.
int LevelInfoReader::MaxListLength(std::string_view key) {
    struct Limit {
        std::string_view key;
        int max;
    };
    static constexpr Limit kLimits[] = {
        {"starScore", 10},
        {"levelTargetInfos", 10},
        {"pathInfos", 100},
        {"adornmentInfos", 200},
        {"extraPropInfos", 16},
        {"bossInfos", 8},
        {"towerInfos", 32},
        {"triggerInfos", 100},
        {"towerBallInfos", 500},
        {"towerMirror", 500},
        {"nodeGroups", 100},
        {"nodeInfos", MaxNodesPerTrack},
        {"ballInfos", 100},
        {"seriesInfos", 100},
        {"comboInfos", 100},
        {"extraObstacleInfos", 100},
        {"fixedBallInfos", MaxBallsPerPlan},
        {"fixedBallInfos_1", MaxBallsPerPlan},
        {"fixedBallInfos_2", MaxBallsPerPlan},
        {"centerFixedBallInfos", 100},
        {"ballInfoList", 100},
        {"enterTargetInfos", 10},
        {"paramList", 100},
        {"multParamList", 100},
        {"extraParams", 64},
    };
    for (const auto& l : kLimits)
        if (l.key == key) return l.max;
    // 0 stands for an unknown key; WithinLimit takes it as a refusal and not as "no limit".
    return 0;
}

// The range a target's value may have, both ends included. Survival time and waves start at 1, a
// reward at 0. A type without a case of its own is not refused here but bounded like a plain
// count.
LevelTargetLimits::ValueRange LevelTargetLimits::TargetValueRange(int type) {
    switch (type) {
        case static_cast<int>(TargetType::Living):
            return {1, MaxSurvivalSeconds};
        case static_cast<int>(TargetType::Multiwave):
            return {1, MaxWaves};
        case static_cast<int>(TargetType::Reward):
            return {0, MaxRewardPerBall};
        default:
            return {0, LevelInfoReader::MaxCount};
    }
}

namespace {
// The trick box's adornment style.
constexpr int TrickBoxStyle = 1020;
// Scene objects that count cleared balls up to a goal before they act: the drift ship (param1
// bottles, then it sails for param3 x 0.5 s), the cauldron (param2 balls) and the bread oven
// (param3 stored times 50, halved: 1000 gives a goal of 10).
constexpr int DriftShipStyle = 1029;
constexpr int CauldronStyle = 1021;
constexpr int BreadOvenStyle = 1013;

// "<field>: <v> outside lo..hi (<what>)" for a target value outside the range of its kind.
std::string CheckTargetValues(const std::vector<TargetInfo>& list, const std::string& path) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The type decides the range: a value of 0 passes for a Reward goal but not for a Living
        // or Multiwave one.
        const auto range = LevelTargetLimits::TargetValueRange(list[i].type);
        if (list[i].value >= range.lo && list[i].value <= range.hi) continue;
        const char* what = list[i].type == static_cast<int>(TargetType::Living)      ? "seconds to survive"
                           : list[i].type == static_cast<int>(TargetType::Multiwave) ? "waves"
                           : list[i].type == static_cast<int>(TargetType::Reward)    ? "coins a ball"
                                                                                     : "a count";
        return path + "[" + std::to_string(i) + "].value: " + std::to_string(list[i].value) + " outside " +
               std::to_string(range.lo) + ".." + std::to_string(range.hi) + " (" + what + ", target type " +
               std::to_string(list[i].type) + ")";
    }
    return {};
}

// The collecting scene objects: one whose goal is 0 or less never acts (a drift ship's box
// would never open, so a level that counts it could never be won).
std::string CheckCollectors(const LevelInfo& level) {
    const int maxCount = LevelInfoReader::MaxCount;
    for (size_t i = 0; i < level.adornmentInfos.size(); ++i) {
        const AdornmentInfo& a = level.adornmentInfos[i];
        const std::string at = "level.adornmentInfos[" + std::to_string(i) + "]";
        const std::string range = " outside 1.." + std::to_string(maxCount);
        if (a.style == DriftShipStyle) {
            // maxCount itself is allowed, as in the other two goals below.
            if (a.param1 < 1 || a.param1 > maxCount)
                return at + ".param1: a drift ship needs 1 to " + std::to_string(maxCount) +
                       " bottles, found " + std::to_string(a.param1);
            // The stored param3 amounts to hundredths of a second, which is why the message gives
            // its limit as MaxSailingSeconds * 100: a param3 of 250 sails for 2.5 s.
            const float sailing = a.Fixparam3() * 0.5f;
            // Written as a negated range, so a value that is not a number is refused as well; it
            // would slip past two tests for "too small" and "too large".
            if (!(sailing >= 0 && sailing <= LevelTargetLimits::MaxSailingSeconds))
                return at + ".param3: a drift ship sails 0 to " +
                       std::to_string(static_cast<int>(LevelTargetLimits::MaxSailingSeconds)) +
                       " s (param3 0.." +
                       std::to_string(static_cast<int>(LevelTargetLimits::MaxSailingSeconds * 100)) +
                       "), found " + std::to_string(static_cast<long long>(a.param3));
        } else if (a.style == CauldronStyle) {
            if (a.param2 < 1 || a.param2 > maxCount)
                return at + ".param2: a cauldron's goal of " + std::to_string(a.param2) + " balls is" + range;
        } else if (a.style == BreadOvenStyle) {
            // Both the cast and the division cut: a param3 of 199 becomes 3 and then a goal of 1,
            // while 99 becomes 1 and then 0, which is refused. The same cutting sets the upper end
            // in the message: 100 * (maxCount + 1) - 1 is the last param3 that still gives
            // maxCount.
            const int goal = static_cast<int>(a.Fixparam3()) / 2;
            if (goal < 1 || goal > maxCount)
                return at + ".param3: a bread oven's goal of " + std::to_string(goal) + " balls (param3 " +
                       std::to_string(static_cast<long long>(a.param3)) + ") is" + range + " (param3 100.." +
                       std::to_string(100 * (maxCount + 1) - 1) + ")";
        }
    }
    return {};
}
// The birdcage's adornment style; its second parameter is the number of balls that break it.
constexpr int BirdcageStyle = 1010;

// Balls only the shooter fires (energy, bomb, dart): on a track they match nothing and no clear
// takes them, so a level planning one could never be cleared.
bool IsShooterOnly(int style) {
    return style == static_cast<int>(BallStyle::Energy) || style == static_cast<int>(BallStyle::Bomb) ||
           style == static_cast<int>(BallStyle::DartsBall);
}

// "<path>.<list>[i].style: ..." for the first shooter-only ball a track's plan names.
template <typename S>
std::string CheckTrackStyles(const S& s, const std::string& p) {
    auto refuse = [&](const std::string& field, int style) {
        return p + "." + field + ".style: " + std::to_string(style) +
               " is a ball only the shooter fires, it cannot ride a track";
    };
    // Only lists whose style names a ball are searched. In a series the style is a run length and
    // in a combo a number of layers, so the same numbers mean something else there.
    for (size_t i = 0; i < s.ballInfos.size(); ++i)
        if (IsShooterOnly(s.ballInfos[i].style))
            return refuse("ballInfos[" + std::to_string(i) + "]", s.ballInfos[i].style);
    // The loop goes over pointers, so comparing the address tells which of the two lists is at
    // hand and gives the message its name.
    for (const auto* list : {&s.fixedBallInfos, &s.fixedBallInfos_2}) {
        const char* name = list == &s.fixedBallInfos ? "fixedBallInfos" : "fixedBallInfos_2";
        for (size_t i = 0; i < list->size(); ++i)
            if (IsShooterOnly((*list)[i].style))
                return refuse(std::string(name) + "[" + std::to_string(i) + "]", (*list)[i].style);
    }
    for (size_t g = 0; g < s.centerFixedBallInfos.size(); ++g) {
        const auto& list = s.centerFixedBallInfos[g].fixedBallInfos;
        for (size_t i = 0; i < list.size(); ++i)
            if (IsShooterOnly(list[i].style))
                return refuse("centerFixedBallInfos[" + std::to_string(g) + "].fixedBallInfos[" +
                                  std::to_string(i) + "]",
                              list[i].style);
    }
    return {};
}

// The shooter's own queues take no joker: a joker returns itself to its pool when it is made,
// which a queued ball never may.
std::string CheckShooterQueue(const std::vector<TowerBallInfo>& list, const std::string& p) {
    // Only jokers are refused. Energy, bomb and dart balls, which may not ride a track, are
    // allowed in this queue.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].style == static_cast<int>(BallStyle::JokerBall))
            return p + "[" + std::to_string(i) + "].style: a joker ball (" + std::to_string(list[i].style) +
                   ") cannot wait in the shooter's queue";
    return {};
}
// "<path>: x = <v> outside -max..max" for the first stored coordinate outside the range a level may use.
std::string CheckPoint(double x, double y, double max, const std::string& path) {
    // Working in double lets whole and fractional coordinates share the check, and the absolute
    // value of the smallest int fits without overflow.
    if (std::fabs(x) > max)
        return path + ".x: " + std::to_string(static_cast<long long>(x)) + " outside -" +
               std::to_string(static_cast<long long>(max)) + ".." +
               std::to_string(static_cast<long long>(max));
    if (std::fabs(y) > max)
        return path + ".y: " + std::to_string(static_cast<long long>(y)) + " outside -" +
               std::to_string(static_cast<long long>(max)) + ".." +
               std::to_string(static_cast<long long>(max));
    return {};
}

// Works for any record with x and y. Without a max of its own, a list is held to
// MaxStoredCoordinate.
template <typename T>
std::string CheckPoints(const std::vector<T>& list, const std::string& path,
                        double max = LevelInfoReader::MaxStoredCoordinate) {
    for (size_t i = 0; i < list.size(); ++i) {
        std::string e = CheckPoint(list[i].x, list[i].y, max, path + "[" + std::to_string(i) + "]");
        if (!e.empty()) return e;
    }
    return {};
}

// Bounds the coordinates of placed objects and track points, then the length of each track. A
// piece's points are checked before their distances are added, so a single stray point is named
// itself instead of showing up as a track that is too long.
std::string CheckPositions(const LevelInfo& level) {
    std::string e;
    if (!(e = CheckPoints(level.towerInfos, "level.towerInfos")).empty()) return e;
    if (!(e = CheckPoints(level.adornmentInfos, "level.adornmentInfos")).empty()) return e;
    if (!(e = CheckPoints(level.bossInfos, "level.bossInfos")).empty()) return e;
    if (!(e = CheckPoints(level.triggerInfos, "level.triggerInfos")).empty()) return e;
    for (size_t t = 0; t < level.pathInfos.size(); ++t) {
        const PathInfo& path = level.pathInfos[t];
        std::string p = "level.pathInfos[" + std::to_string(t) + "]";
        double length = 0;
        for (size_t g = 0; g < path.nodeGroups.size(); ++g) {
            const auto& nodes = path.nodeGroups[g].nodeInfos;
            std::string gp = p + ".nodeGroups[" + std::to_string(g) + "].nodeInfos";
            if (!(e = CheckPoints(nodes, gp)).empty()) return e;
            // Adds the distances between neighbouring points, starting at the second; the gap from
            // one piece to the next is not counted. Coordinates are stored times 50: a step from
            // (0, 0) to (3000, 4000) measures 5000 and adds 100. Subtracting as doubles keeps
            // far-apart ints from overflowing.
            for (size_t i = 1; i < nodes.size(); ++i)
                length += std::hypot(static_cast<double>(nodes[i].x) - nodes[i - 1].x,
                                     static_cast<double>(nodes[i].y) - nodes[i - 1].y) /
                          50.0;
        }
        // The limit holds for all pieces of the track together.
        if (length > LevelInfoReader::MaxTrackLength)
            return p + ".nodeGroups: the track is " + std::to_string(static_cast<long long>(length)) +
                   " units long, at most " +
                   std::to_string(static_cast<long long>(LevelInfoReader::MaxTrackLength));
        // The sign at the hole is stored times 100 and placed relative to the hole.
        const EnterTargetInfo& et = path.enterTargetInfo;
        // With 100 stored for each unit instead of the points' 50, the same distance needs twice
        // the number, hence the doubled bound.
        if (!(e = CheckPoint(et.x, et.y, 2.0 * LevelInfoReader::MaxStoredCoordinate, p + ".enterTargetInfo"))
                 .empty())
            return e;
    }
    return {};
}
}  // namespace

namespace {
// A track point's drawing layer, from 0: balls past the point are drawn at that order.
constexpr int kMaxNodeLayer = 1000;

// The counts outside the ball plans and the drawing layers of track points, whose arithmetic in
// play would overflow outside their ranges.
std::string CheckCountsAndLayers(const LevelInfo& level) {
    // Only words the message; each caller tests the range itself and passes the upper end it used.
    auto outside = [](const std::string& field, int v, int hi) {
        return field + ": " + std::to_string(v) + " outside 0.." + std::to_string(hi);
    };
    const int maxCount = LevelInfoReader::MaxCount;
    for (size_t i = 0; i < level.extraPropInfos.size(); ++i)
        if (const int c = level.extraPropInfos[i].count; c < 0 || c > maxCount)
            return outside("level.extraPropInfos[" + std::to_string(i) + "].count", c, maxCount);
    // Applies to adornments of every style. The trick box check in Validate later adds its own
    // lower limit of 1.
    for (size_t i = 0; i < level.adornmentInfos.size(); ++i) {
        const auto& list = level.adornmentInfos[i].paramList;
        for (size_t k = 0; k < list.size(); ++k)
            if (const int c = list[k].count; c < 0 || c > maxCount)
                return outside("level.adornmentInfos[" + std::to_string(i) + "].paramList[" +
                                   std::to_string(k) + "].count",
                               c, maxCount);
    }
    for (size_t t = 0; t < level.pathInfos.size(); ++t)
        for (size_t g = 0; g < level.pathInfos[t].nodeGroups.size(); ++g) {
            // Layers 0 and 1000 themselves are allowed.
            const auto& nodes = level.pathInfos[t].nodeGroups[g].nodeInfos;
            for (size_t n = 0; n < nodes.size(); ++n)
                if (nodes[n].layer < 0 || nodes[n].layer > kMaxNodeLayer)
                    return outside("level.pathInfos[" + std::to_string(t) + "].nodeGroups[" +
                                       std::to_string(g) + "].nodeInfos[" + std::to_string(n) + "].layer",
                                   nodes[n].layer, kMaxNodeLayer);
        }
    return {};
}
}  // namespace

// Runs the checks in turn and returns the first message, or "" when none objects. Each track's
// structure and ball plans come first, then positions, counts and layers, then the rules for
// bosses, targets, the shooter and single adornment styles. Some checks lean on earlier ones, so
// keep their order when adding to them.
std::string LevelInfoReader::Validate(const LevelInfo& level) {
    if (level.pathInfos.empty()) return "level.pathInfos: the level has no tracks";
    if (static_cast<int>(level.pathInfos.size()) > MaxTracks)
        return "level.pathInfos: " + std::to_string(level.pathInfos.size()) + " tracks, at most " +
               std::to_string(MaxTracks);
    for (size_t t = 0; t < level.pathInfos.size(); ++t) {
        const PathInfo& path = level.pathInfos[t];
        std::string p = "level.pathInfos[" + std::to_string(t) + "]";
        if (path.nodeGroups.empty()) return p + ".nodeGroups: the track has no points";
        size_t nodes = 0;
        for (size_t g = 0; g < path.nodeGroups.size(); ++g) {
            const auto& group = path.nodeGroups[g].nodeInfos;
            std::string gp = p + ".nodeGroups[" + std::to_string(g) + "].nodeInfos";
            // Also covers the empty list, so group[0] below exists.
            if (group.size() < 2)
                return gp + ": a track piece needs at least two points, found " +
                       std::to_string(group.size());
            // One point that differs from the first is enough: (5, 5), (5, 5), (8, 5) passes. A
            // piece that never moves would have no length and no direction.
            bool moves = false;
            for (const auto& n : group)
                if (n.x != group[0].x || n.y != group[0].y) moves = true;
            if (!moves) return gp + ": all points of the track piece are the same point";
            nodes += group.size();
        }
        // The Reader limits each list of points separately; this bounds their sum, so two pieces
        // that pass on their own can still be too many together.
        if (nodes > static_cast<size_t>(MaxNodesPerTrack))
            return p + ".nodeGroups: " + std::to_string(nodes) + " points, at most " +
                   std::to_string(MaxNodesPerTrack);
        // The loop takes the fields by address: one range test serves all four, and the address
        // then picks the name for the message.
        for (const auto* f : {&path.startCount, &path.pushCount, &path.accelerateCount, &path.dangerLength}) {
            if (*f < 0 || *f > MaxCount) {
                const char* name = f == &path.startCount        ? "startCount"
                                   : f == &path.pushCount       ? "pushCount"
                                   : f == &path.accelerateCount ? "accelerateCount"
                                                                : "dangerLength";
                return p + "." + name + ": " + std::to_string(*f) + " outside 0.." + std::to_string(MaxCount);
            }
        }
        std::string e = CheckSections(path, p, ColourCount(path));
        if (!e.empty()) return e;
        if (!(e = CheckTrackStyles(path, p)).empty()) return e;
        // CheckTrackStyles also serves the waves, which lack this list, so the track's copy of the
        // rule stands here.
        for (size_t i = 0; i < path.fixedBallInfos_1.size(); ++i)
            if (IsShooterOnly(path.fixedBallInfos_1[i].style))
                return p + ".fixedBallInfos_1[" + std::to_string(i) +
                       "].style: " + std::to_string(path.fixedBallInfos_1[i].style) +
                       " is a ball only the shooter fires, it cannot ride a track";
        // The Reader already stops at 100 waves, so this acts only on a record filled in some
        // other way.
        if (path.ballInfoList.size() > 100) return p + ".ballInfoList: more than 100 waves";
        for (size_t w = 0; w < path.ballInfoList.size(); ++w) {
            const std::string wp = p + ".ballInfoList[" + std::to_string(w) + "]";
            // Colours are counted in the wave itself: its runs and combos cannot borrow colours
            // from the ballInfos of the track or of another wave.
            e = CheckSections(path.ballInfoList[w], wp, ColourCount(path.ballInfoList[w]));
            if (!e.empty()) return e;
            if (!(e = CheckTrackStyles(path.ballInfoList[w], wp)).empty()) return e;
        }
    }
    if (std::string e = CheckPositions(level); !e.empty()) return e;
    if (std::string e = CheckCountsAndLayers(level); !e.empty()) return e;
    // A boss is set up from its table row; a level naming a boss without one cannot be played.
    for (size_t i = 0; i < level.bossInfos.size(); ++i)
        if (!BossConfig::GetData(level.bossInfos[i].id))
            return "level.bossInfos[" + std::to_string(i) + "].id: no BossConfig row " +
                   std::to_string(level.bossInfos[i].id);
    if (std::string e = CheckTargetValues(level.levelTargetInfos, "level.levelTargetInfos"); !e.empty())
        return e;
    // The goals of a track's enterTargetInfo obey the same ranges as the goals of the level.
    for (size_t t = 0; t < level.pathInfos.size(); ++t)
        if (std::string e = CheckTargetValues(
                level.pathInfos[t].enterTargetInfo.enterTargetInfos,
                "level.pathInfos[" + std::to_string(t) + "].enterTargetInfo.enterTargetInfos");
            !e.empty())
            return e;
    if (std::string e = CheckShooterQueue(level.towerBallInfos, "level.towerBallInfos"); !e.empty()) return e;
    if (std::string e = CheckShooterQueue(level.towerMirror, "level.towerMirror"); !e.empty()) return e;
    // A birdcage breaks when its count of balls has flown in: with none to wait for it never would.
    for (size_t i = 0; i < level.adornmentInfos.size(); ++i) {
        const AdornmentInfo& a = level.adornmentInfos[i];
        if (a.style == BirdcageStyle && a.param2 < 1)
            return "level.adornmentInfos[" + std::to_string(i) +
                   "].param2: a birdcage needs at least 1 ball, found " + std::to_string(a.param2);
    }
    // A trick box opens by halves of two to four colour locks, each wanting at least one colour
    // ball; any other box could never free its bear.
    for (size_t i = 0; i < level.adornmentInfos.size(); ++i) {
        const AdornmentInfo& a = level.adornmentInfos[i];
        if (a.style != TrickBoxStyle) continue;
        const std::string at = "level.adornmentInfos[" + std::to_string(i) + "].paramList";
        if (a.paramList.size() < 2 || a.paramList.size() > 4)
            return at + ": a trick box needs 2 to 4 locks, found " + std::to_string(a.paramList.size());
        // Only the lower limit of the count is tested, because CheckCountsAndLayers has already
        // held it to MaxCount. A lock's colour must lie in 0 to 99, the same range ColourCount
        // uses.
        for (size_t k = 0; k < a.paramList.size(); ++k)
            if (a.paramList[k].count < 1 || a.paramList[k].style < 0 || a.paramList[k].style >= 100)
                return at + "[" + std::to_string(k) + "]: a lock wants at least 1 ball of a colour (style " +
                       std::to_string(a.paramList[k].style) + ", count " +
                       std::to_string(a.paramList[k].count) + ")";
    }
    if (std::string e = CheckCollectors(level); !e.empty()) return e;
    // Negative values are allowed for both speeds, but their lower ends differ by one: -100 passes
    // for nearSpeed and not for ballSpeed.
    if (level.ballSpeed < -99 || level.ballSpeed > 1000)
        return "level.ballSpeed: " + std::to_string(level.ballSpeed) + " outside -99..1000";
    if (level.nearSpeed < -100 || level.nearSpeed > 1000)
        return "level.nearSpeed: " + std::to_string(level.nearSpeed) + " outside -100..1000";
    if (level.stepCount < 0 || level.stepCount > 100000)
        return "level.stepCount: " + std::to_string(level.stepCount) + " outside 0..100000";
    return {};
}
