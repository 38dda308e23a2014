/*
 * Draws a race from the data manager's room entries. The panel class handles opening, music and
 * the close callback, while a behaviour component on the same object draws. Bind has to run before
 * Open, which works on the parts Bind found. Open clears the view, gets the entries, either at
 * once for a decided race or through a request, and hands over to UpdateUI. UpdateUI places the
 * frogs before the crown and the score labels, because both take their x from a placed frog. While
 * the screen is enabled, a per-second event renews the time and a reward event decides whether the
 * close button shows.
 */
#include "rankings/frog/FrogActivityPanel.h"

#include <algorithm>
#include <string>

#include "core/Tool.h"
#include "core/UtilsString.h"
#include "devtools/GM.h"
#include "events/races/NumberedChildren.h"
#include "events/races/RaceDelay.h"
#include "fx/SoundManager.h"
#include "home/MainWindow.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/RoomRace.h"
#include "rankings/frog/FrogItem.h"
#include "rankings/frog/FrogRankingHelpPanel.h"
#include "rankings/frog/FrogSettlementPanel.h"
#include "ui/QVAdaptation.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/PartHandles.h"

namespace {
constexpr const char* kPictures = "Assets/Arts/Textures/FrogRanking/";
constexpr const char* kScoreCommand = "FrogRanking我的分数";

using parts::Part;
using parts::ObjectAt;
using parts::Show;
using parts::ShowOf;
// The frame of a score label: its parent.
plat::RectTransform* Frame(plat::Text* label) {
    plat::Transform* p = label ? label->transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
}
// The stage's picture of a set (index stage - 1; stage 1's outside 1..3).
std::string StagePicture(const char* name, int stage) {
    return std::string(kPictures) + name + "_" + std::to_string(stage < 1 || stage > 3 ? 1 : stage) + ".png";
}
}  // namespace

// Click listeners and FrogItem components are added, not replaced, so a second call on the same
// object would make a click run its handler twice. scoreList and other are refilled in the order
// of their numbered children, and that order matters: score label i is later paired with row i,
// and the rivals fill other from the front.
void FrogActivityBehaviour::Bind() {
    plat::Transform* root = transform();
    timeText = Part<plat::Text>(root, "Content/Timer/Time");
    titleTmp = Part<plat::Text>(root, "Content/title");
    desTmp = Part<plat::Text>(root, "Content/des");
    stageTmp = Part<plat::Text>(root, "Content/stageTag/stage");
    stageTagImg = Part<plat::Image>(root, "Content/stageTag");
    trackBgImg = Part<plat::Image>(root, "Content/trackBg");
    sonBgImg = Part<plat::Image>(root, "Content/Track/sonBg");
    scrollRect01 = Part<plat::RectTransform>(root, "Content/Track");
    topBanner = Part<plat::RectTransform>(root, "Content/Track/topBanner");
    rankIcon = Part<plat::RectTransform>(root, "Content/Track/rankIcon");
    loadingObj = ObjectAt(root, "Content/loading");
    frogItemParent = ObjectAt(root, "Content/Track/Frogs");
    closeBtn = ObjectAt(root, "Content/close_btn");
    scoreList.clear();
    for (plat::Transform* s : racechildren::Numbered(root->Find("Content/Track/Scores"), "score_"))
        if (plat::Transform* t = s->Find("score"))
            scoreList.push_back(plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>()));
    // A frog is bound as soon as it is added, so FrogItem::Init can rely on its handles.
    auto frog = [](plat::Transform* t) {
        auto* f = t->gameObject()->AddComponent<FrogItem>();
        f->Bind();
        return plat::MakeHandle(f);
    };
    plat::Transform* frogs = root->Find("Content/Track/Frogs");
    if (plat::Transform* t = frogs ? frogs->Find("me") : nullptr) me = frog(t);
    other.clear();
    for (plat::Transform* t : racechildren::Numbered(frogs, "other_")) other.push_back(frog(t));
    auto click = [root](const char* path, std::function<void()> fn) {
        if (plat::Transform* t = root->Find(path))
            if (auto* b = t->gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener(std::move(fn));
    };
    click("Content/close_btn", [this] { OnClick_Close(); });
    click("Content/help_btn", [this] { On_Click_Help(); });
    click("Content/Track/rankIcon", [this] { ShowReward(0); });
}

// A close button that was not found counts as hidden, and OnClick_Close then does nothing.
bool FrogActivityBehaviour::closeShown() const {
    plat::GameObject* c = closeBtn.Get();
    return c && c->activeSelf();
}

