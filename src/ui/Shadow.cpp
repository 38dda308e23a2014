/*
 * Makes one object trail another as its shadow. Each update copies the model's local scale and
 * rotation, then places the shadow at the model's position shifted by Offset along the model's own
 * up axis.
 */
#include "ui/Shadow.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/JsonProps.h"

void Shadow::Deserialize(const nlohmann::json& j) {
    minScale = plat::ReadFloat(j, "minScale", minScale);
    maxScale = plat::ReadFloat(j, "maxScale", maxScale);
    minShadowOffset = plat::ReadFloat(j, "minShadowOffset", minShadowOffset);
    maxShadowOffset = plat::ReadFloat(j, "maxShadowOffset", maxShadowOffset);
    m_ModelPath = plat::ReadString(j, "model", m_ModelPath);
    m_ShadowPath = plat::ReadString(j, "shadow", m_ShadowPath);
}

float Shadow::Offset(float scale) const {
    if (scale <= minScale || maxScale == minScale) return 0;
    return minShadowOffset + (scale - minScale) * (maxShadowOffset - minShadowOffset) / (maxScale - minScale);
}

void Shadow::Update(float) {
    // The paths are looked up once, on the first update, and a handle that is already set wins
    // over its path.
    if (!m_Bound) {
        m_Bound = true;
        auto bind = [this](const std::string& path, plat::Handle<plat::GameObject>& h) {
            if (h.Get() || path.empty()) return;
            if (plat::Transform* t = transform()->Find(path)) h = t->gameObject()->handle();
        };
        bind(m_ModelPath, model);
        bind(m_ShadowPath, shadow);
    }
    plat::GameObject* m = model.Get();
    plat::GameObject* s = shadow.Get();
    if (!m || !s) return;
    plat::Transform* mt = m->transform();
    plat::Transform* st = s->transform();
    // Local values are copied, so the two line up when they share a parent.
    st->SetLocalScale(mt->localScale());
    st->SetLocalEulerAngles(mt->localEulerAngles());
    const plat::Vector3 p = mt->localPosition();
    const float scale = mt->localScale().x;
    if (scale <= minScale) {
        st->SetLocalPosition(p);
        return;
    }
    // Along the model's up axis (its rotation about z).
    const float d = Offset(scale);
    // The up axis at angle z is (-sin z, cos z). At 90 degrees an offset of -50 moves the shadow
    // 50 along positive x.
    const float rad = mt->localEulerAngles().z * 3.14159265f / 180.0f;
    st->SetLocalPosition({p.x - std::sin(rad) * d, p.y + std::cos(rad) * d, p.z});
}
