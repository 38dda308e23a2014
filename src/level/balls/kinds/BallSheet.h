#pragma once
// Ball pictures from the ball-skin sheets (AssetPreload): a renderer shows one frame of a sheet
// in the sheet's own colours.
#include <string>

#include <string_view>

namespace plat {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace plat

// Frame `index` of the sheet `skinName` (frame 0 past its end) on `r`, untinted, its alpha kept;
// false, and nothing changes, when the sheet has no frames.
bool ShowBallSheet(plat::SpriteRenderer* r, const std::string& skinName, int index = 0);

// The part at `path` below `root` (a look that comes and goes with a kind's state), or nullptr.
plat::GameObject* BallPart(plat::Transform* root, std::string_view path);
// Shows or hides that part; true when it was hidden and is shown now.
bool ShowBallPart(plat::Transform* root, std::string_view path, bool shown);
