#pragma once
// The app entry component of the main scene, the spine of the application: created once, it
// copies the build flags, starts the SDK and the service clients and registers the SDK
// callbacks; started once, it starts the level clock, the player data and the timers and hands
// over to GameManager a frame later. Each frame it drives the level logic, the timers and the
// service tick (as the engine's frame entry); on focus loss and on quit it saves everything.
#include <string>

#include "app/Global.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"

enum class LangUageEnum : int;

class GameStart final : public plat::Component {
public:
    static inline plat::Handle<GameStart> gameStart;

    Global::GameModel gameModel = Global::GameModel::release;
    bool isChinaVersion = false;
    bool guideToggle = true;  // the player's build shows its tutorials and intro cards
    bool isLog = false;
    bool videoMake = false;
    std::string videoMapName;
    plat::Handle<plat::GameObject> startLoginPanel;
    plat::Handle<plat::GameObject> GMPanel;
    bool permissionSuccess = false;

    void Awake() override;
    void OnDestroy() override;
    void Update(float) override;

    // The frame entry: level logic loop, real-time timers, service tick.
    void FrameUpdate();
    void ShowStartLoginPanel(bool show);
    // advert: the change comes from one of the game's own adverts taking the screen.
    void MyOnApplicationFocus(bool focus, bool advert = false);
    void MyOnApplicationQuit();
    void InitData();

    // The cloud keys of the data managers: "f0,f1,...,h6".
    static std::string GetKeys();
    // The interface language of a first launch from the device's language text.
    static LangUageEnum FirstLaunchLanguage(std::string deviceLanguage);
    // The help desk's language code of an interface language.
    static std::string HelpDeskLanguage(LangUageEnum lang);

private:
    void StartStep();
    // The debug commands of the whole run (only in the SDK's debug mode).
    static void RegisterGlobalCommands();
    void DeveloperKeys();
    // Left Control with Q, W, E, R, T, Y, U, I, O or P: Chinese, English, Japanese, traditional
    // Chinese, German, Portuguese, Spanish, French, Italian, Russian (no letter: no change).
    void ChooseLanguageByKeys();
    plat::Routine IE_CheckGeo();

    bool m_Started = false;
    int m_FocusListener = 0;
    int m_QuitListener = 0;
};
