#pragma once
// A scene component that registers itself as the one instance of its class when the engine
// creates it. A second component of the class is reported and stays unregistered.
#include "core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Handle.h"

template <typename T>
class MSingleton : public plat::Component {
public:
    // The registered component, or nullptr while none exists (a destroyed one counts as none).
    static T* Instance() { return instance.Get(); }

    // Subclasses with their own creation step call this one from it.
    void Awake() override {
        if (instance) {
            plat::Debug::LogError("Something went wrong.  There should never be more than one instance of " +
                                  TypeNameOf<T>());
            return;
        }
        instance = plat::MakeHandle(static_cast<T*>(this));
    }

protected:
    MSingleton() = default;
    MSingleton(const MSingleton& o) : plat::Component(o) {}

private:
    static inline plat::Handle<T> instance;
};
