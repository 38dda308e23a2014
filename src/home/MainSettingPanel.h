#pragma once
// The settings page: the vibration, music and sound switches, the version line and the buttons
// to customer support, privacy, rating, the social page and sign-in, purchase restore,
// achievements, language, head picture, name and the premium pass. A component of the settings
// window's template; it binds its buttons by child path when first enabled, draws itself each time
// it is enabled and follows the unread support replies while enabled.
#include <string>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct ContactUsCount;
}
namespace plat {
class GameObject;
class Text;
class Transform;
}  // namespace plat

class MainSettingPanel final : public plat::ComponentT<MainSettingPanel> {
public:
    MainSettingPanel() = default;
    MainSettingPanel(const MainSettingPanel& o) : ComponentT(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick_ContactUs();
    void OnClick_Privacy();
    void OnClick_FBSign();
    void OnClick_Restore();
    void OnClick_Version();
    void OnClick_FBUs();
    void OnClick_Vibrate();
    void OnClick_Music();
    void OnClick_Sound();
    void OnClickLangUage();
    void OnClick_Head();
    void OnClick_Name();
    void OnClick_BuyPassport();
    void OnClick_Achievement();

    // The version line: the SDK's version name, a dot and its remote strategy version.
    static std::string VersionText();

private:
    void BindChildren();
    void Bind(const char* path, void (MainSettingPanel::*handler)());
    void RefreshSwitch(plat::Transform* button, bool on);
    void RefreshSwitches();
    void RefreshContactUs();
    void OnContactUsCount(const EventType::ContactUsCount&) { RefreshContactUs(); }

    plat::Handle<plat::Transform> vibrateBtnTrans, musicBtnTrans, soundBtnTrans;
    plat::Handle<plat::GameObject> newVersionBtnGObj;
    plat::Handle<plat::Text> version_TxMP;
    plat::Handle<plat::GameObject> m_Language;
    plat::Handle<plat::GameObject> redPointGObj;
    plat::Handle<plat::Text> contactUsCountTMP;
    plat::Handle<plat::GameObject> faceBookCoin;
    TypeEventUnregister<EventType::ContactUsCount> m_CountReg;
    bool m_Bound = false;
};
