#pragma once
// One knife slot of the pirate barrel: the knife's own skeleton under "KnifeList", whose skin
// and animation are both named by the slot's number ("1" to "5").
#include <string>

#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}

class PirateBucketKnife {
public:
    // Binds the slot's knife object (may be null without a template) and hides it.
    void InitData(plat::GameObject* knife, int index);
    // Hides the knife.
    void ResetKnife();
    // Shows the knife and plays its animation once; its events play the stab sound.
    void PlayAnim();
    const std::string& AnimName() const { return m_AnimName; }
    bool IsShown() const;

private:
    plat::Handle<plat::GameObject> m_Knife;
    std::string m_AnimName;
};
