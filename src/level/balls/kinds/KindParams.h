#pragma once
// Reading and writing the level-file parameters the obstacle kinds keep their stage in.
#include <memory>
#include <vector>

#include "core/BallVo.h"

namespace KindParams {
// Entry i of a parameter list, or fallback when the list is missing or too short.
inline int At(const BallParams& params, size_t i, int fallback) {
    return params && params->size() > i ? (*params)[i] : fallback;
}
inline BallParams Make(std::initializer_list<int> values) {
    return std::make_shared<std::vector<int>>(values);
}
}  // namespace KindParams
