#pragma once
// A level title for a view that shows it: the background of the level's difficulty and the
// title "Level N" (in a running league round on a main level, the round's level instead).
// Children "bg_0_img" … "bg_2_img" and "title_text".
#include <array>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/BaseItem.h"

struct LevelInfo;
namespace plat {
class Image;
class Text;
}  // namespace plat

class GameWindowLevel final : public BaseItem {
public:
    void RefreshUI();
    // The title for the playing level (empty without a level file).
    static std::string TitleText(const LevelInfo* levelInfo);

protected:
    void OnAwake() override;
    void OnOpen() override { RefreshUI(); }

private:
    void InitBg();
    void RefreshLevel();
    std::array<plat::Handle<plat::Image>, 3> bgImgs;
    plat::Handle<plat::Text> levelText;
    const LevelInfo* levelInfo = nullptr;
};
