/*
 * Decides which class names are plain template decorations and where their templates are found.
 */
#include "actors/adornments/TemplateDecoration.h"

#include <algorithm>
#include <iterator>

// The match is exact and case-sensitive, so a new decoration has to be added to this list before
// it is recognised.
bool TemplateDecoration::IsTemplateDecoration(std::string_view c) {
    static constexpr std::string_view kClasses[] = {
        "MapGrass1",    "MapGrass2",        "MapGrass3",          "MapTree1",         "MapTree2",
        "MapTree3",     "ScreenEffectSnow", "ScreenEffectForget", "ScreenEffectStar", "ScreenEffectStar2",
        "SceneEffect7", "SceneEffect8",     "SceneEffect9",       "SceneEffect10"};
    return std::find(std::begin(kClasses), std::end(kClasses), c) != std::end(kClasses);
}

std::string TemplateDecoration::TemplateAddress() const {
    // The seventh scene effect's template carries the screen-effect name.
    if (ClassName() == "SceneEffect7") return "Assets/Arts/Prefabs/Scene/Adornment/ScreenEffect7.prefab";
    // The other classes use the base class's address.
    return BaseAdornment::TemplateAddress();
}
