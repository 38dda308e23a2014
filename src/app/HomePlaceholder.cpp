/*
 * Builds the main window's widgets in code and keeps their numbers current. Create assembles the
 * whole tree and leaves it hidden; Awake stores the handle that the static Open, Close and IsOpen
 * go through, so without a live instance they do nothing or answer false. Open rewrites the text
 * at once, and Update then repeats that periodically.
 */
#include "app/HomePlaceholder.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/GameManager.h"
#include "level/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
// Both anchors get the same point, so the size delta is the widget's absolute size and pos is its
// offset from that point. With anchor 0.5, 0.5 and pos 0, 560 the title is placed 560 units above
// the parent's centre.
GameObject* UiObject(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

Text* Label(const char* name, Transform* parent, Vector2 pos, Vector2 size, float fontSize) {
    auto* t = UiObject(name, parent, {0.5f, 0.5f}, pos, size)->AddComponent<Text>();
    t->fontSize = fontSize;
    t->raycastTarget = false;
    return t;
}
}  // namespace

HomePlaceholder* HomePlaceholder::Create(Transform* parent) {
    GameObject* root = GameObject::Create("MainWindow", parent);
    auto* rt = root->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the window over its whole parent
    // at any size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    root->AddComponent<Image>()->SetColor({0.10f, 0.16f, 0.30f, 1});
    Label("Title", root->transform(), {0, 560}, {1000, 160}, 110)->SetText("BallChain");
    auto* level = Label("Level", root->transform(), {0, 200}, {1000, 120}, 72);
    auto* assets = Label("Assets", root->transform(), {0, 60}, {1000, 90}, 48);
    assets->SetColor({0.85f, 0.88f, 0.95f, 1});

    GameObject* btn = UiObject("PlayButton", root->transform(), {0.5f, 0.5f}, {0, -260}, {520, 170});
    btn->AddComponent<Image>()->SetColor({0.22f, 0.70f, 0.36f, 1});
    auto* button = btn->AddComponent<Button>();
    auto* label = UiObject("Label", btn->transform(), {0.5f, 0.5f}, {0, 0}, {520, 170})->AddComponent<Text>();
    label->fontSize = 76;
    label->raycastTarget = false;
    label->SetText("Play");
    button->onClick().AddListener([] {
        // A click arriving once the window is hidden starts no level.
        if (IsOpen()) GameManager::Instance().PlayCurrentLevel();
    });

    auto* self = root->AddComponent<HomePlaceholder>();
    self->m_Level = MakeHandle(level);
    self->m_Assets = MakeHandle(assets);
    root->SetActive(false);
    return self;
}

void HomePlaceholder::Awake() {
    s_Instance = MakeHandle(this);
    WantUpdate(true);
}

void HomePlaceholder::Open() {
    if (HomePlaceholder* p = Instance()) {
        p->gameObject()->SetActive(true);
        p->Refresh();
    }
}

void HomePlaceholder::Close() {
    if (HomePlaceholder* p = Instance()) p->gameObject()->SetActive(false);
}

bool HomePlaceholder::IsOpen() {
    HomePlaceholder* p = Instance();
    // activeInHierarchy also turns false when a parent is hidden, not just this object.
    return p && p->gameObject()->activeInHierarchy();
}

void HomePlaceholder::Update(float) {
    // Lives refill over time; twice a second is plenty for a count.
    if (++m_Frames % 30 == 0) Refresh();
}

void HomePlaceholder::Refresh() {
    // Each label is checked through its handle, so a destroyed one is skipped instead of written
    // to.
    if (Text* t = m_Level.Get()) t->SetText("Level " + std::to_string(LevelManager::CurrentPlusPassLevel()));
    if (Text* t = m_Assets.Get())
        t->SetText("Lives " + std::to_string(AssetDataMgr::GetAssetData(AssetType::Life).count()) +
                   "    Coins " + std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count()));
}
