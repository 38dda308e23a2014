#pragma once
// A fading ribbon behind a moving object: the world points it passed through in the last
// `time` seconds, drawn from wide and opaque at the object to narrow and clear at the oldest
// point. Points live in a fixed ring, so a moving trail never allocates.
#include <array>
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace plat {

class TrailRenderer final : public ComponentT<TrailRenderer, Drawable>, public IColorTarget {
public:
    static constexpr int kMaxPoints = 32;

    float time = 0.3f;            // seconds a point stays
    float minVertexDistance = 8;  // world units the object moves before a new point
    float startWidth = 40, endWidth = 4;
    Color startColor = Color::white(), endColor = Color{1, 1, 1, 0};
    bool emitting = true;
    bool useUnscaledTime = false;

    // Drops every point; the trail starts again from where the object is.
    void Clear();
    int positionCount() const { return m_Count; }
    // 0 is the oldest point.
    Vector3 GetPosition(int index) const;

    Color GetColor() const override { return startColor; }
    void SetColor(Color c) override { startColor = endColor = c; }

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    const Point& At(int i) const { return m_Points[static_cast<size_t>((m_First + i) % kMaxPoints)]; }
    void Push(Vector3 p);

    std::array<Point, kMaxPoints> m_Points{};
    int m_First = 0, m_Count = 0;
};

}  // namespace plat
