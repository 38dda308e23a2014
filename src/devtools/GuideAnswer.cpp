#include "devtools/GuideAnswer.h"

#include "app/configs/GuideItemConfig.h"
#include "core/Log.h"
#include "home/GuideTips.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace devtools {
namespace {
std::vector<int>& PassedList() {
    static std::vector<int>* list = new std::vector<int>();
    return *list;
}

void TapAt(plat::Vector2 at) {
    plat::Input::QueuePointer(plat::PointerAction::Down, at);
    plat::Input::QueuePointer(plat::PointerAction::Up, at);
}

bool TapCentre(plat::GameObject* go) {
    auto* r = go ? go->GetComponent<plat::RectTransform>() : nullptr;
    if (!r || !go->activeInHierarchy()) return false;
    TapAt(plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0})));
    return true;
}

// A spot of the dark layer away from the lifted objects: the description box when it shows
// (it lets taps through), else the middle of the screen's left edge.
plat::Vector2 DarkSpot(GuideTips& tips) {
    if (plat::GameObject* box = tips.GetGameObject("main"); box && box->activeInHierarchy())
        if (auto* r = box->GetComponent<plat::RectTransform>()) return plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
    const plat::Rect vp = plat::Canvas::viewportRect();
    return {vp.x + vp.width * 0.05f, vp.y + vp.height * 0.5f};
}
}  // namespace

const std::vector<int>& GuideAnswer::Passed() {
    return PassedList();
}

void GuideAnswer::Reset() {
    PassedList().clear();
    GuideTips::onCompleted = [](int id) { PassedList().push_back(id); };
}

bool GuideAnswer::Answer(GuideTips& tips) {
    const GuideItemConfigData* step = tips.PlayingStep();
    if (!step || !tips.IsShowed()) return false;
    if (step->type == 1) {
        if (auto hand = tips.HandScreenPoint()) {
            Log::I("app run: tutorial ", tips.Id(), " step ", tips.PlayingIndex(), " tapped at its hand");
            TapAt(*hand);
            return true;
        }
    } else if (step->type == 0 && step->intensity != 0) {
        const std::vector<plat::GameObject*> lifted = tips.LiftedObjects();
        if (!lifted.empty() && TapCentre(lifted.front())) {
            Log::I("app run: tutorial ", tips.Id(), " step ", tips.PlayingIndex(), " tapped ", lifted.front()->name());
            return true;
        }
    }
    // A step that only explains ends with a tap on the dark layer after it has been read.
    if (tips.ShownSeconds() <= 1.2f) return false;
    Log::I("app run: tutorial ", tips.Id(), " step ", tips.PlayingIndex(), " read");
    TapAt(DarkSpot(tips));
    return true;
}

}  // namespace devtools
