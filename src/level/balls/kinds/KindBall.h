#pragma once
// Shared frame of the obstacle ball kinds: each takes its own template, finds its "model"
// picture (and the skeleton drawn over it, when the template has one), returns to its own pool
// on release and is drawn in its colour.
#include <string>

#include "core/ObjectPool.h"
#include "level/balls/kinds/BallSheet.h"
#include "level/balls/BaseBall.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BallSkeleton.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

template <typename Derived, typename Base = BaseBall>
class KindBall : public Base {
public:
    void OnInit() override { this->SetAssetAddress(Derived::kTemplate); }
    void Release() override {
        static_cast<Derived*>(this)->ResetKind();
        m_Skeleton.Clear();
        Base::Release();
        ObjectPool<Derived>::Release(static_cast<Derived*>(this));
    }
    // Kinds that the skill panel's grey-out does not dim say so with kGreys = false.
    static constexpr bool kGreys = true;
    void SetGrey(bool isGrey) override {
        if constexpr (Derived::kGreys) {
            if (auto* r = this->spriteRenderer.Get()) r->color.a = isGrey ? 0.5f : 1.0f;
            m_Skeleton.SetAlpha(isGrey ? 0.5f : 1.0f);
        }
    }
    // The skeleton is drawn just above the ball's own layer.
    void SetLayer(int layer_) override {
        Base::SetLayer(layer_);
        m_Skeleton.SetOrder(this->layer + 1);
    }
    using Base::SetLayer;
    // The kind's own fields back to their first values; called by Release before the base clean-up.
    void ResetKind() {}

protected:
    const char* ClassName() const override { return Derived::kName; }
    void Awake() override {
        if (plat::Transform* t = this->transform.Get())
            if (plat::Transform* model = t->Find("model"))
                this->spriteRenderer =
                    plat::MakeHandle(model->gameObject()->template GetComponent<plat::SpriteRenderer>());
        m_Skeleton.Bind(this->transform.Get(), this->spriteRenderer.Get());
        Base::Awake();
    }
    // The kind's picture in its clear colour (coloured kinds) or, for a kind whose picture is the
    // plain marked ball, in a colour made from its class name. A skeleton's pictures carry their
    // own colours; a coloured kind's are white and take the clear colour as a tint.
    void DrawColour(bool byClearColour) {
        if (!this->IsLoaded()) return;
        const float a = this->spriteRenderer.Get() ? this->spriteRenderer->color.a : 1.0f;
        const bool coloured = byClearColour && IsColourStyle(this->ClearStyle());
        if (m_Skeleton) {
            plat::Color c = coloured ? NormalBall::StyleColor(this->ClearStyle()) : plat::Color::white();
            c.a = a;
            m_Skeleton.SetColor(c);
        }
        plat::Color c = coloured ? NormalBall::StyleColor(this->ClearStyle()) : plat::Color::FromName(Derived::kName);
        c.a = a;
        this->SetColor(c);
    }
    // A kind with a picture of its own (the one its intro card shows) is drawn in that picture's
    // own colours (or `tint`), never in a colour ball's colour; the alpha of a greyed ball is
    // kept. `sprite`, when given, replaces the template's picture (a look that changes with the
    // kind's state).
    void DrawOwnPicture(const char* sprite = nullptr, plat::Color tint = plat::Color::white()) {
        if (!this->IsLoaded()) return;
        plat::SpriteRenderer* r = this->spriteRenderer.Get();
        if (!r) return;
        if (sprite && r->sprite != sprite) {
            r->sprite = sprite;
            r->frameIndex = 0;
            r->frameCount = 1;
        }
        r->color = {tint.r, tint.g, tint.b, r->color.a};
    }
    // The flat picture becomes frame `index` of the ball-skin sheet `skinName`, in its own colours
    // (kept dimmed while greyed); false, and nothing changes, when the sheet has no frames.
    bool ShowSheet(const std::string& skinName, int index = 0) {
        return this->IsLoaded() && ShowBallSheet(this->spriteRenderer.Get(), skinName, index);
    }
    BallSkeleton m_Skeleton;
};
