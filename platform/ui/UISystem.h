#pragma once
// The interface facility: component registration and its per-frame work (apply the queued
// input at the start of the frame; lay out groups before drawing). The graphics' sorting is
// refreshed from their canvases where it is read: before a draw and before a raycast.
namespace plat {

// Registers the interface component types with ComponentRegistry under their class names.
void RegisterUIComponents();

class UISystem {
public:
    // Adds the interface systems to the engine once (again after Engine::Reset).
    static void EnsureInstalled();
    // What the late system runs: layout groups.
    static void PrepareFrame();
};

}  // namespace plat
