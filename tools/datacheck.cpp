// Loads every configuration table and the text table from a data folder and reports missing and
// duplicate ids, rows that do not parse, keys without text and references that point nowhere,
// every sprite address of the templates, tables, start-up lists and level styles that resolves
// to no picture, every template, frame list, boss clip and picture address the game's sources
// and the levels name that resolves to nothing, and the fixed folders and files the game reads.
// Usage: datacheck <data folder>. Exits 1 when it finds a problem.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CodeNames.h"
#include "actors/AdornmentFactory.h"
#include "actors/BossFactory.h"
#include "actors/adornments/EnterTarget.h"
#include "actors/bosses/skills/BaseBossSkill.h"
#include "actors/bosses/skills/BossCookingFood.h"
#include "app/AssetGroup.h"
#include "app/ConfigLimits.h"
#include "app/Global.h"
#include "app/configs/ActivityConfig.h"
#include "app/configs/AllConfigs.h"
#include "app/configs/AntiaddictionAccountConfig.h"
#include "app/configs/AssetConfig.h"
#include "app/configs/AudioConfig.h"
#include "app/configs/BallsConfig.h"
#include "app/configs/BossConfig.h"
#include "app/configs/BossSkillConfig.h"
#include "app/configs/BuffConfig.h"
#include "app/configs/DailySignInConfig.h"
#include "app/configs/DailyTaskBoxConfig.h"
#include "app/configs/DailyTaskConfig.h"
#include "app/configs/DialogueConfig.h"
#include "app/configs/EffectsConfig.h"
#include "app/configs/EventBoxConfigConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/EventRewardsConfig.h"
#include "app/configs/GiftConfig.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/GuideCompelConfig.h"
#include "app/configs/GuideConfig.h"
#include "app/configs/GuideItemConfig.h"
#include "app/configs/LanguageConfig.h"
#include "app/configs/LevelKeyConfig.h"
#include "app/configs/MilepostRewardConfig.h"
#include "app/configs/ThemeConfig.h"
#include "app/configs/ToleranceStrategyConfig.h"
#include "app/configs/ToleranceStrategyInfoConfig.h"
#include "app/configs/TowerSkinConfig.h"
#include "app/configs/TreasureBoxConfigConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "hud/TargetItem.h"
#include "level/LevelManager.h"
#include "level/scene/TowerBase.h"
#include "level/scene/Wood.h"
#include "level/track/Map.h"
#include "level/track/PathRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/Addressables.h"
#include "platform/store/DataPath.h"
#include "platform/store/Resources.h"
#include "platform/store/Sprites.h"

