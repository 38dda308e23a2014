/*
 * Deserialize only records paths; the first OnEnable turns them into handles through Bind, and
 * each enable starts a new Loop, which OnDisable stops. Loop advances the index and Show applies
 * it, hiding a picture by scaling it to zero while its object stays active. propImgs and scales
 * share their indices.
 */
#include "fx/RetryPropLooper.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"

void RetryPropLooper::Deserialize(const nlohmann::json& j) {
    m_AnimatorPath = plat::ReadString(j, "propShakeAnimator", m_AnimatorPath);
    if (auto it = j.find("propImgs"); it != j.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) m_ImagePaths.push_back(p.get<std::string>());
}

// The template's scales are stored once, on first use (children are built after the wake).
void RetryPropLooper::Bind() {
    if (m_Bound) return;
    // Binding twice would add the pictures again and store the zero scales of the hidden ones as
    // their own.
    m_Bound = true;
    // An animator that is already set wins over the path; an empty path means the one on this
    // object.
    if (!propShakeAnimator.Get()) {
        plat::Transform* t = m_AnimatorPath.empty() ? transform() : transform()->Find(m_AnimatorPath);
        if (t) propShakeAnimator = plat::MakeHandle(t->gameObject()->GetComponent<plat::Animator>());
    }
    for (const std::string& path : m_ImagePaths)
        if (plat::Transform* t = transform()->Find(path))
            propImgs.push_back(plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>()));
    for (size_t i = 0; i < propImgs.size(); ++i) {
        plat::Image* img = propImgs[i].Get();
        // The scale is read before the next line zeroes it. A slot without an image still gets an
        // entry, so that scales stays as long as propImgs.
        scales.push_back(img ? img->transform()->localScale() : plat::Vector3{1, 1, 1});
        if (img && i > 0) img->transform()->SetLocalScale({0, 0, 0});
    }
}

void RetryPropLooper::Show(int index) {
    m_Shown = index;
    for (size_t i = 0; i < propImgs.size(); ++i)
        if (plat::Image* img = propImgs[i].Get())
            img->transform()->SetLocalScale(static_cast<int>(i) == index ? scales[i]
                                                                         : plat::Vector3{0, 0, 0});
}

void RetryPropLooper::OnEnable() {
    Bind();
    // Stopped before a new loop starts, so that two loops never switch the pictures against each
    // other.
    plat::Routines::Stop(loopTask);
    // The first picture at full size, the others hidden.
    m_Shown = 0;
    for (size_t i = 0; i < propImgs.size(); ++i)
        if (plat::Image* img = propImgs[i].Get())
            img->transform()->SetLocalScale(i == 0 ? plat::Vector3{1, 1, 1} : plat::Vector3{0, 0, 0});
    loopTask = plat::Routines::Start(this, Loop());
}

void RetryPropLooper::OnDisable() {
    plat::Routines::Stop(loopTask);
}

plat::Routine RetryPropLooper::Loop() {
    co_await plat::WaitSeconds(1);
    // With no pictures the fallback keeps the modulo below from dividing by zero; Show then
    // changes only m_Shown.
    const int n = propImgs.empty() ? kImages : static_cast<int>(propImgs.size());
    for (int i = 0;; ++i) {
        if (plat::Animator* a = propShakeAnimator.Get())
            if (a->HasState("shake")) a->Play("shake", 0, 0);
        // With six pictures the order is 1, 2, 3, 4, 5, 0 and so on, as picture 0 was already
        // shown during the opening second.
        Show((i + 1) % n);
        co_await plat::WaitSeconds(0.8f);
    }
}
