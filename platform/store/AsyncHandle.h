#pragma once
// Handle of an asynchronous instantiation by address (Addressables::InstantiateAsync).
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/store/AsyncOperation.h"

namespace plat {

class AsyncHandle final : public AsyncOperation<AsyncHandle, Handle<GameObject>> {
public:
    // The new instance; nullptr before completion, on failure, or once it has been destroyed.
    GameObject* Result() const { return m_State ? m_State->result.Get() : nullptr; }
};

}  // namespace plat
