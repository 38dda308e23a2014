/*
 * Draws the saved key progress as a ring and a count, animates newly won keys and opens full boxes
 * for claiming. PlayerDataMgr holds the real numbers, curExp holds the amount last shown, and the
 * gap between them drives the animation. Awake takes the snapshot, InitData sets the needs and
 * draws, AddProgress and CountUp only animate, and GetReward opens the chest panel, whose claim
 * callback changes the saved numbers. InitData has to run before AddProgress, because UIMaxCurExp
 * starts at 0 and CountUp divides by it.
 */
#include "home/MainLevelKeyBtn.h"

#include <algorithm>
#include <cmath>

#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/LevelKeyConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "hud/BoxRewardsPanel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/LevelKeyPanel.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
// With 5 rows, box 7 clamps to row 4 and box -1 to row 0. The empty check has to come first: clamp
// needs an upper bound that is not below the lower one.
const LevelKeyConfigData* RowFor(int box) {
    const auto& rows = LevelKeyConfig::Instance().dataArray;
    if (rows.empty()) return nullptr;
    return &rows[static_cast<size_t>(std::clamp(box, 0, static_cast<int>(rows.size()) - 1))];
}
}  // namespace

std::string MainLevelKeyBtn::GetAddAnimationName(int count) {
    if (count < 1 || count > 7) return "add8_An";
    return "add" + std::to_string(count) + "_An";
}

int MainLevelKeyBtn::KeysFor(int box) {
    const LevelKeyConfigData* row = RowFor(box);
    // A box needing no keys would open for ever: at least one.
    return row ? std::max(1, row->keyCount) : 1;
}

std::vector<int> MainLevelKeyBtn::RewardsFor(int box) {
    const LevelKeyConfigData* row = RowFor(box);
    return row ? row->rewards : std::vector<int>();
}

void MainLevelKeyBtn::Awake() {
    plat::Transform* t = transform();
    progressImg = Child<plat::Image>(t, "progress");
    if (plat::Image* ring = progressImg.Get()) {
        ring->type = plat::Image::Type::Filled;
        ring->fillMethod = plat::Image::FillMethod::Radial360;
    }
    addCountTx = Child<plat::Text>(t, "addCount");
    countTx = Child<plat::Text>(t, "count");
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    if (plat::Transform* box = t->Find("box")) boxTransform = MakeTransformHandle(box);
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Keys won after this point lift the saved progress above curExp, which is how GetAniBool and
    // AddProgress notice them.
    curExp = player->LevelKeyProgress;
    if (LevelManager::CurrentPlusPassLevel() <= 15 && player->LevelKeyCount < 1)
        player->LevelKeyOneOpen = true;
}

std::string MainLevelKeyBtn::CountText() const {
    const plat::Text* t = countTx.Get();
    return t ? t->text() : std::string();
}

// Maps a share of 0 to 1 onto the visible arc of the ring: 0.5 gives 0.132 + 0.756 * 0.5 = 0.51.
// Shares outside that range are clamped.
void MainLevelKeyBtn::Fill(float t, bool tween) {
    plat::Image* ring = progressImg.Get();
    if (!ring) return;
    const float to = minProgress + (maxProgress - minProgress) * std::clamp(t, 0.0f, 1.0f);
    if (tween)
        plat::Tween::Fill(ring, to, 0.5f);
    else
        ring->SetFillAmount(to);
}

void MainLevelKeyBtn::InitData() {
    const PlayerDataMgr* player = PlayerDataMgr::Instance();
    tempNum = player->LevelKeyGetNum;
    // Both needs start equal. CountUp then moves UIMaxCurExp on from box to box, while maxCurExp
    // stays with the box that is still unclaimed.
    maxCurExp = UIMaxCurExp = KeysFor(player->LevelKeyGetNum);
    if (plat::Text* t = countTx.Get()) t->SetText(std::to_string(curExp) + "/" + std::to_string(maxCurExp));
    Fill(std::min(curExp / static_cast<float>(maxCurExp), 1.0f), false);
}

bool MainLevelKeyBtn::GetAniBool() const {
    const int saved = PlayerDataMgr::Instance()->LevelKeyProgress;
    return saved != curExp || saved > maxCurExp;
}

bool MainLevelKeyBtn::IsReward() const {
    return PlayerDataMgr::Instance()->LevelKeyProgress >= maxCurExp && gameObject()->activeInHierarchy();
}

