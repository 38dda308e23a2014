/*
 * Shows the outcome of a decided frog race and settles it when the player taps.
 * FrogSettlementPanel is the UI shell: OnAwake finds or adds a FrogSettlement on the panel's
 * object and binds it, and open and close calls are forwarded to it. Open reads the player's
 * status once into the win flag, and the closing tap acts on that flag. A loss closes both frog
 * panels and finishes the race in the same call, while a win hands those steps to a reward routine
 * that does them after the flight.
 */
#include "rankings/frog/FrogSettlementPanel.h"

#include <string>

#include "app/AssetType.h"
#include "app/widgets/AssetContainer.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/races/RaceDelay.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "ui/CanvasMask.h"
#include "ui/QVButton.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/PartHandles.h"

namespace {
using parts::Part;
using parts::ObjectAt;
using parts::Show;
void SetSound(const plat::Handle<QV_Button>& b, const char* name) {
    if (QV_Button* q = b.Get()) q->m_Str_AudioName = name;
}

// The flight of the won prize, run on the interface root so that it outlives the panel it
// leaves from: one copy of the fly template per reward, then the race is closed and finished.
plat::Routine FlyRewards(plat::Handle<FrogSettlement> from, std::vector<int> rewards) {
    // The list is flat, three numbers per reward: the asset type, a flag that counts as set when
    // it is 1, and a value passed on to the container. Six numbers are two rewards, so the offsets
    // are -60 and 60.
    const std::vector<float> offsets = FrogSettlement::FlyOffsets(rewards.size() / 3);
    size_t k = 0;
    // The i + 2 test drops an incomplete group at the end: with 7 numbers the loop runs for 0 and
    // 3 and stops at 6.
    for (size_t i = 0; i + 2 < rewards.size(); i += 3, ++k) {
        // The handle is resolved again in each pass because the panel can go away during the
        // waits. Then no copy is made, but the loop runs on to the closing steps, so the race is
        // still finished.
        FrogSettlement* s = from.Get();
        plat::GameObject* prefab = s ? s->flyAssetPrefab.Get() : nullptr;
        plat::GameObject* box = s ? s->winBox.Get() : nullptr;
        if (prefab && box) {
            plat::GameObject* copy = plat::GameObject::Instantiate(*prefab, box->transform());
            copy->SetActive(true);
            ++s->flown;
            auto* canvas = copy->GetComponent<plat::Canvas>();
            if (!canvas) canvas = copy->AddComponent<plat::Canvas>();
            // With its own sorting the copy is drawn by order 21 instead of by its place under the
            // box.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(21);
            if (plat::Transform* c = copy->transform()->Find("AssetContainer")) {
                auto* ac = c->gameObject()->GetComponent<AssetContainer>();
                if (!ac) ac = c->gameObject()->AddComponent<AssetContainer>();
                ac->Initialize(static_cast<AssetType>(rewards[i]), rewards[i + 1] == 1, rewards[i + 2]);
            }
            if (auto* a = copy->GetComponent<plat::Animator>(); a && a->HasState("FlyAsset_Up"))
                a->Play("FlyAsset_Up", 0, 0);
            copy->transform()->SetLocalScale({0.65f, 0.65f, 1});
            // The copy is first put on the box in world space and only then shifted in local
            // units, so the offset is relative to the box. With three rewards they start at x
            // -120, 0 and 120, all 100 higher; a fourth would wrap round to -120.
            copy->transform()->SetPosition(box->transform()->position());
            plat::Vector3 p = copy->transform()->localPosition();
            copy->transform()->SetLocalPosition({p.x + offsets[k % offsets.size()], p.y + 100, p.z});
        }
        // Staggers the copies. Three rewards take 3 x 0.2 s plus the 0.5 s below, about 1.1 s
        // before the panels close.
        co_await plat::WaitSeconds(0.2f);
    }
    co_await plat::WaitSeconds(0.5f);
    TypeEventSystem::Send(EventType::FrogRewardUpdate{});
    UIManager::Instance().CloseUI<FrogSettlementPanel>(false, true);
    UIManager::Instance().CloseUI<FrogActivityPanel>(true, true);
    if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->FinishRace();
}
}  // namespace

// The result has at least one entry even for zero rewards, which keeps the modulo in FlyRewards
// valid. More than three rewards share the three columns.
std::vector<float> FrogSettlement::FlyOffsets(size_t triples) {
    if (triples <= 1) return {0};
    if (triples == 2) return {-60, 60};
    return {-120, 0, 120};
}

