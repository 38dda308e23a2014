#pragma once
// Shared frame of the obstacle ball kinds: each takes its own template, finds its "model"
// picture, returns to its own pool on release and is drawn in a placeholder colour until its art
// exists.
#include "core/ObjectPool.h"
#include "level/balls/BaseBall.h"
#include "level/balls/NormalBall.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

template <typename Derived, typename Base = BaseBall>
class KindBall : public Base {
public:
    void OnInit() override { this->SetAssetAddress(Derived::kTemplate); }
    void Release() override {
        static_cast<Derived*>(this)->ResetKind();
        Base::Release();
        ObjectPool<Derived>::Release(static_cast<Derived*>(this));
    }
    // Kinds that the skill panel's grey-out does not dim say so with kGreys = false.
    static constexpr bool kGreys = true;
    void SetGrey(bool isGrey) override {
        if constexpr (Derived::kGreys)
            if (auto* r = this->spriteRenderer.Get()) r->color.a = isGrey ? 0.5f : 1.0f;
    }
    // The kind's own fields back to their first values; called by Release before the base clean-up.
    void ResetKind() {}

protected:
    const char* ClassName() const override { return Derived::kName; }
    void Awake() override {
        if (plat::Transform* t = this->transform.Get())
            if (plat::Transform* model = t->Find("model"))
                this->spriteRenderer =
                    plat::MakeHandle(model->gameObject()->template GetComponent<plat::SpriteRenderer>());
        Base::Awake();
    }
    // TODO(AssetPreload): the kinds' sprite sheets and skeletons; until art exists a kind shows a
    // disc in its clear colour (coloured kinds) or in a colour made from its class name.
    void DrawColour(bool byClearColour) {
        if (!this->IsLoaded()) return;
        const float a = this->spriteRenderer.Get() ? this->spriteRenderer->color.a : 1.0f;
        plat::Color c = byClearColour && IsColourStyle(this->ClearStyle())
                            ? NormalBall::StyleColor(this->ClearStyle())
                            : plat::Color::FromName(Derived::kName);
        c.a = a;
        this->SetColor(c);
    }
};
