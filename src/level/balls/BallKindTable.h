#pragma once
// The table from a ball style to the class that plays it: which pool a ball of that style comes
// from, and how many level-file parameters its kind reads. A style without a row of its own is an
// ordinary colour ball (the colours, and kinds that are not built yet).
#include <cstddef>

#include "core/BallVo.h"

class BaseBall;

class BallKindTable {
public:
    struct Kind {
        BallStyle style;
        const char* className;
        BaseBall* (*get)();
    };

    // An uninitialised ball of the class for that style, from that class's pool.
    static BaseBall* Get(BallStyle style);
    // The row of a style that has its own class, else nullptr.
    static const Kind* Find(BallStyle style);
    // The class name a style plays as ("NormalBall" for styles without a row).
    static const char* ClassName(BallStyle style);
    // Entries the kind of `style` reads from a non-empty parameter list of a level file (0: it
    // reads none, or only optional ones with defaults). An empty list always means the defaults.
    static size_t ParamsNeeded(BallStyle style);
};
