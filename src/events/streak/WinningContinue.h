#pragma once
// The block of the continue panel that says what a loss would end: the win streak (its badge)
// and the mining race's run of wins (its ore cart and the run against the stage's target), with
// a line that names what is at stake. The continue panel's template holds it; it fills itself
// each time the panel shows it.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class WinningContinue final : public plat::ComponentT<WinningContinue> {
public:
    WinningContinue() = default;
    WinningContinue(const WinningContinue& o) : ComponentT(o) {}

    plat::Handle<plat::Image> m_ItemImg, m_MineItemImg;
    plat::Handle<plat::GameObject> winning, mine;
    plat::Handle<plat::Text> m_MineText, m_DectText;

    void OnEnable() override;
    // Fills the block; true when it shows either part.
    bool SetWinningInfo();

private:
    void Bind();
    plat::Routine FillNextFrame();
    plat::RoutineHandle m_Fill;
};
