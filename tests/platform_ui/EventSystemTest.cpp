#include <string>
#include <vector>

#include "UITestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollRect.h"

using namespace plat;

namespace {
// Records every pointer callback it receives, as "name:event".
struct Recorder final : Component,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler,
                        IBeginDragHandler,
                        IDragHandler,
                        IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    bool handlesDrag = true;
    void Add(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
};

class EventTest : public UITest {
protected:
    GameObject* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, pos, size);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject();
    }
    // Down, optional moves, up, all applied in one frame.
    void Tap(Vector2 canvasPoint, std::vector<Vector2> movesTo = {}, std::optional<Vector2> upAt = {}) {
        Input::QueuePointer(PointerAction::Down, Screen(canvasPoint));
        for (Vector2 m : movesTo) Input::QueuePointer(PointerAction::Move, Screen(m));
        Input::QueuePointer(PointerAction::Up,
                            Screen(upAt.value_or(movesTo.empty() ? canvasPoint : movesTo.back())));
        Engine::Tick();
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(EventTest, TopMostGraphicTakesTheTouch) {
    GameObject* back = Box("Back", nullptr, {0, 0}, {400, 400});
    GameObject* front = Box("Front", nullptr, {0, 0}, {200, 200});
    for (GameObject* g : {back, front}) {
        auto* r = g->AddComponent<Recorder>();
        r->log = &log;
    }
    // Later sibling is on top.
    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    // Outside the front box the back one gets it.
    log.clear();
    Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));

    // A nested canvas with a higher sorting order wins over hierarchy order.
    auto* c = back->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(5);
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");
    c->SetSortingOrder(0);

    // Not a raycast target, or under a group that lets touches through: passes to what is below.
    front->GetComponent<Image>()->raycastTarget = false;
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");
    front->GetComponent<Image>()->raycastTarget = true;
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");
    std::vector<GameObject*> hits;
    EventSystem::RaycastAll(Screen({0, 0}), hits);
    EXPECT_EQ(hits, (std::vector<GameObject*>{back}));
}

TEST_F(EventTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    GameObject* go = Box("Btn", nullptr, {0, 0}, {200, 100});
    // The label child is hit first; the click goes up to the button.
    Box("Label", go->transform(), {0, 0}, {100, 50});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Tap({0, 0}, {}, Vector2{400, 400});  // released outside
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({0, 0});
    button->SetInteractable(true);
    go->AddComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    go->GetComponent<CanvasGroup>()->interactable = true;
    // A click that destroys the button: the press of the next frame finds nothing there.
    button->onClick().AddListener([&] { GameObject::Destroy(go); });
    Input::QueuePointer(PointerAction::Down, Screen({0, 0}));
    Input::QueuePointer(PointerAction::Up, Screen({0, 0}));
    Input::QueuePointer(PointerAction::Down, Screen({0, 0}));
    Engine::Tick();
    EXPECT_EQ(clicks, 2);
    Input::QueuePointer(PointerAction::Up, Screen({0, 0}));
    Engine::Tick();
    EXPECT_EQ(clicks, 2);
    Tap({500, 900});  // empty area
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, DragPastThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    GameObject* list = Box("List", nullptr, {0, 0}, {400, 400});
    auto* parentRec = list->AddComponent<Recorder>();
    parentRec->log = &log;
    GameObject* item = Box("Item", list->transform(), {0, 0}, {200, 100});
    item->AddComponent<Button>()->onClick().AddListener([&] { log.push_back("Item:onClick"); });
    // A small wobble stays a click.
    Tap({0, 0}, {{4, 3}});
    EXPECT_EQ(log.back(), "Item:onClick");
    log.clear();
    // Beyond the threshold: the parent drags, the item is released without a click.
    Tap({0, 0}, {{0, 20}, {0, 40}});
    EXPECT_EQ(log, (std::vector<std::string>{"List:begin", "List:drag", "List:drag", "List:end"}));
}

TEST_F(EventTest, ScrollRectFollowsDragAndStaysInsideWhenClamped) {
    RectTransform* view = MakeRect("View", nullptr, {0, 0}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    RectTransform* content = MakeRect("Content", view->transform(), {0, 0}, {400, 1200}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    sr->content = MakeHandle(content);
    sr->horizontal = false;
    sr->movementType = ScrollRect::MovementType::Clamped;
    sr->inertia = false;
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);  // top shown
    std::vector<Vector2> changes;
    sr->onValueChanged().AddListener([&](Vector2 v) { changes.push_back(v); });
    // The drag counts from where it began (past the threshold), not from the press.
    Tap({0, 0}, {{0, 50}, {0, 300}});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1 - 250.0f / 800.0f, 1e-4);
    EXPECT_FALSE(changes.empty());
    // Dragging far past the end is held at the bottom.
    Tap({0, 0}, {{0, 50}, {0, 1500}});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0, 1e-4);
    sr->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(EventTest, InputStateForGameCode) {
    Input::QueuePointer(PointerAction::Down, {100, 200});
    Engine::Tick();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::QueuePointer(PointerAction::Move, {110, 200});
    Engine::Tick();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    Engine::Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueuePointer(PointerAction::Up, {110, 200});
    Engine::Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Engine::Tick();
    EXPECT_EQ(Input::touchCount(), 0);
    // An up without a down (focus lost mid-press) changes nothing.
    Input::QueuePointer(PointerAction::Up, {0, 0});
    Engine::Tick();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}
