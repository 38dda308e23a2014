/*
 * Builds the debug object and turns presses on its controls into changes of stored data,
 * currencies, level progress and open screens. Create loads the template, Bind looks each control
 * up by child path and attaches a member function to it, and Start decides whether the object is
 * active. A control the template lacks is skipped silently, so the path strings here must match
 * the template's child names. The cheats act on static managers or singletons, and several then
 * send RefreshMainWindow so that the main window can follow.
 */
#include "devtools/gm/GMManager.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/GameStart.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/PlayerDataSaver.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "devtools/FPSShow.h"
#include "devtools/gm/GMPanel.h"
#include "devtools/gm/InputAndButton.h"
#include "home/MainExplorePanel.h"
#include "hud/GameStartPanel.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "progression/DailyTaskDataMgr.h"
#include "ui/UIManager.h"

GMManager* GMManager::Create(plat::Transform* parent) {
    plat::GameObject* go = plat::Addressables::InstantiateSync(kAddress, parent);
    if (!go) {
        Log::E("GMManager: 调试面板模板缺失 ", kAddress);
        // A bare object takes the template's place, so callers still get a component; the path
        // lookups in Bind then find no children and attach nothing.
        go = plat::GameObject::Create("GMManager", parent);
    }
    auto* gm = go->AddComponent<GMManager>();
    // Only the component registered as the singleton is bound and started; another one is returned
    // without listeners, which keeps a press from running a cheat through two objects.
    if (GMManager::Instance() != gm) return gm;
    gm->Bind();
    gm->Start();
    return gm;
}

void GMManager::Start() {
    gameObject()->SetActive(QuvaneSDK::IsDebugBuild());
}

plat::GameObject* GMManager::Panel() const {
    plat::Transform* t = transform()->Find("GMPanel");
    return t ? t->gameObject() : nullptr;
}

void GMManager::Bind() {
    if (plat::GameObject* panel = Panel()) {
        // Closed before GMPanel is added, because that component builds its rows in OnEnable, that
        // is, when the panel is shown.
        panel->SetActive(false);
        if (!panel->GetComponent<GMPanel>()) panel->AddComponent<GMPanel>();
        // HidePanel reads this handle back from GameStart, which is why it can be static and needs
        // no manager instance.
        if (GameStart* gs = GameStart::gameStart.Get()) gs->GMPanel = panel->handle();
    }
    // Attaches a handler to the button at a path below this object. The listener copies fn and
    // this but not path, so path has to live only for the call.
    auto click = [this](const char* path, void (GMManager::*fn)()) {
        plat::Transform* t = transform()->Find(path);
        auto* b = t ? t->gameObject()->GetComponent<plat::Button>() : nullptr;
        if (b) b->onClick().AddListener([this, fn] { (this->*fn)(); });
    };
    click("Btn_OpenGM", &GMManager::OnClick_OpenGM);
    if (plat::Transform* fps = transform()->Find("FPS"))
        if (!fps->gameObject()->GetComponent<FPSShow>()) fps->gameObject()->AddComponent<FPSShow>();
    const char* actions = "GMPanel/Actions/";
    struct Entry {
        const char* name;
        void (GMManager::*fn)();
    };
    // Each name is both the child's name under GMPanel/Actions/ and the key to its handler; a new
    // cheat needs an entry here and a button of the same name in the template.
    static constexpr Entry kButtons[] = {
        {"ClearData", &GMManager::ClearData},
        {"JumpCurLevel", &GMManager::JumpCurLevel},
        {"UnLockAllLevel", &GMManager::UnLockAllLevel},
        {"AddActvityProgress", &GMManager::AddActvityProgress},
        {"LevelSuccess", &GMManager::LevelSuccess},
        {"LevelFail", &GMManager::LevelFail},
        {"Get3Star", &GMManager::Get3Star},
        {"CompleteDailyMission", &GMManager::CompleteDailyMission},
        {"GetShanDian", &GMManager::GetShanDian},
        {"GetCoin", &GMManager::GetCoin},
        {"GetWinning", &GMManager::GetWinning},
        {"GetRanking", &GMManager::GetRanking},
        {"AddTreasureExp", &GMManager::AddTreasureExp},
        {"PassportEnd", &GMManager::PassportEnd},
        {"UpdateMainUI", &GMManager::UpdateMainUI},
        {"ClearCloudAndLocal", &GMManager::ClearCloudAndLocal},
    };
    // The joined string is a temporary that lives until click returns, which is long enough since
    // click does not keep the pointer.
    for (const Entry& e : kButtons) click((std::string(actions) + e.name).c_str(), e.fn);
    auto row = [this, actions](const char* name, void (GMManager::*fn)(const InputAndButton&)) {
        plat::Transform* t = transform()->Find(std::string(actions) + name);
        if (!t) return;
        auto* r = t->gameObject()->GetComponent<InputAndButton>();
        if (!r) r = t->gameObject()->AddComponent<InputAndButton>();
        // Called directly because the next statement reads r->button, which Awake fills. A
        // repeated Awake only looks the same children up again.
        r->Awake();
        if (plat::Button* b = r->button.Get())
            b->onClick().AddListener([this, fn, h = plat::MakeHandle(r)] {
                // The listener holds a handle instead of the raw row pointer, so a press after the
                // row is destroyed does nothing.
                if (const InputAndButton* rr = h.Get()) (this->*fn)(*rr);
            });
    };
    row("JumpToLevel", &GMManager::JumpToLevel);
    row("EventJumpToLevel", &GMManager::EventJumpToLevel);
    // Forwards the index a dropdown reports, unchanged, to a handler; the order of the options in
    // the template therefore decides what the handlers receive.
    auto choice = [this, actions](const char* name, void (GMManager::*fn)(int)) {
        plat::Transform* t = transform()->Find(std::string(actions) + name);
        auto* d = t ? t->gameObject()->GetComponent<plat::Dropdown>() : nullptr;
        if (d) d->onValueChanged().AddListener([this, fn](int i) { (this->*fn)(i); });
    };
    choice("Diffict", &GMManager::OnChangeDiffict);
    choice("IsLocalTime", &GMManager::OnChangeIsLocalTime);
}

