#pragma once
// A plain picture for every adornment style without a class of its own: the picture named by
// the style number, on the Body layer for the bridges and start holes of the first four themes.
#include "actors/BaseAdornment.h"

class Adornment final : public BaseAdornment {
public:
    Adornment() : BaseAdornment("Adornment") {}
    // The object layer a style's picture is drawn on (Body or Game).
    static int ObjectLayer(int style);
    static std::string SpritePath(const std::string& name) {
        return "Assets/Arts/Textures/Scene/Adornment/" + name + ".png";
    }

protected:
    void Draw() override;
};
