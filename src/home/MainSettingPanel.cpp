/*
 * Runs the settings panel: it binds buttons to handlers, shows the saved switch states and passes
 * the remaining taps to the SDK or to other panels. The first OnEnable binds the children, and
 * each OnEnable refreshes what may have changed while the panel was hidden. The contact count is
 * followed through an event registration that lasts from OnEnable to OnDisable. SettingManager and
 * Global hold the state, and the panel only displays it.
 */
#include "home/MainSettingPanel.h"

#include <exception>
#include <type_traits>

#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "home/ChangeHeadPanel.h"
#include "home/EnterNamePanel.h"
#include "home/LangUagePanel.h"
#include "home/MainWindow.h"
#include "hud/SettingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "shop/social/FaceBookLikePanel.h"
#include "ui/CanvasMask.h"
#include "ui/SmallComponents.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// A missing child is logged and gives an empty handle, so one absent object does not stop the rest
// of the panel from binding.
template <typename T>
plat::Handle<T> Find(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) {
        Log::E("MainSettingPanel: no child ", path);
        return {};
    }
    // Transform and GameObject are taken from the child itself; other types are looked up as
    // components on it.
    if constexpr (std::is_same_v<T, plat::Transform>)
        return MakeTransformHandle(t);
    else if constexpr (std::is_same_v<T, plat::GameObject>)
        return plat::MakeHandle(t->gameObject());
    else
        return plat::MakeHandle(t->gameObject()->GetComponent<T>());
}
}  // namespace

std::string MainSettingPanel::VersionText() {
    return QuvaneSDK::UTGetVersionName() + "." + QuvaneSDK::OPStrategyVersion();
}

void MainSettingPanel::Bind(const char* path, void (MainSettingPanel::*handler)()) {
    plat::Transform* t = transform()->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<plat::Button>() : nullptr;
    if (!b) {
        Log::E("MainSettingPanel: no button ", path);
        return;
    }
    // The listener holds a handle instead of this, so a click that arrives after the panel is gone
    // does nothing.
    plat::Handle<MainSettingPanel> self = plat::MakeHandle(this);
    b->onClick().AddListener([self, handler] {
        if (MainSettingPanel* p = self.Get()) (p->*handler)();
    });
}

void MainSettingPanel::Awake() {}

void MainSettingPanel::BindChildren() {
    // Template objects get their children after their components: bind on the first enable.
    m_Bound = true;
    plat::Transform* root = transform();
    vibrateBtnTrans = Find<plat::Transform>(root, "Switches/vibrate_btn");
    musicBtnTrans = Find<plat::Transform>(root, "Switches/music_btn");
    soundBtnTrans = Find<plat::Transform>(root, "Switches/sound_btn");
    newVersionBtnGObj = Find<plat::GameObject>(root, "newVersion_btn");
    version_TxMP = Find<plat::Text>(root, "version_btn/Text");
    m_Language = Find<plat::GameObject>(root, "Buttons/language_btn");
    redPointGObj = Find<plat::GameObject>(root, "Buttons/contact_btn/redPoint");
    contactUsCountTMP = Find<plat::Text>(root, "Buttons/contact_btn/redPoint/count");
    faceBookCoin = Find<plat::GameObject>(root, "Buttons/follow_btn/coin");

    Bind("Buttons/contact_btn", &MainSettingPanel::OnClick_ContactUs);
    Bind("Buttons/privacy_btn", &MainSettingPanel::OnClick_Privacy);
    Bind("Buttons/signin_btn", &MainSettingPanel::OnClick_FBSign);
    Bind("Buttons/restore_btn", &MainSettingPanel::OnClick_Restore);
    Bind("version_btn", &MainSettingPanel::OnClick_Version);
    // The update button leads to the store page, as the version line does.
    Bind("newVersion_btn", &MainSettingPanel::OnClick_Version);
    Bind("Buttons/follow_btn", &MainSettingPanel::OnClick_FBUs);
    Bind("Switches/vibrate_btn", &MainSettingPanel::OnClick_Vibrate);
    Bind("Switches/music_btn", &MainSettingPanel::OnClick_Music);
    Bind("Switches/sound_btn", &MainSettingPanel::OnClick_Sound);
    Bind("Buttons/language_btn", &MainSettingPanel::OnClickLangUage);
    Bind("Profile/head_btn", &MainSettingPanel::OnClick_Head);
    Bind("Profile/name_btn", &MainSettingPanel::OnClick_Name);
    Bind("Profile/passport_btn", &MainSettingPanel::OnClick_BuyPassport);
    Bind("Buttons/achievement_btn", &MainSettingPanel::OnClick_Achievement);

    if (plat::Text* t = version_TxMP.Get()) t->SetText(VersionText());
}

