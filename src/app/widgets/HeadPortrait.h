#pragma once
// An avatar picture with its frame; the frame's level shows only as a glow for ids above 6.
// With isMe it shows the local player's avatar and frame and follows their changes.
#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
}

class HeadPortrait final : public plat::Component {
public:
    plat::Handle<plat::Image> headImg;
    plat::Handle<plat::Image> boxImg;
    bool isMe = false;
    bool isUpdateIcon = true;
    bool isUpdateFrame = true;
    plat::Handle<plat::GameObject> smoothLight;

    static HeadPortrait* Create(plat::Transform* parent, const std::string& name, bool isMe = false);

    void UpdateUI(int id);
    void UpdateUI(const std::string& id);
    void UpdateFrameUI(int id);
    void ChangeHead(const EventType::ChangeHead& = {});
    void ChangeHeadFrame(const EventType::ChangeHeadFrame& = {});

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TypeEventUnregister<EventType::ChangeHead> m_OnHead;
    TypeEventUnregister<EventType::ChangeHeadFrame> m_OnFrame;
};
