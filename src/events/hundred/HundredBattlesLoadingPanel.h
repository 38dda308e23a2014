#pragma once
// The matching screen of the 100-player race: random players are gathered up to 100 of 100, then
// the race is drawn and the race map opens. The screen's component does the work.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class HundredBattlesLoading final : public plat::Component {
public:
    void Bind();
    void Run();
    bool Finished() const { return m_Started; }

private:
    plat::Routine Matching();
    plat::Handle<plat::Text> playerNumtext;
    std::vector<plat::Handle<plat::Image>> headIconList;
    plat::Handle<plat::Image> headIcon, loading;
    plat::Handle<plat::GameObject> found;
    bool m_Bound = false;
    bool m_Started = false;
    bool m_TweenDone = false;
};

class HundredBattlesLoadingPanel final : public BasePanel {
public:
    HundredBattlesLoading* loading() const { return m_Loading.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<HundredBattlesLoading> m_Loading;
};
