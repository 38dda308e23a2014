#include "level/GameRoot.h"

#include <algorithm>

#include "app/AssetLoader.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/VornObject.h"
#include "hud/TargetBannerTips.h"
#include "level/GameData.h"
#include "level/PlayerRoot.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/ViewType.h"

namespace {
// The camera rig's two states: a 0.3 s shake of a few level units that settles back to the
// rest position, and "idle" at rest.
plat::Animator* AddShakeAnimator(plat::GameObject& cam) {
    auto* anim = cam.AddComponent<plat::Animator>();
    struct Key {
        float t, x, y;
    };
    static constexpr Key kShake[] = {{0, 0, 0},      {0.04f, 14, -10}, {0.08f, -12, 9}, {0.13f, 10, -7},
                                     {0.18f, -7, 5}, {0.23f, 4, -3},   {0.3f, 0, 0}};
    plat::AnimatorTrack shake;
    shake.property = plat::AnimatorTrack::Property::Position;
    for (const Key& k : kShake) {
        shake.curves[0].AddKey({k.t, k.x});
        shake.curves[1].AddKey({k.t, k.y});
    }
    anim->AddState("GameCameraShake", 0.3f);
    anim->AddTrack("GameCameraShake", shake);
    plat::AnimatorTrack rest;
    rest.property = plat::AnimatorTrack::Property::Position;
    rest.curves[0].AddKey({0, 0});
    rest.curves[1].AddKey({0, 0});
    anim->AddState("idle", 1, true);
    anim->AddTrack("idle", rest);
    anim->SetEnabled(false);
    return anim;
}
}  // namespace

GameRoot* GameRoot::CreateScene(int players) {
    plat::GameObject* go = plat::GameObject::Create("GameRoot");
    auto* root = go->AddComponent<GameRoot>();
    plat::GameObject* cam = plat::GameObject::Create("GameCamera", go->transform());
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    root->GameCamera = plat::MakeHandle(cam->AddComponent<plat::Camera>());
    root->GameCamera->SetEnabled(false);
    root->cameraAnimator = plat::MakeHandle(AddShakeAnimator(*cam));
    // The top camera rides on the game camera, so a shake moves both pictures alike. It draws
    // among the interface's canvases, just over the in-level window: the birds of an opened cage fly
    // into the target counter of the top bar and stay in sight above the bar until they land,
    // while the game camera's tracks, balls and effects stay under it. Views that open over the
    // window (panels, tips) still cover the top layer.
    plat::GameObject* top = plat::GameObject::Create("GameTopCamera", cam->transform());
    auto* topCam = top->AddComponent<plat::Camera>();
    topCam->depth = 3;
    topCam->overScreenOrder = static_cast<int>(ViewType::Window) + 1;
    topCam->cullingMask = CullingMask({kGameTopLayer});
    topCam->clearFlags = plat::Camera::ClearFlags::Nothing;
    topCam->SetEnabled(false);
    root->GameTopCamera = plat::MakeHandle(topCam);
    // The interface's camera sees the canvas at its design size, whatever the level camera's zoom.
    plat::GameObject* ui = plat::GameObject::Create("UiCamera", go->transform());
    ui->SetTag(plat::Camera::kUiCameraTag);
    ui->transform()->SetLocalPosition({0, 0, -10});
    auto* uiCam = ui->AddComponent<plat::Camera>();
    uiCam->depth = 2;
    uiCam->orthographicSize = plat::Canvas::designResolution().y / 2;
    uiCam->cullingMask = CullingMask({kUiLayer});
    root->UiCamera = plat::MakeHandle(uiCam);
    // The level view spans the design height; the interface's screen adaptation
    // (QV_Adaptation::AdaptUI) refits it to the view root once the interface is laid out.
    root->orthographicSize = plat::Canvas::designResolution().y / 2 / LevelUnitsPerCameraUnit;
    root->SetCameraSize(root->orthographicSize);
    topCam->orthographicSize = root->orthographicSize * LevelUnitsPerCameraUnit;
    for (int i = 0; i < players; ++i)
        root->PlayerRoots.push_back(plat::MakeHandle(PlayerRoot::Create(go->transform(), i)));
    root->EffectRoot =
        MakeTransformHandle(plat::GameObject::Create("EffectRoot", go->transform())->transform());
    root->PoolRoot = MakeTransformHandle(plat::GameObject::Create("PoolRoot", go->transform())->transform());
    root->TempRoot = MakeTransformHandle(plat::GameObject::Create("TempRoot", go->transform())->transform());
    root->PoolRoot->gameObject()->SetActive(false);
    if (plat::GameObject* rain =
            AssetLoader::InstantiateSync("Assets/Arts/Prefabs/Scene/Rain.prefab", go->transform())) {
        rain->SetActive(false);
        root->RainObj = plat::MakeHandle(rain);
    }
    root->HideGame();
    root->Start();
    return root;
}

void GameRoot::Awake() {
    MSingleton<GameRoot>::Awake();
    // maxHeight is a layout height in level units; the camera sizes are in camera units.
    maxOrthographicSize = maxHeight / 2 / LevelUnitsPerCameraUnit;
    m_CameraSize = orthographicSize;
    TypeEventSystem::Register<EventType::OpeningStageChange>(this, &GameRoot::OnOpeningStageChange)
        .AddTo(m_Events);
}

void GameRoot::Start() {
    SetCullingMask({kGameLayer, kBodyLayer, kBallLayer});
}

void GameRoot::OnDestroy() {
    m_Events.Dispose();
    openTween.Kill();
}

void GameRoot::OnOpeningStageChange(const EventType::OpeningStageChange& e) {
    if (e.stage == OpeningStage::Camera) PlayOpening();
}

