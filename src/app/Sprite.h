#pragma once
// A loaded picture: its address (the renderer draws a placeholder where no picture file exists)
// and, for a frame of a sprite sheet, the frame's name and position in the sheet.
#include <memory>
#include <string>

struct Sprite {
    std::string path;  // picture or sheet address
    std::string name;  // file stem, or the frame name within a sheet
    int frameIndex = 0;
    int frameCount = 1;
};

using SpriteRef = std::shared_ptr<const Sprite>;
