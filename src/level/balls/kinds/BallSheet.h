#pragma once
// Ball pictures from the ball-skin sheets (AssetPreload): a renderer shows one frame of a sheet
// in the sheet's own colours.
#include <string>

namespace plat {
class SpriteRenderer;
}

// Frame `index` of the sheet `skinName` (frame 0 past its end) on `r`, untinted, its alpha kept;
// false, and nothing changes, when the sheet has no frames.
bool ShowBallSheet(plat::SpriteRenderer* r, const std::string& skinName, int index = 0);
