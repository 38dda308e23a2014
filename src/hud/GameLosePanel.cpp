#include "hud/GameLosePanel.h"

#include <memory>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/SDKPort.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/LifePanel.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameStartPanel.h"
#include "hud/PropRewardsPanel.h"
#include "hud/PropSelectItem.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/ResultElement.h"
#include "platform/ui/RectTransform.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/turntable/TurntablePanel.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "shop/HowUsePropsPanel.h"
#include "shop/LifePanelData.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

namespace {
bool MainLevel() {
    return LevelManager::Instance().playingLevelType == LevelType::Theme;
}
void SetMusic(float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(volume);
}
}  // namespace

void GameLosePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameLosePanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

void GameLosePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    targetList.Bind(GetGameObject("Content/TargetItemContainer"));
    viewparts::OnClick(*this, "Content/btn_layout/start_btn", [this] { OnClickStart(); });
    viewparts::OnClick(*this, "Content/btn_layout/retry_btn", [this] { OnClickRetry(); });
    viewparts::OnClick(*this, "Content/Btn_Help", [this] { OnClickHelp(); });
    viewparts::OnClick(*this, "Turntable/turntableButton", [this] { OpenTrantable(); });
    const AssetType kinds[] = {AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs};
    for (int i = 0; i < 3; ++i) {
        plat::GameObject* go = GetGameObject("Content/prop_trans/PropSelectItem" + std::to_string(i));
        if (!go) continue;
        auto* item = go->GetComponent<PropSelectItem>();
        if (!item) item = go->AddComponent<PropSelectItem>();
        item->assetType = kinds[i];
        m_Slots.push_back(plat::MakeHandle(item));
    }
}

std::string GameLosePanel::TitleText(const LevelInfo* info) {
    LevelManager& lm = LevelManager::Instance();
    const std::string word = UtilsString::LanguageText(Language_Key::Difficulty_0);
    if (!info) return word;
    if (lm.playingLevelType == LevelType::Event) return word + " " + std::to_string(info->levelIndex + 1);
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (MainLevel() && league && league->isExpire == 0 && LevelDataMgr::Instance())
        return UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " +
               std::to_string(LevelDataMgr::Instance()->RoundLevel);
    const int l = info->abLevelIndex < 1 ? info->levelIndex : info->abLevelIndex - 1;
    return word + " " + std::to_string(LevelManager::PlusLevel(lm.playingLevelType, lm.playingTheme, l));
}

void GameLosePanel::OnOpen() {
    LevelManager& lm = LevelManager::Instance();
    levelInfo = lm.PlayingLevelConfig();
    isAdsShow = false;
    SoundManager::PlayAudioEffect("Lose");
    SetMusic(Global::lowVolume);
    targetList.InitData(lm.playingLevelType, lm.playingTheme, levelInfo);
    for (auto& h : m_Slots)
        if (PropSelectItem* s = h.Get())
            s->InitData(lm.playingLevelType, lm.playingTheme, levelInfo ? levelInfo->levelIndex : 0);
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", true);
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart", true);
    const int difficulty = levelInfo ? levelInfo->difficulty : 0;
    if (auto* skin = GetComponent<GameDiffictBackground>()) skin->Initialize(difficulty);
    viewparts::SetText(*this, "Content/title_text", TitleText(levelInfo));
    const auto* unlock = GlobalConfig::GetData(Global_Key::GameLosePropUnlockLevel);
    viewparts::SetActive(*this, "Content/btn_layout/retry_btn",
                         lm.PlayingPlusLevel() >= (unlock ? unlock->value_int : 0));
    viewparts::SetActive(*this, "Turntable", false);
    // The wheel strip of a lost main level while the wheel offer runs.
    if (MainLevel() && DailyTaskDataMgr::GameTurntableIsOpen()) {
        if (auto* c = GetComponent<plat::RectTransform>("Content")) c->SetAnchoredPosition({0, 30});
        viewparts::SetActive(*this, "Turntable", true);
    }
    // TODO(FiveWins): the win-streak strip and the turntable offer come in below the panel (with
    // the pop_lvFailed promotion); until they exist the panel sits in its plain place.
    viewparts::SetActive(*this, "Winning", false);
    if (auto* c = GetComponent<plat::RectTransform>("Content")) c->SetAnchoredPosition({0, -100});
    viewparts::SetActive(*this, "Content/MagnificationTips", MainLevel() && difficulty != 0);
    viewparts::SetText(*this, "Content/MagnificationTips/TMP_Count", difficulty == 2 ? "x5" : "x3");
}