// Cuts the 1080 units into n equal lanes and returns the middle of lane i, measured from the
// centre of the track. Stage 1 has lanes 216 wide: lane 0 gives 1 * 1080 / 10 - 540 = -432, lane 2
// gives 0 and lane 4 gives 432. In stage 3 lane 0 gives 180 - 540 = -360. i is not checked against
// n.
float FrogActivityBehaviour::GetPosX(int i, int stage) {
    const int n = stage == 1 ? 5 : stage == 2 ? 4 : stage == 3 ? 3 : 0;
    if (n == 0) return 0;
    return static_cast<float>(2 * i + 1) * 1080.0f / static_cast<float>(2 * n) - 540.0f;
}

// One step is the track's height less 350 units, shared out over the stage's levels: a track 1350
// high with 5 levels gives 200. Without a manager or outside stages 1 to 3 it is 0, which
// FrogItem::PlanHops tests for before it divides by the step.
float FrogActivityBehaviour::GetJumpSpace() const {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    const int stage = m ? m->CurrentStage() : 0;
    if (stage < 1 || stage > 3) return 0;
    plat::RectTransform* track = scrollRect01.Get();
    const float h = track ? track->rect().height : 0;
    return (h - 350.0f) / static_cast<float>(m->GetStageLevelNum());
}

// The target shares the height of the step before it: with 5 levels and a step of 200, v = 4 and v
// = 5 both give 4 * 200 + 176 = 976, plus the bottom offset. FrogItem::PlanHops counts on this
// when it takes one hop off a frog at the target. The offset of the view root is added only when
// isBanner is false and a UIRoot exists.
float FrogActivityBehaviour::GetPosY(int v) const {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    const int target = m ? m->GetStageLevelNum() : 0;
    UIRoot* root = UIRoot::Instance();
    const float bottom = QV_Adaptation::isBanner || !root ? 0.0f : root->GetViewRootOffsetButton();
    return GetJumpSpace() * static_cast<float>(v >= target ? v - 1 : v) + 176.0f + bottom;
}

// Both registrations and the score command last while the component is enabled, and OnDisable
// takes all three back. The command's functions capture nothing and look the manager up on each
// use, so they hold no pointer into this screen.
void FrogActivityBehaviour::OnEnable() {
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &FrogActivityBehaviour::OnSecond);
    m_Reward = TypeEventSystem::Register<EventType::FrogRewardUpdate>(this, &FrogActivityBehaviour::OnReward);
    GM::AddCommand<MainWindow>(
        kScoreCommand,
        [] {
            FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
            return std::to_string(m ? m->MyScore() : 0);
        },
        [](int v) {
            if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->Test_SetMyScore(v);
        });
}

void FrogActivityBehaviour::OnDisable() {
    m_Second.Dispose();
    m_Reward.Dispose();
    GM::RemoveCommand(kScoreCommand);
}

void FrogActivityBehaviour::OnSecond(const EventType::RefreshPerSecond&) {
    RefreshTime();
}

// The race can be decided while the screen is open. Hiding the button then also blocks
// OnClick_Close, which asks closeShown first.
void FrogActivityBehaviour::OnReward(const EventType::FrogRewardUpdate&) {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    Show(closeBtn, !m || !m->IsGameOver());
}

void FrogActivityBehaviour::RefreshTime() {
    const auto& item = FrogActivityDataMgr::qVOPSItem;
    if (plat::Text* t = timeText.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void FrogActivityBehaviour::ShowLoading(bool on) {
    Show(loadingObj, on);
    Show(frogItemParent, !on);
}

// Hides the frogs and the score frames first, because UpdateUI shows a frog it has an entry for
// but does not hide one left over. The close button comes back so that the wait for data can be
// broken off. Without a manager the pictures fall back to stage 1 and the description to 5 levels.
void FrogActivityBehaviour::ResetView() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    for (auto& s : scoreList)
        if (plat::RectTransform* f = Frame(s.Get())) f->gameObject()->SetActive(false);
    for (auto& o : other) ShowOf(o, false);
    ShowOf(me, false);
    ShowOf(rankIcon, false);
    Show(closeBtn, true);
    const int stage = m ? m->CurrentStage() : 1;
    if (plat::Text* t = titleTmp.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerby));
    if (plat::Text* t = desTmp.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbStage, m ? m->GetStageLevelNum() : 5));
    if (plat::Text* t = stageTmp.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbStageText) + " " +
                   (m ? m->GetRomeNum() : std::string()));
    if (plat::Image* i = trackBgImg.Get()) i->SetSprite(StagePicture("track_bg", stage));
    if (plat::Image* i = sonBgImg.Get()) i->SetSprite(StagePicture("lanes", stage));
    if (plat::Image* i = stageTagImg.Get()) i->SetSprite(StagePicture("stage_tag", stage));
    RefreshTime();
}

