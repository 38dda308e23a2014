/*
 * Runs one prop button: its lock, its count, what a tap does and when it pulses. RefreshData works
 * out the state from the level and the player's assets, RefreshUI shows it, and OnClickSelf acts
 * on it by using the prop or offering to get more. The pulse has two drivers: near-death events
 * for the paint bucket, and a per-frame task on the level that introduces the prop. Both work
 * through StartPulse and StopPulse, and OnClose ends them.
 */
#include "hud/GameWindowProp.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/configs/AssetConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "home/GuideManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shop/BuyPropPanel.h"
#include "ui/CustomButton.h"
#include "ui/PublicLableTips.h"
#include "ui/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// While this buff is on, a tap on the paint bucket neither uses it nor opens a shop.
constexpr int kFrozenBuff = 10005;
// Ten ball diameters: a chain this close to its end counts as danger in the introduction level.
constexpr float kDangerDistance = 820;

plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
plat::Handle<plat::GameObject> ChildHandle(plat::GameObject* root, const char* path) {
    plat::GameObject* go = Child(root, path);
    return go ? go->handle() : plat::Handle<plat::GameObject>{};
}
void SetActive(const plat::Handle<plat::GameObject>& h, bool on) {
    if (plat::GameObject* go = h.Get()) go->SetActive(on);
}
// A prop without a config row gets level 0, so it is unlocked from the start.
int LockLevelOf(AssetType t) {
    const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(t));
    return row ? row->lockLevel : 0;
}
bool Guiding() {
    GuideManager* g = GuideManager::Instance();
    return g && g->isGuiding;
}
SkillElement* Skills() {
    return GameData::HasMyGameData() ? GameData::MyGameData()->m_SkillElement.get() : nullptr;
}
bool Frozen() {
    return GameData::HasMyGameData() && GameData::MyGameData()->m_BuffElement->HasBuff(kFrozenBuff);
}
}  // namespace

// The task works on this object's members, so it must not outlive the object.
GameWindowProp::~GameWindowProp() {
    StopGuideTask();
}

void GameWindowProp::OnAwake() {
    plat::GameObject* root = gameObject.Get();
    if (!root) return;
    if (plat::GameObject* t = Child(root, "unlock/count/count_text"))
        numText = plat::MakeHandle(t->GetComponent<plat::Text>());
    numGo = ChildHandle(root, "unlock/count");
    addGo = ChildHandle(root, "unlock/add");
    unlockGo = ChildHandle(root, "unlock");
    lockGo = ChildHandle(root, "lock");
    unlimitedGo = ChildHandle(root, "unlock/infinite");
    handGo = ChildHandle(root, "hand");
    animator = plat::MakeHandle(root->GetComponent<plat::Animator>());
    unlockTrans = unlockGo;
    if (auto* b = root->GetComponent<CustomButton>()) {
        // Added in OnAwake and not in OnOpen, so that opening the window again does not stack a
        // second set of listeners.
        b->onClick().AddListener([this] { OnClickSelf(); });
        b->onHold().AddListener([this] { onHoldTips(); });
        b->onUp().AddListener([this] { OnUpTips(); });
    }
}

void GameWindowProp::OnOpen() {
    // Comes first because it sets isGuideLevel, which decides below whether the task starts.
    RefreshData();
    if (plat::GameObject* u = unlockTrans.Get()) u->transform()->SetLocalScale({1, 1, 1});
    SetActive(handGo, false);
    // The animator's enabled flag is what IsPulsing reads, so a freshly opened button starts out
    // as not pulsing.
    if (plat::Animator* a = animator.Get()) a->SetEnabled(false);
    StopGuideTask();
    if (isGuideLevel) {
        // Cleared so that danger already present at the start counts as new and starts the pulse.
        isPropScale = false;
        scaleTask = TaskManager::StartTask(GuideIconScaleTask());
    }
    m_OnPlay =
        TypeEventSystem::Register<EventType::PlayScreenEffect>(this, &GameWindowProp::NearDeathCallBack);
    m_OnStop =
        TypeEventSystem::Register<EventType::StopScreenEffect>(this, &GameWindowProp::StopNearDeathCallBack);
}

