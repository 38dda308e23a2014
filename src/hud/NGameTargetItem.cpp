/*
 * Turns a level's targets into a row of icon and text entries kept in a reusable pool. Bind
 * supplies the list and its template and has to come first; InitData and InitDataNoTMP then hide
 * the old entries, fetch as many as they need through UseItem and fill them in. What an entry says
 * is worked out separately, by EntryFor from the target or by ChallengeEntry from the level type
 * alone. A level whose first target is multiwave bypasses the pool in InitData and shows a single
 * wave row in the list's place.
 */
#include "hud/NGameTargetItem.h"

#include "app/AssetLoader.h"
#include "core/UtilsString.h"
#include "hud/GameTarget_MultiwaveAndName.h"
#include "level/LevelInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// These are the values of TargetInfo's type, which also go into the icon file names, so
// renumbering them would break both the switch and the icon lookup.
constexpr int kClearAll = 0, kLiving = 1, kBoss = 2, kCollect = 3, kReward = 4, kSaveBird = 5, kMultiwave = 6;

// Accepts null and returns null when the child is missing, which lets calls such as
// Place(Child(...)) go without checks of their own.
plat::GameObject* Child(plat::GameObject* go, const char* name) {
    plat::Transform* t = go ? go->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void Place(plat::GameObject* go, plat::Vector2 p) {
    if (auto* r = go ? go->GetComponent<plat::RectTransform>() : nullptr) r->SetAnchoredPosition(p);
}
void SetIcon(plat::GameObject* entry, const std::string& path, float scale) {
    plat::GameObject* icon = Child(entry, "icon_img");
    if (!icon) return;
    // An empty path keeps the sprite the entry already has; the scale is applied either way.
    if (auto* img = icon->GetComponent<plat::Image>(); img && !path.empty()) img->SetSprite(path);
    icon->transform()->SetLocalScale({scale, scale, 1});
}
void SetDesc(plat::GameObject* entry, const std::string& text, bool shown) {
    plat::GameObject* desc = Child(entry, "desc_text");
    if (!desc) return;
    desc->SetActive(shown);
    if (auto* t = desc->GetComponent<plat::Text>()) t->SetText(text);
}
}  // namespace

NGameTargetItem::NGameTargetItem() = default;
NGameTargetItem::~NGameTargetItem() = default;

// The template doubles as entry 0, so a list with one target needs no clone. Binding again forgets
// the entries of the former list without destroying them.
void NGameTargetItem::Bind(plat::GameObject* list) {
    m_List = list ? list->handle() : plat::Handle<plat::GameObject>{};
    m_Items.clear();
    if (plat::GameObject* item = Child(list, "item")) {
        itemPrefab = item->handle();
        m_Items.push_back(item->handle());
    }
}

std::string NGameTargetItem::TargetIconPath(int type, int subType, bool ghost) {
    std::string key = UtilsString::ConcatKey({std::to_string(type), std::to_string(subType)});
    // The ghost variant is a separate picture whose name has "_1" added before the extension.
    if (ghost) key += "_1";
    return "Assets/Arts/Textures/Single/TargetIcon/" + key + ".png";
}

// Positions a case does not set keep the defaults of Entry, 45 for the icon and -35 for the text.
// A survival target raises the icon to 55; a collect target moves it down to 25 and its text up to
// -20.
NGameTargetItem::Entry NGameTargetItem::EntryFor(const TargetInfo& t, int pathStyle) {
    Entry e;
    // The Christmas ghost map draws its collect balls of kind 113 as ghosts.
    e.icon = TargetIconPath(t.type, t.subType, t.type == kCollect && t.subType == 113 && pathStyle == 16);
    switch (t.type) {
        case kClearAll:
            e.text = UtilsString::LanguageText("GamePre_TargetClearall");
            break;
        case kLiving:
            e.text = UtilsString::LanguageText("GamePre_Targetsurvive");
            e.iconY = 55;
            break;
        case kBoss:
            // Two lookups are nested: sub type 7 fetches the text "Bossname_7", which is then
            // passed as the argument of the boss sentence.
            e.text = UtilsString::LanguageText(
                "GamePre_TargetBOSS", UtilsString::LanguageText("Bossname_" + std::to_string(t.subType)));
            break;
        case kCollect:
            e.iconY = 25;
            e.textY = -20;
            // Sub type 10009 is shown by its icon alone, without a count.
            e.text = t.subType == 10009 ? std::string() : std::to_string(t.value);
            break;
        case kSaveBird:
            e.text = std::to_string(t.value);
            break;
        case kReward:
            e.text = UtilsString::LanguageText("GamePre_Targetrewards");
            break;
        default:
            break;
    }
    return e;
}

// Looks at the level type only, so every entry of a challenge level gets the same icon and text,
// whatever its target holds.
NGameTargetItem::Entry NGameTargetItem::ChallengeEntry(LevelType levelType) {
    Entry e;
    const std::string single = "Assets/Arts/Textures/Single/TargetIcon/";
    switch (levelType) {
        case LevelType::MinerChallenge:
            e.text = UtilsString::LanguageText("ChallengeGold_Targetshort");
            e.icon = single + "3_132.png";
            break;
        case LevelType::Clown:
            e.text = UtilsString::LanguageText("ChallengeClown_Targetshort");
            e.icon = "Assets/Arts/Textures/ClownRanking/time_clown.png";
            break;
        case LevelType::Mole:
            e.text = UtilsString::LanguageText("ChallengeMole_Targetshort");
            e.icon = single + "3_162.png";
            break;
        case LevelType::Christmas:
            e.text = UtilsString::LanguageText("ChallengeSanta_Targetshort");
            e.icon = single + "3_168.png";
            break;
        default:
            break;
    }
    return e;
}

