#pragma once
// Registers the game's interface components under their class names, so templates can carry
// them. Safe to call more than once.
void RegisterGameUIComponents();
