#pragma once
// Render and physics layers of scene objects (the engine's layer numbers).
enum class GameLayer : int {
    Default = 0,
    UI = 5,
    Model = 8,
    Game = 9,
    Body = 10,
    Guide = 11,
    Ball = 12,
    GameTop = 13
};
