#pragma once
// The settlement of a decided frog race: the win with the stage prize, which flies up when the
// player claims it, or the loss. Either way closing it closes the race screen and finishes the
// race (the prize is paid there).
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "ui/ViewKinds.h"

class QV_Button;
namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

class FrogSettlement final : public plat::Component {
public:
    plat::Handle<plat::Text> closeText, desText, timeTmp;
    plat::Handle<plat::GameObject> winObj, loseObj, winBox, flyAssetPrefab;
    plat::Handle<QV_Button> bgBtn, closeBtn;  // the makers' kit's buttons, with their click sound
    plat::Handle<plat::Animator> _animator;
    bool click = false;  // a win's flight is under way
    bool win = false;
    std::vector<int> rewards;
    int flown = 0;  // reward copies made by the flight

    void Bind();
    void Open();
    void OnClickClose();
    // The x offsets of the flying rewards for n reward triples.
    static std::vector<float> FlyOffsets(size_t triples);

    void OnEnable() override;
    void OnDisable() override;

private:
    plat::Routine IE_PlayFlyAssetAnimation();
    void RefreshTime(const EventType::RefreshPerSecond&);
    static void CloseAll();

    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
};

class FrogSettlementPanel final : public BasePanel {
public:
    void OnClickClose() override;
    FrogSettlement* settlement() const { return m_Settlement.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<FrogSettlement> m_Settlement;
};