plat::GameObject* NGameTargetItem::UseItem(int i) {
    // Clones the template until index i exists: with one entry in the pool, asking for index 2
    // makes two clones. The pool does not shrink here; surplus entries stay hidden for a later
    // level. Null means that the template, the list or the entry itself is gone.
    while (static_cast<int>(m_Items.size()) <= i) {
        plat::GameObject* prefab = itemPrefab.Get();
        plat::GameObject* list = m_List.Get();
        if (!prefab || !list) return nullptr;
        m_Items.push_back(plat::GameObject::Instantiate(*prefab, list->transform())->handle());
    }
    plat::GameObject* go = m_Items[static_cast<size_t>(i)].Get();
    if (go) go->SetActive(true);
    return go;
}

void NGameTargetItem::InitData(LevelType levelType, int /*theme*/, const LevelInfo* levelInfo) {
    // Stands in when there is no level info or its target list is empty, so targets[0] below is
    // valid. Being static, it outlives the reference bound to it.
    static const std::vector<TargetInfo> kClearAllOnly{TargetInfo{}};
    const std::vector<TargetInfo>& targets =
        levelInfo && !levelInfo->levelTargetInfos.empty() ? levelInfo->levelTargetInfos : kClearAllOnly;
    const int n = static_cast<int>(targets.size());
    // Hides everything first, because entries are reused: after a level with four targets, one
    // with two would otherwise still show the last two.
    for (auto& h : m_Items)
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    if (m_Multiwave)
        if (plat::GameObject* go = m_Multiwave->gameObject()) go->SetActive(false);

    // Only the first target decides this; any further ones are not shown.
    if (targets[0].type == kMultiwave) {
        plat::GameObject* list = m_List.Get();
        if (!m_Multiwave && list) {
            m_Multiwave = std::make_unique<GameTarget_MultiwaveAndName>();
            // The row is created once and reused. It becomes a sibling of the list rather than a
            // child, which keeps it out of the list's own layout and lets it take the list's
            // anchored position below.
            m_Multiwave->Bind(AssetLoader::InstantiateSync(GameTarget_MultiwaveAndName::kAddress,
                                                           list->transform()->parent()));
        }
        plat::GameObject* row = m_Multiwave ? m_Multiwave->gameObject() : nullptr;
        if (!row) return;
        row->SetActive(true);
        m_Multiwave->Initialize(targets[0].value);
        if (auto* r = row->GetComponent<plat::RectTransform>())
            if (auto* l = list->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition(l->anchoredPosition());
        return;
    }
    // Theme and Event levels describe their real targets; any other type counts as a challenge.
    // The number of entries comes from the targets in both cases.
    const bool challenge = levelType != LevelType::Theme && levelType != LevelType::Event;
    for (int i = 0; i < n; ++i) {
        plat::GameObject* entry = UseItem(i);
        if (!entry) break;
        Entry e = challenge ? ChallengeEntry(levelType)
                            : EntryFor(targets[static_cast<size_t>(i)], levelInfo ? levelInfo->pathStyle : 0);
        SetIcon(entry, e.icon, 1);
        SetDesc(entry, e.text, targets[static_cast<size_t>(i)].type != kMultiwave);
        // Both offsets are written each time, since a reused entry still has those of its previous
        // target.
        Place(Child(entry, "icon_img"), {0, e.iconY});
        Place(Child(entry, "desc_text"), {0, e.textY});
    }
    // Four or more entries are pushed closer together: three use a spacing of -50, four use -80.
    if (plat::GameObject* list = m_List.Get())
        if (auto* row = list->GetComponent<plat::HorizontalLayoutGroup>())
            row->spacing = n < 4 ? -50.0f : -80.0f;
}

void NGameTargetItem::InitDataNoTMP(LevelType levelType, int /*theme*/, const LevelInfo* levelInfo) {
    static const std::vector<TargetInfo> kClearAllOnly{TargetInfo{}};
    const std::vector<TargetInfo>& targets =
        levelInfo && !levelInfo->levelTargetInfos.empty() ? levelInfo->levelTargetInfos : kClearAllOnly;
    for (auto& h : m_Items)
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        plat::GameObject* entry = UseItem(i);
        if (!entry) break;
        const TargetInfo& t = targets[static_cast<size_t>(i)];
        const std::string icon = levelType == LevelType::MinerChallenge
                                     ? std::string("Assets/Arts/Textures/Single/TargetIcon/3_132.png")
                                     : TargetIconPath(t.type, t.subType);
        // Boss icons are drawn at one and a half size. The others set 1 explicitly, so that an
        // entry last used for a boss shrinks back.
        SetIcon(entry, icon, t.type == kBoss ? 1.5f : 1.0f);
        SetDesc(entry, std::string(), false);
    }
}

// Counts entries by their own active flag, so a hidden parent does not change the result. The wave
// row is not part of the pool and is not counted.
int NGameTargetItem::ShownCount() const {
    int n = 0;
    for (const auto& h : m_Items)
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

// An index out of range gives null, but an index within the pool may return an entry that is
// currently hidden.
plat::GameObject* NGameTargetItem::Item(int i) const {
    return i >= 0 && i < static_cast<int>(m_Items.size()) ? m_Items[static_cast<size_t>(i)].Get() : nullptr;
}
