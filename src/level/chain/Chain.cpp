/*
 * Keeps the balls of one path as a doubly linked list, using the prev and next pointers inside the
 * balls themselves. A ball marked isBreak has a gap between it and its next ball; inserting,
 * replacing and clearing move that mark so the gap stays in place. The breakBalls list is separate
 * and is changed only through AddBreak, RemoveBreak and Release. The chain does not delete balls:
 * Release sends them to the "died" state.
 */
#include "level/chain/Chain.h"

#include <algorithm>

#include "level/balls/BaseBall.h"
#include "level/track/Path.h"

namespace {
const char* StyleName(BallStyle s);
}

Chain::Chain(Path* ownerPath_) : ownerPath(ownerPath_) {
    breakBalls.reserve(32);
}

GameData* Chain::PlayerData() const {
    return ownerPath ? ownerPath->PlayerData() : nullptr;
}

// The node's own next is not reset, so it must arrive unlinked.
void Chain::AddLast(BaseBall* node) {
    if (!node) return;
    if (!head || !tail) {
        head = node;
        tail = node;
        return;
    }
    tail->next = node;
    node->prev = tail;
    tail = node;
    ++count;
}

void Chain::InsertAfter(BaseBall* node, BaseBall* newNode) {
    if (!node || !newNode) return;
    BaseBall* oldNext = node->next;
    newNode->next = oldNext;
    if (oldNext)
        oldNext->prev = newNode;
    else
        tail = newNode;
    node->next = newNode;
    newNode->prev = node;
    // The gap lay behind node and now lies behind the new ball: with A | B, inserting X after A
    // gives A X | B, so the mark passes from A to X.
    if (node->isBreak) {
        newNode->SetIsBreak(true);
        node->SetIsBreak(false);
    }
    ++count;
}

// No mark moves here: with A | B, inserting X before B gives A | X B, and A still stands before
// the gap.
void Chain::InsertBefore(BaseBall* node, BaseBall* newNode) {
    if (!node || !newNode) return;
    BaseBall* oldPrev = node->prev;
    newNode->prev = oldPrev;
    if (oldPrev)
        oldPrev->next = newNode;
    else
        head = newNode;
    node->prev = newNode;
    newNode->next = node;
    ++count;
}

// One ball leaves and one enters, so count stays as it is. The new ball also takes over the break
// mark, and the old one ends without links, so deleting it later cannot disturb its former
// neighbours.
void Chain::Replace(BaseBall* oldNode, BaseBall* newNode) {
    if (!oldNode || !newNode || oldNode == newNode) return;
    newNode->prev = oldNode->prev;
    newNode->next = oldNode->next;
    if (newNode->prev) newNode->prev->next = newNode;
    if (newNode->next) newNode->next->prev = newNode;
    newNode->SetIsBreak(oldNode->isBreak);
    if (head == oldNode) head = newNode;
    if (tail == oldNode) tail = newNode;
    oldNode->prev = nullptr;
    oldNode->next = nullptr;
}

void Chain::DeleteNode(BaseBall* node) {
    if (!node) return;
    // Any link means the ball has a neighbour. Removing B from A B C joins A to C; removing A
    // makes B the head.
    if (node->next || node->prev) {
        if (node->prev)
            node->prev->next = node->next;
        else
            head = node->next;
        if (node->next)
            node->next->prev = node->prev;
        else
            tail = node->prev;
        node->prev = nullptr;
        node->next = nullptr;
        --count;
        return;
    }
    // The only ball (or a ball of no chain): only forget it when it is one of our ends.
    if (head == node || tail == node) {
        head = nullptr;
        tail = nullptr;
        count = 0;
    }
}

void Chain::ClearBall(BaseBall* ball) {
    if (!ball) return;
    // Must come before DeleteNode, which empties the links. Clearing B from A B C leaves A marked,
    // with the gap between A and C.
    if (ball->prev) ball->prev->SetIsBreak(true);
    ball->SetIsBreak(false);
    DeleteNode(ball);
}

void Chain::AddBreak(BaseBall* breakBall) {
    if (!breakBall) return;
    if (std::find(breakBalls.begin(), breakBalls.end(), breakBall) != breakBalls.end()) return;
    // Keeps the list in rising progress: 30 goes into 10, 20, 40 before the 40, and equal values
    // go behind those already there. The order is set only on insertion, not when a ball's
    // progress changes later.
    auto at = std::find_if(breakBalls.begin(), breakBalls.end(),
                           [&](BaseBall* b) { return b->progress > breakBall->progress; });
    breakBalls.insert(at, breakBall);
}

void Chain::RemoveBreak(BaseBall* breakBall) {
    auto it = std::find(breakBalls.begin(), breakBalls.end(), breakBall);
    if (it != breakBalls.end()) breakBalls.erase(it);
}

void Chain::Release() {
    BaseBall* b = head;
    while (b) {
        // Read before the state change, which may unlink the ball and so lose the way to the rest.
        BaseBall* n = b->next;
        b->TransitionState("died");
        b = n;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
    speed = 1;
    breakBalls.clear();
}

std::string Chain::ToString() const {
    std::string s = "Chain: ";
    for (BaseBall* b = head; b; b = b->next) {
        // Styles without a name are written as their number, so each ball still shows up in the
        // text.
        if (const char* name = StyleName(b->Style()))
            s += name;
        else
            s += std::to_string(static_cast<int>(b->Style()));
        s += "=>";
    }
    return s;
}

namespace {
const char* StyleName(BallStyle s) {
    switch (s) {
        case BallStyle::Orange:
            return "Orange";
        case BallStyle::Yellow:
            return "Yellow";
        case BallStyle::Blue:
            return "Blue";
        case BallStyle::Red:
            return "Red";
        case BallStyle::Green:
            return "Green";
        case BallStyle::Purple:
            return "Purple";
        case BallStyle::White:
            return "White";
        case BallStyle::Stone:
            return "Stone";
        default:
            return nullptr;
    }
}
}  // namespace
