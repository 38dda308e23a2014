#pragma once
// The sailing race's block in the small-activity window: the join button, or the group's boats
// best first with the finish line between the finished and the others.
#include "events/races/SmallActivityRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class RectTransform;
}  // namespace plat

class SmallActivity_SeaMission final : public plat::Component {
public:
    plat::Handle<plat::GameObject> noStartContent, noStartDes, noStartLoading, startContent;
    plat::Handle<plat::Image> noStartBtn;
    plat::Handle<plat::RectTransform> finishingLineRTrans;
    SmallActivityRows players;

    void Bind();
    void Refresh();
    void SetLoadingData(bool isLoad);
    void OnClick_StartActivity();
    void OnEnable() override { Refresh(); }

private:
    bool m_Bound = false;
};
