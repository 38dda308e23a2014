#pragma once
// An action bound to an anchor node of a track: it fires when a ball of the track passes the node.
// Its one effective kind (Prop) puts a timed prop on a random ball within a stretch of the track.
// Actions are pooled and shared by all tracks.
#include <memory>
#include <vector>

class Path;

enum class NodeActionType : int { None = 0, Prop = 1, TowerBall = 2 };

class NodeAction {
public:
    static NodeAction* Get();
    static void Release(NodeAction* obj);
    static size_t PooledCount() { return Pool().size(); }

    // Clears the owner, cool-down and remaining times without pooling the action.
    void Release();
    void InitData(Path* ownerLine, float progress, int type, int cd, int times, int param1, int param2,
                  int param3, int param4);
    void UpdateLogic();
    // Fires when times remain, the cool-down has run out and the effect took place.
    void DoAction();
    bool ActionProcess();

    Path* ownerLine = nullptr;
    float progress = 0;
    int type = 0;
    int cd = 0;
    int times = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    float remainCD = 0;
    float remainTimes = 0;

private:
    static std::vector<NodeAction*>& Pool();
    static std::vector<std::unique_ptr<NodeAction>>& All();
};
