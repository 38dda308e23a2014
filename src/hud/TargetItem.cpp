/*
 * Drives the target counter of a level: seven kind roots hang under one object, and the one
 * matching the first target is shown. Bind has to come first, because every lookup goes through
 * the bound root; InitData then resets the state and draws the starting values. While enabled, the
 * counter follows game events and, for survival levels, a repeating timer. An entry's index in
 * infos is also its slot number and its place in isFinishs and collectCounts. The numbers here are
 * for display, while ResultElement keeps the level's own state.
 */
#include "hud/TargetItem.h"

#include <algorithm>

#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelTargetLimits.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using plat::GameObject;

namespace {
// The kind roots under the counter, by kind number.
constexpr const char* kKindNames[] = {"clearall", "living",   "boss",     "collect",
                                      "reward",   "savebird", "multiwave"};
// Must match the length of kKindNames, whose order follows the values of TargetType; Kind uses it
// as its upper bound.
constexpr int kKinds = 7;
// A collect sub type whose slot shows its icon without a number.
constexpr int kAnger = 10009;

// Null when there is no local game data or it has no result element, so callers check it before
// reading.
ResultElement* Result() {
    GameData* d = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    return d ? d->m_ResultElement.get() : nullptr;
}

// A missing object, animator or state makes this do nothing, so a prefab without the animation
// still works.
void PlayState(GameObject* go, const char* state) {
    if (auto* a = go ? go->GetComponent<plat::Animator>() : nullptr)
        if (a->HasState(state)) a->Play(state, 0, 0);
}
}  // namespace

// The root must be stored before the multiwave row is bound, since Child searches through it. A
// null root leaves an empty handle, after which Kind and Child return null and the drawing code
// skips its work.
void TargetItem::Bind(GameObject* root) {
    m_Root = root ? root->handle() : plat::Handle<GameObject>{};
    multiwave.Bind(Child(6, "Multiwave"));
}

// The range check matters because the number can come straight from a target's type; anything
// outside 0 to 6 gives null and not a read past the name table.
GameObject* TargetItem::Kind(int k) const {
    GameObject* root = m_Root.Get();
    if (!root || k < 0 || k >= kKinds) return nullptr;
    plat::Transform* t = root->transform()->Find(kKindNames[k]);
    return t ? t->gameObject() : nullptr;
}

