/*
 * Builds a small scene by hand that exercises sprites, a line, tweens, text, a button and pointer
 * input together. Build creates the world objects first and the canvas after them, and attaches
 * three small components that do their work in Update. World and interface share the pointer:
 * ClickMover ignores presses over the interface, while the Move button reaches back into the world
 * to shift the row of balls.
 */
#include "devtools/TestScene.h"

#include <cmath>
#include <string>

#include "platform/anim/LineRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace devtools {
namespace {
// Moves the marker to a world click that did not land on the interface.
class ClickMover final : public Component {
public:
    void Awake() override { WantUpdate(true); }
    void Update(float) override {
        // Without the interface test, pressing the Move button would also drag the marker
        // underneath it.
        if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverGameObject()) return;
        if (Camera* cam = Camera::main()) {
            // Only x and y are taken from the result; z is forced to 0 to keep the marker in the
            // plane of the other sprites.
            Vector3 w = cam->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 0});
            transform()->SetPosition({w.x, w.y, 0});
        }
    }
};

// Circles around a centre, turning as it goes.
class Orbiter final : public Component {
public:
    Vector2 center;
    float radius = 2;
    // Radians per second: at 1.5 a full circle takes about 4.2 seconds.
    float speed = 1.5f;
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override {
        m_Angle += speed * dt;
        transform()->SetPosition(
            {center.x + std::cos(m_Angle) * radius, center.y + std::sin(m_Angle) * radius, 0});
        // Turning by the same angle as the orbit keeps one side of the sprite towards the centre.
        transform()->SetLocalEulerAngles({0, 0, m_Angle * Mathf::Rad2Deg});
    }

private:
    float m_Angle = 0;
};

// Shows the frame counter every half second.
class FrameLabel final : public Component {
public:
    void Awake() override { WantUpdate(true); }
    void Update(float) override {
        // True on frames 1, 31, 61 and so on, which is half a second apart at 60 frames per
        // second. The remainder 1 lets the text appear on frame 1 instead of waiting for frame 30.
        if (Time::frameCount() % 30 != 1) return;
        if (auto* t = GetComponent<Text>())
            t->SetText("frame <color=#ffd040>" + std::to_string(Time::frameCount()) + "</color>");
    }
};

// The position is local, so under a parent it is an offset that follows the parent's moves.
GameObject* Sprite(const char* name, const char* path, Vector3 pos, Vector2 size,
                   Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = path;
    sr->size = size;
    return go;
}

// Both anchors sit on one point, so size is the object's full size and pos its offset from that
// point of the parent.
GameObject* UiObject(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}
}  // namespace

void TestScene::Build() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->orthographicSize = 9.6f;

    GameObject* row = GameObject::Create("Balls");
    row->transform()->SetPosition({0, 3, 0});
    const char* balls[] = {"balls/ball_red",    "balls/ball_blue",   "balls/ball_green",
                           "balls/ball_yellow", "balls/ball_purple", "balls/ball_orange"};
    // Centres the row: x runs from -3.25 to 3.25, and 3.25 is half of the five 1.3 gaps. Another
    // number of balls needs another offset. As children of the row they all move when the button
    // moves it.
    for (int i = 0; i < 6; ++i)
        Sprite("Ball", balls[i], {static_cast<float>(i) * 1.3f - 3.25f, 0, 0}, {1.1f, 1.1f},
               row->transform());

    GameObject* track = GameObject::Create("Track");
    auto* line = track->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.15f;
    line->startColor = line->endColor = Color{0.9f, 0.85f, 0.6f, 1};
    line->SetPositionCount(40);
    for (int i = 0; i < 40; ++i) {
        // Forty points have 39 gaps between them, so dividing by 39 puts the last point exactly at
        // 4.5.
        float x = -4.5f + static_cast<float>(i) * 9.0f / 39.0f;
        line->SetPosition(i, {x, -1.5f + std::sin(x * 1.2f) * 1.2f, 0});
    }

    GameObject* shooter = Sprite("Shooter", "shooter/frog", {0, -6, 0}, {1.6f, 1.6f});
    // A breathing shooter: a running tween, for ever.
    Tween::Scale(shooter->transform(), 1.25f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    GameObject* orbit = Sprite("Orbiter", "fx/star", {0, 0, 0}, {0.7f, 0.7f});
    auto* o = orbit->AddComponent<Orbiter>();
    // The shooter's position, repeated here by value; moving the shooter means changing both.
    o->center = {0, -6};
    o->radius = 2.2f;
    Sprite("Marker", "ui/marker", {3, -3, 0}, {0.6f, 0.6f})->AddComponent<ClickMover>();

    GameObject* ui = GameObject::Create("Canvas");
    ui->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* title = UiObject("Title", ui->transform(), {0.5f, 1}, {0, -120}, {1000, 120});
    auto* text = title->AddComponent<Text>();
    text->fontSize = 64;
    text->SetText("BallChain <color=#80c0ff>test scene</color>");
    // Lets clicks on the title pass through to the world, where ClickMover can use them.
    text->raycastTarget = false;
    GameObject* frames = UiObject("Frames", ui->transform(), {0, 1}, {200, -220}, {360, 60});
    auto* ft = frames->AddComponent<Text>();
    ft->fontSize = 40;
    ft->alignment = TextAnchor::MiddleLeft;
    ft->raycastTarget = false;
    ft->SetColor({0.8f, 0.8f, 0.85f, 1});
    frames->AddComponent<FrameLabel>();

    GameObject* btn = UiObject("MoveButton", ui->transform(), {0.5f, 0}, {0, 160}, {420, 130});
    btn->AddComponent<Image>()->SetColor({0.25f, 0.55f, 0.95f, 1});
    auto* button = btn->AddComponent<Button>();
    GameObject* label = UiObject("Label", btn->transform(), {0.5f, 0.5f}, {0, 0}, {420, 130});
    auto* lt = label->AddComponent<Text>();
    lt->fontSize = 52;
    lt->SetText("Move");
    // The listener holds a handle and looks the row up on each click, so a row destroyed in the
    // meantime makes the click do nothing.
    Handle<GameObject> rowHandle = row->handle();
    button->onClick().AddListener([rowHandle] {
        if (GameObject* r = rowHandle.Get()) {
            // The threshold 2 lies midway between the two rest heights: a row at 3 goes down to 1,
            // a row at 1 goes back up to 3.
            Vector3 p = r->transform()->position();
            Tween::MoveY(r->transform(), p.y > 2 ? 1.0f : 3.0f, 0.35f).SetEase(Ease::OutBack);
        }
    });
}

}  // namespace devtools
