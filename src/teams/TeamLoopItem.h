#pragma once
// Base of the chat room's rows: the entry and exit animations, during which the room never
// takes the row for another message.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
}

class TeamLoopItem : public plat::Component {
public:
    // The row kinds of the room, one pool each.
    enum class Kind { Tips, MeHelpLife, OtherHelpLife, ApplyJoin, BuyPassport, OtherMessage, MeMessage };

    virtual Kind kind() const = 0;
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void OnDisable() override { isPlayAnimation = false; }

    void In() { Play("Item_TeamsHelpLife_In"); }
    void Die() { Play("Item_TeamsHelpLife_Out"); }

    bool isPlayAnimation = false;

protected:
    plat::Animator* animator() const;
    void Play(const char* state);
    // Runs fn after `seconds` unless the row is gone by then.
    void After(float seconds, std::function<void()> fn);
};

// A light slot of the list, one per message; holds the row shown for it, if any.
class LoopEmptyItem final : public plat::ComponentT<LoopEmptyItem> {
public:
    plat::Handle<TeamLoopItem> loopItem;
};