GameObject* TargetItem::Child(int k, const char* path) const {
    GameObject* kind = Kind(k);
    plat::Transform* t = kind ? kind->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void TargetItem::SetText(GameObject* go, const std::string& s) {
    if (auto* t = go ? go->GetComponent<plat::Text>() : nullptr) t->SetText(s);
}

// Both numbers must match, and the first match wins. The result of -1 tells RefreshData that the
// changed value isn't one of this counter's targets.
int TargetItem::GetInfoIndex(int type, int subType) const {
    for (size_t i = 0; i < infos.size(); ++i)
        if (infos[i].type == type && infos[i].subType == subType) return static_cast<int>(i);
    return -1;
}

std::string TargetItem::IconPath(int type, int subType) {
    return "Assets/Arts/Textures/Single/TargetIcon/" + std::to_string(type) + "_" + std::to_string(subType) +
           ".png";
}

// Each second's text is made on first use and kept, so the repeating clock doesn't format a string
// on every tick. The returned reference points into the shared cache, and its content is replaced
// once the language changes and that second is asked for again.
const std::string& TargetItem::ClockText(int left) {
    // As many texts as a survival target can have seconds, whatever the level says: a level
    // that slipped past the load check shows its clock from the longest survival down.
    constexpr size_t kTexts = LevelTargetLimits::MaxSurvivalSeconds + 1;
    static std::vector<std::string> texts(kTexts);
    static std::vector<bool> made(kTexts, false);
    static LangUageEnum language = LanguageText::CurrentLanguage();
    // A language switch only marks the texts as stale; each is built anew when it is next needed.
    if (language != LanguageText::CurrentLanguage()) {
        language = LanguageText::CurrentLanguage();
        made.assign(made.size(), false);
    }
    // Time past the target makes left negative: -3 reads entry 0. The cache has one entry more
    // than the longest survival, so the upper limit is a valid index too.
    const size_t i = static_cast<size_t>(std::clamp(left, 0, LevelTargetLimits::MaxSurvivalSeconds));
    if (!made[i]) {
        texts[i] = UtilsString::LanguageText(Language_Key::Ingame_Surive, static_cast<int>(i));
        made[i] = true;
    }
    return texts[i];
}

void TargetItem::InitData(const std::vector<TargetInfo>& list, bool isStartTargetPanel) {
    // Flights of the level shown before never land in this one.
    DropFlights();
    infos = list;
    // An empty list shows kind 0, the clear-all root, which needs no numbers. Otherwise the first
    // entry decides for the whole list.
    const int kind = infos.empty() ? 0 : infos[0].type;
    for (int k = 0; k < kKinds; ++k)
        if (GameObject* g = Kind(k)) g->SetActive(k == kind);
    // Marks are cleared on all kinds and not just the shown one, so a tick from an earlier level
    // can't reappear when its kind is next used.
    for (int k = 0; k < kKinds; ++k)
        if (GameObject* b = Child(k, "bingo")) b->SetActive(false);
    // True means that the finish has not been shown yet; the first finish of an entry sets it to
    // false, which keeps the mark and its sound to one time.
    isFinishs.fill(true);
    InitUI(isStartTargetPanel);
}

// Sets the starting look of the kind chosen by InitData. The flag for the start panel changes only
// the reward text.
void TargetItem::InitUI(bool isStartTargetPanel) {
    IsHoldOn = false;
    if (infos.empty()) return;
    const TargetInfo& first = infos[0];
    switch (static_cast<TargetType>(first.type)) {
        case TargetType::Living:
            SetText(Child(1, "clock_text"), UtilsTime::FormatSpan2(std::max(first.value, 0)));
            // A disabled counter starts no timer here; OnEnable does it then. The check for a live
            // timer keeps two clocks from running side by side.
            if (!clockTimer.IsAlive() && m_Enabled) {
                IsHoldOn = true;
                clockTimer = TimerManager::Instance().Repeat(0, 1000, [this] { RefreshClock(); });
            }
            break;
        case TargetType::Boss:
            if (GameObject* bar = Child(2, "bar_bg/bar"))
                if (auto* img = bar->GetComponent<plat::Image>()) {
                    // The bar empties from the right as the boss loses its hit points.
                    img->type = plat::Image::Type::Filled;
                    img->fillMethod = plat::Image::FillMethod::Horizontal;
                    img->SetFillAmount(1);
                }
            if (GameObject* icon = Child(2, "boss_icon"))
                if (auto* img = icon->GetComponent<plat::Image>())
                    if (GameData* d = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr)
                        img->SetSprite(IconPath(2, d->m_BossElement->Style()));
            break;
        case TargetType::Collect: {
            // The counter has four slots; a level that names more shows the first four (and
            // logs it) rather than writing past them.
            const int n = static_cast<int>(infos.size());
            if (n > kSlots)
                plat::Debug::LogError("TargetItem: " + std::to_string(n) + " collect targets, 4 shown");
            for (int i = 0; i < kSlots; ++i) {
                GameObject* slot = Child(3, ("slot_" + std::to_string(i)).c_str());
                if (!slot) continue;
                // Each slot has a tick of its own, apart from the kind's mark that InitData hides.
                if (plat::Transform* b = slot->transform()->Find("bingo")) b->gameObject()->SetActive(false);
                if (i >= n) {
                    slot->SetActive(false);
                    collectCounts[i] = 0;
                    continue;
                }
                slot->SetActive(true);
                if (plat::Transform* icon = slot->transform()->Find("icon"))
                    if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
                        img->SetSprite(IconPath(infos[i].type, infos[i].subType));
                // The shown count starts at the full target. A count of 5 reads "5", while a count
                // below 1 or the kAnger sub type leaves the number blank.
                collectCounts[i] = infos[i].value;
                if (plat::Transform* num = slot->transform()->Find("num"))
                    SetText(num->gameObject(), infos[i].subType == kAnger || collectCounts[i] < 1
                                                   ? ""
                                                   : std::to_string(collectCounts[i]));
            }
            if (GameObject* row = Kind(3))
                if (auto* layout = row->GetComponent<plat::HorizontalLayoutGroup>())
                    layout->spacing = n < kSlots ? 30.0f : 10.0f;
            break;
        }
        case TargetType::Reward:
            if (GameObject* icon = Child(4, "icon"))
                if (auto* img = icon->GetComponent<plat::Image>()) img->SetSprite(IconPath(4, first.subType));
            // The start panel shows a wording in place of a number, since nothing has been won
            // yet; the counter in play begins at 0 and counts up in RefreshData.
            SetText(Child(4, "num"), isStartTargetPanel
                                         ? UtilsString::LanguageText(Language_Key::GamePre_Targetrewards)
                                         : std::string("0"));
            rewardsCount = 0;
            break;
        case TargetType::SaveBird:
            // Birds borrow the first collect count; BirdLanded takes one off it for each bird
            // drawn landing.
            collectCounts[0] = first.value;
            SetText(Child(5, "num"), first.value < 1 ? "" : std::to_string(first.value));
            break;
        case TargetType::Multiwave: {
            multiwave.Initialize(first.value);
            // From five waves on the row is drawn a little smaller: four waves use 0.9, five use
            // 0.8.
            const float s = first.value >= 5 ? 0.8f : 0.9f;
            if (GameObject* row = Child(6, "Multiwave")) row->transform()->SetLocalScale({s, s, 1});
            break;
        }
        default:
            break;
    }
}

void TargetItem::OnEnable() {
    // A second enable without a disable between them would register every handler again, so it
    // returns early.
    if (m_Enabled) return;
    m_Enabled = true;
    m_OnValue = TypeEventSystem::Register<EventType::TargetValueChange>(this, &TargetItem::RefreshData);
    m_OnOver = TypeEventSystem::Register<EventType::GameOver>(this, &TargetItem::GameOverCallback);
    m_OnReward = TypeEventSystem::Register<EventType::RewardLevelTargetRefresh>(
        this, &TargetItem::RefreshRewardsValue);
    m_OnWave = TypeEventSystem::Register<EventType::MultiwaveComplete>(this, &TargetItem::WaveDone);
    m_OnEye = TypeEventSystem::Register<EventType::BallFlyTarget>(this, &TargetItem::BallFlyTargetTrans);
    m_OnBird = TypeEventSystem::Register<EventType::BirdLandShown>(this, &TargetItem::BirdLanded);
    // OnDisable releases the clock, so a survival level that is enabled again needs it started
    // anew. A counter enabled before InitData has no targets yet and gets its clock from InitUI.
    if (!infos.empty() && infos[0].type == static_cast<int>(TargetType::Living) && !clockTimer.IsAlive())
        clockTimer = TimerManager::Instance().Repeat(0, 1000, [this] { RefreshClock(); });
}

// Ends whatever OnEnable set up. The timer must go too, because its callback holds a bare pointer
// to this counter.
void TargetItem::OnDisable() {
    m_Enabled = false;
    m_OnValue.Dispose();
    m_OnOver.Dispose();
    m_OnReward.Dispose();
    m_OnWave.Dispose();
    m_OnEye.Dispose();
    m_OnBird.Dispose();
    clockTimer.Release();
}

void TargetItem::RefreshClock() {
    ResultElement* r = Result();
    if (infos.empty() || !r) return;
    // The playing time is cut to whole seconds: with a target of 60 and 47.9 played, 13 are left,
    // and 12 from 48.0 on.
    const int left = infos[0].value - static_cast<int>(r->playingTime);
    // The flag drops with the first reading of 12, so a second tick that still reads 12 doesn't
    // send the event again.
    if (IsHoldOn && left == 12) {
        IsHoldOn = false;
        TypeEventSystem::Send(EventType::HoldOnTime{});
    }
    SetText(Child(1, "clock_text"), ClockText(left));
}

void TargetItem::ShowDone(GameObject* mark) {
    if (mark) {
        mark->SetActive(true);
        PlayState(mark, "scale");
    }
}

void TargetItem::RefreshData(const EventType::TargetValueChange& e) {
    const int index = GetInfoIndex(e.type, e.subType);
    // Values that aren't among this level's targets are ignored here, which also keeps the index
    // below valid.
    if (index < 0) return;
    const TargetType kind = static_cast<TargetType>(infos[index].type);
    // The bird count follows the birds drawn landing (BirdLanded): the cage that frees the last
    // birds wins the level, and the logic's arrivals stop with its frames.
    if (kind == TargetType::SaveBird) return;
    // Only the first four entries have a slot; a fifth is counted by the level, not drawn.
    const bool hasSlot = index < kSlots;
    GameObject* slot = kind == TargetType::Collect && hasSlot
                           ? Child(3, ("slot_" + std::to_string(index)).c_str())
                           : nullptr;
    // The slot test has to stand before isFinishs[index]: an entry with index 4 or more must not
    // reach the array.
    if (e.isFinish && hasSlot && isFinishs[index]) {
        isFinishs[index] = false;
        // The result element has already started its own check; the mark only shows it.
        SoundManager::PlayAudioEffect("Tick");
        // Collect targets are ticked in their own slot, and the tick takes the place of the
        // number; other kinds have one mark on the kind root.
        if (slot) {
            plat::Transform* b = slot->transform()->Find("bingo");
            ShowDone(b ? b->gameObject() : nullptr);
            if (plat::Transform* num = slot->transform()->Find("num")) SetText(num->gameObject(), "");
        } else {
            ShowDone(Child(static_cast<int>(kind), "bingo"));
        }
    }
    switch (kind) {
        case TargetType::Collect:
            // The slot's number goes down as the collected thing lands (the level keeps the true
            // count).
            if (hasSlot) CollectFlight(e, index);
            break;
        case TargetType::Reward:
            // Each event counts as one, whatever it carries. RefreshRewardsValue later replaces
            // the text with the level's total and leaves this count as it is.
            ++rewardsCount;
            SetText(Child(4, "num"), std::to_string(rewardsCount));
            PlayState(Kind(4), "scale");
            break;
        case TargetType::Boss:
            // The bar shows the boss's hit points left.
            if (GameData* d = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr) {
                const int maxHp = d->m_BossElement->MaxHp();
                // With 30 of 120 hit points left the bar is filled to 0.25. The cast keeps the
                // division from being cut to a whole number, and a maximum of 0 gives an empty bar
                // without dividing.
                if (GameObject* bar = Child(2, "bar_bg/bar"))
                    if (auto* img = bar->GetComponent<plat::Image>())
                        img->SetFillAmount(maxHp > 0 ? static_cast<float>(d->m_BossElement->Hp()) / maxHp
                                                     : 0.0f);
            }
            break;
        default:
            break;
    }
}

// A freed bird lands in a save-the-birds counter: one bird less shown, a bump, and at none left
// the check mark with its tick, once per filling.
void TargetItem::BirdLanded(const EventType::BirdLandShown&) {
    if (infos.empty() || infos[0].type != static_cast<int>(TargetType::SaveBird)) return;
    // Held at 0, so more landings than the target asked for can't take the count below it. With
    // two birds wanted, the first landing shows 1, and the second blanks the number and sets the
    // mark.
    collectCounts[0] = std::max(collectCounts[0] - 1, 0);
    if (collectCounts[0] < 1 && isFinishs[0]) {
        isFinishs[0] = false;
        SoundManager::PlayAudioEffect("Tick");
        ShowDone(Child(5, "bingo"));
    }
    SetText(Child(5, "num"), collectCounts[0] < 1 ? "" : std::to_string(collectCounts[0]));
    PlayState(Kind(5), "scale");
}

void TargetItem::GameOverCallback(const EventType::GameOver& e) {
    if (infos.empty()) return;
    const TargetType kind = static_cast<TargetType>(infos[0].type);
    // A loss shows no mark. Collect and bird targets are left out even on a win, because their
    // marks come with the things that land.
    if (kind == TargetType::Collect || !e.result || kind == TargetType::SaveBird) return;
    ShowDone(Child(static_cast<int>(kind), "bingo"));
    // A won wave level fills its whole row and plays no tick; the other kinds get the sound.
    if (kind == TargetType::Multiwave)
        multiwave.CompleteAll();
    else
        SoundManager::PlayAudioEffect("Tick");
}

void TargetItem::RefreshRewardsValue(const EventType::RewardLevelTargetRefresh&) {
    // Takes the total from the result element, so the shown number agrees with the level even if
    // the running count differs.
    if (ResultElement* r = Result()) SetText(Child(4, "num"), std::to_string(r->rewards));
}

void TargetItem::WaveDone(const EventType::MultiwaveComplete& e) {
    // Wave events reach this handler whatever the level's target is, so only a wave counter may
    // act on them.
    if (infos.empty() || infos[0].type != static_cast<int>(TargetType::Multiwave)) return;
    multiwave.Complete(e.finishedWaves);
    SoundManager::PlayAudioEffect("GetCheckpoint");
}
