/*
 * Drives the team creation form, from its input fields and buttons to the request that creates the
 * team. A tap on create starts a small state machine: clean and check the name, wait for the word
 * filter, check the description if there is one, check the coins, then send. Update advances it
 * each frame, because the filter's answers arrive through a listener that writes them into the
 * team page's dictionary. Once the request is sent, only its callback ends the attempt.
 */
#include "teams/CreateTeam.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EngineRandom.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/BadWordFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "teams/ChatMsgMgr.h"
#include "teams/ChooseBadgeIconPanel.h"
#include "teams/MainTeamsPanel.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamTool.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"

namespace {
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void Tip(Language_Key key) {
    Tool_Display::ShowLableTips(UtilsString::LanguageText(key));
}
}  // namespace

std::unordered_map<std::string, bool>& CreateTeam::badWordDict() {
    // The team page keeps the filter's answers for the whole session.
    return MainTeamsPanel::badWordDict;
}

// Keeps ASCII letters, digits and spaces, byte by byte, so every byte of a UTF-8 character outside
// ASCII is dropped.
std::string CreateTeam::FilterName(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
}

std::string CreateTeam::CleanName(std::string name) {
    if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    // Walking from the end means an erase never shifts a character still to be visited. " Red  Fox
    // " first loses its leading space, then the trailing one, then the first of the two inner
    // ones, which leaves "Red Fox".
    for (int i = static_cast<int>(name.size()) - 1; i >= 0; --i) {
        const size_t u = static_cast<size_t>(i);
        if (u >= name.size() || name[u] != ' ') continue;
        if (u == name.size() - 1 || name[u + 1] == ' ') name.erase(u, 1);
    }
    return name;
}

bool CreateTeam::StepLevel(int& levelCount, bool isAdd, int passedLevel) {
    levelCount += isAdd ? 50 : -50;
    // Integer division rounds the player's level down to a step of 50. With 130 levels passed the
    // cap is 100, so going up from 100 asks for 150, shows the tip with 150, and is set back to
    // 100. Going down from 0 gives -50, which is raised to 0 without a tip.
    const int cap = passedLevel / 50 * 50;
    const bool above = cap < levelCount;
    if (above)
        Tool_Display::ShowLableTips(
            UtilsString::LanguageText(Language_Key::Team_Create_Tip_RequiredLevel, levelCount));
    levelCount = levelCount < 0 ? 0 : (levelCount > cap ? cap : levelCount);
    return above;
}

void CreateTeam::Awake() {
    // OnEnable calls this too, so without the guard each enabling would add the listeners again
    // and one click would run its handler several times.
    if (m_Bound) return;
    m_Bound = true;
    WantUpdate(true);
    plat::GameObject* root = gameObject();
    if (plat::GameObject* g = Child(root, "teamNameIF")) {
        teamNameIF = plat::MakeHandle(g->GetComponent<plat::InputField>());
        if (plat::InputField* f = teamNameIF.Get())
            f->onValueChanged().AddListener([this](const std::string& t) { OnInputFieldValueChang(t); });
    }
    if (plat::GameObject* g = Child(root, "teamDesIF"))
        teamDesIF = plat::MakeHandle(g->GetComponent<plat::InputField>());
    auto click = [root](const char* path, std::function<void()> fn) {
        if (plat::GameObject* g = Child(root, path))
            if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener(std::move(fn));
    };
    click("Btn_TeamType", [this] { OnClick_ChangeTeamType(); });
    click("Btn_LevelAdd", [this] { OnClick_AddLevelCount(true); });
    click("Btn_LevelSub", [this] { OnClick_AddLevelCount(false); });
    click("teamIcon", [this] { OnClick_ChangeTeamIcon(); });
    click("Btn_Create", [this] { OnClick_CreateTeam(); });
    // Until the team page keeps the cache, this tab fills it from the filter's answers.
    m_FilterListener = plat::BadWordFilter::Subscribe([](const std::string& text, bool bad) {
        // The answer is stored under the exact text that was checked, so StepCreation must look it
        // up with the same string it gave the filter.
        badWordDict()[text] = bad;
        // The tip for a rejected text is shown here, which is why the waiting steps end the
        // attempt without showing one.
        if (bad) Tip(Language_Key::Team_Create_Tip_UnSupport);
    });
    RefreshLabels();
}

