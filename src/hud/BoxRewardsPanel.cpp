/*
 * Runs a chest from its entrance to the payout of its rewards. OnOpen resets the claim state,
 * copies the reward list and starts Entrance, which ends in an idle clip; only from that clip does
 * a tap open the chest. Once it is open, a tap, the claim button or a finished video leads to
 * Reward, which books the assets, closes the panel and then starts the flight. The Animator's
 * current clip gates both steps, while isOpen and claimed keep each from happening twice. Reward
 * lists are flat, three integers to an entry.
 */
#include "hud/BoxRewardsPanel.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/SDKPort.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/IssueTowerCardPanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/CanvasMask.h"
#include "ui/OpenChestAnimation.h"
#include "ui/RequestGuard.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr int kShooterChest = 999;
constexpr int kMaxSlots = 8;

// Each entry is type, mode, amount. Mode 1 adds unlimited time, any other mode adds a plain
// amount: {a, 0, 100, b, 1, 30} adds 100 of a and 30 of unlimited time to b. An incomplete entry
// at the end is ignored, and writing the test as i + 2 < size keeps an empty list from wrapping
// the unsigned size.
void Grant(const std::vector<int>& triples, QVCResGetFrom from) {
    for (size_t i = 0; i + 2 < triples.size(); i += 3) {
        AssetData& a = AssetDataMgr::GetAssetData(static_cast<AssetType>(triples[i]));
        if (triples[i + 1] == 1)
            a.AddUnlimitedTime(triples[i + 2], from);
        else
            a.Add(triples[i + 2], from);
    }
}
}  // namespace

// The cases are the numeric values of QVCResGetFrom, so renumbering that enum changes the nodes
// chosen here. Source 19, for example, reports and first plays v_extraChestChapter, then plays
// v_extraChestChapter_1 for the second video. Sources not listed use the daily task set.
BoxRewardsPanel::VideoNodes BoxRewardsPanel::NodesFor(QVCResGetFrom from) {
    switch (static_cast<int>(from)) {
        case 12:
        case 15:
            return {"v_extraChestBattlePass", "v_extraChestBattlePass", "v_extraChestBattlePass"};
        case 19:
            return {"v_extraChestChapter", "v_extraChestChapter", "v_extraChestChapter_1"};
        case 18:
            return {"v_extraChestDecoration", "v_extraChestDailyLogin", "v_extraChestDailyLogin_1"};
        case 33:
        case 34:
        case 35:
        case 40:
        case 42:
            return {"v_extraChestCycleTask", "v_extraChestLimitTask", "v_extraChestLimitTask_1"};
        case 52:
        case 53:
            return {"v_extraChestLimitTask", "v_extraChestLimitTask", "v_extraChestLimitTask_1"};
        default:
            return {"v_extraChestDailyTask", "v_extraChestDailyLogin", "v_extraChestDailyLogin_1"};
    }
}

void BoxRewardsPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BoxRewardsPanel.prefab";
    m_IsCache = false;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
}

void BoxRewardsPanel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "OpenChest/claim_btn", [this] { OnClick_Claim(); });
    viewparts::OnClick(*this, "OpenChest/video_btn", [this] { OnClick_WatchAds(); });
}

plat::Animator* BoxRewardsPanel::ChestAnimator() const {
    auto& self = const_cast<BoxRewardsPanel&>(*this);
    return self.GetComponent<plat::Animator>("OpenChest");
}

int BoxRewardsPanel::AnimState() const {
    plat::Animator* a = ChestAnimator();
    return a ? a->GetInteger("AnimState") : 0;
}

// Without an Animator no clip ever matches, so OnClickClose does not open the chest and Reward
// does not pay.
bool BoxRewardsPanel::InClip(const char* clip) const {
    plat::Animator* a = ChestAnimator();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(clip);
}

// Starts one of the two clips that OnClickClose accepts as ready to open, and sets AnimState to go
// with it.
void BoxRewardsPanel::PlayIdle() {
    if (plat::Animator* a = ChestAnimator()) {
        a->SetInteger("AnimState", data && data->isMirro ? 998 : 1);
        a->Play(data && data->isMirro ? "OpenChest_Idle_mirro" : "OpenChest_Idle1", 0, 0);
    }
}

