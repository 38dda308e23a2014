/*
 * Drives the home widget of the main task chain: it shows the current task, runs gained progress
 * into the bar, hands over the reward and moves on to the next task. A gain travels from
 * FlyDailyIconNum through FlyStar to Receiverewards; the reward panel's callback then runs
 * Setprogress and ShowNewMission, which calls FlyStar again, so one large gain can finish several
 * tasks in a row. The saved counts live in DailyTaskDataMgr, while the widget holds the current
 * row and the count at which that row starts. Delayed steps look the widget up again through a
 * handle, since it may be gone by then. League feathers and level coins fly from here too.
 */
#include "progression/DailyTaskMain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/GameEventStatistics.h"
#include "app/LevelDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/DailyTaskBoxConfig.h"
#include "app/configs/DailyTaskConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/GetPropAnimation.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/RankBtn.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/OneRewardPannel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailyTaskPopPanel.h"
#include "progression/daily/DailyTaskTopPopPanel.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
DailyTaskDataMgr& Rec() {
    return *DailyTaskDataMgr::Instance();
}
// A missing path or component ends in an empty handle rather than a crash, so users of these
// fields test Get() first.
template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
plat::Handle<plat::GameObject> Go(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>();
}
void SetActive(const plat::Handle<plat::GameObject>& g, bool on) {
    if (plat::GameObject* go = g.Get()) go->SetActive(on);
}
std::string Ratio(int a, int b) {
    std::string s = std::to_string(a);
    s += "/";
    s += std::to_string(b);
    return s;
}
// The triples of a chest row of the daily tasks.
std::vector<int> ChestRewards(int boxId) {
    // Flattens the box row into id, unit, count, id, unit, count and so on. An unknown box gives
    // an empty list.
    std::vector<int> out;
    const DailyTaskBoxConfigData* box = DailyTaskBoxConfig::GetData(boxId);
    if (!box) return out;
    // The shortest column decides: with 3 ids, 3 units and 2 counts, two triples (6 numbers) come
    // out and the third id is dropped.
    const size_t n = std::min({box->RewardId.size(), box->RewardUnit.size(), box->RewardCount.size()});
    for (size_t i = 0; i < n; ++i)
        out.insert(out.end(), {box->RewardId[i], box->RewardUnit[i], box->RewardCount[i]});
    return out;
}
// Where the league feathers wait before they fly, round the middle of the screen.
const std::array<plat::Vector3, 10> kFeatherStarts{{{0, 0, 0},
                                                    {-120, 60, 0},
                                                    {120, 60, 0},
                                                    {-60, 140, 0},
                                                    {60, 140, 0},
                                                    {-170, -40, 0},
                                                    {170, -40, 0},
                                                    {-90, -120, 0},
                                                    {90, -120, 0},
                                                    {0, 200, 0}}};
// A task's Reward reads as asset type, timed flag, amount. A row that is too short yields 0 for
// the absent entries instead of reading past the end.
int RewardAt(const DailyTaskConfigData& t, size_t i) {
    return i < t.Reward.size() ? t.Reward[i] : 0;
}
}  // namespace

void DailyTaskMain::Awake() {
    plat::Transform* t = transform();
    iconImg = Child<plat::Image>(t, "unfinishContent/icon");
    progressRTrans = Child<plat::RectTransform>(t, "unfinishContent/progress/Fill");
    progressTxMP = Child<plat::Text>(t, "unfinishContent/progress/Text");
    time = Child<plat::Text>(t, "timeFrame/time");
    if (plat::Transform* slot = t->Find("reward")) {
        auto* a = slot->gameObject()->GetComponent<AssetContainer>();
        assetContainer = plat::MakeHandle(a ? a : slot->gameObject()->AddComponent<AssetContainer>());
        if (auto* b = slot->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClickGoldBG(); });
    }
    unfinishContent = Go(t, "unfinishContent");
    finishContent = Go(t, "finishContent");
    effectObj = Go(t, "effect");
    yumaoClone = Go(t, "yumao/yumaoClone");
    starEff = Go(t, "starEff");
    if (auto* b = gameObject()->GetComponent<plat::Button>())
        b->onClick().AddListener([this] { OpenPopPanel(); });
    // The count-down runs while the widget is hidden too.
    m_Events.Add(TypeEventSystem::Register<EventType::RefreshPerSecond>(
        this, [this](const EventType::RefreshPerSecond&) { UpdateTime(); }));
    m_Events.Add(TypeEventSystem::Register<EventType::LeagueRankingDataChange>(
        this, [this](const EventType::LeagueRankingDataChange&) { LeagueRankingDataChange(); }));
}