void FrogActivityBehaviour::Open() {
    ResetView();
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    if (!m) return;
    // The answer can arrive after the screen is gone, so the callback holds a handle and draws
    // only if the behaviour still exists. A failed answer draws nothing: the loading sign stays,
    // and the close button is left as it was.
    plat::Handle<FrogActivityBehaviour> self = plat::MakeHandle(this);
    auto draw = [self](bool ok) {
        if (FrogActivityBehaviour* b = self.Get(); b && ok) b->UpdateUI();
    };
    // A decided race is drawn from the rows the manager already holds, without a request. This
    // test comes first, so it also wins when the activity itself has finished.
    if (m->IsGameOver()) {
        UpdateUI();
        return;
    }
    ShowLoading(true);
    if (FrogActivityDataMgr::IsActivityFinished()) {
        m->GetData(draw, true);
    } else if (m->RoomID().empty()) {
        // Without a room id the save has to succeed before the room's data is asked for; a failed
        // save ends the chain here.
        m->SaveData([draw](bool ok) {
            if (ok) FrogActivityDataMgr::Instance()->GetData(draw, false);
        });
    } else {
        m->GetData(draw, false);
    }
}

void FrogActivityBehaviour::UpdateUI() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    if (!m) return;
    ShowLoading(false);
    const bool decided = m->IsGameOver();
    Show(closeBtn, !decided);
    const std::vector<SeaMissionRankingInfoAndId>& rows = m->SeverRankingInfos();
    ShowOf(rankIcon, !rows.empty());
    const int stage = m->CurrentStage();
    const float jump = GetJumpSpace();
    // The banner's height is the line the leader has to pass. Without a banner the height of the
    // target step takes its place.
    const float finish = topBanner.Get() ? topBanner.Get()->anchoredPosition().y : GetPosY(m->GetStageLevelNum());
    if (FrogItem* f = me.Get()) {
        // The player's frog takes lane 0 and is drawn even when the rows do not contain the
        // player; the manager's newest own info then fills it.
        const SeaMissionRankingInfoAndId own = [&] {
            const int at = RoomRace::IndexOf(rows, RoomRace::OwnId());
            return at >= 0 ? rows[static_cast<size_t>(at)] : m->GetMyNewestInfo();
        }();
        f->Init(own, jump, GetPosX(0, stage), GetPosY(m->GetPlayerUIStep(own.playerId)), finish);
    }
    // Both counters move on only at a rival, so the player's own row leaves no gap. For the rows
    // rival A, player, rival B, A gets other[0] in lane 1 and B gets other[1] in lane 2. Rivals
    // beyond the number of bound frogs are not drawn.
    size_t next = 0;
    int lane = 1;
    for (const auto& row : rows) {
        if (RoomRace::IsOwnMember(row.playerId)) continue;
        if (next >= other.size()) break;
        if (FrogItem* f = other[next].Get())
            f->Init(row, jump, GetPosX(lane, stage), GetPosY(m->GetPlayerUIStep(row.playerId)), finish);
        ++next;
        ++lane;
    }
    if (plat::RectTransform* crown = rankIcon.Get(); crown && !rows.empty()) {
        // The first row is taken as the leader. Only the crown's x follows that frog; it stays 0,
        // the middle of the track, if no active frog carries the leader's id.
        float x = 0;
        auto frogOf = [&](const std::string& id) -> FrogItem* {
            if (FrogItem* f = me.Get(); f && f->gameObject()->activeSelf() && f->mData.playerId == id) return f;
            for (auto& o : other)
                if (FrogItem* f = o.Get(); f && f->gameObject()->activeSelf() && f->mData.playerId == id) return f;
            return nullptr;
        };
        if (FrogItem* f = frogOf(rows.front().playerId)) x = f->rect.Get() ? f->rect.Get()->anchoredPosition().x : 0;
        crown->SetAnchoredPosition({x, crown->anchoredPosition().y});
    }
    refreshScoreList();
    // A decided race with nobody in its room has no leading frog to open the settlement; it is
    // opened from here, so that the player is never left without a way out.
    if (decided && rows.empty())
        racedelay::Delay(this, 0.75f, [] {
            if (!UIManager::Instance().IsOpen<FrogSettlementPanel>())
                UIManager::Instance().OpenUI<FrogSettlementPanel>();
        });
}