namespace {

// Findings in the order they are made. The checks add to this list and carry on, so one run shows
// all of them, and its size decides the exit code in main.
std::vector<std::string> g_Problems;
// Error lines caught by the log sink that main installs. main moves them into g_Problems twice,
// after the tables load ("load:") and after the checks ("lookup:"), and clears them in between so
// that no line is reported under both headings.
std::vector<std::string> g_LogErrors;

// Returns void, which lets a check report and leave in one statement with "return Problem(...)".
void Problem(const std::string& what) {
    g_Problems.push_back(what);
}

// Values whose arithmetic in the game overflows outside their range (the game clamps them).
void InRange(const std::string& where, long long value, long long lo, long long hi) {
    // Both ends belong to the range: with 0..100, the values 0 and 100 pass, -1 and 101 are
    // reported. The parameters are long long so that int table values and their limits compare
    // without narrowing.
    if (value < lo || value > hi)
        Problem(where + ": " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                std::to_string(hi));
}

// A silent test against the table's id index. Ref, EveryKeyHasRow and CheckCodeReferences each put
// their own message on top of it.
template <class Table>
bool Has(int id) {
    return Table::Instance().DataDic().count(id) != 0;
}

// Only tests that the name is a known text key. Whether that key has a row and texts in both
// languages is checked once for all keys in CheckReferences.
void TextKey(const std::string& where, const std::string& name) {
    if (!ParseLanguage_Key(name, true)) Problem(where + ": \"" + name + "\" is no text key");
}

// Zero gets no special treatment here. Where a column uses 0 for "no reference", as enterDialogue
// or buffID do, the caller has to test for it first, or each such row would be reported.
template <class Table>
void Ref(const std::string& where, int id) {
    if (!Has<Table>(id)) Problem(where + ": " + Table::kTableName + " has no id " + std::to_string(id));
}

// Rewards are stored flat in groups of three: asset type, unlimited flag, and a third value that
// is not examined here. An empty array has length 0, passes the length test and counts as no
// reward.
void RewardArray(const std::string& where, const std::vector<int>& r) {
    if (r.size() % 3 != 0)
        return Problem(where + ": reward array length " + std::to_string(r.size()) + " is no triple list");
    // For {1, 0, 50, 2, 1, 30} this reads the types at 0 and 3 and the flags at 1 and 4. The
    // length test above guarantees that r[i + 1] exists; without it a cut-off last group would be
    // read past the end.
    for (size_t i = 0; i < r.size(); i += 3) {
        Ref<AssetConfig>(where + " asset type", r[i]);
        if (r[i + 1] != 0 && r[i + 1] != 1) Problem(where + ": unlimited flag " + std::to_string(r[i + 1]));
    }
}

// The three lists describe one reward per index, so a difference in length means some reward lacks
// a part. Three empty lists pass. After a length problem the ids are not looked at, which keeps
// the report to one message for the row.
void Parallel(const std::string& where, const std::vector<int>& ids, const std::vector<int>& units,
              const std::vector<int>& counts) {
    if (ids.size() != units.size() || ids.size() != counts.size())
        return Problem(where + ": reward id, unit and count lists differ in length");
    for (size_t i = 0; i < ids.size(); ++i) Ref<AssetConfig>(where + " asset type", ids[i]);
}

// Relies on the enum's values running from 0 to count - 1 and being the row ids of the table. Rows
// beyond the enum are not reported, only keys that lack a row.
template <class Enum, class Table>
void EveryKeyHasRow(int count) {
    for (int i = 0; i < count; ++i)
        if (!Has<Table>(i))
            Problem(std::string(Table::kTableName) + ": key " + std::string(EnumName(static_cast<Enum>(i))) +
                    " has no row");
}

// Gives the highest argument index a text uses, not how many it uses: "{0} of {1}" gives 1, "{0}
// {0}" gives 0, and a text without placeholders gives -1.
int MaxPlaceholder(const std::string& s) {
    // The part after the digits lets a format suffix through, so "{0:N0}" counts as argument 0.
    // The expression is static because building it for each text of the language table would be
    // slow.
    static const std::regex re(R"(\{(\d+)[^}]*\})");
    int m = -1;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        m = std::max(m, std::stoi((*it)[1]));
    return m;
}

// Runs over the tables that main has already loaded. The key checks come first and report missing
// rows, so the code further down can pass over a null row without a message of its own.
void CheckReferences() {
    EveryKeyHasRow<Global_Key, GlobalConfig>(kGlobalKeyCount);
    EveryKeyHasRow<Language_Key, LanguageConfig>(kLanguageKeyCount);
    EveryKeyHasRow<Activity_Key, ActivityConfig>(kActivityKeyCount);
    EveryKeyHasRow<ToleranceStrategyInfo_key, ToleranceStrategyInfoConfig>(kToleranceStrategyInfokeyCount);
    EveryKeyHasRow<Audio_Key, AudioConfig>(kAudioKeyCount);
    EveryKeyHasRow<GuideItem_Key, GuideItemConfig>(kGuideItemKeyCount);

    // The id is turned back into its key name so that the message names the text the way the code
    // refers to it.
    for (const auto& r : LanguageConfig::Instance().dataArray) {
        std::string where = "LanguageConfig " + std::string(EnumName(static_cast<Language_Key>(r.id)));
        if (r.english.empty()) Problem(where + ": no English text");
        if (r.chinese.empty()) Problem(where + ": no Chinese text");
        // Compares the highest index only, so word order may differ: "{0} of {1}" and "{1}: {0}"
        // both give 1 and agree, while "{0}/{1}" against "{0}" gives 1 and 0 and is reported.
        if (MaxPlaceholder(r.english) != MaxPlaceholder(r.chinese))
            Problem(where + ": English and Chinese texts take different arguments");
    }

    // Either pointer may be null when the row is missing. EveryKeyHasRow has reported that by now,
    // so the two comparisons below are simply left out.
    const auto* themes = GlobalConfig::GetData(Global_Key::Theme_Count);
    const auto* levels = GlobalConfig::GetData(Global_Key::Level_Count);
    long long total = 0;
    for (const auto& t : ThemeConfig::Instance().dataArray) {
        std::string where = "ThemeConfig " + std::to_string(t.id);
        InRange(where + " maxLevel", t.maxLevel, 0, ConfigLimits::MaxThemeLevels);
        // The value is added as written, even when InRange has just reported it, so the sum is
        // compared with what the table really says.
        total += t.maxLevel;
        for (int g : t.chestGiftIds) Ref<GiftConfig>(where + " chestGiftIds", g);
        // Level numbers within a chapter start at 1: with maxLevel 20, the levels 1 to 20 pass and
        // 0 and 21 are reported. The coin levels below follow the same rule.
        for (int l : t.bossIndex)
            if (l < 1 || l > t.maxLevel)
                Problem(where + ": boss level " + std::to_string(l) + " outside the chapter");
        for (int l : t.coinIndex)
            if (l < 1 || l > t.maxLevel)
                Problem(where + ": coin level " + std::to_string(l) + " outside the chapter");
    }
    // The count is stored apart from the table it describes, so adding or removing a chapter row
    // needs this global value changed as well. The same holds for the level total below.
    if (themes && themes->value_int != static_cast<int>(ThemeConfig::Instance().dataArray.size()))
        Problem("GlobalConfig Theme_Count differs from the rows of ThemeConfig");
    if (levels && levels->value_int != total)
        Problem("GlobalConfig Level_Count differs from the sum of chapter levels");

    // Each entry gives a key and its lowest and highest value. The row's single value and all
    // entries of its array are held to the same range.
    for (const auto& r : ConfigLimits::GlobalRanges()) {
        const auto* row = GlobalConfig::GetData(r.key);
        if (!row) continue;
        std::string where = "GlobalConfig " + std::string(EnumName(r.key));
        InRange(where, row->value_int, r.lo, r.hi);
        for (int v : row->value_int_array) InRange(where + " entry", v, r.lo, r.hi);
    }
    for (const auto& t : ToleranceStrategyConfig::Instance().dataArray) {
        std::string where = "ToleranceStrategyConfig " + std::to_string(t.id);
        InRange(where + " theme", t.theme, 0, ConfigLimits::MaxStrategyTheme);
        InRange(where + " level", t.level, 0, ConfigLimits::MaxStrategyLevel);
    }
    for (const auto& a : AssetConfig::Instance().dataArray) {
        InRange("AssetConfig " + std::to_string(a.id) + " initCount", a.initCount, 0,
                ConfigLimits::MaxAssetInitCount);
        TextKey("AssetConfig " + std::to_string(a.id) + " name", a.name);
        TextKey("AssetConfig " + std::to_string(a.id) + " desc", a.desc);
    }
    for (const auto& b : BossConfig::Instance().dataArray) {
        std::string where = "BossConfig " + std::to_string(b.id);
        for (int s : b.skills) Ref<BossSkillConfig>(where + " skills", s);
        // 0 stands for no dialogue, so it is not looked up. The buffID and RewardBoxId checks
        // further down treat 0 the same way.
        if (b.enterDialogue) Ref<DialogueConfig>(where + " enterDialogue", b.enterDialogue);
        if (b.exitDialogue) Ref<DialogueConfig>(where + " exitDialogue", b.exitDialogue);
    }
    for (const auto& s : BossSkillConfig::Instance().dataArray)
        if (s.buffID) Ref<BuffConfig>("BossSkillConfig " + std::to_string(s.id) + " buffID", s.buffID);
    for (const auto& d : DialogueConfig::Instance().dataArray)
        for (const auto& c : d.contents) TextKey("DialogueConfig " + std::to_string(d.id), c);
    // Guide steps are stored as key names and not as ids, so they are parsed rather than looked up
    // in the table. EveryKeyHasRow has already made sure that each key has its row.
    for (const auto& g : GuideConfig::Instance().dataArray)
        for (const auto& s : g.steps)
            if (!ParseGuideItem_Key(s, true))
                Problem("GuideConfig " + std::to_string(g.id) + ": step " + s + " is no guide step");
    for (const auto& g : GuideCompelConfig::Instance().dataArray)
        Ref<GuideConfig>("GuideCompelConfig " + std::to_string(g.id), g.guideId);
    // The description is a text key only where it is shown; rows with isShowDesc off may hold
    // anything in that column.
    for (const auto& g : GuideItemConfig::Instance().dataArray)
        if (g.isShowDesc) TextKey("GuideItemConfig " + std::to_string(g.id) + " desc", g.desc);
    for (const auto& e : EventConfig::Instance().dataArray) {
        TextKey("EventConfig " + std::to_string(e.id) + " name", e.name);
        // CheckLevelModes later asks for the level at levelCount - 1, which has no meaning for a
        // count below 1.
        if (e.levelCount < 1) Problem("EventConfig " + std::to_string(e.id) + ": no levels");
    }
    for (const auto& r : EventRewardsConfig::Instance().dataArray) {
        std::string where = "EventRewardsConfig " + std::to_string(r.id);
        Ref<EventConfig>(where + " eventId", r.eventId);
        // A reward row may carry plain rewards, boxes or both. The plain ones are three parallel
        // lists, the boxes are ids into their own table, whose rows again hold three parallel
        // lists, checked in the loop that follows.
        Parallel(where, r.eventRewardId, r.eventRewardUnit, r.eventRewardCount);
        for (int b : r.eventRewardBoxId) Ref<EventBoxConfigConfig>(where + " eventRewardBoxId", b);
    }
    for (const auto& b : EventBoxConfigConfig::Instance().dataArray)
        Parallel("EventBoxConfigConfig " + std::to_string(b.id), b.RewardId, b.RewardUnit, b.RewardCount);
    for (const auto& t : DailyTaskConfig::Instance().dataArray) {
        std::string where = "DailyTaskConfig " + std::to_string(t.id);
        RewardArray(where + " Reward", t.Reward);
        if (t.RewardBoxId) Ref<DailyTaskBoxConfig>(where + " RewardBoxId", t.RewardBoxId);
    }
    for (const auto& b : DailyTaskBoxConfig::Instance().dataArray)
        Parallel("DailyTaskBoxConfig " + std::to_string(b.id), b.RewardId, b.RewardUnit, b.RewardCount);
    for (const auto& t : TreasureExpConfig::Instance().dataArray) {
        std::string where = "TreasureExpConfig " + std::to_string(t.id);
        // Looks at the first entry only. The empty test has to stand first, since exp[0] does not
        // exist in an empty list.
        if (t.exp.empty() || t.exp[0] <= 0) Problem(where + ": no experience to reach the level");
        Parallel(where + " normal", t.normalRewardId, t.normalRewardUnit, t.normalRewardCount);
        Parallel(where + " gold", t.goldRewardId, t.goldRewardUnit, t.goldRewardCount);
        for (int b : t.normalRewardBoxConfigId) Ref<TreasureBoxConfigConfig>(where + " normal box", b);
        for (int b : t.goldRewardBoxConfigId) Ref<TreasureBoxConfigConfig>(where + " gold box", b);
    }
    for (const auto& b : TreasureBoxConfigConfig::Instance().dataArray)
        Parallel("TreasureBoxConfigConfig " + std::to_string(b.id), b.RewardId, b.RewardUnit, b.RewardCount);
    for (const auto& g : GiftConfig::Instance().dataArray)
        RewardArray("GiftConfig " + std::to_string(g.id), g.rewards);
    // These ids are written out here instead of being read from a column, so a renumbering in
    // GiftConfig must be repeated in this list.
    for (int id : {10100, 10101, 10102, 10200, 10201, 10202})
        Ref<GiftConfig>("sea race and weekly places", id);
    for (const auto& d : DailySignInConfig::Instance().dataArray)
        RewardArray("DailySignInConfig " + std::to_string(d.id), d.rewards);
    for (const auto& l : LevelKeyConfig::Instance().dataArray)
        RewardArray("LevelKeyConfig " + std::to_string(l.id), l.rewards);
    for (const auto& m : MilepostRewardConfig::Instance().dataArray)
        RewardArray("MilepostRewardConfig " + std::to_string(m.id), m.rewards);
    for (const auto& s : TowerSkinConfig::Instance().dataArray)
        TextKey("TowerSkinConfig " + std::to_string(s.id), s.name);
    for (const auto& e : EffectsConfig::Instance().dataArray)
        if (e.path.empty()) Problem("EffectsConfig " + std::to_string(e.id) + ": no template address");
    // Accounts, passwords and identities are settings, never shipped table values.
    for (const auto& a : AntiaddictionAccountConfig::Instance().dataArray)
        if (!a.account.empty() || !a.password.empty() || !a.userName.empty() || !a.idCard.empty())
            Problem("AntiaddictionAccountConfig " + std::to_string(a.id) +
                    ": holds account or identity values");

    if (!plat::Resources::Exists("Assets/Arts/SensitiveWords.txt"))
        Problem("Assets/Arts/SensitiveWords.txt is missing");
}

// Sprite addresses, each with the first place that uses it.
std::map<std::string, std::string> g_Sprites;

// emplace leaves an existing entry alone, so an address used by many templates is resolved once
// and reported once, with the place that came first. An empty address means no picture was set and
// is no problem.
void UsesSprite(const std::string& address, const std::string& where) {
    if (!address.empty()) g_Sprites.emplace(address, where);
}

// Pictures and materials named by the components of a template's node tree.
void TemplateSprites(const nlohmann::json& node, const std::string& where) {
    // Walks the tree depth first and passes the same "where" down, so a message names the template
    // file and the component type but not the path to the node. Anything that is not an object
    // ends the branch.
    if (!node.is_object()) return;
    if (auto c = node.find("components"); c != node.end() && c->is_array())
        for (const auto& comp : *c) {
            if (!comp.is_object()) continue;
            // A component may have either key, both or neither. Only string values are addresses;
            // null or another type is passed over.
            for (const char* key : {"sprite", "material"})
                if (auto v = comp.find(key); v != comp.end() && v->is_string())
                    UsesSprite(v->get<std::string>(), where + " " + comp.value("type", std::string("?")));
        }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const auto& child : *ch) TemplateSprites(child, where);
}

