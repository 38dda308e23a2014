#pragma once
// The supply rule of collect levels: the tracks stop receiving balls once everything still to
// collect is within reach of what is on them (plus a few random extra balls), unless a two-part
// ball still misses its partner. Every other level is always supplied.
class BallElement;

class CollectSupply {
public:
    // Whether the tracks should keep receiving balls; overwrites the element's tallies.
    static bool IsContinue(BallElement& balls);
};
