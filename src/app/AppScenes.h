#pragma once
// The application's two scenes, built in code: the boot scene (build index 0: StartLogin and
// its content) and the main scene (build index 1: the level's scene root, the interface root
// with the start panel and the main window, and GameStart on the game root object).
class AppScenes {
public:
    static constexpr int BootScene = 0;
    static constexpr int MainScene = 1;

    // Registers both scenes and loads the boot scene; the engine and its components must be
    // initialised.
    static void Boot();
    static void Register();
};
