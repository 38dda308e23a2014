#pragma once
// Small interface helpers: find by path (with the error lines the screens rely on), text
// sizing, single-axis position setters and grey images.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class UtilsUI {
public:
    static plat::GameObject* GetGameObject(plat::Transform* tf, std::string_view path);
    template <typename T>
    static T* GetComponent(plat::Transform* tf, std::string_view path) {
        plat::GameObject* go = GetGameObject(tf, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* GetComponent(plat::GameObject* go, std::string_view path) {
        return GetComponent<T>(go ? go->transform() : nullptr, path);
    }
    static void SetTextPerferred(plat::Text* text);
    static void SetTextPerferredX(plat::Text* text);
    static void SetTextPerferredY(plat::Text* text);
    static void SetLocalPosX(plat::Transform* t, float v);
    static void SetLocalPosY(plat::Transform* t, float v);
    static void SetLocalPosZ(plat::Transform* t, float v);
    static void SetAnchoredPosX(plat::Transform* t, float v);
    static void SetAnchoredPosY(plat::Transform* t, float v);
    static void SetPosX(plat::Transform* t, float v);
    static void SetPosY(plat::Transform* t, float v);
    static void SetPosZ(plat::Transform* t, float v);
    // The shared grey look (a dimmed tint: no materials exist here) or the normal one.
    static void SetGrey(plat::Image* image, bool isGrey);
};
