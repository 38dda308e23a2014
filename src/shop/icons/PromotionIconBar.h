/*
 * Wraps a bar object and its "bar" child image, turning a progress value into a horizontal fill,
 * set at once or by tween.
 */
#pragma once
// The fill bar of an offer icon (the temporary advert removal's time left).
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class PromotionIconBar {
public:
    // A null bar leaves both handles empty, and the methods then do nothing or return 0.
    explicit PromotionIconBar(plat::GameObject* bar)
        : self(bar ? bar->handle() : plat::Handle<plat::GameObject>{}) {
        if (plat::Transform* t = bar ? bar->transform()->Find("bar") : nullptr)
            barImg = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
        if (plat::Image* img = barImg.Get()) {
            img->type = plat::Image::Type::Filled;
            img->fillMethod = plat::Image::FillMethod::Horizontal;
        }
    }
    void Show() {
        if (self) self->SetActive(true);
    }
    void Hide() {
        if (self) self->SetActive(false);
    }
    // Maps progress 0 to 0.15, 0.5 to 0.505 and 1 to 0.86. The input is not clamped, so callers
    // keep it within 0 to 1.
    static float Fill(float progress) { return progress * 0.71f + 0.15f; }
    void SetProgress(float progress, bool isAnim) {
        plat::Image* img = barImg.Get();
        if (!img) return;
        if (isAnim)
            plat::Tween::Fill(img, Fill(progress), 0.3f);
        else
            img->SetFillAmount(Fill(progress));
    }
    // Gives the image's raw fill, offset included, not the progress passed in.
    float fill() const { return barImg ? barImg->fillAmount() : 0; }

private:
    plat::Handle<plat::GameObject> self;
    plat::Handle<plat::Image> barImg;
};
