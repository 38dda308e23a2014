#pragma once
// A one-line tip: its text fades in over 0.6 s, holds 0.6 s and hides; the background fits the
// text with a margin. Children "bg" (the background) and "bg/tips_text" (the text); the canvas
// group sits on the tip's own object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace plat

class TipsSingleItem final : public plat::ComponentT<TipsSingleItem> {
public:
    TipsSingleItem() = default;
    TipsSingleItem(const TipsSingleItem&) : TipsSingleItem() {}

    void SetFontSize(float size);
    void SetContent(const std::string& context);
    // Shows the tip (with a new text when one is given), restarting a fade that runs.
    void ShowTips(const std::string& context = {});
    bool Fading() const { return tipsFadeSeq.IsActive(); }

private:
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::RectTransform> tipsBgRTrans;
    plat::Handle<plat::Text> tipsTx;
    plat::Handle<plat::CanvasGroup> canvasGroup;
    plat::Sequence tipsFadeSeq;
};