// Gives nullopt both for a file that cannot be opened and for broken JSON: with exceptions
// switched off, parse returns a discarded value, and a failed stream reads as empty input, which
// is no JSON either. A valid result may still be an array or a number, so callers test is_object
// themselves.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Works in two passes: first all addresses are collected into g_Sprites from templates, levels,
// tables and start-up lists, then each distinct address is resolved once.
void CheckSprites(const std::filesystem::path& data) {
    // With the error code, a missing folder or a failed step ends the walk instead of throwing out
    // of the tool.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(data, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (!it->is_regular_file() || p.extension() != ".json") continue;
        // generic_string gives forward slashes on every platform; the prefix tests below would
        // fail on Windows with its native separators.
        std::string rel = std::filesystem::relative(p, data).generic_string();
        // rfind with position 0 can match only at the very start, which makes it a "starts with"
        // test.
        if (rel.rfind("levels/", 0) == 0) {
            // A level draws the map picture and the track material of its styles.
            auto level = ReadJsonFile(p);
            if (!level || !level->is_object()) continue;
            if (auto m = level->find("mapStyle"); m != level->end() && m->is_number_integer())
                UsesSprite(Map::SpritePath(m->get<int>()), rel + " mapStyle");
            if (auto s = level->find("pathStyle"); s != level->end() && s->is_number_integer())
                UsesSprite(PathRenderer::MaterialPath(s->get<int>()), rel + " pathStyle");
            continue;
        }
        // Tables, frame lists and .meta.json side files are not node trees, so they are left out
        // before being parsed.
        if (rel.rfind("Configs/", 0) == 0 || rel.ends_with(".frames.json") || rel.ends_with(".meta.json"))
            continue;
        // A template is known by its content and not by its folder: an object with a name and with
        // components or children. Other JSON files, and those that do not parse, are passed over
        // here without a message.
        auto j = ReadJsonFile(p);
        if (j && j->is_object() && j->contains("name") &&
            (j->contains("components") || j->contains("children")))
            TemplateSprites(*j, rel);
    }
    for (const auto& b : BallsConfig::Instance().dataArray)
        UsesSprite(b.path, "BallsConfig " + std::to_string(b.id));
    for (const auto& a : AssetGroup::UISpritesAddresses()) UsesSprite(a, "start-up interface sprites");
    for (const auto& a : AssetGroup::SceneSpriteAddresses()) UsesSprite(a, "start-up scene sprites");
    for (const auto& n : AssetGroup::BallSpritesNames()) {
        // A skin needs both its sheet and the sheet's first frame, addressed with "#0". They are
        // separate entries because the sheet may exist while its frames cannot be found.
        std::string sheet = Global::Path(Global::BallSkinSpritePath, n);
        UsesSprite(sheet, "ball skin " + n);
        UsesSprite(sheet + "#0", "ball skin " + n + " first frame");
    }
    // The map is sorted by address, so these problems come out in address order and not in the
    // order the places were visited.
    for (const auto& [address, where] : g_Sprites)
        if (!plat::Sprites::ResolveQuiet(address))
            Problem(where + ": sprite \"" + address + "\" resolves to no picture");
}

// Every track point and shooter of a level lies inside the 1080 x 1920 design frame, whose centre
// is the level origin (positions are stored times 50). A cubic track piece never leaves the hull
// of its control points, so checking the points bounds the whole track, its end hole included.
void CheckLevelFrame(const nlohmann::json& level, const std::string& where) {
    // Half the frame on each side of the origin, since positions run from -540 to 540 and from
    // -960 to 960 after division by 50.
    constexpr double kHalfWidth = 540, kHalfHeight = 960, kStored = 50;
    // Returns true only when it has reported something. A point without numeric x and y gives
    // false and no message, so the caller goes on to the next one.
    auto outside = [&](const nlohmann::json& p, const std::string& what) {
        const auto x = p.find("x"), y = p.find("y");
        if (x == p.end() || y == p.end() || !x->is_number() || !y->is_number()) return false;
        // A stored x of 27000 becomes 540 and lies just on the edge, which is accepted; 27050
        // becomes 541 and is reported.
        const double fx = x->get<double>() / kStored, fy = y->get<double>() / kStored;
        if (std::abs(fx) <= kHalfWidth && std::abs(fy) <= kHalfHeight) return false;
        char buf[96];
        std::snprintf(buf, sizeof buf, " (%.0f, %.0f)", fx, fy);
        Problem(where + ": " + what + buf + " outside the 1080 x 1920 frame");
        return true;
    };
    if (auto paths = level.find("pathInfos"); paths != level.end() && paths->is_array())
        for (size_t t = 0; t < paths->size(); ++t) {
            // value() returns a new array, and binding it to a const reference keeps it alive for
            // the whole body. A track without the field gets an empty array and its loops do not
            // run.
            const auto& groups = (*paths)[t].value("nodeGroups", nlohmann::json::array());
            // Ends both inner loops at the first point outside, so a track shifted as a whole
            // gives one message instead of one per point. Shooters are few and are each reported
            // on their own.
            bool reported = false;
            for (size_t g = 0; g < groups.size() && !reported && groups.is_array(); ++g) {
                const auto& nodes = groups[g].value("nodeInfos", nlohmann::json::array());
                for (size_t n = 0; n < nodes.size() && !reported && nodes.is_array(); ++n)
                    reported = nodes[n].is_object() &&
                               outside(nodes[n], "track " + std::to_string(t) + " point " +
                                                     std::to_string(n) + " of piece " + std::to_string(g));
            }
        }
    if (auto towers = level.find("towerInfos"); towers != level.end() && towers->is_array())
        for (size_t i = 0; i < towers->size(); ++i)
            if ((*towers)[i].is_object()) outside((*towers)[i], "shooter " + std::to_string(i));
}

