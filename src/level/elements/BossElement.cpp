/*
 * Builds the level's bosses when it loads, passes the logic and render steps on to them, and runs
 * their speech bubbles. One list of pointers feeds everything: the steps walk all of it, while the
 * state queries and the dialogues use its first entry and fall back to neutral values when it is
 * empty. The openingDialogue flag links showing the opening speech with closing it early.
 */
#include "level/elements/BossElement.h"

#include "actors/BaseBoss.h"
#include "actors/BossFactory.h"
#include "app/configs/BossConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "hud/DialogueBubbletTips.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kDialogueNextDelay = 2.0f;  // a typed line of a boss's speech moves on after this
}  // namespace

BossElement::BossElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(TypeEventSystem::Register<EventType::LevelLoaded>(this, &BossElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &BossElement::OpeningStageChangeCallback));
}

BossElement::~BossElement() = default;

void BossElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    GenerateBoss();
}

void BossElement::GenerateBoss() {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    // Bosses join the list in the order of the level's entries, so the first entry that can be
    // created becomes the one the queries speak of.
    for (const auto& info : level->bossInfos) CreateBoss(info);
}

BaseBoss* BossElement::CreateBoss(const BossInfo& info) {
    // Styles 0 to 11 are accepted; others are dropped without a log before the factory is asked.
    if (info.style < 0 || info.style > 11) return nullptr;
    // A boss cannot be set up without its row: the entry is refused, not played half-made.
    if (!BossConfig::GetData(info.id)) {
        Log::E("关卡Boss配置不存在，已忽略：id ", info.id, " style ", info.style);
        return nullptr;
    }
    BaseBoss* boss = BossFactory::Instance().Get(info.style);
    if (!boss) return nullptr;
    if (playerData) boss->SetParent(playerData->BossRoot(), false);
    boss->InitData(playerData, info);
    // Reached only with a non-null boss that has been through InitData, so the loops over the list
    // need no null check.
    bosses.push_back(boss);
    return boss;
}

void BossElement::UpdateLogic() {
    // The test compares before it decrements, so three bosses are visited as 2, 1, 0 and an empty
    // list is skipped. A boss appended during the walk waits for the next step.
    for (size_t i = bosses.size(); i-- > 0;) bosses[i]->UpdateLogic();
}
void BossElement::LateUpdateLogic() {
    for (size_t i = bosses.size(); i-- > 0;) bosses[i]->LateUpdateLogic();
}
void BossElement::UpdateRenderPosition(float interpolation) {
    for (size_t i = bosses.size(); i-- > 0;) bosses[i]->UpdateRenderPosition(interpolation);
}

void BossElement::Release() {
    // Each boss runs its own Release before the list forgets the pointers; the list itself deletes
    // nothing.
    for (BaseBoss* b : bosses) b->Release();
    bosses.clear();
}

bool BossElement::IsDied() const {
    // No boss counts as died, so a level without one passes this test. With several, only the
    // first decides.
    return bosses.empty() || bosses.front()->isDied;
}
int BossElement::Id() const {
    return bosses.empty() ? 0 : bosses.front()->id;
}
plat::Vector3 BossElement::Position() const {
    return bosses.empty() ? plat::Vector3{} : bosses.front()->LogicPosition();
}
int BossElement::Style() const {
    return bosses.empty() ? 0 : static_cast<int>(bosses.front()->style);
}
int BossElement::Hp() const {
    return bosses.empty() ? 0 : bosses.front()->hp;
}
int BossElement::MaxHp() const {
    return bosses.empty() ? 0 : bosses.front()->maxHp;
}

void BossElement::ShowOpeningDialogue(const std::function<void()>& endcall) {
    const BossConfigData* row = BossConfig::GetData(Id());
    // Set before ShowDialogue, which calls back at once when there is nothing to show. Set
    // afterwards, the flag would stay true with no bubble open.
    openingDialogue = true;
    ShowDialogue(row ? row->enterDialogue : 0, [this, endcall] {
        // Cleared before endcall, so code run from there already sees the opening speech as over.
        openingDialogue = false;
        if (endcall) endcall();
    });
}

void BossElement::CloseOpeningDialogue() {
    if (!openingDialogue) return;
    openingDialogue = false;
    if (!UIManager::HasInstance()) return;
    if (DialogueBubbletTips* bubble = UIManager::Instance().GetOpenView<DialogueBubbletTips>().Get())
        bubble->Dismiss();
}

float BossElement::OpeningDialogueSeconds() const {
    const BossConfigData* row = BossConfig::GetData(Id());
    // Uses the same line delay that ShowDialogue gives the bubble, so the computed wait matches
    // the speech shown.
    return row && row->enterDialogue != 0 ? DialogueBubbletTips::UntouchedSeconds(row->enterDialogue, kDialogueNextDelay)
                                          : 0.0f;
}

void BossElement::ShowExitDialogue(const std::function<void()>& endcall) {
    const BossConfigData* row = BossConfig::GetData(Id());
    ShowDialogue(row ? row->exitDialogue : 0, endcall);
}

void BossElement::ShowDialogue(int dialogueId, const std::function<void()>& endcall) {
    // No dialogue, or no interface to show it on (a level run without one): go on at once.
    if (dialogueId == 0 || !UIManager::HasInstance() || !UIRoot::Ensure()) {
        if (endcall) endcall();
        return;
    }
    const BossConfigData* row = BossConfig::GetData(Id());
    // The bubble gets a fixed point, worked out once when it opens: a boss at (2, 3) with offset
    // (0.5, 1) gives (2.5, 4).
    const plat::Vector3 p = Position();
    const plat::Vector2 offset = row ? row->dialogueOffset : plat::Vector2{};
    UIManager::Instance().OpenUI<DialogueBubbletTips>(std::make_shared<DialogueBubbletTipsData>(
        dialogueId, plat::Vector2{p.x + offset.x, p.y + offset.y}, endcall, kDialogueNextDelay));
}
