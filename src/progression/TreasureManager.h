#pragma once
// Battle-pass screens' manager.
// TODO(TreasureManager): the pass screens' logic is missing; only the golden-map ownership
// test is here, read from the pass purchase flag.
#include "core/Singleton.h"

class TreasureManager : public Singleton<TreasureManager> {
public:
    // Whether the golden treasure map (the premium pass) is owned.
    bool GlodMapIsOwned() const;
};