// Needs data to be set, which OnOpen ensures. An animationState of 0 or less pops the chest in
// place, 1 flies it along a curve, and higher values make it hop to the middle.
void BoxRewardsPanel::Entrance() {
    plat::GameObject* chest = GetGameObject("OpenChest");
    if (data->animationState <= 0 || !chest) {
        // Pops in place: scale zero, full size a frame later.
        if (chest) {
            chest->transform()->SetLocalScale({0, 0, 1});
            plat::Tween::Scale(chest->transform(), 1.0f, 0.0f).SetDelay(1.0f / 60);
        }
        m_Entrance = TimerManager::Instance().Delay(400, [this] { PlayIdle(); });
        return;
    }
    plat::Transform* t = chest->transform();
    // The resting position has to be read before the chest is moved to startPoint, since the
    // flight ends there.
    const plat::Vector3 home = t->position();
    t->SetPosition(data->startPoint);
    t->SetLocalScale(data->startScale);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    // Shared end of both moving entrances. The mask belongs to UIRoot and not to this panel, so it
    // is lifted before the alive test; otherwise input could stay masked after the panel has gone.
    auto landed = [this, alive] {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        if (alive) PlayIdle();
    };
    if (data->animationState == 1) {
        // Flies back into place along the chest flight's curve.
        auto* fly = GetComponent<OpenChestAnimation>("OpenChestAnimation");
        if (!fly) fly = chest->AddComponent<OpenChestAnimation>();
        fly->Move(t, home, landed);
        return;
    }
    // Hops up and lands at the middle of the screen while it grows.
    plat::Sequence::Create()
        .AppendInterval(0.2f)
        .Append(plat::Tween::MoveY(t, t->position().y + 2, 0.4f).SetEase(plat::Ease::OutSine))
        .Append(plat::Tween::MoveY(t, 0, 0.4f).SetEase(plat::Ease::InSine))
        .Insert(0.2f, plat::Tween::Scale(t, 1.0f, 0.8f))
        .Insert(0.2f, plat::Tween::MoveX(t, 0, 0.8f))
        .OnKill(landed)
        .SetTarget(t);
}

void BoxRewardsPanel::OnOpen() {
    extraRewards.clear();
    extraRewardIndex = 0;
    isOpen = false;
    claimed = false;
    TypeEventSystem::Send(EventType::HideExplorePanelEffect{});
    viewparts::SetActive(*this, "Title/Spine", false);
    // Missing arguments, or arguments of another type, are replaced by an empty default, so the
    // other methods can read data without a null test.
    data = std::dynamic_pointer_cast<BoxRewardsPanelData>(m_OpenArgs);
    if (!data) data = std::make_shared<BoxRewardsPanelData>();
    const std::string dir = "Assets/Arts/Textures/Single/Chest/";
    // File names count from 1: chestType 0 loads boxback_1.png and its companions. The shooter
    // chest instead loads turret_A_01.png to turret_A_04.png, in the order of parts.
    const std::string k = std::to_string(data->chestType + 1);
    const char* parts[] = {"boxback", "boxfront", "boxtop", "boxclosed"};
    for (int i = 0; i < 4; ++i) {
        const std::string sprite = data->chestType == kShooterChest
                                       ? dir + "turret_A_0" + std::to_string(i + 1) + ".png"
                                       : dir + parts[i] + "_" + k + ".png";
        if (auto* img = GetComponent<plat::Image>(std::string("OpenChest/Chest_Box/") + parts[i]))
            img->SetSprite(sprite);
    }
    // Hides all the slot groups, because opening the chest later shows only the one that matches
    // the number of rewards.
    for (int n = 1; n <= kMaxSlots; ++n)
        viewparts::SetActive(*this, "OpenChest/Chest_Box/props_" + std::to_string(n), false);
    SoundManager::PlayAudioEffect("ChestIn");
    if (plat::Animator* a = ChestAnimator()) a->Play(data->isMirro ? "Chest_In_mirro" : "Chest_In", 0, 0);
    Entrance();
    if (data->isChapter) viewparts::SetActive(*this, "Title/Spine", true);
    rewards = data->rewards;
    SDKPort::AdVideoActionShow(NodesFor(data->qVCResGetFrom).report);
}

// Handles taps in two phases. The first tap opens the chest and returns; a later one claims,
// provided there is no extra list on offer.
void BoxRewardsPanel::OnClickClose() {
    if (!isOpen) {
        // The entrance clip ends in the closed idle clip (also without the timer's help).
        if (plat::Animator* a = ChestAnimator()) {
            const plat::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            if ((info.IsName("Chest_In") || info.IsName("Chest_In_mirro")) && info.normalizedTime >= 1)
                PlayIdle();
        }
        // Taps during the entrance end here, before isOpen is set, so they do not use up the
        // opening.
        if (!InClip("OpenChest_Idle1") && !InClip("OpenChest_Idle_mirro")) return;
        isOpen = true;
        // The first match wins: the shooter chest comes before an extra list, and that before the
        // mirrored chest. Only state 4 brings up the claim and video buttons below.
        const int state = data->chestType == kShooterChest ? 5
                          : !data->extraReward_1.empty()   ? 4
                          : data->isMirro                  ? 999
                                                           : 2;
        if (plat::Animator* a = ChestAnimator()) {
            a->SetInteger("AnimState", state);
            a->Play("OpenChest_Idle2", 0, 0);
        }
        SoundManager::PlayAudioEffect("ChestOpen");
        // The lid is off: the closed chest gives way to its open back, top and front, and the
        // hint now asks for the claim.
        viewparts::SetActive(*this, "OpenChest/Chest_Box/boxclosed", false);
        viewparts::SetText(*this, "OpenChest/Text (TMP)",
                           UtilsString::LanguageText(Language_Key::Reward_TaptoClaim));
        // Nine integers make three rewards, shown in props_3 as item_0 to item_2. The cap of 8
        // limits only what is displayed; Reward still books the whole list.
        const int n = std::min(static_cast<int>(rewards.size() / 3), kMaxSlots);
        const std::string group = "OpenChest/Chest_Box/props_" + std::to_string(n);
        viewparts::SetActive(*this, group, n > 0);
        for (int i = 0; i < n; ++i) {
            const int type = rewards[static_cast<size_t>(3 * i)],
                      count = rewards[static_cast<size_t>(3 * i + 2)];
            std::string item = group;
            item += "/item_";
            item += std::to_string(i);
            if (auto* img = GetComponent<plat::Image>(item))
                img->SetSprite("Assets/Arts/AssetContainer/Icons/" + std::to_string(type) + ".png");
            viewparts::SetText(*this, item + "/num_text", viewparts::CountX(count));
        }
        const bool offer = state == 4;
        viewparts::SetActive(*this, "OpenChest/claim_btn", offer);
        viewparts::SetActive(*this, "OpenChest/video_btn", offer);
        return;
    }
    if (AnimState() == 3 || !InClip("OpenChest_Idle2")) return;
    // With an extra list a stray tap must not give up the video offer, so claiming is left to the
    // claim button.
    if (data->extraReward_1.empty()) Reward();
}

