#pragma once
// One boat of the sailing race: it stands between the start line (count 0) and the finish line
// (count 15), rests past the finish once it got there, and sails to a new count showing the
// count it passes.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Text;
class Transform;
}  // namespace plat

class SeaMission_Boat final : public plat::Component {
public:
    plat::Handle<plat::Text> levelCountTMP;
    plat::Handle<plat::Transform> startPointTrans, nearEndPointTrans, endPointTrans;
    bool isCollisionChest = false;

    void Bind();
    void Initialize(plat::Transform* startPoint, plat::Transform* nearEndPoint, plat::Transform* endPoint,
                    int levelCount);
    plat::Vector3 GetPosition(int levelCount) const;
    // Sails in 2 s; collisionChestFunc runs once, when the boat first crosses the finish line.
    void ToLevelCount(int levelCount, std::function<void()> collisionChestFunc);
    bool Sailing() const { return m_Sailing; }
    int ShownCount() const { return m_Shown; }

private:
    void Show(int count);
    float StartY() const;
    float FinishY() const;

    bool m_Sailing = false;
    int m_Shown = 0;
};