void GMManager::ClearData() {
    plat::KeyValueStore::DeleteAll();
    TypeEventSystem::Send(EventType::RefreshMainWindow{});
}

void GMManager::JumpCurLevel() {
    const int theme = LevelManager::CurrentTheme();
    const int passed = LevelManager::GetPassLevel(theme, LevelManager::GetLevelThemeData(theme));
    LevelManager::PassLevel(LevelType::Theme, theme, passed);
}

// Moves progress so that level n comes next. With n = 10, LevelManager jumps to 9 and the stored
// maximum becomes 8; the smallest accepted n, 2, gives 1 and 0. Smaller numbers are ignored,
// including the 0 that a number row returns for unreadable input.
void GMManager::JumpToLevelNumber(int n) {
    if (n < 2) return;
    LevelManager::JumpToLevel(n - 1);
    QVDUserData::SetMaxLevel(n - 2);
    // Set before the event goes out, so a handler that runs during Send already finds the flag
    // raised.
    Global::isRefreshLevelBtn = true;
    TypeEventSystem::Send(EventType::RefreshMainWindow{});
    if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->isHaveNotNewTheme = false;
    // The jump is the player's progress from now on: saved at once, as a settled level is.
    PlayerDataSaver::SaveAll();
}

void GMManager::JumpToLevel(const InputAndButton& row) {
    JumpToLevelNumber(row.Value());
}

void GMManager::UnLockAllLevel() {
    LevelManager::JumpToLevel(4, 149);
}

void GMManager::AddActvityProgress() {
    // A missing key counts as 0, so the first press stores 50 and the second 100.
    plat::KeyValueStore::SetInt("ChristmasProgress",
                                plat::KeyValueStore::GetInt("ChristmasProgress", 0) + 50);
}

// Opens the start panel for an event level instead of changing progress. The typed number is one
// above the level looked up: 8 with choice 5 asks for level 7 of chapter 6, since EventChapter
// skips chapter 5.
void GMManager::EventJumpToLevel(const InputAndButton& row) {
    const int v = row.Value();
    if (v < 2) return;
    const int t = row.Type();
    const int chapter = EventChapter(t);
    LevelInfo* info = LevelManager::Instance().GetLevelInfo(LevelType::Event, chapter, v - 1);
    // The start panel's data is built around this level info, so an unknown chapter and level pair
    // is logged and stops here.
    if (!info) {
        Log::E("GM: 活动关卡不存在 ", chapter, " ", v - 1);
        return;
    }
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Event, chapter, info, false, nullptr));
}

void GMManager::LevelSuccess() {
    // Outside a level there is no game data and the press does nothing; the same holds for
    // LevelFail.
    if (GameData::HasMyGameData()) GameData::MyGameData()->m_ResultElement->GMSuccess();
}

void GMManager::LevelFail() {
    if (GameData::HasMyGameData()) GameData::MyGameData()->m_ResultElement->GMFail();
}

void GMManager::Get3Star() {
    // One press adds 50 stars, whatever the method's name suggests.
    AssetDataMgr::GetAssetData(AssetType::Star).Add(50, QVCResGetFrom::none);
}

void GMManager::CompleteDailyMission() {
    if (DailyTaskDataMgr* d = DailyTaskDataMgr::Instance()) d->FastTask();
    // Sent even when the daily task manager does not exist; the refresh does not depend on the
    // task step.
    TypeEventSystem::Send(EventType::RefreshMainWindow{});
}

void GMManager::GetShanDian() {
    AssetDataMgr::GetAssetData(AssetType::GainBallClip).Add(1000, QVCResGetFrom::none);
}

void GMManager::GetCoin() {
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(1000, QVCResGetFrom::none);
}

void GMManager::GetWinning() {
    if (DailyTaskDataMgr* d = DailyTaskDataMgr::Instance()) d->winningCount += 1;
}

void GMManager::GetRanking() {
    if (LevelDataMgr* l = LevelDataMgr::Instance()) l->RoundLevel += 5;
    TypeEventSystem::Send(EventType::RefreshMainWindow{});
}

void GMManager::AddTreasureExp() {
    if (TreasureDataMgr* t = TreasureDataMgr::Instance()) t->AddExp(50);
}

void GMManager::OnChangeDiffict(int index) {
    Global::GM_Diffict = index;
}

void GMManager::OnChangeIsLocalTime(int index) {
    // The first option, index 0, passes true; any other index passes false.
    QuvaneSDK::UTSetTimeState(index == 0);
}

void GMManager::PassportEnd() {
    TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();
}

void GMManager::UpdateMainUI() {
    // Runs the open panel's own OnOpen again to refresh it; without an instance nothing is opened.
    if (MainExplorePanel* p = MainExplorePanel::Instance()) p->OnOpen();
}

void GMManager::ClearCloudAndLocal() {
    QuvaneSDK::CloudArchiveDelete(nullptr);
}

void GMManager::OnClick_OpenGM() {
    // Showing the panel triggers GMPanel::OnEnable, so each opening also rebuilds the command
    // list.
    if (plat::GameObject* panel = Panel()) panel->SetActive(!panel->activeSelf());
}

void GMManager::HidePanel() {
    if (GameStart* gs = GameStart::gameStart.Get())
        if (plat::GameObject* p = gs->GMPanel.Get()) p->SetActive(false);
}
