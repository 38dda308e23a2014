/*
 * Takes a typed name through CheckName, stores it in the profile and passes it on. A refused name
 * only brings up the error text with its animations; an accepted one is announced with ChangeName,
 * closes the panel and goes into the mine, mole and frog entries that are running. The close
 * button's active state, set in OnOpen, doubles as the mark of the first-time form, and
 * OnClickClose reads it.
 */
#include "home/EnterNamePanel.h"

#include "app/G.h"
#include "app/GameObjectPool.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/font/FontLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/UIManager.h"

namespace {
const char* kClose = "Content/close_btn";
const char* kInput = "Content/InputContent/Ipt_Code";
}  // namespace

void EnterNamePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EnterNamePanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void EnterNamePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Check", [this] { OnClick_Check(); });
    viewparts::OnClick(*this, kClose, [this] { OnClickClose(); });
}

void EnterNamePanel::OnOpen() {
    // Missing arguments, or ones of another type, make the cast give null, and the panel opens as
    // an ordinary rename with its close button.
    auto data = std::dynamic_pointer_cast<EnterNamePanelData>(m_OpenArgs);
    const bool first = data && data->isFirst;
    viewparts::SetActive(*this, kClose, !first);
    viewparts::SetActive(*this, "Content/TMP_Error", false);
    if (auto* input = GetComponent<plat::InputField>(kInput)) {
        RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
        input->SetTextWithoutNotify(first || !profile ? std::string() : profile->UseName);
    }
}

// The loop has no step of its own because DecodeUtf8 moves i on. A code point above 0xFFFF takes a
// surrogate pair, so one letter and one emoji of that kind count 1 + 2 = 3, just enough for a
// name.
int EnterNamePanel::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();)
        units += plat::FontLibrary::DecodeUtf8(utf8.data(), utf8.size(), i) > 0xFFFF ? 2 : 1;
    return units;
}

// Returns a language key, not a text; ShowError translates it. Both limits are allowed lengths: 3
// and 12 pass, 2 and 13 do not.
std::string EnterNamePanel::CheckName(std::string_view name) {
    const int n = Utf16Length(name);
    if (n < 3 || n > 12) return "NickName_Condition3char";
    if (G::IsSensitiveWords(name)) return "NickName_ConditionNotSupport";
    return {};
}

void EnterNamePanel::OnClick_Check() {
    auto* input = GetComponent<plat::InputField>(kInput);
    // Without an input field the name is empty, and CheckName refuses it as too short.
    const std::string name = input ? input->text() : std::string();
    const std::string refusal = CheckName(name);
    if (!refusal.empty()) {
        ShowError(refusal);
        return;
    }
    // Stored before the event goes out, since ChangeHeadPanel reads the new name from the profile
    // when it hears of it. The local copy serves the entries below after the panel has been
    // closed.
    if (RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance()) profile->UseName = name;
    TypeEventSystem::Send(EventType::ChangeName{});
    UIManager::Instance().CloseUI<EnterNamePanel>();
    // A joined mining race carries the new name in the player's room entry.
    if (MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
        mine && mine->isExpire() == 0 && !mine->currentJoinRoom().empty()) {
        mine->mySeverMineMissoinInfos().info.name = name;
        mine->JoinMineMissoinRanking(nullptr);
    }
    // A running mole race whose entry holds another name sends the entry again with the new one.
    if (MoleRankingDataMgr* mole = MoleRankingDataMgr::Instance();
        mole && mole->isExpire() == 0 && mole->myInfo().info.name != name) {
        mole->_myInfo.info.name = name;
        mole->UpLoadMoleData(nullptr);
    }
    // An open frog derby the player races in sends the entry again with the new name.
    if (FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance();
        frog && FrogActivityDataMgr::IsOpen() && frog->PlayerStatus() == FrogPlayerStatus::In)
        frog->SaveData(nullptr);
    Log::I("改名 ", name);
}

// The error text is switched on first because OnOpen hid it and its animator plays on that same
// object. Both animations start from time 0, so a second refusal in a row is seen again.
void EnterNamePanel::ShowError(const std::string& key) {
    viewparts::SetActive(*this, "Content/TMP_Error", true);
    viewparts::SetText(*this, "Content/TMP_Error", UtilsString::LanguageText(std::string_view(key)));
    if (plat::GameObject* go = GetGameObject("Content/InputContent"))
        if (auto* a = go->GetComponent<plat::Animator>()) a->Play("InputContentShake", 0, 0);
    if (plat::GameObject* go = GetGameObject("Content/TMP_Error"))
        if (auto* a = go->GetComponent<plat::Animator>()) a->Play("TMP_ErrorAn", 0, 0);
}

void EnterNamePanel::OnClickClose() {
    // The first-time form has no close button: the back key and the dimmer leave it open too.
    if (!viewparts::IsActive(*this, kClose)) return;
    UIManager::Instance().CloseUI<EnterNamePanel>();
}
