#pragma once
// Cycles the prop pictures of the retry offer: one shown at a time, the next every 0.8 s with a
// shake, starting over from the first whenever the object is switched on.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"

namespace plat {
class Animator;
class Image;
}  // namespace plat

class RetryPropLooper final : public plat::ComponentT<RetryPropLooper> {
public:
    RetryPropLooper() = default;
    RetryPropLooper(const RetryPropLooper& o)
        : ComponentT(o), m_AnimatorPath(o.m_AnimatorPath), m_ImagePaths(o.m_ImagePaths) {}

    static constexpr int kImages = 6;
    plat::Handle<plat::Animator> propShakeAnimator;
    std::vector<plat::Handle<plat::Image>> propImgs;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;
    // The picture shown now (its stored scale), -1 before the first switch-on.
    int Shown() const { return m_Shown; }

private:
    void Bind();
    void Show(int index);
    plat::Routine Loop();

    std::string m_AnimatorPath;
    std::vector<std::string> m_ImagePaths;
    std::vector<plat::Vector3> scales;
    plat::RoutineHandle loopTask;
    bool m_Bound = false;
    int m_Shown = -1;
};
