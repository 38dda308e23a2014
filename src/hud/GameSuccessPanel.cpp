/*
 * Fills the panel shown after a won level and carries the player on from it. OnAwake attaches two
 * celebration components to Content, and OnOpen chooses between them by the animator state it
 * plays, then lays out the reward row and its badges. ShowCount settles the length of the row
 * first, and SetResCount then hands the places after the coin to the rewards it shows. Both
 * continue buttons end in OnClickClose, which leads either to GameController::GameExit or to
 * loading the next level. The kind of level is read live from LevelManager, so it has to be asked
 * before the level is left.
 */
#include "hud/GameSuccessPanel.h"

#include <string>

#include "app/GameManager.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/streak/FiveWins.h"
#include "fx/SoundManager.h"
#include "hud/CongratLadyAnimatorFunc.h"
#include "hud/GameSetPos.h"
#include "hud/GameWindow.h"
#include "hud/StarAnimatorFunc.h"
#include "level/GameController.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "ui/UIManager.h"

namespace {
bool MainLevel() {
    return LevelManager::Instance().playingLevelType == LevelType::Theme;
}
// A missing manager counts as no race; LeagueRuns treats its own manager the same way.
bool StarRaceRuns() {
    StarRankingDataMgr* s = StarRankingDataMgr::Instance();
    return s && s->isExpire() == 0;
}
bool LeagueRuns() {
    RankingDataInfoMgr* r = RankingDataInfoMgr::Instance();
    return r && r->isExpire == 0;
}
}  // namespace

void GameSuccessPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameSuccessPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

namespace {
// The celebration steps on "Content", listening to its in-animation of one kind of level.
template <typename T>
void AddCelebration(plat::Transform* content, const char* root, const char* textPath, const char* state,
                    const char* const (&badges)[4]) {
    // T is either of two component types with the same field names. Its fields are filled here
    // before Listen is called at the end.
    auto* f = content->gameObject()->AddComponent<T>();
    plat::Transform* lady = content->Find(root);
    auto text = [](plat::Transform* t) {
        return plat::MakeHandle(t ? t->gameObject()->GetComponent<plat::Text>() : nullptr);
    };
    f->coinTMP = text(content->Find("Coin/Num"));
    for (const char* item : {"Coin", "Key", "Cup", "Star", "Frog"})
        if (plat::Transform* t = content->Find(item))
            f->animators.push_back(plat::MakeHandle(t->gameObject()->GetComponent<plat::Animator>()));
    auto* own = content->gameObject()->GetComponent<plat::Animator>();
    f->animator = plat::MakeHandle(own);
    // The badges, their text and the girl sit under the lady node, so without it they are skipped
    // while the coin text and item animators are still set up.
    if (lady) {
        for (int i = 0; i < 4; ++i)
            if (plat::Transform* b = lady->Find(badges[i])) f->badges[i] = b->gameObject()->handle();
        f->badgeText = text(lady->Find(textPath));
        if (plat::Transform* g = lady->Find("girl"))
            f->girlSpine = plat::MakeHandle(g->gameObject()->GetComponent<plat::SkeletonAnimation>());
    }
    // Both components watch the same animator on Content. The state name tells them apart, so it
    // must match the one OnOpen plays for that kind of level.
    f->Listen(own, state);
}
// Order matters: name i fills badges[i], and the array reference parameter accepts exactly four
// names.
constexpr const char* kLadyBadges[4] = {"CupWinning_1", "CupWinning_2_3", "CupWinning_4", "CupWinning_5"};
constexpr const char* kStarBadges[4] = {"CupWinning_1", "CupWinning_3", "CupWinning_5", "CupWinning_10"};
constexpr const char* kRewardItemIn = "GameSuccess_rewardsItem_In";
}  // namespace

void GameSuccessPanel::OnAwake() {
    if (plat::Transform* content = FindChild("Content")) {
        AddCelebration<CongratLadyAnimatorFunc>(content, "CongratLady", "CupWinning_2_3/CupWinning_2_3_Text",
                                                "Congrat_Lady_in", kLadyBadges);
        AddCelebration<StarAnimatorFunc>(content, "StarLady", "CupWinning_3/CupWinning_2_4_Text",
                                         "Congrat_Lady_in_event", kStarBadges);
    }
    // OnOpen shows only one of the two continue views at a time, so both buttons can share one
    // handler.
    if (auto* b = GetComponent<plat::Button>("Content/img_bluebg/BtnCountent/next_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
    if (auto* b = GetComponent<plat::Button>("Content/FiveWindsContent/TapToContinue"))
        b->onClick().AddListener([this] { OnClickClose(); });
    if (plat::GameObject* go = gameObject.Get())
        m_GameSetPos = plat::MakeHandle(go->GetComponent<GameSetPos>());
}

plat::Vector2 GameSuccessPanel::RowPos(int showCount, int index) const {
    const GameSetPos* table = m_GameSetPos.Get();
    // Without the layout table each item gets the same default position, so the row would stack in
    // one spot.
    if (!table) return {};
    return table->GetPos(showCount, index);
}

// At most one of the two appears, because the rating branch returns before the ad call.
void GameSuccessPanel::OnAnimatorIn() {
    // The rating prompt when the operations item asks for it; otherwise the level's interstitial.
    if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_lvComplete); item && item->ACTION == "rateInGame") {
        item->ActionClick([](bool) {});
        return;
    }
    QuvaneSDK::AdNgsShow(MainLevel() ? "n_lvCompleteScore" : "n_lvCompleteScoreCopy");
}

