#pragma once
// The publisher SDK's report of the screen's notch (display cut-out) height in canvas units;
// 0 when the device reports none. The stand-in keeps a value that hosts and tests set.
namespace plat {

class ScreenCutout {
public:
    static float NotchHeight() { return s_Notch; }
    static void SetNotchHeight(float h) { s_Notch = h < 0 ? 0 : h; }

private:
    static inline float s_Notch = 0;
};

}  // namespace plat