// A bar of the level's HUD in design-frame units (y up, origin at the frame's centre).
struct HudBar {
    std::string name;
    double left, right, bottom, top;
};
// Filled by ReadHudBars and read by CheckLevelHoles, so the bars must be read before the first
// level is checked. With an empty list no hole counts as covered.
std::vector<HudBar> g_HudBars;

// The level HUD's top bar (targets, moves, score) and bottom bar (the props and the energy
// bottle), where the layout pins them to one point of the screen (a fixed rectangle); a stretched
// bar has no fixed place and is left out.
void ReadHudBars(const std::filesystem::path& data) {
    g_HudBars.clear();
    const auto hud = ReadJsonFile(data / "Assets/Arts/Prefabs/UI/GameWindow.prefab.json");
    if (!hud || !hud->is_object()) {
        Problem(
            "GameWindow.prefab.json: missing or broken, the level holes are not checked against its bars");
        return;
    }
    constexpr double kWidth = 1080, kHeight = 1920;
    // Looks only at the direct children of the window's root, where the two bars are expected
    // under the names "bottom" and "top".
    for (const auto& child : hud->value("children", nlohmann::json::array())) {
        if (!child.is_object()) continue;
        const std::string name = child.value("name", "");
        if (name != "bottom" && name != "top") continue;
        for (const auto& c : child.value("components", nlohmann::json::array())) {
            if (!c.is_object() || c.value("type", "") != "RectTransform") continue;
            // Reads component i (0 for x, 1 for y) of a two-element array, or the fallback when
            // the key is missing or has another shape. This way a layout file that leaves out a
            // default value still gives a usable rectangle.
            auto pair = [&](const char* key, double fallback, int i) {
                const auto v = c.find(key);
                return v != c.end() && v->is_array() && v->size() == 2 && (*v)[i].is_number()
                           ? (*v)[i].get<double>()
                           : fallback;
            };
            const double ax = pair("anchorMin", 0.5, 0), ay = pair("anchorMin", 0.5, 1);
            // Equal anchors on both axes mean the bar is pinned to one point. The fallback of -1
            // differs from the 0.5 used for anchorMin, so a missing anchorMax beside a missing
            // anchorMin counts as not pinned and the bar is left out.
            if (ax != pair("anchorMax", -1, 0) || ay != pair("anchorMax", -1, 1)) continue;
            const double w = pair("sizeDelta", 0, 0), h = pair("sizeDelta", 0, 1);
            const double x = (ax - 0.5) * kWidth + pair("anchoredPosition", 0, 0) - pair("pivot", 0.5, 0) * w;
            // Moves the anchor from the 0..1 range to the centred frame, adds the offset, then
            // steps back from the pivot to the lower edge. A bar of height 200 with anchor 1,
            // offset 0 and pivot 1 gives 0.5 * 1920 + 0 - 200 = 760, so it reaches from 760 to
            // 960.
            const double y =
                (ay - 0.5) * kHeight + pair("anchoredPosition", 0, 1) - pair("pivot", 0.5, 1) * h;
            if (w > 0 && h > 0) g_HudBars.push_back({name, x, x + w, y, y + h});
        }
    }
}

// Every track's start and end hole and every shooter base stay clear of the HUD's bars, by
// the radius of a hole, so none of them is hidden under the interface.
void CheckLevelHoles(const nlohmann::json& level, const std::string& where) {
    constexpr double kHoleRadius = 40, kStored = 50;
    // Points without numeric coordinates are passed over. A point is reported for the first bar
    // that covers it and then left, so it gives one message at most.
    auto covered = [&](const nlohmann::json& p, const std::string& what) {
        const auto x = p.find("x"), y = p.find("y");
        if (x == p.end() || y == p.end() || !x->is_number() || !y->is_number()) return;
        const double fx = x->get<double>() / kStored, fy = y->get<double>() / kStored;
        for (const HudBar& bar : g_HudBars) {
            // The bar is widened by the hole's radius on all four sides, and touching it is still
            // clear. With a bar whose lower edge is at 760, a hole at y = 720 passes and one at
            // 721 is covered, provided its x lies within the widened bar as well.
            if (fx <= bar.left - kHoleRadius || fx >= bar.right + kHoleRadius ||
                fy <= bar.bottom - kHoleRadius || fy >= bar.top + kHoleRadius)
                continue;
            char buf[96];
            std::snprintf(buf, sizeof buf, " (%.0f, %.0f)", fx, fy);
            Problem(where + ": " + what + buf + " lies under the level's " + bar.name + " bar");
            return;
        }
    };
    if (auto paths = level.find("pathInfos"); paths != level.end() && paths->is_array())
        for (size_t t = 0; t < paths->size(); ++t) {
            const auto& groups = (*paths)[t].value("nodeGroups", nlohmann::json::array());
            // front() and back() below need at least one group, so a track without any is left
            // out.
            if (!groups.is_array() || groups.empty()) continue;
            // The track starts at the first point of its first piece and ends at the last point of
            // its last piece. With a single piece, both references hold the same list.
            const auto& head = groups.front().value("nodeInfos", nlohmann::json::array());
            const auto& tail = groups.back().value("nodeInfos", nlohmann::json::array());
            if (!head.empty() && head.front().is_object())
                covered(head.front(), "track " + std::to_string(t) + " start hole");
            if (!tail.empty() && tail.back().is_object())
                covered(tail.back(), "track " + std::to_string(t) + " end hole");
        }
    if (auto towers = level.find("towerInfos"); towers != level.end() && towers->is_array())
        for (size_t i = 0; i < towers->size(); ++i)
            if ((*towers)[i].is_object()) covered((*towers)[i], "shooter " + std::to_string(i));
}