void FrogActivityBehaviour::refreshScoreList() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    if (!m) return;
    const std::vector<SeaMissionRankingInfoAndId>& rows = m->SeverRankingInfos();
    const int target = m->GetStageLevelNum();
    for (size_t i = 0; i < scoreList.size(); ++i) {
        plat::Text* label = scoreList[i].Get();
        plat::RectTransform* frame = Frame(label);
        if (!label || !frame) continue;
        if (i >= rows.size()) {
            frame->gameObject()->SetActive(false);
            continue;
        }
        const SeaMissionRankingInfoAndId& row = rows[i];
        // Row order and lane order differ, as the player keeps lane 0 whatever the row, so the
        // label finds its frog by player id. Inactive frogs are passed over because they may still
        // hold an older entry.
        FrogItem* frog = nullptr;
        if (FrogItem* f = me.Get(); f && f->gameObject()->activeSelf() && f->mData.playerId == row.playerId)
            frog = f;
        for (auto& o : other)
            if (FrogItem* f = o.Get(); !frog && f && f->gameObject()->activeSelf() && f->mData.playerId == row.playerId)
                frog = f;
        // An entry without a frog on the track has no label to stand under.
        frame->gameObject()->SetActive(frog != nullptr);
        if (!frog) continue;
        // The score is capped at the target: 7 levels with a target of 5 read "5/5".
        label->SetText(std::to_string(std::min(row.info.levelCount, target)) + "/" + std::to_string(target));
        if (plat::RectTransform* r = frog->rect.Get())
            frame->SetAnchoredPosition({r->anchoredPosition().x, frame->anchoredPosition().y});
        const bool own = RoomRace::IsOwnMember(row.playerId);
        label->SetColor(own ? plat::Color{1, 1, 0.85f, 1} : plat::Color{1, 1, 1, 1});
        if (auto* img = frame->gameObject()->GetComponent<plat::Image>())
            img->SetSprite(std::string(kPictures) + (own ? "score_frame_0.png" : "score_frame_1.png"));
    }
}

// The panel's own OnClickClose comes through here too, so a hidden button blocks both ways of
// closing. The manager's UI steps, which UpdateUI and FrogItem::Init read as the start of the
// hops, are synced only after the close call.
void FrogActivityBehaviour::OnClick_Close() {
    if (!closeShown()) return;
    UIManager::Instance().CloseUI<FrogActivityPanel>(true, true);
    if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->SyncUIStep_ForAnimation();
}

void FrogActivityBehaviour::On_Click_Help() {
    UIManager::Instance().OpenUI<FrogRankingHelpPanel>();
}

void FrogActivityBehaviour::ShowReward(int) {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    plat::RectTransform* crown = rankIcon.Get();
    UIRoot* root = UIRoot::Instance();
    if (!m || !crown || !root) return;
    root->ShowTips(m->GetWinerReward(), crown->transform()->position(), {0, 50}, 0, 0, crown->gameObject(), 0);
}

void FrogActivityPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FrogRankingPanel.prefab";
    m_IsCache = false;
    m_IsHidden = true;
}

// Uses a behaviour already on the object or adds one, and binds it here so that OnOpen can go
// straight to Open.
void FrogActivityPanel::OnAwake() {
    plat::GameObject* go = GetGameObject();
    if (!go) return;
    auto* b = go->GetComponent<FrogActivityBehaviour>();
    if (!b) b = go->AddComponent<FrogActivityBehaviour>();
    b->Bind();
    m_Behaviour = plat::MakeHandle(b);
}

void FrogActivityPanel::OnOpen() {
    // Arguments of another type, or none, cast to null and leave the panel without a callback.
    auto data = std::dynamic_pointer_cast<FrogActivityPanelData>(OpenArgs());
    m_CloseCallback = data ? data->closeCallback : nullptr;
    if (FrogActivityBehaviour* b = m_Behaviour.Get()) b->Open();
    if (SoundManager* s = SoundManager::Instance()) s->PlayBgAndEnvMusic("EventFrog", "", 0);
    Tool_Animation::PlayOpenPanelAnimation(GetTransform());
}

void FrogActivityPanel::OnClose() {
    if (SoundManager* s = SoundManager::Instance())
        s->PlayBgMusic(LevelManager::CurrentTheme() == 15 ? "BGM_Xmas" : "BGM_Menu");
    // The member is emptied before the callback runs, so a callback that leads to another close
    // cannot be run a second time.
    if (auto cb = std::exchange(m_CloseCallback, nullptr)) cb();
}

void FrogActivityPanel::OnClickClose() {
    if (FrogActivityBehaviour* b = m_Behaviour.Get()) b->OnClick_Close();
}
