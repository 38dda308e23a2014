#pragma once
// Delivers touches to interface components. A press raycasts the raycast-target graphics
// under the pointer, top-most first (canvas sorting, then later in the hierarchy on top), and
// calls the pointer handlers found from the hit object up through its parents. Moving past
// the drag threshold starts a drag; if the drag goes to another object than the press, the
// press is released without a click. A click needs the release over the pressed object.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Input.h"

namespace plat {

class GameObject;
class Graphic;

class EventSystem {
public:
    // Screen pixels the pointer must move before a drag begins.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float px);

    static void ProcessPointer(PointerAction action, Vector2 screenPos, int button);

    // Graphics under the screen point, top-most first (objects of the graphics in outHits).
    static void RaycastAll(Vector2 screenPos, std::vector<GameObject*>& outHits);
    // True while the pointer is pressed on, or the last release was on, an interface object.
    static bool IsPointerOverGameObject();
    // The object the current press went to (nullptr when none).
    static GameObject* currentPressed();

    // Compares draw order: true when a is drawn before b (b lies on top).
    static bool DrawsBefore(const Graphic* a, const Graphic* b);

    static void Reset();
};

}  // namespace plat