// Run once per component, since each run adds another click listener to both buttons.
void FrogSettlement::Bind() {
    plat::Transform* root = transform();
    closeText = Part<plat::Text>(root, "Content/closeBtn/closeText");
    desText = Part<plat::Text>(root, "Content/des");
    timeTmp = Part<plat::Text>(root, "Content/Timer/Time");
    winObj = ObjectAt(root, "Content/win");
    loseObj = ObjectAt(root, "Content/lose");
    winBox = ObjectAt(root, "Content/win/winBox");
    flyAssetPrefab = ObjectAt(root, "Content/flyAsset");
    _animator = Part<plat::Animator>(root, "Content");
    bgBtn = Part<QV_Button>(root, "bgBtn");
    closeBtn = Part<QV_Button>(root, "Content/closeBtn");
    if (QV_Button* b = bgBtn.Get()) b->onClick().AddListener([this] { OnClickClose(); });
    if (QV_Button* b = closeBtn.Get()) b->onClick().AddListener([this] { OnClickClose(); });
}

void FrogSettlement::OnEnable() {
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &FrogSettlement::RefreshTime);
}

void FrogSettlement::OnDisable() {
    m_Second.Dispose();
}

void FrogSettlement::RefreshTime(const EventType::RefreshPerSecond&) {
    // The item is optional; an empty one is passed on as null.
    const auto& item = FrogActivityDataMgr::qVOPSItem;
    if (plat::Text* t = timeTmp.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void FrogSettlement::Open() {
    if (SoundManager* s = SoundManager::Instance()) s->StopBGaudio();
    RefreshTime({});
    click = false;
    flown = 0;
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    // Without a manager the race shows as lost. A true win therefore implies that m is set, and
    // the win branch uses it unchecked.
    win = m && m->PlayerStatus() == FrogPlayerStatus::Win;
    Show(winObj, win);
    Show(loseObj, !win);
    if (win) {
        if (plat::Text* t = closeText.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Reward_TaptoClaim));
        if (plat::Text* t = desText.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbyWinText));
        rewards = m->GetWinerReward();
    } else {
        if (plat::Text* t = closeText.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Home_Clicktogo));
        if (plat::Text* t = desText.Get())
            t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_SailingOver));
        rewards.clear();
        SoundManager::PlayAudioEffect("Lose2");
    }
    if (plat::Animator* a = _animator.Get())
        a->Play(win ? "FrogSettlementPanel_Win" : "FrogSettlementPanel_Lose", 0, 0);
    SetSound(bgBtn, win ? "Claim" : "Btn");
    SetSound(closeBtn, win ? "Claim" : "Btn");
}

void FrogSettlement::CloseAll() {
    UIManager::Instance().CloseUI<FrogSettlementPanel>(false, true);
    UIManager::Instance().CloseUI<FrogActivityPanel>(true, true);
}

void FrogSettlement::OnClickClose() {
    // Set only by a win, so further taps during the flight do nothing. Without it a second tap
    // would start a second flight and finish the race twice.
    if (click) return;
    if (!win) {
        CloseAll();
        TypeEventSystem::Send(EventType::FrogRewardUpdate{});
        if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->FinishRace();
        return;
    }
    click = true;
    // The routine takes its own copy of the rewards, so it doesn't read the component's list after
    // the panel is gone. The component runs the flight only when there is no interface root.
    UIRoot* root = UIRoot::Instance();
    if (root)
        plat::Routines::Start(root, FlyRewards(plat::MakeHandle(this), rewards));
    else
        plat::Routines::Start(this, FlyRewards(plat::MakeHandle(this), rewards));
}

void FrogSettlementPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FrogSettlementPanel.prefab";
    m_HasOpenAnim = true;
    // The background is the settlement's own button.
    m_IsBackGroundClose = false;
}

void FrogSettlementPanel::OnAwake() {
    plat::GameObject* go = GetGameObject();
    if (!go) return;
    auto* s = go->GetComponent<FrogSettlement>();
    if (!s) s = go->AddComponent<FrogSettlement>();
    s->Bind();
    m_Settlement = plat::MakeHandle(s);
}

void FrogSettlementPanel::OnOpen() {
    if (FrogSettlement* s = m_Settlement.Get()) s->Open();
}

void FrogSettlementPanel::OnClose() {
    // The main mask stays on for half a second after closing. Without a root to run the delay it
    // is taken off in the same call, so it can't stay on.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, true);
    if (UIRoot* root = UIRoot::Instance())
        racedelay::Delay(root, 0.5f, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false); });
    else
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false);
}

void FrogSettlementPanel::OnClickClose() {
    // The panel's own close request takes the same route as a tap, so a win can't skip the flight
    // and FinishRace.
    if (FrogSettlement* s = m_Settlement.Get()) s->OnClickClose();
}
