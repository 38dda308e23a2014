#pragma once
// One recorded player action, stamped with the logic frame it was fired in.
#include <cstdint>
#include <string>

// New types go at the end: a record stores the number, and older records must still read.
enum class ActionType : int32_t { ShootBall = 0, ShootMiner = 1, UseProp = 2, LaunchEnergy = 3 };

struct ActionInfo {
    int32_t Frame = 0;
    ActionType Type = ActionType::ShootBall;
    int32_t Player = 0;
    // Shots: "x,y,dirX,dirY", the shot point (y relative to the first player root) and the
    // direction. Prop uses: "type,x,y,free", the prop's SkillType, the touch point in level
    // units and whether the use was free. Energy launches: empty.
    std::string Args;

    ActionInfo() = default;
    ActionInfo(int32_t frame, ActionType type, int32_t player, std::string args)
        : Frame(frame), Type(type), Player(player), Args(std::move(args)) {}
};
