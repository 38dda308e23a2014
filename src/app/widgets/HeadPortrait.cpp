/*
 * Builds an avatar widget from a head picture and a frame box, and sets its sprites by id. For the
 * local player, OnEnable paints both parts from RankingDataInfoMgr and subscribes to later
 * changes, and OnDisable drops the subscriptions. Other portraits stay as built until a caller
 * uses UpdateUI or UpdateFrameUI.
 */
#include "app/widgets/HeadPortrait.h"

#include "core/Tool.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rankings/RankingDataInfoMgr.h"

using namespace plat;

HeadPortrait* HeadPortrait::Create(Transform* parent, const std::string& name, bool me) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    GameObject* head = GameObject::Create("Head", go->transform());
    head->AddComponent<RectTransform>();
    auto* headImage = head->AddComponent<Image>();
    GameObject* box = GameObject::Create("Box", go->transform());
    box->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    auto* boxImage = box->AddComponent<Image>();
    // Created inactive so the references are set before it first shows.
    go->SetActive(false);
    auto* portrait = go->AddComponent<HeadPortrait>();
    portrait->headImg = MakeHandle(headImage);
    portrait->boxImg = MakeHandle(boxImage);
    portrait->isMe = me;
    // Activation comes last because OnEnable reads isMe: set any later, the flag would miss the
    // first paint and the registrations.
    go->SetActive(true);
    return portrait;
}

void HeadPortrait::Awake() {
    if (Image* img = headImg.Get())
        if (auto* rt = img->GetComponent<RectTransform>()) rt->SetSizeDelta({175, 175});
}

void HeadPortrait::OnEnable() {
    if (!isMe) return;
    // Painting here catches up with changes made while the portrait was disabled and not
    // registered.
    if (isUpdateIcon) {
        ChangeHead();
        m_OnHead = TypeEventSystem::Register<EventType::ChangeHead>(this, &HeadPortrait::ChangeHead);
    }
    if (isUpdateFrame) {
        ChangeHeadFrame();
        m_OnFrame =
            TypeEventSystem::Register<EventType::ChangeHeadFrame>(this, &HeadPortrait::ChangeHeadFrame);
    }
}

void HeadPortrait::OnDisable() {
    m_OnHead.Dispose();
    m_OnFrame.Dispose();
}

void HeadPortrait::UpdateUI(int id) {
    UpdateUI(std::to_string(id));
}

void HeadPortrait::UpdateUI(const std::string& id) {
    if (Image* img = headImg.Get()) img->SetSprite(Tool::GetHeadIconPath(id));
}

void HeadPortrait::UpdateFrameUI(int id) {
    // The glow is made on the first id above 6 and then kept: 7 creates and shows it, a later 6
    // merely hides it.
    if (id > 6 && !smoothLight.Get()) {
        // The glow of the higher frame levels.
        GameObject* glow = GameObject::Create("SmoothLight", transform());
        glow->AddComponent<RectTransform>()->SetSizeDelta({240, 240});
        glow->AddComponent<Image>()->SetSprite("Assets/Arts/AssetContainer/smooth_light.png");
        smoothLight = glow->handle();
    }
    if (GameObject* glow = smoothLight.Get()) glow->SetActive(id > 6);
    // Frames have no pictures of their own: only the glow shows the frame's level.
    if (Image* box = boxImg.Get()) box->SetSprite("");
}

// The payload is empty and ignored, so headIconId must be updated before the event is sent.
void HeadPortrait::ChangeHead(const EventType::ChangeHead&) {
    UpdateUI(RankingDataInfoMgr::Instance()->headIconId);
}

void HeadPortrait::ChangeHeadFrame(const EventType::ChangeHeadFrame&) {
    UpdateFrameUI(RankingDataInfoMgr::Instance()->headFrameId);
}
