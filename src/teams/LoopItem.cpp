/*
 * Finds a row's rectangle through its object, giving null without an object, and reads its
 * animation flag from properties when that is boolean.
 */
#include "teams/LoopItem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

plat::RectTransform* LoopItem::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<plat::RectTransform>() : nullptr;
}

void LoopItem::Deserialize(const nlohmann::json& props) {
    if (auto it = props.find("isAnimation"); it != props.end() && it->is_boolean())
        isAnimation = it->get<bool>();
}
