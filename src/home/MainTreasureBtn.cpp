/*
 * Keeps two copies of the pass progress: the saved one in TreasureDataMgr and the shown one in
 * curLevel and curExp. InitData and InitUI draw the shown one at once. RefreshTreasure compares
 * the two and, when the saved one has moved on, starts a chain of timers: the exp text plays,
 * AddStep fills the ring if a level or round was completed, FinalFill moves it to the saved
 * fraction, and EndAdd copies the saved values over the shown ones. Awake has to run first, since
 * it binds the child handles and takes the first copy.
 */
#include "home/MainTreasureBtn.h"

#include <algorithm>

#include "app/Global.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/pass/PassportWindow.h"
#include "ui/UIManager.h"

namespace {
const char* kChests[] = {"Assets/Arts/Textures/Single/BattlePass/pass_free.png",
                         "Assets/Arts/Textures/Single/BattlePass/pass_gold.png"};
int Rows() {
    return static_cast<int>(TreasureExpConfig::Instance().dataArray.size());
}
// Uses just the first exp number of the row. A bad index or an empty list gives 0, so callers test
// for more than 0 before dividing by it.
int NeedAt(int index) {
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    if (index < 0 || index >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(index)].exp.empty())
        return 0;
    return rows[static_cast<size_t>(index)].exp.front();
}
// A missing child or component gives an empty handle, which is why the methods below test Get()
// before each use.
template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
}  // namespace

std::string MainTreasureBtn::GetAddAnimationName(int count) {
    if (count < 1 || count > 7) return "add8_An";
    return "add" + std::to_string(std::min(count, 5)) + "_An";
}

// Levels count from 1 and rows from 0, so the loop covers the levels below the saved one. State 2
// takes a reward out of the count, and the bought pass adds gold rewards from the second row on.
// At saved level 4 with a bought pass and nothing in state 2, that is 3 normal plus 2 gold, so 5.
int MainTreasureBtn::WaitingRewards(int shownLevel) {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    int n = 0;
    for (int j = 0; j < static_cast<int>(rows.size()) && j < pass->curLevel - 1; ++j) {
        const int id = rows[static_cast<size_t>(j)].id;
        if (TreasureDataMgr::GetNormalState(id) != 2) ++n;
        if (pass->isBuy && j >= 1 && TreasureDataMgr::GetGoldState(id) != 2) ++n;
    }
    // Past the last row a bought pass adds a single reward, however many coins or rounds of 10 exp
    // are there. This part alone goes by the shown level, so it appears once the display has
    // caught up.
    if (shownLevel > Rows() && pass->isBuy && (pass->collectCoinCount > 0 || pass->curExp >= 10)) ++n;
    return n;
}

void MainTreasureBtn::Awake() {
    plat::Transform* t = transform();
    progressImg = Child<plat::Image>(t, "progress");
    if (plat::Image* ring = progressImg.Get()) {
        ring->type = plat::Image::Type::Filled;
        ring->fillMethod = plat::Image::FillMethod::Radial360;
    }
    addCountTx = Child<plat::Text>(t, "addCount");
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    chestIconImg = Child<plat::Image>(t, "chest");
    if (plat::Transform* r = t->Find("redPoint")) redPointImg = r->gameObject()->handle();
    numTx = Child<plat::Text>(t, "redPoint/num");
    if (plat::Transform* o = t->Find("open")) openGObj = o->gameObject()->handle();
    if (auto* b = gameObject()->GetComponent<plat::Button>())
        b->onClick().AddListener([this] { OnClickTreasureBtn(); });
    auto copy = [this] { CopySaved(); };
    m_Events.Add(TypeEventSystem::Register<EventType::NewTreasureSeason>(
        this, [copy](const EventType::NewTreasureSeason&) { copy(); }));
    m_Events.Add(TypeEventSystem::Register<EventType::UpdateMainTreasureSeasonBtn>(
        this, [copy](const EventType::UpdateMainTreasureSeasonBtn&) { copy(); }));
    CopySaved();
}

// The listeners and timer callbacks capture this, so both are let go together with the component.
void MainTreasureBtn::OnDestroy() {
    m_Events.Dispose();
    m_Timers.clear();
}

// Catches the display up without redrawing it. Called from the season events, it leaves
// DetectIsAddProgress no difference to animate.
void MainTreasureBtn::CopySaved() {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    curLevel = pass->curLevel;
    curExp = pass->curExp;
}

float MainTreasureBtn::Fill() const {
    const plat::Image* img = progressImg.Get();
    return img ? img->fillAmount() : 0;
}

void MainTreasureBtn::InitData() {
    if (TreasureSeason::IsShowTreasure())
        InitUI();
    else
        gameObject()->SetActive(false);
    // Runs for the hidden button too. The animator stays off until the add animation or the shake
    // switches it on.
    if (plat::Animator* a = animator.Get()) a->SetEnabled(false);
    if (plat::GameObject* o = openGObj.Get()) o->SetActive(false);
}

