#pragma once
// The wave row of a multiwave level: a first and a last node joined by a line, with a middle
// node per wave in between, and the lit nodes laid over them as waves are done.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class RectTransform;
}

class GameTarget_Multiwave {
public:
    // Where the row's nodes go for n waves (node widths ws, we, wm). Counts the row is drawn
    // for are 2..5; a larger count keeps the narrowest gap (and so grows wider), one wave shows
    // only the first node, and none shows nothing.
    struct Layout {
        bool visible = false;
        bool showEnd = false;
        float gap = 0;
        float width = 0;
        plat::Vector2 start{}, end{};
        plat::Vector2 line{};
        std::vector<float> middles;
    };
    static Layout Compute(int n, float ws, float we, float wm);
    static float GapFor(int n);

    // Binds the row under `root` (children "start", "end", "line", "middle", "l_*").
    void Bind(plat::GameObject* root);
    void Initialize(int waveCount);
    // Every wave drawn as finished.
    void CompleteAll();
    // Lights the node of the wave that has just been finished and makes the next one current.
    void Complete(int finishedWaves);
    int WaveCount() const { return m_Count; }
    int MiddleCount() const { return static_cast<int>(mRTranss.size()); }
    // Nodes of finished waves.
    int FinishedCount() const { return index; }

private:
    plat::Handle<plat::GameObject> m_Root;
    plat::Handle<plat::RectTransform> startRTrans, endRTrans, lineRTrans, mRTransPrefab;
    plat::Handle<plat::RectTransform> lStartRTrans, lEndRTrans, lLineRTrans, lMRTransPrefab;
    std::vector<plat::Handle<plat::GameObject>> mRTranss, lMRTranss;
    std::vector<plat::Handle<plat::GameObject>> lImgs;
    int m_Count = 0;
    int index = 0;
};