// The HUD's top and bottom bars as they are drawn: a pinned bar's own rectangle and those of its
// parts (the background, the target and move boxes, the prop buttons), which may reach past it.
std::vector<HudBar> g_DrawnHudBars;
// Unlike ReadHudBars, this joins each pinned bar with its direct parts into one bounding
// rectangle. CheckTrackClearance uses that larger shape, while CheckLevelHoles keeps to the bar's
// own rectangle.
void ReadDrawnHudBars(const std::filesystem::path& data) {
    g_DrawnHudBars.clear();
    const auto hud = ReadJsonFile(data / "Assets/Arts/Prefabs/UI/GameWindow.prefab.json");
    if (!hud || !hud->is_object()) return;  // ReadHudBars reports it
    // A node's rectangle inside its parent's, as the interface lays it out: the anchors' span
    // plus the size, placed by the pivot at the anchored position.
    auto place = [](const nlohmann::json& node, const HudBar& parent, HudBar& out) {
        // Uses the first RectTransform of the node and returns from there: true when the rectangle
        // has a positive width and height, false when it is empty or the node has no such
        // component. "out" is to be used only after true.
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            if (!c.is_object() || c.value("type", "") != "RectTransform") continue;
            auto pair = [&](const char* key, double fallback, int i) {
                const auto v = c.find(key);
                return v != c.end() && v->is_array() && v->size() == 2 && (*v)[i].is_number()
                           ? (*v)[i].get<double>()
                           : fallback;
            };
            const double pw = parent.right - parent.left, ph = parent.top - parent.bottom;
            const double lo[2] = {pair("anchorMin", 0.5, 0), pair("anchorMin", 0.5, 1)};
            // A missing anchorMax falls back to anchorMin here, so the node counts as pinned with
            // no stretch. That is a different fallback from the one in ReadHudBars.
            const double hi[2] = {pair("anchorMax", lo[0], 0), pair("anchorMax", lo[1], 1)};
            // For a stretched node, sizeDelta is added to the part of the parent its anchors span.
            // In a parent 1080 wide, anchors 0 and 1 with sizeDelta -40 give 1040; for a pinned
            // node the span is 0 and sizeDelta is the whole size.
            const double size[2] = {pair("sizeDelta", 0, 0) + (hi[0] - lo[0]) * pw,
                                    pair("sizeDelta", 0, 1) + (hi[1] - lo[1]) * ph};
            const double px = pair("pivot", 0.5, 0), py = pair("pivot", 0.5, 1);
            // The reference point sits between the anchors at the pivot's share. Continuing the
            // example with pivot 0.5 and offset 0: -540 + 0.5 * 1080 - 0.5 * 1040 = -520, so the
            // node runs from -520 to 520.
            const double x = parent.left + (lo[0] + (hi[0] - lo[0]) * px) * pw +
                             pair("anchoredPosition", 0, 0) - px * size[0];
            const double y = parent.bottom + (lo[1] + (hi[1] - lo[1]) * py) * ph +
                             pair("anchoredPosition", 0, 1) - py * size[1];
            out = {node.value("name", ""), x, x + size[0], y, y + size[1]};
            return size[0] > 0 && size[1] > 0;
        }
        return false;
    };
    // The outermost parent: the design frame in HudBar's order of left, right, bottom, top.
    const HudBar screen{"screen", -540, 540, -960, 960};
    for (const auto& child : hud->value("children", nlohmann::json::array())) {
        if (!child.is_object()) continue;
        const std::string name = child.value("name", "");
        if (name != "bottom" && name != "top") continue;
        // Compares the two anchor arrays as whole JSON values. If both are missing, the two nulls
        // are equal and the bar counts as pinned at the default anchor.
        bool pinned = false;
        for (const auto& c : child.value("components", nlohmann::json::array()))
            if (c.is_object() && c.value("type", "") == "RectTransform")
                pinned = c.value("anchorMin", nlohmann::json()) == c.value("anchorMax", nlohmann::json());
        HudBar rect;
        if (!pinned || !place(child, screen, rect)) continue;
        HudBar bar = rect;
        // The parts are placed inside "rect", the bar's own rectangle, and not inside the growing
        // "bar"; otherwise each part would shift the ones after it. Parts of parts are not
        // visited.
        for (const auto& part : child.value("children", nlohmann::json::array())) {
            HudBar r;
            if (!part.is_object() || !place(part, rect, r)) continue;
            // Takes the outermost edges and keeps the bar's own name for the messages. A bottom
            // bar ending at -760 with a button that reaches -700 gets the top edge -700 over its
            // full width, so gaps between parts count as covered too.
            bar = {name, std::min(r.left, bar.left), std::max(r.right, bar.right),
                   std::min(r.bottom, bar.bottom), std::max(r.top, bar.top)};
        }
        g_DrawnHudBars.push_back(bar);
    }
}

// The whole of every track stays in sight: the balls riding it clear the HUD's bars and the
// screen's sides by a ball's radius, and its start and end holes by a hole's radius, so the
// danger stretch before the end hole is in sight too. The cubic pieces are followed in short
// steps, since a piece can dip under a bar between control points that are clear of it. The
// feature levels under levels/Authored, played by file by tests and developers and never from
// the level map, keep their own layout.
void CheckTrackClearance(const nlohmann::json& level, const std::string& where) {
    // "where" begins with the file's path relative to the data folder, also for levels inside an
    // event list, so the prefix test works for both.
    if (where.rfind("levels/Authored/", 0) == 0) return;
    // The hole radius is larger than the one in CheckLevelHoles and the bars are the drawn ones,
    // so a hole may pass there and still be reported here.
    constexpr double kBallRadius = 41, kHoleRadius = 64, kStored = 50;
    constexpr double kHalfWidth = 540, kHalfHeight = 960;
    auto at = [](double x, double y) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " (%.0f, %.0f)", x, y);
        return std::string(buf);
    };
    // Where a circle at (x, y) is hidden: "under the level's top bar", "past the screen's
    // edge", or empty when it is in sight.
    auto hidden = [&](double x, double y, double r) -> std::string {
        // The bars are tested before the screen's edge, so a circle hidden by both is described by
        // the bar. Touching is allowed in both tests.
        for (const HudBar& bar : g_DrawnHudBars)
            if (x > bar.left - r && x < bar.right + r && y > bar.bottom - r && y < bar.top + r)
                return "under the level's " + bar.name + " bar";
        // With a ball's radius of 41, x may reach 499 and y 919 on either side; with a hole's
        // radius of 64, the limits are 476 and 896.
        if (std::abs(x) > kHalfWidth - r || std::abs(y) > kHalfHeight - r) return "past the screen's edge";
        return {};
    };
    auto paths = level.find("pathInfos");
    if (paths == level.end() || !paths->is_array()) return;
    for (size_t t = 0; t < paths->size(); ++t) {
        if (!(*paths)[t].is_object()) continue;
        const auto& groups = (*paths)[t].value("nodeGroups", nlohmann::json::array());
        if (!groups.is_array()) continue;
        // Samples of all pieces of the track in riding order, so that front() and back() are the
        // points where the drawn track begins and ends.
        std::vector<std::pair<double, double>> pts;
        for (const auto& g : groups) {
            if (!g.is_object()) continue;
            const auto& nodes = g.value("nodeInfos", nlohmann::json::array());
            std::vector<std::pair<double, double>> ctl;
            for (const auto& n : nodes) {
                // For a node that is no object, n.end() only fills the variables; the test below
                // asks is_object first and so does not look into them.
                const auto x = n.is_object() ? n.find("x") : n.end(),
                           y = n.is_object() ? n.find("y") : n.end();
                if (!n.is_object() || x == n.end() || y == n.end() || !x->is_number() || !y->is_number()) {
                    // One unreadable point drops the whole group. Keeping the rest would shift the
                    // control points and draw a curve that is not the level's; the emptied list
                    // then fails the size test below.
                    ctl.clear();
                    break;
                }
                ctl.emplace_back(x->get<double>() / kStored, y->get<double>() / kStored);
            }
            // The game leaves out a group of three points or fewer.
            if (ctl.size() <= 3) continue;
            // Neighbouring cubics share a point, hence the step of 3: seven points give the pieces
            // 0-3 and 3-6. With eight points the last one completes no piece and is left out,
            // since 6 + 3 is not below 8.
            for (size_t k = 0; k + 3 < ctl.size(); k += 3) {
                const auto &a = ctl[k], &b = ctl[k + 1], &c = ctl[k + 2], &d = ctl[k + 3];
                // 25 samples per piece, both ends included. The joint of two pieces is thus stored
                // twice, which does not change the result.
                for (int i = 0; i <= 24; ++i) {
                    const double s = i / 24.0, u = 1 - s;
                    // The cubic Bezier formula: s = 0 gives exactly a and s = 1 exactly d, while
                    // halfway the four points weigh 1/8, 3/8, 3/8 and 1/8.
                    pts.emplace_back(u * u * u * a.first + 3 * u * u * s * b.first + 3 * u * s * s * c.first +
                                         s * s * s * d.first,
                                     u * u * u * a.second + 3 * u * u * s * b.second +
                                         3 * u * s * s * c.second + s * s * s * d.second);
                }
            }
        }
        // Needed before front() and back() below, which have no meaning on a track that gave no
        // samples.
        if (pts.empty()) continue;
        const std::string track = where + ": track " + std::to_string(t);
        // Stops at the first hidden sample, so a track gives one such message, and the position in
        // it is where the hiding begins along the track.
        for (const auto& [x, y] : pts)
            if (std::string what = hidden(x, y, kBallRadius); !what.empty()) {
                Problem(track + " runs " + what + " at" + at(x, y));
                break;
            }
        // The ends are tested again with the larger radius of a hole. An end may therefore be
        // reported here although the balls pass it in sight, or in addition to the message above.
        for (const auto& [name, p] : {std::pair{"start", pts.front()}, std::pair{"end", pts.back()}})
            if (std::string what = hidden(p.first, p.second, kHoleRadius); !what.empty())
                Problem(track + " " + name + " hole" + at(p.first, p.second) + " lies partly " + what);
    }
}

