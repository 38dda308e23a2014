#pragma once
// A generator of its own for draws that only change what is shown (effect placement, blink
// pauses) and that run on frame time. Such draws must never come from EngineRandom, which the
// level's logic draws from: how many of them a run makes depends on real time, and taking them
// from the logic's stream would make a level play differently with the window's frame rate or
// with how long the opening lasted. The player's identity draws (device id, first name, avatar)
// come from here too: they happen when a new profile is first used, which may be while a level
// plays, so a fresh player's run and its replay would otherwise part ways.
class DisplayRandom {
public:
    // Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
};
