#pragma once
// The ordered balls riding one track: an intrusive doubly linked list whose links live in the
// balls (BaseBall::next toward the tail, prev toward the head). The chain keeps the two ends, the
// number of links and the gaps (break balls, in the order of their progress when added). It moves
// nothing itself; the track's motion states and the balls' move states change progress.
//
// Balls are pooled for the whole run (their pool owns them and never frees them while a level
// runs), so the chain refers to them by plain pointers; a ball leaves the chain before it is
// returned to its pool.
#include <string>
#include <vector>

class BaseBall;
class GameData;
class Path;

class Chain {
public:
    explicit Chain(Path* ownerPath);

    GameData* PlayerData() const;
    Path* OwnerPath() const { return ownerPath; }
    BaseBall* Head() const { return head; }
    void SetHead(BaseBall* b) { head = b; }
    BaseBall* Tail() const { return tail; }
    void SetTail(BaseBall* b) { tail = b; }
    // Links between balls: balls - 1 while the chain holds any, 0 when empty.
    int Count() const { return count; }
    void SetCount(int c) { count = c; }
    int Speed() const { return speed; }
    void SetSpeed(int s) { speed = s; }
    const std::vector<BaseBall*>& BreakBalls() const { return breakBalls; }

    void AddLast(BaseBall* node);
    // newNode goes behind node (toward the tail); a break on node moves to newNode.
    void InsertAfter(BaseBall* node, BaseBall* newNode);
    // newNode goes in front of node (toward the head); breaks stay where they are.
    void InsertBefore(BaseBall* node, BaseBall* newNode);
    void Replace(BaseBall* oldNode, BaseBall* newNode);
    void DeleteNode(BaseBall* node);
    // Removes a ball being cleared and records the gap at its front neighbour.
    void ClearBall(BaseBall* ball);
    // Only the ball's IsBreak setter calls these two.
    void AddBreak(BaseBall* breakBall);
    void RemoveBreak(BaseBall* breakBall);
    // Sends every ball to "died" (back to its pool) and empties the chain.
    void Release();
    std::string ToString() const;

private:
    Path* ownerPath;
    BaseBall* head = nullptr;
    BaseBall* tail = nullptr;
    int count = 0;
    int speed = 1;
    std::vector<BaseBall*> breakBalls;
};
