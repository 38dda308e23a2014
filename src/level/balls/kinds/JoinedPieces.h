#pragma once
// The joint clear of pieces that belong together (cupid pair, magnets, fossil fish): all pieces
// enter "clearing" with the Cupid clear type, and the group is announced once.
class BaseBall;

namespace JoinedPieces {
// Pieces in clear order; `c` may be null for a pair.
void Clear(BaseBall* a, BaseBall* b, BaseBall* c = nullptr);
// Whether two balls' circles touch (centres 82 or less apart).
bool Touch(const BaseBall* a, const BaseBall* b);
}  // namespace JoinedPieces