void CreateTeam::OnDestroy() {
    plat::BadWordFilter::Unsubscribe(m_FilterListener);
}

void CreateTeam::OnEnable() {
    Awake();
    // Every enabling draws a new badge, replacing one the player picked earlier.
    badgeId = EngineRandom::Range(1, 49);
    if (plat::GameObject* g = Child(gameObject(), "teamIcon"))
        if (auto* img = g->GetComponent<plat::Image>())
            img->SetSprite(Tool::GetTeamIcon(std::to_string(badgeId)));
}

void CreateTeam::RefreshLabels() {
    if (plat::GameObject* g = Child(gameObject(), "Btn_TeamType/teamTypeTMP"))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(TeamTool::GetTypeStr(isOpen));
    if (plat::GameObject* g = Child(gameObject(), "levelCountTMP"))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(std::to_string(levelCount));
}

void CreateTeam::OnClick_ChangeTeamType() {
    isOpen = !isOpen;
    RefreshLabels();
}

void CreateTeam::OnClick_AddLevelCount(bool isAdd) {
    StepLevel(levelCount, isAdd, LevelManager::CurrentPlusPassLevel());
    RefreshLabels();
}

void CreateTeam::OnClick_ChangeTeamIcon() {
    // The grid's callback may run after this form is gone. It holds a raw this, so the handle is
    // tested before any member is touched.
    plat::Handle<plat::GameObject> alive = gameObject()->handle();
    UIManager::Instance().OpenUI<ChooseBadgeIconPanel>(
        std::make_shared<ChooseBadgeIconPanelData>([this, alive](int id) {
            if (!alive) return;
            badgeId = id;
            if (plat::GameObject* g = Child(gameObject(), "teamIcon"))
                if (auto* img = g->GetComponent<plat::Image>())
                    img->SetSprite(Tool::GetTeamIcon(std::to_string(id)));
        }));
}

void CreateTeam::OnInputFieldValueChang(const std::string& inputInfo) {
    if (inputInfo.empty()) return;
    const std::string kept = FilterName(inputInfo);
    // Writing back only when something was removed keeps this from looping: if SetText raises the
    // change event again, the filtered text comes through unchanged and nothing more is written.
    if (kept != inputInfo)
        if (plat::InputField* f = teamNameIF.Get()) f->SetText(kept);
}

void CreateTeam::OnClick_CreateTeam() {
    if (isCreatingTeam) return;
    const std::string name = teamNameIF ? teamNameIF->text() : std::string();
    const std::string des = teamDesIF ? teamDesIF->text() : std::string();
    // A quick check on the text as typed, counted in bytes. "a" followed by two spaces passes
    // here, but CheckName cleans it to one character and refuses it.
    if (name.size() < 3) {
        Tip(Language_Key::Team_Create_Tip_Atleast);
        return;
    }
    auto& cache = badWordDict();
    // Only a known bad answer counts. A text the filter hasn't judged yet passes here and is
    // checked by the steps below.
    auto bad = [&cache](const std::string& t) {
        auto it = cache.find(t);
        return it != cache.end() && it->second;
    };
    if (bad(name) || (!des.empty() && bad(des))) {
        Tip(Language_Key::Team_Create_Tip_UnSupport);
        return;
    }
    // Set before the first step runs, because StepCreation may end the attempt within this same
    // call and EndCreation has to be the last to write the flag.
    isCreatingTeam = true;
    m_Des = des;
    m_Step = Step::CheckName;
    StepCreation();
}