void GameWindowProp::OnClose() {
    m_OnPlay.Dispose();
    m_OnStop.Dispose();
    StopPulse();
    StopGuideTask();
}

void GameWindowProp::StopGuideTask() {
    if (scaleTask) TaskManager::StopTask(scaleTask);
    // With the handle emptied, a repeated call does nothing.
    scaleTask = {};
}

void GameWindowProp::RefreshData() {
    lockLevel = LockLevelOf(assetType);
    isGuideHammer = false;
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType == LevelType::Theme) {
        const int n = lm.PlayingPlusLevel();
        // With a lock level of 9, level 8 is locked, level 9 is unlocked and is the guide level,
        // and level 10 is simply unlocked.
        isUnLock = n >= lockLevel;
        isGuideLevel = n == lockLevel;
        // Set on each button whatever its own prop is, since it lets the paint bucket stay still
        // on the levels that introduce the hammer or the drill.
        isGuideHammer = n == LockLevelOf(AssetType::Hammer) || n == LockLevelOf(AssetType::Drill);
    } else {
        // Other level types go by the main levels already passed, and they never introduce a prop.
        isUnLock = LevelManager::CurrentPlusPassLevel() >= lockLevel;
        isGuideLevel = false;
    }
    num = AssetDataMgr::GetAssetData(assetType).count();
    RefreshUI();
}

void GameWindowProp::RefreshUI() {
    SetActive(lockGo, !isUnLock);
    SetActive(unlockGo, isUnLock);
    if (!isUnLock) return;
    if (AssetDataMgr::GetAssetData(assetType).GetSurplusUnlimitedTime() >= 1) {
        isUnlimited = true;
        SetActive(numGo, false);
    } else {
        // On its introduction level the prop is free: the infinity sign replaces the count even if
        // the player owns some.
        isUnlimited = isGuideLevel;
        SetActive(numGo, !isGuideLevel && num > 0);
    }
    // For a count of zero or more, exactly one of count, plus sign and infinity sign is shown.
    SetActive(addGo, !isUnlimited && num == 0);
    SetActive(unlimitedGo, isUnlimited);
    if (plat::Text* t = numText.Get()) t->SetText(std::to_string(num));
}

void GameWindowProp::OnClickSelf() {
    SkillElement* skills = Skills();
    // A guide may ask for a tap while play is halted, so guiding lifts that check; a skill being
    // released still blocks the tap.
    if ((!GameController::IsCanPlay() && !Guiding()) || !skills || skills->isReleasing) return;
    if (!isUnLock) {
        onHoldTips(UtilsString::LanguageText("PropDesc_LockDesc", lockLevel));
        return;
    }
    // Read anew rather than taken from num, which dates from the last RefreshData and misses a
    // purchase made since.
    const int owned = AssetDataMgr::GetAssetData(assetType).count();
    if (owned > 0 || isUnlimited) {
        switch (assetType) {
            case AssetType::PaintBucket:
                if (!Frozen()) SkillElement::UseProp(SkillType::PaintBucket, {}, isUnlimited);
                break;
            case AssetType::ColorBomb:
                SkillElement::UseProp(SkillType::ColorBomb, {}, isUnlimited);
                break;
            case AssetType::Hammer:
                skills->EnterSkillRelease(SkillType::Hammer, isUnlimited);
                break;
            case AssetType::Drill:
                skills->PickDrill(isUnlimited);
                break;
            default:
                break;
        }
        return;
    }
    // Checked again for a player who owns none, so that no purchase is offered for a prop that
    // cannot be used now.
    if (assetType == AssetType::PaintBucket && Frozen()) return;
    if (quickStore) {
        // The callback runs the whole tap again, so all the checks are repeated against the new
        // count before the prop is used.
        quickStore(assetType, [this] { OnClickSelf(); });
        return;
    }
    plat::Handle<plat::GameObject> alive = gameObject;  // the prop lives as long as its button
    UIManager::Instance().OpenUI<BuyPropPanel>(std::make_shared<BuyPropPanelData>(assetType, [this, alive] {
        if (alive) OnClickSelf();
    }));
}