void MainLevelKeyBtn::AddProgress() {
    const int temp = PlayerDataMgr::Instance()->LevelKeyProgress;
    const int add = temp - curExp;
    const int from = curExp;
    // The "+n" animation gets 900 ms before the count starts. Without new keys the count still
    // runs when the saved progress already fills a box, so that the full animation is played.
    if (add >= 1) {
        if (plat::Text* t = addCountTx.Get()) t->SetText("+" + std::to_string(add));
        if (plat::Animator* a = animator.Get()) {
            a->SetEnabled(true);
            const std::string name = GetAddAnimationName(add);
            if (a->HasState(name)) a->Play(name, -1, 0);
        }
        m_Timers.push_back(TimerManager::Instance().Delay(900, [this, from, temp] { CountUp(from, temp); }));
    } else if (temp >= maxCurExp) {
        CountUp(from, temp);
    }
}

// Counts up to temp, then plays one full box per round until the rest no longer fills one. From 3
// to 12 keys with boxes of 5: the text runs to 12/5, the rest 7 runs to 7/5, and the rest 2 ends
// at 2/5. KeysFor returns at least 1, so the rest shrinks each round and the chain ends. Saved
// progress is not touched here.
void MainLevelKeyBtn::CountUp(int from, int temp) {
    Fill(std::min(temp / static_cast<float>(UIMaxCurExp), 1.0f), true);
    // Copied because the timer below changes UIMaxCurExp at about the moment the tween writes its
    // last text.
    const int total = UIMaxCurExp;
    plat::Handle<MainLevelKeyBtn> self = plat::MakeHandle(this);
    plat::Tween::Value(0.0f, 1.0f, 0.5f, [self, from, temp, total](float v) {
        if (MainLevelKeyBtn* b = self.Get())
            if (plat::Text* t = b->countTx.Get()) {
                const float x = from + (temp - from) * std::clamp(v, 0.0f, 1.0f);
                t->SetText(std::to_string(static_cast<int>(std::nearbyint(x))) + "/" + std::to_string(total));
            }
    });
    // The timer callbacks use this directly, so their handles are kept in m_Timers, which
    // OnDestroy clears. The tween above is not kept there and goes through self instead.
    m_Timers.push_back(TimerManager::Instance().Delay(500, [this, temp]() mutable {
        if (temp < UIMaxCurExp) return;
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
        if (plat::Animator* a = animator.Get()) {
            a->SetEnabled(true);
            if (a->HasState("full")) a->Play("full", -1, 0);
        }
        SoundManager::PlayAudioEffect("TreasureFull");
        temp -= UIMaxCurExp;
        tempNum += 1;
        UIMaxCurExp = KeysFor(tempNum);
        Fill(0, false);
        m_Timers.push_back(TimerManager::Instance().Delay(500, [this, temp] {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            CountUp(0, temp);
        }));
    }));
}

// Opens one box and is called again when its panel closes, until the saved keys no longer reach
// the need. With 12 keys and boxes of 5 it opens two, leaving 7 and then 2; the last call copies 2
// into curExp and redraws.
void MainLevelKeyBtn::GetReward() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    maxCurExp = KeysFor(player->LevelKeyGetNum);
    if (player->LevelKeyProgress < maxCurExp) {
        curExp = player->LevelKeyProgress;
        InitData();
        return;
    }
    auto data = std::make_shared<BoxRewardsPanelData>();
    data->chestType = 5;
    data->rewards = RewardsFor(player->LevelKeyGetNum);
    data->qVCResGetFrom = QVCResGetFrom::boxLevel;
    // Fixed before the claim, because the claim raises LevelKeyGetNum and the next box may need a
    // different number of keys.
    const int need = maxCurExp;
    // The box is booked when it is claimed: its count once, its keys once.
    data->getCallback = [need] {
        PlayerDataMgr* p = PlayerDataMgr::Instance();
        p->LevelKeyGetNum += 1;
        if (p->LevelKeyProgress >= need) p->LevelKeyProgress -= need;
    };
    plat::Handle<MainLevelKeyBtn> self = plat::MakeHandle(this);
    data->closeback = [self] {
        if (MainLevelKeyBtn* b = self.Get()) b->GetReward();
    };
    data->animationState = 0;
    if (plat::Transform* box = boxTransform.Get()) data->startPoint = box->position();
    data->startScale = {0.3515f, 0.3515f, 1};
    data->isMirro = true;
    UIManager::Instance().OpenUI<BoxRewardsPanel>(data);
}

void MainLevelKeyBtn::OnClick() {
    UIManager::Instance().OpenUI<LevelKeyPanel>();
}
