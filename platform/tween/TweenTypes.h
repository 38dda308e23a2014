#pragma once
// Small enums shared by the tween handles and the tween runner.

namespace plat {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jump back to the start
    Yoyo,         // play backwards, then forwards again
    Incremental,  // continue from the end, adding the change again each cycle
};

// How a path tween runs between its points.
enum class PathType {
    Linear,       // straight segments
    CatmullRom,   // a smooth curve through every point
    CubicBezier,  // points in groups of three: segment end, control near the start, control near the end
};

// Rotation tweens: Fast takes the shorter way round; FastBeyond360 turns by the full difference.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace plat