void MainTreasureBtn::InitUI() {
    gameObject()->SetActive(true);
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const int n = Rows();
    plat::Image* ring = progressImg.Get();
    // Level L reads row L - 1. With 5 exp of 20 the fraction is 0.25 and the fill 0.132 + 0.756 *
    // 0.25 = 0.321.
    if (curLevel - 1 < n) {
        maxProgressValue = NeedAt(std::min(n, curLevel) - 1);
        if (ring)
            ring->SetFillAmount(FillFor(
                maxProgressValue > 0 ? std::min(1.0f, curExp / static_cast<float>(maxProgressValue)) : 0));
    } else {
        // Past the last row progress runs in rounds of 10 exp: 37 exp is 0.7 of a round, a fill of
        // about 0.661. A full coin collection closes the ring completely, beyond maxProgress.
        maxProgressValue = 10;
        if (ring)
            ring->SetFillAmount(pass->IsCollectCoinFull(curExp) ? 1.0f : FillFor((curExp % 10) / 10.0f));
    }
    if (plat::Image* chest = chestIconImg.Get()) chest->SetSprite(kChests[pass->isBuy ? 1 : 0]);
    RefreshRedPoint();
}

void MainTreasureBtn::RefreshRedPoint() {
    const int n = WaitingRewards(curLevel);
    if (plat::GameObject* dot = redPointImg.Get()) dot->SetActive(n > 0);
    if (plat::Text* t = numTx.Get()) t->SetText(std::to_string(n));
}

bool MainTreasureBtn::RefreshTreasure() {
    // The player's level must be strictly above the unlock value; a missing config entry counts as
    // 0.
    const GlobalConfigData* unlock = GlobalConfig::GetData(Global_Key::UnlockTreasureLevel);
    if (!TreasureSeason::IsShowTreasure() ||
        !((unlock ? unlock->value_int : 0) < LevelManager::CurrentPlusPassLevel()))
        return false;
    return DetectIsAddProgress();
}

bool MainTreasureBtn::DetectIsAddProgress() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    // Same level and no exp gained: take over the saved exp, which may be lower, and start
    // nothing.
    if (pass->curLevel == curLevel && curExp >= pass->curExp) {
        curExp = pass->curExp;
        return false;
    }
    if (plat::Text* t = addCountTx.Get()) t->SetText("+" + std::to_string(pass->mainAniAddExp));
    if (plat::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        const std::string name = GetAddAnimationName(pass->mainAniAddExp);
        if (a->HasState(name)) a->Play(name, -1, 0);
    }
    // Cleared once the text and the animation name have used it, so the next gain is not added to
    // this one.
    pass->mainAniAddExp = 0;
    m_Animating = true;
    m_Timers.push_back(TimerManager::Instance().Delay(920, [this] { AddStep(); }));
    return true;
}

void MainTreasureBtn::AddStep() {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const int n = Rows();
    // A round also counts as completed when the tens of exp change: shown 18 and saved 23 give 1 <
    // 2, while 12 and 18 do not.
    const bool due = pass->curLevel > curLevel || (pass->curLevel > n && curExp / 10 < pass->curExp / 10);
    if (!due) {
        FinalFill();
        return;
    }
    TweenProgress(maxProgress, nullptr);
    // Waits out the fill, then jumps straight to the saved values, so several levels gained at
    // once play as one fill. The copy comes before the red dot because the dot's count depends on
    // the shown level.
    m_Timers.push_back(TimerManager::Instance().Delay(500, [this] {
        CopySaved();
        RefreshRedPoint();
        ShowShakeEffect();
        if (plat::GameObject* o = openGObj.Get()) o->SetActive(true);
        if (!TreasureDataMgr::Instance()->IsCollectCoinFull(-1))
            if (plat::Image* ring = progressImg.Get()) ring->SetFillAmount(minProgress);
        m_Timers.push_back(TimerManager::Instance().Delay(250, [this] { FinalFill(); }));
    }));
}

void MainTreasureBtn::FinalFill() {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    float t = 0;
    if (pass->curLevel <= Rows()) {
        const int need = NeedAt(pass->curLevel - 1);
        t = need > 0 ? pass->curExp / static_cast<float>(need) : 0;
    } else {
        t = pass->IsCollectCoinFull(-1) ? 1.0f : (pass->curExp % 10) / 10.0f;
    }
    // Nothing to fill, as with 30 exp past the last row, so the chain ends without another tween.
    if (t == 0) {
        EndAdd();
        return;
    }
    TweenProgress(FillFor(std::min(t, 1.0f)), nullptr);
    m_Timers.push_back(TimerManager::Instance().Delay(500, [this] { EndAdd(); }));
}

void MainTreasureBtn::EndAdd() {
    CopySaved();
    Global::isChangeSeason = false;
    m_Animating = false;
    RefreshRedPoint();
}

void MainTreasureBtn::ShowShakeEffect() {
    if (plat::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        if (a->HasState("full")) a->Play("full", -1, 0);
    }
    SoundManager::PlayAudioEffect("TreasureFull");
}

// Without a ring the action runs at once, so a caller waiting for it still goes on.
void MainTreasureBtn::TweenProgress(float target, std::function<void()> action) {
    plat::Image* ring = progressImg.Get();
    if (!ring) {
        if (action) action();
        return;
    }
    auto tw = plat::Tween::Fill(ring, target, 0.5f);
    if (action) tw.OnComplete(std::move(action));
}

void MainTreasureBtn::OnClickTreasureBtn() {
    TypeEventSystem::Send(EventType::HideExplorePanelEffect{});
    TreasureDataMgr::Instance()->isFull = false;
    UIManager::Instance().OpenUI<PassportWindow>();
}