// Empty text asks for the prop's own description, which a locked prop does not give; OnClickSelf
// passes the unlock text for that case.
void GameWindowProp::onHoldTips(const std::string& text) {
    if (text.empty() && !isUnLock) return;
    const char* key = nullptr;
    switch (assetType) {
        case AssetType::PaintBucket:
            key = "Ingame_Itemdescription01";
            break;
        case AssetType::ColorBomb:
            key = "Ingame_Itemdescription02";
            break;
        case AssetType::Hammer:
            key = "Ingame_Itemdescription03";
            break;
        case AssetType::Drill:
            key = "PropDesc_Drill";
            break;
        default:
            return;
    }
    UIRoot* root = UIRoot::Instance();
    plat::GameObject* go = gameObject.Get();
    if (!root || !go) return;
    root->ShowTips(text.empty() ? UtilsString::LanguageText(key) : text, go->transform()->position(),
                   {0, 100}, 0, 0, go, -1);
}

void GameWindowProp::OnUpTips() {
    UIRoot* root = UIRoot::Instance();
    PublicLableTips* tips = root ? root->LableTips() : nullptr;
    // The tips object is shared, so the timer is restarted only if this button opened it and it is
    // still visible.
    if (tips && tips->Clicked() == gameObject.Get() && tips->gameObject()->activeInHierarchy() &&
        tips->CanvasEnabled())
        tips->RestartAutoHide(1);
}

bool GameWindowProp::IsPulsing() const {
    plat::Animator* a = animator.Get();
    return a && a->enabled();
}

void GameWindowProp::StartPulse() {
    if (plat::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        if (a->HasState("scale")) a->Play("scale", 0, 0);
    }
}

void GameWindowProp::StopPulse() {
    if (plat::Animator* a = animator.Get()) a->SetEnabled(false);
    // Disabling the animator freezes the icon at whatever size the pulse had reached, so the scale
    // is put back by hand.
    if (plat::GameObject* u = unlockTrans.Get()) u->transform()->SetLocalScale({1, 1, 1});
}

void GameWindowProp::NearDeathCallBack(const EventType::PlayScreenEffect& e) {
    if (e.type != ScreenEffectType::NearDeath || assetType != AssetType::PaintBucket) return;
    // On the prop's own introduction level GuideIconScaleTask drives the pulse instead.
    if (!isUnLock || isGuideLevel || isGuideHammer) return;
    StartPulse();
}

void GameWindowProp::StopNearDeathCallBack(const EventType::StopScreenEffect& e) {
    if (e.type != ScreenEffectType::NearDeath && e.type != ScreenEffectType::All) return;
    StopPulse();
}

// Never ends by itself: StopGuideTask has to stop it. One path in danger is enough to count.
plat::Routine GameWindowProp::GuideIconScaleTask() {
    while (true) {
        bool danger = false;
        if (GameData::HasMyGameData())
            for (Path* p : GameData::MyGameData()->m_PathElement->m_Paths)
                if (p && p->GetDisDriverHeadToEnd() <= kDangerDistance) danger = true;
        // Acts only when the danger begins or ends; starting the pulse every frame would hold the
        // animation at its first frame.
        if (danger && !isPropScale) {
            isPropScale = true;
            StartPulse();
        } else if (!danger && isPropScale) {
            isPropScale = false;
            StopPulse();
            SetActive(handGo, false);
        }
        // Gives control back until the next frame; without it the loop would never return.
        co_await plat::WaitFrames(1);
    }
}