// Starts at one for the coin. On a main level with level 20 reached, a league running and no star
// race it gives 1 + 1 + 1 = 3. The key test, above 16, is the same threshold as the 17 in OnOpen;
// change them together or the spacing no longer fits the items.
int GameSuccessPanel::ShowCount() {
    int n = 1;
    if (StarRaceRuns()) ++n;
    if (MainLevel() && LevelManager::CurrentPlusPassLevel() > 16) ++n;
    if (MainLevel() && LeagueRuns()) ++n;
    return n;
}

// A streak of 3 gives "2_4", 4 gives "5" and 7 gives "10". The strings must equal the child names
// that ShowBadge looks up under Winning.
const char* GameSuccessPanel::CupBadge(int w) {
    if (w == 2 || w == 3) return "2_4";
    if (w == 4) return "5";
    if (w > 4) return "10";
    return "";
}

// The bounds differ from CupBadge: 4 still gives "2_4" here, and "5" needs exactly 5.
const char* GameSuccessPanel::StarBadge(int a) {
    if (a >= 2 && a <= 4) return "2_4";
    if (a == 5) return "5";
    if (a > 5) return "10";
    return "";
}

// Both numbers must be at most 8, so replaying level 5 with level 20 reached gives false and leads
// home.
bool GameSuccessPanel::GoesStraightOn() {
    LevelManager& lm = LevelManager::Instance();
    return MainLevel() && lm.PlayingPlusLevel() <= 8 && LevelManager::CurrentPlusPassLevel() <= 8;
}

// Shows or hides one reward and gives a shown one the next free place. The caller passes the same
// index through all its calls and it moves only for shown rewards, so with keys and stars but no
// cup the keys take place 1 and the stars place 2.
void GameSuccessPanel::SetResCount(const char* path, int count, int& index, int showCount) {
    plat::Transform* t = FindChild(path);
    if (!t) return;
    if (count == 0 || !MainLevel()) {
        t->gameObject()->SetActive(false);
        return;
    }
    if (auto* g = t->gameObject()->GetComponent<plat::CanvasGroup>()) g->alpha = 1;
    t->gameObject()->SetActive(true);
    // Labels are looked up for odd counts only, which fits 2 * difficulty + 1 keys and the single
    // cup or star; an even count would show none.
    for (int a : {1, 3, 5, 7, 9})
        if (plat::Transform* x = t->Find("NumX" + std::to_string(a))) x->gameObject()->SetActive(a == count);
    // Advanced before use, because place 0 belongs to the coin.
    ++index;
    if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition(RowPos(showCount, index));
}

void GameSuccessPanel::ShowBadge(const char* root, const char* badge, int value) {
    // Each call switches all three badges, so one left on from an earlier win goes off.
    for (const char* b : {"2_4", "5", "10"})
        if (plat::Transform* t = FindChild(std::string(root) + "/Winning/" + b)) {
            t->gameObject()->SetActive(std::string(badge) == b);
            // This badge stands for a range, so the real value is written into it, 3 giving "x3".
            if (std::string(b) == "2_4")
                if (plat::Transform* text = t->Find("Text"))
                    if (auto* tx = text->gameObject()->GetComponent<plat::Text>())
                        tx->SetText("x" + std::to_string(value));
        }
}

