#pragma once
// The label tip bubble: a text in a body with an arrow pointing at a spot of the interface,
// above or below it and kept inside the view root; a tap anywhere blanks it at the press and
// removes it at the release.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class PublicLableTips final : public plat::ComponentT<PublicLableTips> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/PublicLableTips.prefab";
    enum class E_Color : int { Blur = 0, Purple = 1 };

    bool isClickHide = true;
    float autoHideTime = -1;
    float top = 20, bottom = 20, left = 30, right = 30;
    float screenLeft = 20, screenRight = 20;
    std::vector<plat::Color> colors;

    void Awake() override;
    void Update(float dt) override;
    void ShowByUGUI(const std::string& str, plat::Vector3 worldPosition, plat::Vector2 offsetUGUIPoint,
                    float centerY, int e_Color, plat::GameObject* clicked);
    // The same with the arrow pointing sideways (left of the body when isLeft).
    void Hor_ShowByUGUI(const std::string& str, plat::Vector3 worldPosition, plat::Vector2 offsetUGUIPoint,
                        bool isLeft, int e_Color, plat::GameObject* clicked);
    void UpdateContentUI(const std::string& str);
    void Hide();
    void CanvasEnable(bool isEnable);

    // The horizontal shift that keeps a body of width s at p.x inside a view root of width w.
    static float ShiftInside(float px, float s, float w, float screenLeft, float screenRight);
    // The point of the view root under `worldPosition`, moved by `offset`.
    static plat::Vector2 RootPoint(plat::Vector3 worldPosition, plat::Vector2 offset);
    // Lays a tip's body out at the view root point `p`: above it with the arrow turned down when
    // `above` (the body's bottom at `aboveY`), else below it (its top at `belowY`); shifted to
    // stay inside the view root, and the tip `self` moved by `offset` away from the point.
    static void PlaceBody(plat::RectTransform* body, plat::Transform* arrow, plat::RectTransform* self,
                          plat::Vector2 p, plat::Vector2 offset, bool above, float aboveY, float belowY,
                          float screenLeft, float screenRight);

    plat::RectTransform* Content() const { return contentRTrans.Get(); }
    plat::Image* Arrow() const { return arrowImg.Get(); }
    plat::Text* Label() const { return lableTMP.Get(); }
    bool CanvasEnabled() const;
    float HideTime() const { return hideTime; }
    // The object the tip is bound to (the one whose press showed it), or none.
    plat::GameObject* Clicked() const { return clickedObj.Get(); }
    // Hides the tip `seconds` from now.
    void RestartAutoHide(float seconds) {
        hideTime = 0;
        autoHideTime = seconds;
    }

private:
    void Bind();
    // Shows `str` in the colour `e_Color` at `worldPosition`, bound to `clicked`; false when the
    // tip already shows for `clicked`.
    bool Open(const std::string& str, plat::Vector3 worldPosition, int e_Color, plat::GameObject* clicked);

    bool m_Bound = false;
    plat::Handle<plat::RectTransform> contentRTrans;
    plat::Handle<plat::Text> lableTMP;
    plat::Handle<plat::Image> arrowImg;
    plat::Handle<plat::Canvas> canvas;
    plat::Handle<plat::GameObject> clickedObj;
    float hideTime = 0;
};