std::vector<bool> GameLosePanel::SelectedBoosters() const {
    std::vector<bool> flags(3, false);
    for (size_t i = 0; i < m_Slots.size() && i < flags.size(); ++i)
        if (PropSelectItem* s = m_Slots[i].Get()) flags[i] = s->IsSelect();
    return flags;
}

void GameLosePanel::Restart(const std::vector<bool>& boosters, int retryProp) {
    UIManager::Instance().CloseUI<GameLosePanel>();
    GameController::GameAfresh();
    if (GameData::HasMyGameData()) {
        GameData* data = GameData::MyGameData();
        if (levelInfo && !boosters.empty()) data->m_BeforeElement->SelectOffSite(boosters);
        if (retryProp >= 2)
            data->retryRandomProp = retryProp;
        else if (retryProp >= 0)
            data->m_BeforeElement->SelectOffSite(retryProp + 1);
    }
    LevelManager::Instance().LoadAfresh();
}

void GameLosePanel::OnClickStart() {
    if (!isAdsShow) {
        isAdsShow = true;
        if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::n_lvFailedOff)) {
            item->ActionShow();
            item->ActionClick([](bool) {});
            return;
        }
    }
    SetMusic(Global::fullVolume);
    if (AssetDataMgr::GetAssetData(AssetType::Life).count() < 1) {
        auto data = std::make_shared<LifePanelData>();
        data->autoStartGame = true;
        data->isReplayGame = true;
        data->curTheme = LevelManager::Instance().playingTheme;
        data->levelInfo = levelInfo;
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        data->buyCompleteFunc = [this, alive] {
            if (alive) OnClickStart();
        };
        UIManager::Instance().OpenUI<LifePanel>(data);
        return;
    }
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", false);
    Restart(SelectedBoosters(), -1);
    if (StarRankingDataMgr* s = StarRankingDataMgr::Instance()) s->failBeforMultipleIndex = 0;
    TypeEventSystem::Send(EventType::StarRankingUpdate{});
}

void GameLosePanel::OpenTrantable() {
    QuvaneSDK::onOpsShow("v_turntable");
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    UIManager::Instance().OpenUI<TurntablePanel>(
        std::make_shared<TurntablePanelData>(std::nullopt, [this, alive](const std::vector<int>& won) {
            // What the wheel won was credited by the wheel; it flies to the start button.
            if (!alive || won.empty()) return;
            plat::GameObject* start = GetGameObject("Content/btn_layout/start_btn");
            Tool_Animation::PlayGetPropAnimation(won, start ? start->transform() : nullptr, nullptr);
        }));
}

void GameLosePanel::OnClickHelp() {
    UIManager::Instance().OpenUI<HowUsePropsPanel>();
}

void GameLosePanel::OnClickRetry() {
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    SDKPort::AdVideoShow(QVCOPSNode::v_lvRetry, [this, alive](bool ok) {
        if (!ok || !alive) return;
        auto data = std::make_shared<PropRewardsPanelData>();
        if (auto* prop = GetComponent<plat::RectTransform>("Content/btn_layout/retry_btn/prop"))
            data->startPos = prop->LocalToCanvas({0, 0});
        data->startSize = 0.6f;
        data->beforeElement =
            GameData::HasMyGameData() ? GameData::MyGameData()->m_BeforeElement.get() : nullptr;
        data->callback = [this, alive](int propIndex) {
            if (alive) RetryWithProp(propIndex);
        };
        UIManager::Instance().OpenUI<PropRewardsPanel>(data);
    });
}

void GameLosePanel::RetryWithProp(int propIndex) {
    Restart({}, propIndex);
}

void GameLosePanel::OnClickClose() {
    SetMusic(Global::fullVolume);
    LevelManager& lm = LevelManager::Instance();
    if (MainLevel()) {
        const bool noStep = GameData::HasMyGameData() &&
                            GameData::MyGameData()->m_ResultElement->failType == FailType::NoStep;
        lm.mainFail = noStep ? MainFailType::NoStep : MainFailType::ToEnd;
    }
    QuvaneSDK::AdNgsShow(MainLevel() ? "n_lvFailedOff" : "n_lvFailedOffCopy");
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", false);
    // The loss has already cost its life: leaving takes none more.
    GameController::GameExit(true);
    UIManager::Instance().CloseUI<GameLosePanel>();
}
