#pragma once
// Marker base of the open arguments of a view: each view that takes arguments has its own
// record named after it with the suffix Data, handed to UIManager::OpenUI and kept unchanged
// in the view's m_OpenArgs.
#include <memory>

class IUIData {
public:
    virtual ~IUIData() = default;
};

using UIDataPtr = std::shared_ptr<IUIData>;