void CreateTeam::Update(float) {
    // Idle has nothing to advance, and Sent is waiting for the request's callback; stepping is
    // needed only for the states in between.
    if (m_Step != Step::Idle && m_Step != Step::Sent) StepCreation();
}

void CreateTeam::EndCreation() {
    isCreatingTeam = false;
    m_Step = Step::Idle;
}

void CreateTeam::StepCreation() {
    auto& cache = badWordDict();
    switch (m_Step) {
        case Step::CheckName:
            // The cleaned name is kept in m_Name because it's the filter's key, the lookup key and
            // the name sent to the server alike.
            m_Name = CleanName(teamNameIF ? teamNameIF->text() : std::string());
            if (m_Name.size() < 3) {
                Tip(Language_Key::Team_Create_Tip_Atleast);
                return EndCreation();
            }
            plat::BadWordFilter::ContainsBadWords(m_Name);
            m_Step = Step::WaitName;
            return;
        case Step::WaitName: {
            auto it = cache.find(m_Name);
            // No answer yet, so the state stays and the next frame looks again. A text already
            // judged earlier in the session gets through on the first look.
            if (it == cache.end()) return;
            if (it->second) return EndCreation();
            if (m_Des.empty()) {
                // The step has to change before the nested call; otherwise it would enter this
                // same case again without end.
                m_Step = Step::Send;
                return StepCreation();
            }
            plat::BadWordFilter::ContainsBadWords(m_Des);
            m_Step = Step::WaitDes;
            return;
        }
        case Step::WaitDes: {
            auto it = cache.find(m_Des);
            if (it == cache.end()) return;
            if (it->second) return EndCreation();
            m_Step = Step::Send;
            return StepCreation();
        }
        case Step::Send: {
            if (!AssetDataMgr::GetAssetData(AssetType::Coin).IsCanCost(kCost)) {
                // The attempt is closed before the shop opens, since a successful purchase calls
                // OnClick_CreateTeam, which returns at once while isCreatingTeam is set. The retry
                // then runs all the checks again.
                EndCreation();
                auto shop = std::make_shared<ShopPanelData>();
                shop->assetType = AssetType::Coin;
                shop->dotName = std::string(QVCName(QVCString::storeNode_createTeam));
                shop->needCoin = kCost;
                plat::Handle<plat::GameObject> alive = gameObject()->handle();
                shop->buySuccessFunc = [this, alive] {
                    if (alive) OnClick_CreateTeam();
                };
                UIManager::Instance().OpenUI<ShopPanel>(shop);
                return;
            }
            // Moved on before the request is made, so Update can't send it twice and a callback
            // that runs immediately isn't overwritten.
            m_Step = Step::Sent;
            // The team page's busy indicator shows while the request runs.
            auto busy = [](bool on) {
                if (MainTeamsPanel* page = MainTeamsPanel::instance())
                    if (plat::GameObject* l = page->loadingGObj()) l->SetActive(on);
            };
            busy(true);
            plat::Handle<plat::GameObject> alive = gameObject()->handle();
            QVGuildMgr::Instance().CreateGuild(
                m_Name, std::to_string(badgeId), m_Des, levelCount, isOpen ? 1 : 2,
                [this, alive, busy](bool ok) {
                    // The indicator belongs to the team page, so it's switched off even when this
                    // form no longer exists.
                    busy(false);
                    if (!alive) return;
                    EndCreation();
                    if (!ok) return Tip(Language_Key::Game_NoInternet);
                    QuvaneSDK::Event("event_node", "team_create");
                    // The price is taken only on this success path; a failed request has already
                    // returned with the tip.
                    AssetDataMgr::GetAssetData(AssetType::Coin).Cost(kCost, QVCResUseTo::createTeam);
                    // This only queues the post; the handlers run later from the bus's own pump,
                    // not inside this callback.
                    ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
                    if (plat::InputField* f = teamNameIF.Get()) f->SetText("");
                    if (plat::InputField* f = teamDesIF.Get()) f->SetText("");
                });
            return;
        }
        default:
            return;
    }
}
