#pragma once
// Introduces a newly unlocked prop in a level: pauses the level, gives three of it (recorded as
// given for free), and on closing flies them to the prop's button; the caller resumes the level
// in its completion.
#include <functional>

#include "ui/ViewKinds.h"

enum class AssetType : int;

class NewboosterPannelData : public IUIData {
public:
    AssetType assetType{};
    std::function<void()> completeFunc;
};

class NewboosterPannel final : public BasePanel {
public:
    void OnClickClose() override;
    // The prop button of the game window a prop flies to.
    static const char* ButtonPath(AssetType t);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    AssetType m_Type{};
    std::function<void()> m_Complete;
};
