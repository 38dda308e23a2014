#pragma once
// Plays a named animation on the skeleton of an adornment's child, when the child has one.
// What an adornment decides never waits on these: the logic counts its own frames, so a level
// plays the same with or without skeletons.
namespace plat {
class GameObject;
}

class AdornmentSkeleton {
public:
    // Re-initialises the skeleton and plays `name` on track 0 (looping when `loop`); with `then`
    // that animation loops after it. Nothing without a skeleton or without that animation.
    static void Play(plat::GameObject* model, const char* name, bool loop, const char* then = nullptr);
    // Drops every track (the set-up pose).
    static void Clear(plat::GameObject* model);
};