// Runs the three layout checks on every level file. Both HUD readers must come before the loop,
// because the checks compare with the lists they fill; once is enough, since all levels share the
// same window.
void CheckLevelFrames(const std::filesystem::path& data) {
    std::error_code ec;
    const auto root = data / "levels";
    ReadHudBars(data);
    ReadDrawnHudBars(data);
    // A missing levels folder ends the loop at once without a message; CheckFixedFiles reports it.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const std::string rel = std::filesystem::relative(it->path(), data).generic_string();
        auto j = ReadJsonFile(it->path());
        // A file under levels/ that cannot be read is reported here. CheckSprites and
        // ForEachLevelJson walk the same files and pass over it silently, so the fault does not
        // show up three times.
        if (!j || !j->is_object()) {
            Problem(rel + ": not a JSON object");
            continue;
        }
        // An event list holds its levels under "levelInfos".
        if (auto list = j->find("levelInfos"); list != j->end() && list->is_array()) {
            // The number in the message is the position in the list, counted from 0.
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i].is_object()) {
                    CheckLevelFrame((*list)[i], rel + " level " + std::to_string(i));
                    CheckLevelHoles((*list)[i], rel + " level " + std::to_string(i));
                    CheckTrackClearance((*list)[i], rel + " level " + std::to_string(i));
                }
        } else {
            CheckLevelFrame(*j, rel);
            CheckLevelHoles(*j, rel);
            CheckTrackClearance(*j, rel);
        }
    }
}

// Every level the game reads by name loads through the level loader: the chapter files and
// their difficulty variants, the event ladders (as many levels as EventConfig says) and the
// ranking-event maps with ball sets of as many tracks as the maps.
void CheckLevelModes() {
    LevelManager& lm = LevelManager::Instance();
    const auto* count = GlobalConfig::GetData(Global_Key::Level_Count);
    // No more levels than the chapters hold: a count beyond them is reported on its own and
    // must not make the check read (and report) millions of files.
    long long chapters = 0;
    // A negative or huge maxLevel has been reported by CheckReferences; it is clamped here so that
    // it cannot distort the upper limit for the loop.
    for (const auto& t : ThemeConfig::Instance().dataArray)
        chapters += std::clamp(t.maxLevel, 0, ConfigLimits::MaxThemeLevels);
    // With a Level_Count of 5000 and chapters that hold 300 levels, 300 are read. Without the row
    // there is no count and the main levels are not read at all.
    const long long levels = count ? std::min<long long>(count->value_int, chapters) : 0;
    for (int n = 1; n <= levels; ++n) {
        auto [theme, index] = LevelManager::GetThemeAndIndex(n);
        // Theme and index count from 0 and the file names from 1: theme 0 with index 4 is the file
        // Theme/1/5 and the key "1_5" of the variants.
        const std::string key = std::to_string(theme + 1) + "_" + std::to_string(index + 1);
        if (!lm.ReadLevelResource("LevelConfigs/Theme/" + std::to_string(theme + 1) + "/" +
                                  std::to_string(index + 1)))
            Problem("main level " + std::to_string(n) + ": " + lm.LastError());
        // Variants are optional. A level without one is normal, so the loader is asked only for
        // files that exist, and a message here means that a variant is there but does not load.
        for (const char* folder : {"AB", "C", "C_1"}) {
            const std::string name = std::string("LevelConfigs/") + folder + "/" + key;
            if (plat::Resources::Exists(LevelManager::LevelResourceName(name)) && !lm.ReadLevelResource(name))
                Problem(lm.LastError());
        }
    }
    // Asking for the last level is enough to see that the ladder is as long as the table says: a
    // levelCount of 10 asks for index 9. The max keeps the index at 0 for a count below 1, which
    // CheckReferences has already reported.
    for (const auto& row : EventConfig::Instance().dataArray)
        if (!lm.GetLevelInfo(LevelType::Event, row.id, std::max(0, row.levelCount - 1)))
            Problem("EventConfig " + std::to_string(row.id) + ": " + lm.LastError());
    for (LevelType type :
         {LevelType::MinerChallenge, LevelType::Clown, LevelType::Mole, LevelType::Christmas}) {
        LevelManager::RankingMode* mode = lm.RankingModeOf(type);
        // The first map is requested before mode->maps is read, and a failure gives an empty list.
        // As one branch is a temporary, the expression yields a copy, which the reference keeps
        // alive for the rest of the body.
        const auto& maps = lm.GetLevelInfo(type, 0, 0) ? mode->maps : std::vector<LevelInfo>{};
        if (maps.empty()) {
            Problem(mode->mapFile + ": " + lm.LastError());
            continue;
        }
        // The first map sets the number of tracks that the other maps and all ball sets must
        // match, because any set may be combined with any map.
        const size_t tracks = maps[0].pathInfos.size();
        for (size_t i = 0; i < maps.size(); ++i)
            if (maps[i].pathInfos.size() != tracks)
                Problem(mode->mapFile + ": map " + std::to_string(i) + " has another number of tracks");
        const auto& tiers = lm.RankingTiers(*mode);
        // firstSet and lastSet both count, so sets 1 to 5 must give 5 tiers.
        if (tiers.size() != static_cast<size_t>(mode->lastSet - mode->firstSet + 1))
            Problem(mode->setPrefix + "*: " + std::to_string(tiers.size()) + " ball sets load");
        for (size_t t = 0; t < tiers.size(); ++t)
            for (const LevelInfo& set : tiers[t])
                if (set.pathInfos.size() != tracks)
                    Problem(mode->setPrefix + "*: a set of tier " + std::to_string(t) + " has " +
                            std::to_string(set.pathInfos.size()) + " tracks, the maps " +
                            std::to_string(tracks));
    }
}

// The string literals of `text` that name clips: not the start of a built name (before "+").
void ClipLiterals(const std::string& text, std::set<std::string>& out) {
    // A literal matches only if it is a plain name of letters, digits and underscores that starts
    // with a letter; paths and texts with spaces drop out. "win" is taken, while "combo_" followed
    // by + is not, since it is only the beginning of a name.
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1].str());
}