void GameRoot::SetCameraSize(float size) {
    m_CameraSize = size;
    if (plat::Camera* cam = GameCamera.Get()) cam->orthographicSize = size * LevelUnitsPerCameraUnit;
}

void GameRoot::ShowGame() {
    m_Shown = true;
    if (plat::Camera* cam = GameCamera.Get()) cam->SetEnabled(true);
    if (plat::Camera* cam = GameTopCamera.Get()) cam->SetEnabled(true);
    if (plat::Camera* cam = UiCamera.Get()) cam->clearFlags = plat::Camera::ClearFlags::Nothing;
}
void GameRoot::HideGame() {
    m_Shown = false;
    if (plat::Camera* cam = GameCamera.Get()) cam->SetEnabled(false);
    if (plat::Camera* cam = GameTopCamera.Get()) cam->SetEnabled(false);
    if (plat::Camera* cam = UiCamera.Get()) cam->clearFlags = plat::Camera::ClearFlags::SolidColor;
}

void GameRoot::InitGameCameraSize() {
    SetCameraSize(orthographicSize +
                  std::clamp(orthographicPercentage, 0.0f, 1.0f) * (maxOrthographicSize - orthographicSize));
}

void GameRoot::PlayOpening(std::function<void()> endcall) {
    openTween.Kill();
    InitGameCameraSize();
    // The zoom starts one frame later, once the level's first frame has been drawn zoomed out.
    m_OpenEnd = std::move(endcall);
    m_OpenWait = true;
    m_OpenFrame = plat::Time::frameCount();
    WantUpdate(true);
}

void GameRoot::StartOpeningTween() {
    m_OpenWait = false;
    openTween =
        plat::Tween::Value(m_CameraSize, orthographicSize, entryTime, [this](float v) { SetCameraSize(v); })
            .SetEase(plat::Ease::OutQuart)
            .SetTarget(this);
    if (m_OpenEnd) openTween.OnComplete(std::move(m_OpenEnd));
    m_OpenEnd = nullptr;
}

void GameRoot::ShowSuccessTapCatcher(bool show) {
    plat::GameObject* catcher = clickToGameSuccessPanel.Get();
    if (!catcher && show) {
        UIRoot* ui = UIRoot::Instance();
        plat::Transform* parent = ui ? ui->ViewRoot() : nullptr;
        if (!parent) return;
        catcher = plat::GameObject::Create("clickToGameSuccessPanel", parent);
        catcher->SetLayer(5);
        auto* rect = catcher->AddComponent<plat::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        // Clear, but it takes the touches over the whole screen.
        catcher->AddComponent<plat::Image>()->SetColor({0, 0, 0, 0});
        catcher->AddComponent<plat::Button>()->onClick().AddListener(
            [this] { OnClick_ToGameSuccessPanel(); });
        clickToGameSuccessPanel = plat::MakeHandle(catcher);
    }
    if (!catcher) return;
    if (show) catcher->transform()->SetAsLastSibling();
    catcher->SetActive(show);
}

bool GameRoot::IsSuccessTapCatcherShown() const {
    const plat::GameObject* catcher = clickToGameSuccessPanel.Get();
    return catcher && catcher->activeSelf();
}

void GameRoot::OnClick_ToGameSuccessPanel() {
    UIManager::Instance().CloseUI<TargetBannerTips>();
    if (GameData::HasMyGameData()) GameData::MyGameData()->TransitionState("over");
    ShowSuccessTapCatcher(false);
}

plat::Vector3 GameRoot::WorldToScreenPoint(plat::Vector3 world) const {
    const plat::Camera* cam = GameCamera.Get();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

plat::Vector3 GameRoot::ScreenToWorldPoint(plat::Vector3 screen) const {
    const plat::Camera* cam = GameCamera.Get();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

plat::Vector3 GameRoot::LocalPointExchange(const plat::Transform* parent, const plat::Transform* exchange,
                                           plat::Vector2 point) {
    plat::Vector3 p{point.x, point.y, 0};
    if (parent) p = parent->TransformPoint(p);
    return exchange ? exchange->InverseTransformPoint(p) : p;
}

void GameRoot::CameraShake() {
    m_ShakeStep = 1;
    WantUpdate(true);
}

void GameRoot::Update(float) {
    if (m_OpenWait && plat::Time::frameCount() > m_OpenFrame) StartOpeningTween();
    plat::Animator* anim = cameraAnimator.Get();
    if (!anim || m_ShakeStep == 0) {
        if (m_OpenWait) return;
        m_ShakeStep = 0;
        WantUpdate(false);
        return;
    }
    switch (m_ShakeStep) {
        case 1:
            anim->SetEnabled(true);
            anim->Play("GameCameraShake", 0, 0);
            m_ShakeStep = 2;
            break;
        case 2:
            if (anim->GetCurrentAnimatorStateInfo().IsName("GameCameraShake") &&
                anim->normalizedTime() >= 1) {
                anim->Play("idle", 0, 0);
                m_ShakeStep = 3;
            }
            break;
        default:
            anim->SetEnabled(false);
            m_ShakeStep = 0;
            WantUpdate(false);
            break;
    }
}

int GameRoot::CullingMask(std::initializer_list<int> layers) {
    // Summed in unsigned arithmetic: layer 31 sets the sign bit without overflowing.
    unsigned mask = 0;
    for (int l : layers) mask += 1u << (l & 31);
    return static_cast<int>(mask);
}

void GameRoot::SetCullingMask(std::initializer_list<int> layers) {
    if (plat::Camera* cam = GameCamera.Get()) cam->cullingMask = CullingMask(layers);
}

int GameRoot::GameCullingMask() const {
    const plat::Camera* cam = GameCamera.Get();
    return cam ? cam->cullingMask : -1;
}
