#include "platform/store/Sprites.h"

#include "platform/store/DataPath.h"

namespace plat {

bool Sprites::Exists(std::string_view path) {
    auto p = DataPath::Resolve(path, "Sprites");
    return p && DataPath::IsFile(*p);
}

}  // namespace plat