// Effect ids and sound names that the game's code plays as literals must have their rows: an
// effect id in the effect table, a sound name played by its literal alone among the audio table's
// keys. Returns every clip
// name the code asks for: those, the music it names, the names held in declarations named for a
// sound or music (not a save key's) and the names returned by functions named ...Sound() (the
// same rules tools/gen_sounds.py makes its clips by).
std::set<std::string> CheckCodeReferences(const std::filesystem::path& srcDir) {
    namespace fs = std::filesystem;
    std::set<std::string> clips;
    std::error_code ec;
    // Without a source folder beside the data the result is empty, and CheckClipFiles then checks
    // only the names of the audio table.
    if (!fs::is_directory(srcDir, ec)) return clips;
    // Finds ids written as a number right in the first argument. An id held in a variable or
    // computed does not match and is not checked here.
    static const std::regex effect(
        R"re(EffectManager::Instance\(\)\s*\.\s*(?:Play|Load|PlayByWorldPos)\(\s*(\d+))re");
    // Matches only up to the opening bracket. A regular expression cannot follow nested brackets,
    // so the end of the arguments is found by counting in the loop below.
    static const std::regex call(R"re(\b(PlayAudioEffect|StopLoopAudio|PlayBgMusic|PlayEnvMusic|PlayBgAndEnvMusic)\()re");
    // Group 1 is the declared name and group 2 its value, either one string or a whole brace list,
    // so an array of sounds gives all its names.
    static const std::regex decl(R"re(\b(\w*(?:Sound|Chime|Music)\w*)\s*(?:\[\])?\s*=\s*(\{[^}]*\}|"[^"]*"))re");
    static const std::regex ret(R"re(\b\w*Sound\(\)[^{;]*\{\s*return\s*"([^"]*)")re");
    // Both sets remember what has been reported, so an unknown id or name used in many files gives
    // one message, with the first file met.
    std::set<int> effects;
    std::set<std::string> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir, ec)) {
        auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        std::string where = fs::relative(entry.path(), srcDir, ec).string();
        for (std::sregex_iterator it(text.begin(), text.end(), effect), end; it != end; ++it) {
            int id = std::stoi((*it)[1].str());
            // The insert stands last, so only ids without a row enter the set, and its result is
            // true only the first time.
            if (!Has<EffectsConfig>(id) && effects.insert(id).second)
                Problem("src/" + where + ": effect " + std::to_string(id) + " has no row in EffectsConfig");
        }
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            size_t i = static_cast<size_t>(it->position() + it->length());
            const size_t from = i;
            // Depth starts at 1 for the bracket the match has already consumed. For
            // PlayAudioEffect("hit", f(2)) the loop stops just behind the last bracket and the
            // arguments are "hit", f(2)) with that bracket included.
            for (int depth = 1; i < text.size() && depth > 0; ++i)
                depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            // Takes all literals of the call and not just the first argument, so a choice such as
            // won ? "win" : "lose" gives both clips.
            ClipLiterals(text.substr(from, i - from), clips);
            // A sound played by its literal name alone has its row in the audio table.
            static const std::regex alone(R"re(^\s*"([^"]+)"\s*[,)])re");
            std::smatch m;
            const std::string args = text.substr(from, i - from);
            // Music names do not need a row in the audio table, so they are only collected as
            // clips, and their files are checked in CheckClipFiles.
            const bool effectCall = (*it)[1] == "PlayAudioEffect" || (*it)[1] == "StopLoopAudio";
            // The closing bracket kept in args lets the pattern recognise a lone literal: "hit")
            // and "hit", match, while "hit" + n) does not, because its full name is not known
            // here.
            if (effectCall && std::regex_search(args, m, alone) && !ParseAudio_Key(m[1].str(), false) &&
                sounds.insert(m[1].str()).second)
                Problem("src/" + where + ": sound \"" + m[1].str() + "\" is not in the audio table");
        }
        // A declared name that contains "Key" names a stored setting and not a clip, so its value
        // is left out.
        for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it)
            if ((*it)[1].str().find("Key") == std::string::npos) ClipLiterals((*it)[2].str(), clips);
        for (std::sregex_iterator it(text.begin(), text.end(), ret), end; it != end; ++it) clips.insert((*it)[1].str());
    }
    return clips;
}

// Every clip name the audio table and the code ask for has its file, data/Audio/<name>.wav or .ogg
// (a data folder without an Audio folder is not checked).
void CheckClipFiles(const std::filesystem::path& data, std::set<std::string> names) {
    // The set is taken by value because the audio table's keys are added to it. A clip named by
    // both the table and the code is then checked once.
    std::error_code ec;
    if (!std::filesystem::is_directory(data / "Audio", ec)) return;
    for (int i = 0; i < kAudioKeyCount; ++i) names.insert(std::string(EnumName(static_cast<Audio_Key>(i))));
    for (const std::string& name : names) {
        // The ending is appended to the string rather than set as an extension, so a name that
        // contains a dot would keep all its parts.
        const auto base = data / "Audio" / name;
        if (!std::filesystem::is_regular_file(base.string() + ".wav", ec) &&
            !std::filesystem::is_regular_file(base.string() + ".ogg", ec))
            Problem("clip \"" + name + "\" has no file Audio/" + name + ".wav or .ogg");
    }
}

// --- Addresses the code and the tables name: templates, text assets, clips and pictures ---

// Whether an address names anything the loaders find: a template, a text asset or a picture.
bool AddressResolves(const std::filesystem::path& data, const std::string& address) {
    std::error_code ec;
    const std::filesystem::path base = data / address;
    // The address is tried as it stands and then with each ending, so "X.prefab" finds the file
    // X.prefab.json. The += on a path joins without a separator, where / would look for a file
    // inside a folder.
    for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return true;
    }
    // A full template address also finds the template the game names by folder and name.
    if (const std::string shortName = plat::Addressables::ShortTemplateName(address); !shortName.empty())
        return AddressResolves(data, shortName);
    return plat::Sprites::ResolveQuiet(address) != nullptr;
}

// Every whole address the game's sources name (gathered when datacheck was built).
void CheckCodeAddresses(const std::filesystem::path& data) {
    // The list was fixed when the tool was built, so this check works without the sources; after a
    // change of addresses in the code, datacheck has to be rebuilt to see them.
    for (size_t i = 0; i < CodeNames::kAddressCount; ++i) {
        const auto& a = CodeNames::kAddresses[i];
        if (!AddressResolves(data, a.name))
            Problem(std::string("src/") + a.file + ": \"" + a.name + "\" resolves to nothing");
    }
}

// The animation names of a template's skeletons and animator states.
void ClipNames(const nlohmann::json& node, std::set<std::string>& out) {
    // Collects into the caller's set through the whole tree, since the skeleton or animator may
    // sit on any child node.
    if (!node.is_object()) return;
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (!c.is_object()) continue;
        // Skeletons list their clips under "animations" and animators under "states". Both go into
        // one set, because the caller only asks whether a name exists.
        for (const char* list : {"animations", "states"})
            for (const auto& a : c.value(list, nlohmann::json::array()))
                if (a.is_object() && a.contains("name") && a["name"].is_string()) out.insert(a["name"]);
    }
    for (const auto& ch : node.value("children", nlohmann::json::array())) ClipNames(ch, out);
}

// Calls fn(level, where) for every level of the level folder (an event list holds its levels
// under "levelInfos").
template <class Fn>
void ForEachLevelJson(const std::filesystem::path& data, Fn fn) {
    // The level passed to fn lives only during the call, so fn must copy what it wants to keep.
    // "where" is worded as in CheckLevelFrames, so messages about one level look alike.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(data / "levels", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const std::string rel = std::filesystem::relative(it->path(), data).generic_string();
        auto j = ReadJsonFile(it->path());
        if (!j || !j->is_object()) continue;
        if (auto list = j->find("levelInfos"); list != j->end() && list->is_array()) {
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i].is_object()) fn((*list)[i], rel + " level " + std::to_string(i));
        } else {
            fn(*j, rel);
        }
    }
}

// Gives 0 when the field is missing or is no integer; 3.0 also gives 0, as it is stored as a
// floating-point number. The callers then treat such a field like a written 0.
int IntField(const nlohmann::json& j, const char* key) {
    auto v = j.find(key);
    return v != j.end() && v->is_number_integer() ? v->get<int>() : 0;
}