void MainSettingPanel::OnEnable() {
    if (!m_Bound) BindChildren();
    // The update button is shown when UTIsNewVersion returns false. If the query throws, the
    // button stays hidden and the panel still opens.
    bool newer = false;
    try {
        newer = !QuvaneSDK::UTIsNewVersion();
    } catch (const std::exception& e) {
        Log::E("MainSettingPanel: the version query failed: ", e.what());
        newer = false;
    }
    if (plat::GameObject* go = newVersionBtnGObj.Get()) go->SetActive(newer);
    RefreshSwitches();
    // Events sent while the panel was disabled were not received, so the count is also read
    // directly right after registering.
    m_CountReg =
        TypeEventSystem::Register<EventType::ContactUsCount>(this, &MainSettingPanel::OnContactUsCount);
    RefreshContactUs();
    if (plat::GameObject* go = faceBookCoin.Get()) go->SetActive(false);
}

// Pairs with the registration in OnEnable, so a hidden panel gets no count events.
void MainSettingPanel::OnDisable() {
    m_CountReg.Dispose();
}

// Exactly one of the two children is shown at a time: "open" for on, "close" for off.
void MainSettingPanel::RefreshSwitch(plat::Transform* button, bool on) {
    if (!button) return;
    if (plat::Transform* open = button->Find("open")) open->gameObject()->SetActive(on);
    if (plat::Transform* close = button->Find("close")) close->gameObject()->SetActive(!on);
}

void MainSettingPanel::RefreshSwitches() {
    SettingManager& s = SettingManager::Instance();
    RefreshSwitch(vibrateBtnTrans.Get(), s.IsVibrate());
    RefreshSwitch(musicBtnTrans.Get(), s.IsMusic());
    RefreshSwitch(soundBtnTrans.Get(), s.IsSound());
}

void MainSettingPanel::RefreshContactUs() {
    const int count = Global::contactUsCount();
    if (plat::GameObject* go = redPointGObj.Get()) go->SetActive(count > 0);
    // The number sits below the red point, so a 0 written here is hidden along with it.
    if (plat::Text* t = contactUsCountTMP.Get()) t->SetText(std::to_string(count));
}

void MainSettingPanel::OnClick_ContactUs() {
    QuvaneSDK::AIHelpOpenRPA("E001");
}
void MainSettingPanel::OnClick_Privacy() {
    QuvaneSDK::OPOpenPrivacy();
}
void MainSettingPanel::OnClick_FBSign() {
    // The callback captures nothing of the panel, because CloseAllView may close the panel before
    // the callback ends. A failed login leaves the views as they are.
    Facebook::Login([](bool ok) {
        if (!ok) return;
        UIManager::Instance().CloseAllView();
        UIManager::Instance().OpenUI<MainWindow>();
    });
}

void MainSettingPanel::OnClick_Restore() {
    // Blocks input until the store answers. The callback lifts the mask before anything else, on
    // success and failure alike, otherwise the screen would stay locked.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    QuvaneSDK::IapRestore([](bool ok) {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
        Tool_Display::ShowTip(
            UtilsString::LanguageText(std::string_view(ok ? "Home_RestoreSuccess" : "Home_RestoreFail")));
        if (UIRoot* root = UIRoot::Ensure()) root->AdaptUI();
    });
}

void MainSettingPanel::OnClick_Version() {
    QuvaneSDK::OPRate();
}

void MainSettingPanel::OnClick_FBUs() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Once ClickFaceBookLike is above 0 the follow page opens directly; before that, or without
    // player data, the like panel comes first.
    if (player && player->ClickFaceBookLike > 0) {
        QuvaneSDK::OPFbFollow(nullptr);
        return;
    }
    UIManager::Instance().OpenUI<FaceBookLikePanel>(std::make_shared<FaceBookLikePanelData>(std::nullopt));
}

// The three switch handlers change the setting first and then read it back, so the button shows
// what SettingManager really holds.
void MainSettingPanel::OnClick_Vibrate() {
    SettingManager::Instance().SetVibrate();
    RefreshSwitch(vibrateBtnTrans.Get(), SettingManager::Instance().IsVibrate());
}
void MainSettingPanel::OnClick_Music() {
    SettingManager::Instance().SetMusic();
    RefreshSwitch(musicBtnTrans.Get(), SettingManager::Instance().IsMusic());
}
void MainSettingPanel::OnClick_Sound() {
    SettingManager::Instance().SetSound();
    RefreshSwitch(soundBtnTrans.Get(), SettingManager::Instance().IsSound());
}

void MainSettingPanel::OnClickLangUage() {
    UIManager::Instance().OpenUI<LangUagePanel>();
}
void MainSettingPanel::OnClick_Head() {
    UIManager::Instance().OpenUI<ChangeHeadPanel>();
}
void MainSettingPanel::OnClick_Name() {
    UIManager::Instance().OpenUI<EnterNamePanel>();
}
void MainSettingPanel::OnClick_BuyPassport() {
    TreasureBuyWindow::Open(QVCString::storeNode_goldenName);
}

void MainSettingPanel::OnClick_Achievement() {
    // Success needs no message here, so only a failed call shows a tip.
    QuvaneSDK::PGSShowAchievements([](bool ok) {
        if (!ok)
            Tool_Display::ShowTip(
                UtilsString::LanguageText(std::string_view("SaveProgress_Reg_LoginFailed")));
    });
}
