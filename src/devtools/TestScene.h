#pragma once
// A small scene the executable shows until the boot flow exists: ball sprites, a track line,
// an orbiting sprite, a shooter breathing by tween, a title text and a button; clicking the
// button slides the ball row (a tween), a click in the world moves the marker there.
namespace devtools {

class TestScene {
public:
    // Builds the scene into the active scene; needs the interface and anim components.
    static void Build();
};

}  // namespace devtools
