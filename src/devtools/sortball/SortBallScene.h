#pragma once
// The developer scene of the sort-the-balls prototype (`game --sort-balls`): a camera, the ball
// and cup templates and a first level of nine cups.
class SortBall_Game;

namespace devtools {
class SortBallScene {
public:
    static SortBall_Game* Build();
    static void RegisterComponents();
};
}  // namespace devtools
