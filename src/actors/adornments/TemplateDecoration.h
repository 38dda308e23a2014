#pragma once
// Decorations that are their template alone (grass, trees and the scene and screen effects):
// the template animates itself, so placing one only shows it.
#include "actors/BaseAdornment.h"

class TemplateDecoration final : public BaseAdornment {
public:
    // className is the decoration's class (MapGrass1, SceneEffect7, ...); the template is named
    // by the class except where the two differ.
    explicit TemplateDecoration(std::string className_) : BaseAdornment(std::move(className_)) {}
    static bool IsTemplateDecoration(std::string_view className);

protected:
    std::string TemplateAddress() const override;
};
