#pragma once
// The in-level list of the special balls and pieces of the level being played, one card each
// (the element's model, its name and what it does), opened from the pause panel's guide button; closing it resumes the
// level.
#include <vector>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class RectTransform;
}  // namespace plat
enum class GuidePanelType : int;

class LevelBallGuidePanel final : public BasePanel {
public:
    void OnClickClose() override;
    // Fills one card with a guide entry (its row component, made on first use).
    static void SetBallGuide(plat::GameObject& card, GuidePanelType type);
    int ShownCount() const;
    plat::GameObject* Card(int i) const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<plat::Handle<plat::GameObject>> m_BallGuide;
    plat::Handle<plat::GameObject> m_cloneObj;
    plat::Handle<plat::RectTransform> contentRTrans;
};
