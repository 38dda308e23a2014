#pragma once
// Handle of an asynchronous asset load by address (Addressables::LoadAssetAsync, LoadTextAsync).
#include <memory>

#include "platform/store/AsyncOperation.h"

namespace plat {

template <typename T>
class AssetHandle final : public AsyncOperation<AssetHandle<T>, std::shared_ptr<const T>> {
public:
    // The loaded asset; empty before completion or on failure.
    std::shared_ptr<const T> Result() const { return this->m_State ? this->m_State->result : nullptr; }
};

}  // namespace plat