// What the levels name through the code: the templates of their adornments (and a log's
// rolling sheet and shadow), the bosses' templates with the clips their skills play, the
// shooter stand of their path style, the target icons and the food board's pictures.
void CheckLevelAssets(const std::filesystem::path& data) {
    // Each maps an address to the first place that names it, as g_Sprites does. Everything is
    // gathered over all levels first and looked up once at the end, so an asset used by hundreds
    // of levels costs one lookup and one message.
    std::map<std::string, std::string> templates, sheets, pictures;
    std::map<std::string, std::set<std::string>> clips;  // boss template -> clip names
    auto adornment = [&](int style, std::string_view cls, const std::string& where) {
        // An empty class means that the factory has no class for this style, so there is no
        // template to look for.
        if (cls.empty()) return;
        templates.emplace(AdornmentFactory::TemplateAddressOf(cls),
                          where + " adornment style " + std::to_string(style));
        if (cls == "Wood") {
            // The address gets ".frames" here and AddressResolves tries ".json" behind it, so the
            // file looked for ends in ".frames.json".
            sheets.emplace(Wood::SheetAddress(style) + ".frames", where + " log " + std::to_string(style));
            pictures.emplace(Wood::ShadowAddress(style), where + " log " + std::to_string(style));
        }
    };
    ForEachLevelJson(data, [&](const nlohmann::json& level, const std::string& where) {
        for (const auto& a : level.value("adornmentInfos", nlohmann::json::array()))
            if (a.is_object())
                adornment(IntField(a, "style"), AdornmentFactory::ClassForStyle(IntField(a, "style")), where);
        // Done for every level, also one without a pathStyle, which then counts as style 0.
        pictures.emplace(TowerBase::SpritePath(IntField(level, "pathStyle")), where + " pathStyle");
        // Of the target types only 3 and 4 are looked up from the target list; the icon of a boss
        // target comes from the boss list below, as type 2.
        for (const auto& t : level.value("levelTargetInfos", nlohmann::json::array()))
            if (t.is_object() && (IntField(t, "type") == 3 || IntField(t, "type") == 4))
                pictures.emplace(TargetItem::IconPath(IntField(t, "type"), IntField(t, "subType")),
                                 where + " target");
        for (const auto& b : level.value("bossInfos", nlohmann::json::array())) {
            if (!b.is_object()) continue;
            const std::string_view cls = BossFactory::ClassForStyle(IntField(b, "style"));
            if (cls.empty()) continue;
            pictures.emplace(TargetItem::IconPath(2, IntField(b, "style")), where + " boss target");
            // Several levels may use the same boss with other skills. The entry is shared by
            // template, so it gathers the clips needed by all of them.
            auto& need = clips["Assets/Arts/Prefabs/Scene/Boss/" + std::string(cls) + ".prefab"];
            // Clips asked of every boss, whatever its skills.
            for (const char* c : {"idle", "shoot", "death", "escape"}) need.insert(c);
            // The clips depend on the boss's table row, not its style: each ChefArrange skill adds
            // one "shoot" clip per food. Without a row only the four common clips are asked for,
            // and a skill id without a row is passed over, as CheckReferences reports it.
            if (const auto* row = BossConfig::GetData(IntField(b, "id")))
                for (int skill : row->skills)
                    if (const auto* s = BossSkillConfig::GetData(skill);
                        s && s->type == static_cast<int>(BossSkillType::ChefArrange))
                        for (int f = 0; f < BossCookingFood::kFoods; ++f)
                            need.insert(std::string("shoot") + BossCookingFood::FoodSuffix(f));
        }
        for (const auto& t : level.value("pathInfos", nlohmann::json::array())) {
            if (!t.is_object()) continue;
            // The object "enterTargetInfo" holds the list "enterTargetInfos"; a track without it
            // has no food board.
            const auto et = t.find("enterTargetInfo");
            if (et == t.end() || !et->is_object()) continue;
            for (const auto& food : et->value("enterTargetInfos", nlohmann::json::array()))
                if (food.is_object())
                    pictures.emplace("Assets/Arts/Textures/Scene/Ball/" +
                                         std::to_string(IntField(food, "subType") + EnterTarget::FoodBase) +
                                         ".png",
                                     where + " food board");
        }
    });
    // The track-side objects the track set-up makes.
    for (int style : {135, 136})
        adornment(style, AdornmentFactory::OutBallClassForStyle(style), "track side");
    // Templates and frame lists may resolve to any kind of file, so they go through
    // AddressResolves. Pictures are asked of the sprite lookup alone, since a text file of that
    // name would be of no use.
    for (const auto& [address, where] : templates)
        if (!AddressResolves(data, address)) Problem(where + ": template \"" + address + "\" is missing");
    for (const auto& [address, where] : sheets)
        if (!AddressResolves(data, address)) Problem(where + ": frame list \"" + address + "\" is missing");
    for (const auto& [address, where] : pictures)
        if (!plat::Sprites::ResolveQuiet(address))
            Problem(where + ": sprite \"" + address + "\" resolves to no picture");
    for (const auto& [address, need] : clips) {
        // The ending is joined to the address before the path is built. The template is read
        // directly because its content is needed and not just its presence.
        const auto j = ReadJsonFile(data / (address + ".json"));
        // Covers a missing file and one that does not parse. Without the tree, all its clips would
        // be reported as well, so the loop moves on.
        if (!j) {
            Problem("boss template \"" + address + "\" is missing");
            continue;
        }
        std::set<std::string> has;
        ClipNames(*j, has);
        for (const std::string& c : need)
            if (!has.count(c)) Problem("boss template \"" + address + "\": no clip \"" + c + "\"");
    }
}

// Folders and files the game reads by fixed name, whose absence only shows in play.
void CheckFixedFiles(const std::filesystem::path& data) {
    std::error_code ec;
    // A missing folder often just ends a walk or skips a check elsewhere in this tool, so its
    // absence is reported here by name.
    for (const char* dir :
         {"Assets", "Audio", "Configs", "Curves", "levels", "levels/Authored", "Scene/SkillObject"})
        if (!std::filesystem::is_directory(data / dir, ec)) Problem(std::string(dir) + "/ is missing");
    for (const char* file : {"Curves/FlyRocket.json", "RemoteItems.json"})
        if (!std::filesystem::is_regular_file(data / file, ec)) Problem(std::string(file) + " is missing");
}
}  // namespace

int main(int argc, char** argv) {
    // Has to come first, because the tables, resources and sprites are all found through this
    // path. Without an argument the platform's default data folder is checked.
    if (argc > 1) plat::Application::SetDataPath(argv[1]);
    // Installed before the tables load, so that errors logged while loading are caught. Only
    // errors count as problems; warnings and plain messages are dropped.
    plat::Debug::SetSink([](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) g_LogErrors.push_back(line);
    });

    // Drops any table already loaded, so that the load below reads from the folder just set.
    ConfigRegistry::UnloadAll();
    int tables = 0;
    size_t rows = 0;
    auto start = std::chrono::steady_clock::now();
    AllConfigs::ForEach([&](const ConfigInfo& info) {
        ++tables;
        rows += info.ids.size();
        if (!info.fileLoaded) Problem(info.name + ": file missing or broken");
        // The id list is checked here because an index by id holds one row per id and would hide a
        // repeat. The ids 1, 2, 2 give one message for 2.
        std::set<int> seen;
        for (int id : info.ids)
            if (!seen.insert(id).second) Problem(info.name + ": duplicate id " + std::to_string(id));
    });
    // Taken before the checks start, so the printed time covers loading the tables and the search
    // for duplicates, not the checks.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Errors so far belong to loading. They are moved and cleared here, and what the sink catches
    // from now on comes from the lookups of the checks.
    for (const auto& e : g_LogErrors) Problem("load: " + e);
    g_LogErrors.clear();

    // CheckReferences goes first because later checks pass silently over missing rows and bad
    // counts that it has reported.
    CheckReferences();
    CheckSprites(plat::Application::dataPath());
    CheckLevelFrames(plat::Application::dataPath());
    CheckLevelModes();
    // The game's sources sit next to its data folder in a checkout.
    CheckClipFiles(plat::Application::dataPath(),
                   CheckCodeReferences(std::filesystem::path(plat::Application::dataPath()) / ".." / "src"));
    CheckFixedFiles(plat::Application::dataPath());
    CheckLevelAssets(plat::Application::dataPath());
    CheckCodeAddresses(plat::Application::dataPath());
    // Must follow the last check, since errors logged during any of them are added to the report
    // only here.
    for (const auto& e : g_LogErrors) Problem("lookup: " + e);
    plat::Debug::SetSink(nullptr);

    // Printed at the end in the order found, one line each with the same prefix, so the output can
    // be filtered. The totals follow even when there are no problems.
    for (const auto& p : g_Problems) std::printf("problem: %s\n", p.c_str());
    std::printf("datacheck: loaded %d tables (%zu rows) in %.1f ms\n", tables, rows, ms);
    std::printf("datacheck: %zu sprite addresses checked\n", g_Sprites.size());
    std::printf("datacheck: %zu problems\n", g_Problems.size());
    // Any single problem gives exit code 1, whatever its kind, so a build step can stop on it.
    return g_Problems.empty() ? 0 : 1;
}
