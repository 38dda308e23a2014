#pragma once
// The flights that throw a new ball onto a track (a diamond from the alchemy pot, a dinosaur egg
// from an egg box, a rotten food ball from the cooking boss): an arc through a knee above the
// higher end, and shortly before or at the landing a real ball joins the spot's chain, beside
// the ball there, into the gap there, or as the new tail. The kinds differ in a few figures.
#include "shooter/skills/LandingBallFly.h"

class BaseBall;

class BallMakeFly : public LandingBallFly {
public:
    void UpdateLogic() override;
    void Release() override;
    // Side test of an insertion beside chain ball c along track direction d: true when the new
    // ball at p goes behind c (towards the tail).
    static bool InsertBallByFC(plat::Vector3 p, plat::Vector3 c, plat::Vector3 d);
    // Puts `ball` into the chain of `hit`, after or before it, and returns the progress the ball
    // eases to: one ball ahead of hit when before it; hit's place when after it, or one ball behind
    // when hit ends its piece of chain, the new ball then marked as the piece's end.
    static float PlaceMarkingGap(BaseBall* hit, BaseBall* ball, bool after);

    BallStyle m_TargetStyle = BallStyle::None;
    BallStyle m_ColorStyle = BallStyle::None;
    BaseBall* ball = nullptr;
    bool shadowShown = true;
    float scale = 1;

protected:
    struct Figures {
        float kneeHeight;    // above the higher end
        float early;         // seconds before the landing at which a ball beside the spot is made
        float linger;        // seconds the flight stays after the landing
        bool growing;        // starts at scale 0 and grows (the diamond)
        bool marksGap;       // a ball made at a free spot or as the tail gets a gap behind it
        bool insertNoMatch;  // the insertion settles without a match check
    };
    virtual Figures Kind() const = 0;
    // The new ball's kind and clear colour from the third argument.
    virtual void ReadStyle(BallStyle arg) = 0;
    // Back to the concrete kind's pool.
    virtual void ToPool() = 0;
    // The flight's picture and trail (display only).
    virtual void DressLook() = 0;
    // The effect and sound of a ball landing at a free spot.
    virtual void Landed(BaseBall* made) = 0;
    void InitData() override;

private:
    // Beside a ball already at the spot; nothing when the spot is free.
    void FlyMakeBall();
    // On the landing: beside the ball at the spot, else at the spot itself.
    void MakeBall();
};
