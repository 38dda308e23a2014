/*
 * Adds a fixed amount to a material's texture offset on each running update, regardless of frame
 * time.
 */
#include "fx/UVMove.h"

#include <nlohmann/json.hpp>

#include "platform/ui/JsonProps.h"

void UVMove::Deserialize(const nlohmann::json& j) {
    horizontal = plat::ReadBool(j, "horizontal", horizontal);
    horizontalSpeed = plat::ReadFloat(j, "horizontalSpeed", horizontalSpeed);
    vertical = plat::ReadBool(j, "vertical", vertical);
    verticalSpeed = plat::ReadFloat(j, "verticalSpeed", verticalSpeed);
}

void UVMove::Step() {
    if (!Run) return;
    plat::Vector2& o = mat.mainTextureOffset;
    // The old value is tested before adding: 1.995 still steps to 2.005, and the next call sets 1.
    if (horizontal) o.x = (o.x > 2 || o.x < 0) ? 1 : o.x + horizontalSpeed;
    if (vertical) o.y = (o.y > 2 || o.y < 0) ? 1 : o.y + verticalSpeed;
}