void BoxRewardsPanel::OnClick_WatchAds() {
    if (AnimState() == 3 || claimed) return;
    // The ticket is keyed to this panel and "video"; a tap that gets none is dropped. The callback
    // holds a copy and releases it first, whatever the result, so a failed video can be tried
    // again.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    const VideoNodes nodes = NodesFor(data->qVCResGetFrom);
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    SDKPort::AdVideoShow(extraRewardIndex == 0 ? nodes.first : nodes.later, [this, alive, hold](bool ok) {
        hold->Release();
        if (!ok || !alive || claimed) return;
        SoundManager::PlayAudioEffect("Tick");
        // The second video adds extraReward_2 and claims at once. The first adds extraReward_1 and
        // claims only if there is no second list; otherwise the panel stays open for another video
        // or a claim.
        if (extraRewardIndex > 0) {
            extraRewards.insert(extraRewards.end(), data->extraReward_2.begin(), data->extraReward_2.end());
            Reward();
            return;
        }
        extraRewards.insert(extraRewards.end(), data->extraReward_1.begin(), data->extraReward_1.end());
        ++extraRewardIndex;
        if (data->extraReward_2.empty()) Reward();
    });
}

void BoxRewardsPanel::Reward() {
    if (claimed || !InClip("OpenChest_Idle2") || AnimState() == 3) return;
    // Set before any callback or grant runs, so a second call cannot book the rewards again.
    claimed = true;
    // Tower chips are summed apart from the rest: they are left out of both the flight and the
    // grants, and go to the card panel as one count. Two chip entries of 5 and 3 make chips 8.
    int chips = 0;
    std::vector<int> fly;
    for (const auto* list : {&rewards, &extraRewards})
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            if ((*list)[i] == static_cast<int>(AssetType::TowerChip)) {
                chips += (*list)[i + 2];
                continue;
            }
            fly.insert(fly.end(), {(*list)[i], (*list)[i + 1], (*list)[i + 2]});
        }
    // The opener marks the chest claimed here, so the rewards are booked at once: a flight or
    // the shooter-card panel that never finishes cannot lose them.
    if (data->getCallback) data->getCallback();
    // The flight merges both lists, but the grants keep them apart, because the extra rewards are
    // booked under videoExtra and not under the chest's own source.
    std::vector<int> base, extra;
    for (size_t i = 0; i + 2 < rewards.size(); i += 3)
        if (rewards[i] != static_cast<int>(AssetType::TowerChip))
            base.insert(base.end(), {rewards[i], rewards[i + 1], rewards[i + 2]});
    for (size_t i = 0; i + 2 < extraRewards.size(); i += 3)
        if (extraRewards[i] != static_cast<int>(AssetType::TowerChip))
            extra.insert(extra.end(), {extraRewards[i], extraRewards[i + 1], extraRewards[i + 2]});
    Grant(base, data->qVCResGetFrom);
    Grant(extra, QVCResGetFrom::videoExtra);
    // This copy keeps the callbacks and the source alive after CloseUI, when the uncached panel's
    // own members should no longer be relied on.
    auto keep = data;
    UIManager::Instance().CloseUI<BoxRewardsPanel>();
    if (keep->closeback) keep->closeback();
    if (chips >= 1) {
        // The card panel draws and books the chips as fragments; the rest flies when it closes.
        UIManager::Instance().OpenUI<IssueTowerCardPanel>(std::make_shared<IssueTowerCardPanelData>(
            nullptr, chips, keep->qVCResGetFrom,
            [fly, back = keep->animatorBack] { Tool_Animation::PlayGetPropAnimation(fly, back); }));
        return;
    }
    Tool_Animation::PlayGetPropAnimation(fly, keep->animatorBack);
}
