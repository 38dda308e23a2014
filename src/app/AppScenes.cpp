/*
 * Supplies the builder functions that the scene manager runs when one of the two scenes is loaded.
 * Each builder creates its objects, wires them together through handles and leaves its start panel
 * hidden for the login or start component to control. Two small helpers lay out the panels and
 * text lines, and one component keeps the loading text current.
 */
#include "app/AppScenes.h"

#include <cmath>
#include <string>

#include "app/GameStart.h"
#include "app/Loading.h"
#include "app/StartLogin.h"
#include "devtools/gm/GMManager.h"
#include "ui/UIRoot.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "platform/audio/AudioComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
// Anchors at (0, 0) and (1, 1) with a zero size delta make the object fill its parent at whatever
// size that has.
GameObject* Stretched(const char* name, Transform* parent, Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    go->AddComponent<Image>()->SetColor(colour);
    return go;
}

// Places a line of text around the parent's centre, with `y` as the offset from it. The box is
// twice the font size high, so size 110 gets a height of 220.
Text* Line(const char* name, Transform* parent, float y, float fontSize, const std::string& text) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({1000, fontSize * 2});
    rt->SetAnchoredPosition({0, y});
    auto* t = go->AddComponent<Text>();
    t->fontSize = fontSize;
    // Text takes no pointer hits, so it cannot block what lies beneath it.
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

// The start panel's progress line: the share of the level assets loaded so far.
class StartPanelProgress final : public Component {
public:
    // Asks for Update calls, which this component needs to refresh the text.
    void Awake() override { WantUpdate(true); }
    void Update(float) override {
        if (Text* t = GetComponent<Text>()) {
            // Progress is a share from 0 to 1, rounded to the nearest percent: 0.456 shows as 46%.
            const int percent = static_cast<int>(std::lround(Loading::Progress() * 100));
            t->SetText("Loading " + std::to_string(percent) + "%");
        }
    }
};

void BuildBoot(Scene&) {
    GameObject* ui = GameObject::Create("Canvas");
    ui->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* content = Stretched("Content", ui->transform(), {0.08f, 0.10f, 0.20f, 1});
    Line("Title", content->transform(), 120, 110, "BallChain");
    Line("Hint", content->transform(), -60, 48, "Starting...");
    content->SetActive(false);
    // StartLogin sits on a root object of its own, outside the content it controls, so hiding the
    // content does not hide StartLogin with it.
    auto* login = GameObject::Create("StartLogin")->AddComponent<StartLogin>();
    login->content = content->handle();
}

void BuildMain(Scene&) {
    // The level's templates carry colliders and sound sources.
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    // Both component registrations above must run before this, as the scene root is built from
    // templates that use them.
    GameRoot::CreateScene(GameData::PlayerCount);

    GameObject* ui = GameObject::Create("UIRoot");
    ui->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* panel = Stretched("StartLoginPanel", ui->transform(), {0.08f, 0.10f, 0.20f, 1});
    Line("Title", panel->transform(), 120, 110, "BallChain");
    // The progress component goes on the same object as the Text, because its Update looks for the
    // Text there.
    Line("Progress", panel->transform(), -60, 48, "Loading 0%")
        ->gameObject()
        ->AddComponent<StartPanelProgress>();
    panel->SetActive(false);

    GameObject* gameRoot = GameObject::Create("GameStart");
    auto* start = gameRoot->AddComponent<GameStart>();
    // GameStart receives a handle to the panel, which is already hidden at this point.
    start->startLoginPanel = panel->handle();
    // The debug object and its panel, on only in the SDK's debug mode.
    UIRoot* root = UIRoot::Ensure();
    // Without an interface root the debug panel hangs under the canvas made above.
    GMManager::Create(root ? root->ViewRoot() : ui->transform());
}
}  // namespace

void AppScenes::Register() {
    SceneManager::RegisterScene(BootScene, "Boot", BuildBoot);
    SceneManager::RegisterScene(MainScene, "Main", BuildMain);
}

void AppScenes::Boot() {
    // The scenes are loaded by build index, so they must be registered before the load.
    Register();
    SceneManager::LoadScene(BootScene);
}