void GameSuccessPanel::OnOpen() {
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::lowVolume);
    if (plat::Transform* c = FindChild("Content"))
        if (auto* a = c->gameObject()->GetComponent<plat::Animator>()) {
            // Played from time 0, so a reopened panel starts its celebration over.
            const char* state = MainLevel() ? "Congrat_Lady_in" : "Congrat_Lady_in_event";
            if (a->HasState(state)) a->Play(state, 0, 0);
        }
    // The streak view replaces the plain one only on a main level with isOpenWinnings set.
    const bool next = !LevelManager::Instance().isOpenWinnings || !MainLevel();
    if (plat::Transform* t = FindChild("Content/img_bluebg")) t->gameObject()->SetActive(next);
    if (plat::Transform* t = FindChild("Content/FiveWindsContent")) t->gameObject()->SetActive(!next);
    const int showCount = ShowCount();
    if (auto* coin = GetComponent<plat::RectTransform>("Content/Coin"))
        coin->SetAnchoredPosition(RowPos(showCount, 0));
    int index = 0;
    LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    // Without a level config the difficulty is 0, which still gives one key on a main level from
    // 17 on.
    const int difficulty = level ? level->difficulty : 0;
    const bool keys = MainLevel() && LevelManager::CurrentPlusPassLevel() >= 17;
    // Difficulty 0, 1 and 2 bring 1, 3 and 5 keys. The order of these calls is the order of the
    // places in the row.
    SetResCount("Content/Key", keys ? 2 * difficulty + 1 : 0, index, showCount);
    SetResCount("Content/Cup", LeagueRuns() ? 1 : 0, index, showCount);
    SetResCount("Content/Star", StarRaceRuns() ? 1 : 0, index, showCount);
    SetResCount("Content/Frog", 0, index, showCount);
    const int winning = LevelDataMgr::Instance() ? LevelDataMgr::Instance()->winningCount : 0;
    ShowBadge("Content/Cup", CupBadge(winning), winning);
    const int added = StarRankingDataMgr::Instance() ? StarRankingDataMgr::Instance()->addCount : 0;
    ShowBadge("Content/Star", StarBadge(added), added);
    // The celebration counts the coins up from "10" when its animation reaches the coin step;
    // the reward items wait at their first frame until it starts them.
    if (auto* t = GetComponent<plat::Text>("Content/Coin/Num")) t->SetText("10");
    for (const char* item : {"Content/Coin", "Content/Key", "Content/Cup", "Content/Star", "Content/Frog"})
        if (plat::Transform* t = FindChild(item))
            if (auto* a = t->gameObject()->GetComponent<plat::Animator>(); a && a->HasState(kRewardItemIn)) {
                a->Play(kRewardItemIn, 0, 0);
                a->speed = 0;
            }
    if (plat::Transform* t = FindChild("Content/CongratLady")) t->gameObject()->SetActive(MainLevel());
    if (plat::Transform* t = FindChild("Content/StarLady")) t->gameObject()->SetActive(!MainLevel());
    SoundManager::PlayAudioEffect("Completed");
    // Relies on FiveWindsContent having been switched above: activeInHierarchy is false while that
    // parent is hidden, and the streak is then not initialised.
    if (plat::Transform* t = FindChild("Content/FiveWindsContent/FiveWins"); t && t->gameObject()->activeInHierarchy()) {
        auto* five = t->gameObject()->GetComponent<FiveWins>();
        if (!five) five = t->gameObject()->AddComponent<FiveWins>();
        DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
        five->Initialized(difficulty, FiveWins::E_WinningPanelState::GameWin, d ? d->winningCount : 0);
    }
}

namespace {
// After the win panel: leave the level, or within the first eight levels load the next one.
void LeaveOrGoOn(bool straightOn) {
    if (!straightOn) {
        // The level already has its result, so leaving costs no life.
        GameController::GameExit(true);
        return;
    }
    // This path does not go through GameExit, so the finished level is taken down step by step
    // here before the next one loads.
    GameController::SetGameState(GameState::Over);
    GameManager::ReleaseScene();
    UIManager::Instance().CloseUI<GameWindow>();
    if (GameRoot* root = GameRoot::Instance()) root->HideGame();
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
    // The level the player has reached, as the home screen's Play button starts it.
    auto [theme, index] = LevelManager::GetThemeAndIndex(LevelManager::CurrentPlusPassLevel());
    if (!LevelManager::Instance().LoadLevel(LevelType::Theme, theme, index, false))
        plat::Debug::LogError("GameSuccessPanel: the next level does not load: " +
                              LevelManager::Instance().LastError());
}
}  // namespace

void GameSuccessPanel::OnClickClose() {
    UIManager::Instance().CloseUI<GameSuccessPanel>();
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
    // Decided before anything leaves the level, and passed by value: the callback may run later
    // and holds only this bool, not the closed panel.
    const bool straightOn = GoesStraightOn();
    // The 100-player race's stage result is shown first when one waits.
    if (HundredBattlesPanel::OpenIfResultPending([straightOn] { LeaveOrGoOn(straightOn); })) return;
    LeaveOrGoOn(straightOn);
}

plat::Transform* GameSuccessPanel::FindChild(const std::string& path) const {
    plat::GameObject* go = gameObject.Get();
    return go ? go->transform()->Find(path) : nullptr;
}
