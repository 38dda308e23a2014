#include "fx/PopTextManager.h"

#include "core/Log.h"

PopText* PopTextManager::ShowPopText(PopTextType type, std::initializer_list<int> args,
                                     plat::Vector3 position) {
    Log::I("飘字：", type, " 参数数 ", static_cast<int>(args.size()), " 位置 ", position.x, ",", position.y);
    return nullptr;
}
