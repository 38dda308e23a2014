#pragma once
// The small animated icon over the shooter while a boss buff weighs on it (reversed aim, slowed
// shooting, silence). The shooter keeps one per kind, shows it again when the buff comes back
// and hides it when the buff ends.
#include "core/FrameObject.h"

enum class BuffObjectType : int { BossFire = 0, BossSnow = 1, BossSilent = 2 };

class BuffObject : public FrameObject {
public:
    // Shows the icon at (0, 80, 0) over its parent.
    void InitData(BuffObjectType type);
    // The level has ended: the icon goes.
    bool GameOver();
    // Hidden where it is, for the next showing.
    virtual void Release();
    // Hidden and its scene object destroyed.
    void DestroyObj();

    BuffObjectType type = BuffObjectType::BossFire;

protected:
    virtual void InitData() {}
    virtual void Draw() {}
};