// The delayed steps that would lower the mask do nothing once the widget is gone, so a mask this
// widget still holds has to come down here, or the home screen would stay covered.
void DailyTaskMain::OnDestroy() {
    m_Events.Dispose();
    m_Timers.clear();
    if (m_Busy) UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
}

// m_Busy remembers that this widget raised the mask, for OnDestroy. It is a flag, not a count, so
// each animation phase lowers the mask before the next one raises it again.
void DailyTaskMain::Mask(bool on) {
    m_Busy = on;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, on);
}

// Read back from the view, so that FlyStar starts its tween at the width on screen and the bar
// does not jump.
float DailyTaskMain::BarWidth() const {
    const plat::RectTransform* r = progressRTrans.Get();
    return r ? r->sizeDelta().x : 0;
}

std::string DailyTaskMain::BarText() const {
    const plat::Text* t = progressTxMP.Get();
    return t ? t->text() : std::string();
}

void DailyTaskMain::SetBar(float width, const std::string& text) {
    if (plat::RectTransform* r = progressRTrans.Get()) r->SetSizeDelta({width, 50});
    if (plat::Text* t = progressTxMP.Get()) t->SetText(text);
}

// Reloads the row and redraws the widget from the saved record. ShowNewMission passes effOpen
// after a claimed reward: the bar then starts empty and the slot stays as it is until that method
// brings it back. The other callers pass false and get the finished picture at once.
void DailyTaskMain::SetDailyTask(bool effOpen) {
    if (plat::GameObject* fx = effectObj.Get(); fx && fx->activeSelf()) fx->SetActive(false);
    DailyTaskDataMgr& rec = Rec();
    dailyTaskData = rec.GetDayDailyTask();
    progress = 0;
    if (!dailyTaskData) {
        // With a clock and the remote item present, having no task is taken as a finished chain
        // and the finished view is shown. Otherwise there is nothing to show and the widget hides.
        if (QuvaneSDK::GetLocalTime() > 0 && rec.GetMainTask()) {
            if (effOpen) {
                plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
                m_Timers.push_back(TimerManager::Instance().Delay(500, [self] {
                    if (DailyTaskMain* w = self.Get()) {
                        SetActive(w->finishContent, true);
                        SetActive(w->unfinishContent, false);
                        SetActive(w->effectObj, true);
                    }
                }));
                return;
            }
            SetActive(finishContent, true);
            SetActive(unfinishContent, false);
        } else {
            gameObject()->SetActive(false);
        }
        return;
    }
    // An introduction pop-up is still due, so the widget hides until that panel's completeFunc
    // shows it. The local flag keeps UpdateTime from bringing it back earlier. The rest is filled
    // in all the same.
    if (rec.isOneShow) {
        isOneShow = true;
        gameObject()->SetActive(false);
    }
    SetActive(finishContent, false);
    SetActive(unfinishContent, true);
    progress = rec.GetProgressDailyTask(dailyTaskData->taskTime);
    // Keeps the shown count from going below zero. With a row starting at 20, 3 still to animate
    // and a saved count of 15, the saved count is raised to 23 and the bar shows 0.
    if (rec.progress - progress - rec.tempCount < 0) rec.progress = progress + rec.tempCount;
    // The saved count runs over the whole cycle, so the row's start is taken off both numbers.
    // With a count of 27, a start of 20, 3 not yet animated and a target of 30, the text reads
    // 4/10; the 3 are added later by FlyStar.
    const int shown = rec.progress - progress - rec.tempCount;
    const int total = dailyTaskData->targetCount - progress;
    // After a reward the bar starts empty because FlyStar fills it next. Otherwise 4/10 gives 0.4
    // of kBarWidth, capped at the full width; a total of 0 or less shows a full bar and avoids the
    // division.
    if (effOpen)
        SetBar(0, Ratio(0, total));
    else
        SetBar(total > 0 ? std::min(shown / static_cast<float>(total), 1.0f) * kBarWidth : kBarWidth,
               Ratio(shown, total));
    if (AssetContainer* slot = assetContainer.Get()) {
        if (!effOpen) {
            slot->gameObject()->SetActive(true);
            slot->transform()->SetLocalScale({0.8f, 0.8f, 1});
            if (auto* r = slot->gameObject()->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition({415, 15});
        }
        slot->Initialize(static_cast<AssetType>(RewardAt(*dailyTaskData, 0)),
                         RewardAt(*dailyTaskData, 1) == 1, RewardAt(*dailyTaskData, 2));
    }
    if (plat::Image* icon = iconImg.Get()) {
        icon->SetSprite("Assets/Arts/Textures/Single/DailyTask/" + std::to_string(dailyTaskData->targetType) +
                        ".png");
        const auto type = static_cast<DailyTaskType>(dailyTaskData->targetType);
        const float s = type == DailyTaskType::Red || type == DailyTaskType::Purple ? 0.9f : 1.2f;
        icon->transform()->SetLocalScale(
            {s, s, type == DailyTaskType::Red || type == DailyTaskType::Purple ? 1 : s});
    }
    if (plat::Text* t = time.Get()) {
        if (plat::Transform* frame = t->transform()->parent()) frame->gameObject()->SetActive(true);
        t->SetText(UtilsTime::GetTimeStr(rec.EndTime));
    }
    SetSlotTouchable(true);
}

// Each call takes one second off the saved EndTime instead of reading a clock, so it must run once
// per second; a second caller would make the time run out too fast.
void DailyTaskMain::UpdateTime() {
    DailyTaskDataMgr& rec = Rec();
    if (dailyTaskData && rec.EndTime > 0 && rec.day != 0) {
        // Shows a hidden widget again while a task is running, unless the introduction is pending
        // (saved flag) or open (local flag).
        if (!gameObject()->activeSelf() && !isOneShow && !rec.isOneShow) {
            gameObject()->SetActive(true);
            SetDailyTask(false);
        }
        rec.EndTime -= 1;
        if (plat::Text* t = time.Get()) t->SetText(UtilsTime::GetTimeStr(rec.EndTime));
        return;
    }
    UIRoot* root = UIRoot::Instance();
    // Reached when time is up or no row is loaded. An expired widget stays while a mask is shown,
    // so a running animation is not cut off, and a later tick tries again. A finished chain with
    // time left loses just its time frame.
    if (rec.day != 0 && rec.EndTime < 1 && !(root && root->IsMaskShown())) gameObject()->SetActive(false);
    if (plat::Text* t = time.Get())
        if (plat::Transform* frame = t->transform()->parent()) frame->gameObject()->SetActive(false);
}

// More than a plain query: GetDayDailyTask also runs the cycle check. It is called last, so it is
// skipped when no introduction is due.
bool DailyTaskMain::IsOpenDailyTaskPopPanel() {
    DailyTaskDataMgr& rec = Rec();
    return rec.isOneShow && rec.day > 0 && rec.GetDayDailyTask();
}

void DailyTaskMain::InitiativeOpenPopPanel() {
    if (!IsOpenDailyTaskPopPanel()) return;
    DailyTaskDataMgr& rec = Rec();
    // The local flag takes over from the saved one and keeps the widget hidden for as long as the
    // panel is open.
    isOneShow = true;
    gameObject()->SetActive(false);
    // Must be cleared before completeFunc runs, because SetDailyTask would hide the widget again
    // if it still found the flag set.
    rec.isOneShow = false;
    if (const DailyTaskConfigData* task = rec.GetDayDailyTask())
        QuvaneSDK::Event("current_userConfig",
                         std::string(QVCName(rec.GetDailyQVCResFrom(task->targetType))));
    rec.DailyProcessOn(false);
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    auto data = std::make_shared<DailyTaskPopPanelData>();
    data->isLeft = false;
    data->completeFunc = [self] {
        DailyTaskMain* w = self.Get();
        if (!w) return;
        w->isOneShow = false;
        w->gameObject()->SetActive(true);
        w->SetDailyTask(false);
    };
    UIManager::Instance().OpenUI<DailyTaskPopPanel>(data);
}

void DailyTaskMain::OpenPopPanel() {
    UIManager::Instance().OpenUI<DailyTaskTopPopPanel>();
}

void DailyTaskMain::OnClickGoldBG() {
    if (!dailyTaskData) return;
    const auto kind = static_cast<AssetType>(RewardAt(*dailyTaskData, 0));
    // A tip is shown for chests alone, since their contents come from the box row and cannot be
    // seen on the slot.
    if (!Tool::IsChest(kind)) return;
    AssetContainer* slot = assetContainer.Get();
    if (UIRoot* root = UIRoot::Instance(); root && slot)
        root->ShowTips(ChestRewards(dailyTaskData->RewardBoxId), slot->transform()->position(), {0, 0}, 0, 0,
                       slot->gameObject(), 0);
}

bool DailyTaskMain::IsHaveReceiverewards() {
    DailyTaskDataMgr& rec = Rec();
    const DailyTaskConfigData* task = rec.GetDayDailyTask();
    // Both numbers are cumulative over the cycle, so they compare directly, without the row's
    // start that the bar takes off.
    return task && rec.progress >= task->targetCount;
}

// Starts the animation of a gain: 300 ms pause, 800 ms of glow over the icon, then the bar. The
// mask covers the wait.
void DailyTaskMain::FlyDailyIconNum() {
    if (!dailyTaskData) return;
    DailyTaskDataMgr& rec = Rec();
    // A hidden widget cannot animate, so the gain is marked as shown. The saved progress keeps it,
    // and the next redraw includes it.
    if (!gameObject()->activeInHierarchy()) {
        rec.tempCount = 0;
        return;
    }
    const int n = rec.tempCount;
    if (n > 0) {
        Mask(true);
        plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
        m_Timers.push_back(TimerManager::Instance().Delay(300, [self, n] {
            DailyTaskMain* w = self.Get();
            if (!w) return;
            SoundManager::PlayAudioEffect("CollectDaily");
            // The gain flies in as a count over the kind icon, then the bar takes it.
            if (plat::GameObject* glow = w->starEff.Get()) glow->SetActive(true);
            if (plat::Image* icon = w->iconImg.Get())
                plat::Tween::PunchScale(icon->transform(), {0.3f, 0.3f, 0}, 0.5f);
            w->m_Timers.push_back(TimerManager::Instance().Delay(800, [self, n] {
                DailyTaskMain* w2 = self.Get();
                if (!w2) return;
                Log::I("每日任务进度 +", n);
                SetActive(w2->starEff, false);
                // Lowered before FlyStar, not after: FlyStar raises the mask itself, but returns
                // early without touching it when the row is gone or the widget is hidden.
                w2->Mask(false);
                w2->FlyStar();
            }));
        }));
        return;
    }
    // Even without a new gain, a saved count beyond the target still runs the bar, which leads on
    // to the claim.
    if (rec.progress > dailyTaskData->targetCount) FlyStar();
}

// Moves the bar from its present width to the new count, then lets Receiverewards decide whether
// the task is done. A row from 20 to 30 with a saved count of 27 ends at 7/10.
void DailyTaskMain::FlyStar() {
    DailyTaskDataMgr& rec = Rec();
    if (!dailyTaskData) return;
    if (!gameObject()->activeInHierarchy()) {
        rec.tempCount = 0;
        return;
    }
    Mask(true);
    const int target = dailyTaskData->targetCount;
    // At least 1, because it divides below and a row whose target equals its start would give 0.
    const int total = std::max(1, target - progress);
    float p = 0;
    int m = 0;
    if (rec.progress > target) {
        p = 1;
        // The surplus stays marked as not animated, for the next task. With a target of 30 and a
        // count of 34, the bar fills to 10/10 and 4 are carried over, so a redraw in between does
        // not count them too early.
        rec.tempCount = rec.progress - target;
        m = total;
    } else {
        p = (rec.progress - progress) / static_cast<float>(total);
        rec.tempCount = 0;
        m = rec.progress - progress;
    }
    p = std::min(p, 1.0f);
    const float w = BarWidth();
    const float d = p * kBarWidth - w;
    // The time follows the distance. A fill to the end runs at 800 units a second for at most 0.6
    // s; a partial one at 600, held between 0.2 and 1 s. A distance of 300 takes 0.375 s or 0.5 s.
    const float seconds =
        p >= 1 ? std::min(std::abs(d) / 800, 0.6f) : std::clamp(std::abs(d) / 600, 0.2f, 1.0f);
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    plat::Tween::Value(w, p * kBarWidth, seconds,
                       [self, total, m](float v) {
                           if (DailyTaskMain* widget = self.Get()) {
                               // The number is derived from the width, so text and bar move
                               // together: half the width of a total of 10 reads 5. The cap at m
                               // keeps it from passing the real count.
                               const int a = std::min(static_cast<int>(std::floor(v / kBarWidth * total)), m);
                               widget->SetBar(v, Ratio(a, total));
                           }
                       })
        .SetEase(p >= 1 ? plat::Ease::Linear : plat::Ease::OutQuad)
        .OnComplete([self, total, m] {
            DailyTaskMain* widget = self.Get();
            if (!widget) return;
            // Rounding down can leave the last step one short, so the final text is set from m
            // itself.
            widget->SetBar(widget->BarWidth(), Ratio(m, total));
            widget->Mask(false);
            widget->Receiverewards();
        });
}

// Ends the run or claims the finished task. Below the target it clears the level's reported counts
// and stops, which is also what ends the loop through ShowNewMission and FlyStar.
void DailyTaskMain::Receiverewards() {
    DailyTaskDataMgr& rec = Rec();
    if (!dailyTaskData || rec.progress < dailyTaskData->targetCount) {
        rec.ClearTargetCount();
        return;
    }
    // Works on a copy, so the finished row's reward stays at hand while the chain moves on.
    const DailyTaskConfigData task = *dailyTaskData;
    // From here on GetDayDailyTask looks at the next row while dailyTaskData still holds the
    // finished one, until SetDailyTask reloads it.
    rec.dailyTaskIndex += 1;
    Log::I("每日任务完成 ", task.id, " 下一个 ", rec.dailyTaskIndex);
    if (GameEventStatistics* stats = GameEventStatistics::Instance()) {
        stats->EventComplete(std::to_string(rec.day));
        stats->EventProcess(std::to_string(rec.day), rec.dailyTaskIndex);
        // The index counts from 0, so with 5 tasks it reaches 5 after the last one. That closes
        // the event here, and below it cancels the reminder push.
        if (rec.dailyTaskIndex >= rec.GetDailyCount()) {
            stats->EventType(std::to_string(rec.day), "endType_finished");
            stats->EventEnd(std::to_string(rec.day));
        }
    }
    rec.DailyProcessOn(false);
    if (rec.day > 0 && rec.dailyTaskIndex >= rec.GetDailyCount())
        QuvaneSDK::PushCancelNotific("push_limitTask");
    const auto kind = static_cast<AssetType>(RewardAt(task, 0));
    const bool timed = RewardAt(task, 1) != 0;
    const int count = RewardAt(task, 2);
    const QVCResGetFrom from = rec.GetDailyQVCResFrom(task.targetType);
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    AssetContainer* slot = assetContainer.Get();
    if (Tool::IsChest(kind)) {
        auto data = std::make_shared<BoxRewardsPanelData>();
        // The chest number is the asset value less 30, so a value of 32 would become 2.
        data->chestType = static_cast<int>(kind) - 30;
        data->rewards = ChestRewards(task.RewardBoxId);
        data->startPoint = slot ? slot->transform()->position() : transform()->position();
        data->startScale = {0.3515f, 0.3515f, 1};
        data->qVCResGetFrom = from;
        data->animationState = 1;
        data->getCallback = [self] {
            // Detached instead of kept in m_Timers, so the handle check inside is what covers a
            // widget destroyed during the 800 ms.
            TimerManager::Instance()
                .Delay(800,
                       [self] {
                           if (DailyTaskMain* w = self.Get()) {
                               w->Setprogress();
                               w->ShowNewMission(0.45f);
                           }
                       })
                .Detach();
        };
        // The slot is hidden while the panel presents the chest; ShowNewMission shows it again for
        // the next reward.
        UIManager::Instance().OpenUI<BoxRewardsPanel>(data, [self] {
            if (DailyTaskMain* w = self.Get())
                if (AssetContainer* s = w->assetContainer.Get()) s->gameObject()->SetActive(false);
        });
        return;
    }
    auto data = std::make_shared<OneRewardPannelData>();
    data->propItem = slot ? slot->gameObject() : nullptr;
    // Lifted over the panel, the slot must not take the tap that claims it.
    SetSlotTouchable(false);
    data->getCallback = [self, kind, timed, count, from] {
        DailyTaskMain* w = self.Get();
        // The reward is booked once, whether or not the widget can still fly it.
        if (kind != AssetType::TowerChip) {
            AssetData& asset = AssetDataMgr::GetAssetData(kind);
            if (timed)
                asset.AddUnlimitedTime(count, from);
            else
                asset.Add(count, from);
        }
        if (!w) return;
        w->Setprogress();
        // Each branch below ends in ShowNewMission, directly or when its flight lands. That method
        // takes the mask over and lowers it, so a new branch has to end there as well, or the mask
        // would stay up.
        w->Mask(true);
        AssetContainer* s = w->assetContainer.Get();
        // Coins fly to the coin bar if it can take them. If not, they fall through to the flight
        // towards the level button, like the other kinds.
        if (kind == AssetType::Coin && w->coinPanel.Get() && s && w->coinPanel->CanFlyCoins()) {
            ResPanel* bar = w->coinPanel.Get();
            // Hiding the slot first is fine for the flight, as an inactive object's transform
            // still gives its position.
            s->gameObject()->SetActive(false);
            bar->GetCoinAnim(count, s->transform()->position(), [self] {
                if (DailyTaskMain* w2 = self.Get()) w2->ShowNewMission(0.1f);
            });
            return;
        }
        if (kind == AssetType::Life) {
            if (ResPanel* lives = w->lifePanel.Get()) lives->RefreshUI();
            Utils::Vibrate(1);
            SoundManager::PlayAudioEffect("DiamondIn");
            if (s) s->gameObject()->SetActive(false);
            w->ShowNewMission(0.5f);
            return;
        }
        plat::Transform* target = w->levelBtnRTrans.Get();
        if (s && target) {
            GetPropAnimation::PlayGetPropAnimation(
                s->transform(), target,
                [self] {
                    if (DailyTaskMain* w2 = self.Get()) w2->ShowNewMission(0.5f);
                },
                0.7f, 0.25f);
            return;
        }
        // Without a slot or a level button there is nothing to fly, but the next task must still
        // be brought in.
        w->ShowNewMission(0.5f);
    };
    UIManager::Instance().OpenUI<OneRewardPannel>(data);
}

// Empties the bar between the claim and the next task. The start count already belongs to the next
// row here: a start of 30 and a target of 45 read 0/15. After the last task the full bar is left
// alone.
void DailyTaskMain::Setprogress() {
    DailyTaskDataMgr& rec = Rec();
    if (rec.dailyTaskIndex >= rec.GetDailyCount()) return;
    SetBar(0, BarText());
    if (const DailyTaskConfigData* task = rec.GetDayDailyTask()) {
        progress = rec.GetProgressDailyTask(task->taskTime);
        SetBar(0, Ratio(0, task->targetCount - progress));
    }
}

// Receiverewards turns taps off while the reward panel borrows the slot; SetDailyTask and
// ShowNewMission turn them on again, without which the chest tip would no longer open.
void DailyTaskMain::SetSlotTouchable(bool on) {
    AssetContainer* s = assetContainer.Get();
    if (!s) return;
    // Only the slot's own picture takes taps (its chest tip); its icon and count never do.
    std::vector<plat::Graphic*> parts;
    s->gameObject()->GetComponentsInChildren<plat::Graphic>(parts, true);
    for (plat::Graphic* g : parts) g->raycastTarget = on && g->gameObject() == s->gameObject();
}

// Brings in the next task once the old reward has had its time to leave; wait is in seconds. The
// closing FlyStar spends any surplus: with a count of 34 and a next target of 32, that task
// completes at once and 2 are carried on.
void DailyTaskMain::ShowNewMission(float wait) {
    SetSlotTouchable(true);
    Mask(true);
    SetDailyTask(true);
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    m_Timers.push_back(TimerManager::Instance().Delay(static_cast<int>(wait * 1000), [self] {
        DailyTaskMain* w = self.Get();
        if (!w) return;
        // The chain is finished, so no FlyStar follows and the mask must come down here.
        // SetDailyTask has already scheduled the finished view.
        if (!w->dailyTaskData) {
            w->Mask(false);
            return;
        }
        if (AssetContainer* s = w->assetContainer.Get()) {
            s->gameObject()->SetActive(true);
            // The flight to the level button moves the slot itself, so its scale and place are put
            // back before it shows the new reward.
            s->transform()->SetLocalScale({0.8f, 0.8f, 1});
            if (auto* r = s->gameObject()->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition({415, 15});
        }
        SoundManager::PlayAudioEffect("NewReward");
        w->m_Timers.push_back(TimerManager::Instance().Delay(450, [self] {
            DailyTaskMain* w2 = self.Get();
            if (!w2) return;
            // As in FlyDailyIconNum, the mask comes down first because FlyStar may return without
            // touching it.
            w2->Mask(false);
            QuvaneSDK::AdNgsShow("n_freeResource");
            w2->FlyStar();
        }));
    }));
}

// Flies league feathers from the middle of the screen to the rank badge after a win. The streak is
// the one of LevelDataMgr, not the counter of the same name in DailyTaskDataMgr.
void DailyTaskMain::StarCurrency() {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const int streak = LevelDataMgr::Instance()->winningCount;
    plat::GameObject* clone = yumaoClone.Get();
    plat::Transform* target = rankingRTrans.Get();
    plat::Transform* flyRoot = clone ? clone->transform()->parent() : nullptr;
    if (!league || league->animationFeather < 1 || streak < 1 || !flyRoot || !target ||
        !flyRoot->gameObject()->activeInHierarchy() || !target->gameObject()->activeInHierarchy()) {
        // Nothing to fly (or nowhere to fly it): the pending flight is dropped with the rank
        // text brought up to date.
        if (league) league->animationFeather = 0;
        LeagueRankingDataChange();
        return;
    }
    // Taken before the flight starts, so another call meanwhile does not fly the same feathers
    // twice.
    league->animationFeather = 0;
    Mask(true);
    const int cups = FeatherCups(streak);
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    m_Timers.push_back(TimerManager::Instance().Delay(100, [self, cups] {
        DailyTaskMain* w = self.Get();
        if (!w) return;
        EffectManager::Instance().PlayByWorldPos(10201, {0, 0, 0}, {0, 0});
        plat::GameObject* tmpl = w->yumaoClone.Get();
        plat::Transform* parent = tmpl ? tmpl->transform()->parent() : nullptr;
        // The feathers are a pool that only grows: after a flight of 2, one of 10 makes 8 more
        // copies and reuses the first two.
        while (tmpl && parent && static_cast<int>(w->m_yumaoList.size()) < cups) {
            plat::GameObject* copy = plat::GameObject::Instantiate(*tmpl, parent);
            copy->SetActive(false);
            w->m_yumaoList.push_back(copy->handle());
        }
        // Resets the whole pool, including feathers this flight does not need, because the earlier
        // flight left them at the badge.
        for (size_t i = 0; i < w->m_yumaoList.size(); ++i)
            if (plat::GameObject* f = w->m_yumaoList[i].Get()) {
                f->SetActive(false);
                f->transform()->SetLocalPosition(kFeatherStarts[i % kFeatherStarts.size()]);
                f->transform()->SetLocalScale({1, 1, 1});
            }
        // Ten feathers start 100 ms apart, the last after 900 ms; five start 160 ms apart, the
        // last after 640 ms.
        const int gap = cups == 10 ? 100 : 160;
        const float timeScale = cups < 10 ? 1.0f : 0.6f;
        for (int i = 0; i < cups && i < static_cast<int>(w->m_yumaoList.size()); ++i) {
            const bool last = i == cups - 1;
            w->m_Timers.push_back(TimerManager::Instance().Delay(gap * i, [self, i, last, timeScale] {
                DailyTaskMain* w2 = self.Get();
                plat::GameObject* f = w2 ? w2->m_yumaoList[static_cast<size_t>(i)].Get() : nullptr;
                plat::Transform* to = w2 ? w2->rankingRTrans.Get() : nullptr;
                // If the feather or the badge has gone, the last turn must still report the
                // landing, since FeathersLanded is what lowers the mask.
                if (!f || !to) {
                    if (w2 && last) w2->FeathersLanded();
                    return;
                }
                f->SetActive(true);
                GetPropAnimation::PlayGetPropAnimation2(
                    f->transform(), to,
                    [self, i, last] {
                        DailyTaskMain* w3 = self.Get();
                        if (!w3) return;
                        if (plat::GameObject* g = w3->m_yumaoList[static_cast<size_t>(i)].Get())
                            g->SetActive(false);
                        if (last) w3->FeathersLanded();
                    },
                    0.7f, timeScale);
            }));
        }
    }));
}

// Streaks of 1 to 3 give as many feathers, 4 gives 5, and 5 or more give 10. StarCurrency has
// already turned away streaks below 1.
int DailyTaskMain::FeatherCups(int streak) {
    return streak > 4 ? 10 : (streak == 4 ? 5 : streak);
}

// Runs once per flight, with the last feather, so the badge and rank text change on arrival. The
// mask stays 400 ms longer to let the change be seen.
void DailyTaskMain::FeathersLanded() {
    if (RankBtn* badge = m_RankBtn.Get()) badge->UpdateWinning();
    LeagueRankingDataChange();
    plat::Handle<DailyTaskMain> self = plat::MakeHandle(this);
    m_Timers.push_back(TimerManager::Instance().Delay(400, [self] {
        if (DailyTaskMain* w = self.Get()) w->Mask(false);
    }));
}

void DailyTaskMain::LeagueRankingDataChange() {
    plat::Text* t = rankText.Get();
    if (!t) return;
    const RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const int index = league ? league->GetLeagueRankingIndex() : -1;
    // The index counts from 0 and -1 means no rank: index 0 reads 1, while -1 or no league data
    // reads "?".
    t->SetText(UtilsString::LanguageText(Language_Key::MasterLeague_RankBtn) +
               (index == -1 ? std::string("?") : std::to_string(index + 1)));
}

void DailyTaskMain::PassLevelAnimation() {
    const int coins = MainExplorePanel::coinLevelAddCoinCount;
    if (coins == 0) return;
    // Zeroed as soon as it is read, so the coins of one level are animated at most once, even if
    // the bar turns out to be absent.
    MainExplorePanel::coinLevelAddCoinCount = 0;
    ResPanel* bar = coinPanel.Get();
    if (!bar) return;
    bar->isUpdateUI = true;
    // When the bar cannot take a flight it is just redrawn, and the mask is never raised.
    if (!bar->CanFlyCoins()) {
        bar->RefreshUI();
        return;
    }
    // Raised directly and not through Mask, so m_Busy stays clear and OnDestroy leaves it alone.
    // The closing callback captures nothing and can lower the mask even after the widget is gone.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, true);
    plat::Transform* from = coinStartTrans.Get();
    const plat::Vector3 start = from ? from->position() : transform()->position();
    bar->GetCoinAnim(coins, start, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false); });
}
