/*
 * Ties a mark to its ball and undoes the tie on release. InitData may come before the object has
 * loaded: BaseDraw then does nothing, and Start calls it again with the owner and layer kept here.
 */
#include "level/balls/marks/BallMarkBase.h"

#include "level/GameRoot.h"
#include "platform/anim/ParticleSystem.h"

void BallMarkBase::InitData(BaseBall* ownerBall, BallMarkType type_) {
    owner = ownerBall;
    type = type_;
    // Two layers above the ball: a ball on layer 10 puts its mark on 12.
    layer = ownerBall ? ownerBall->Layer() + 2 : 0;
    BaseDraw();
}

void BallMarkBase::BaseDraw() {
    if (!IsLoaded() || !owner) return;
    SetLayer(layer);
    Draw();
}

void BallMarkBase::Release() {
    BaseBall* ball = owner;
    // Emptied before the ball is touched; the local copy is enough to clear the ball's pointer,
    // and only if it still points here.
    owner = nullptr;
    // The ball forgets this mark; it does not release it a second time.
    if (ball && ball->BallMark() == this) ball->mark = nullptr;
    // Parked away from the ball, so it is not lost with the ball's own object.
    GameRoot* root = GameRoot::Instance();
    SetParent(root ? root->PoolRoot.Get() : nullptr, false);
}

bool BallMarkBase::MarkColor(BallStyle clearStyle, plat::Color& out) {
    switch (clearStyle) {
        case BallStyle::Orange:
        case BallStyle::Yellow:
            out = {1, 0.81960785f, 0.44705883f, 1};
            return true;
        case BallStyle::Blue:
        case BallStyle::White:
            out = {0.44313726f, 0.83137256f, 1, 1};
            return true;
        case BallStyle::Red:
            out = {1, 0.4f, 0.3254902f, 1};
            return true;
        case BallStyle::Green:
            out = {0.32941177f, 1, 0.34117648f, 1};
            return true;
        case BallStyle::Purple:
            out = {0.78039217f, 0.32941177f, 1, 1};
            return true;
        // The out colour is left unwritten here, so callers must test the result, as
        // SetParticleColor does.
        default:
            return false;
    }
}

void BallMarkBase::SetParticleColor(plat::ParticleSystem* particles) const {
    plat::Color c;
    if (particles && owner && MarkColor(owner->ClearStyle(), c)) particles->startColor = c;
}
