#pragma once
// The profile window's content: the player's name and head picture, levels passed, trophies,
// chapters and shooters, the four event badges and the premium-pass tip. It redraws each time it
// is enabled and follows head-picture and name changes while enabled. A component of the
// window's template; it binds its children on its first enable.
#include <array>
#include <string>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct ChangeHead;
struct ChangeName;
}  // namespace EventType
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class Profile final : public plat::ComponentT<Profile> {
public:
    Profile() = default;
    Profile(const Profile& o) : ComponentT(o) {}

    void OnEnable() override;
    void OnDisable() override;

    void OnClick_Head();
    void OnClick_Name();
    void OnClick_Close();
    void OnClick_BuyPassport();
    void OnClick_EventIcon(int index);

    // Badge i is complete: avatar 15, avatar 17, the temple ladder won, avatar 14.
    static bool IsBadgeComplete(int index);
    // The picture of badge i: 2i when complete, 2i + 1 when not.
    static std::string BadgeSprite(int index, bool complete);

private:
    void Bind();
    void RefreshHead(const EventType::ChangeHead&);
    void RefreshName(const EventType::ChangeName&);

    bool m_Bound = false;
    plat::Handle<plat::Text> nameTMP, levelCountTMP_1, levelCountTMP_2, curCupCountTMP, highestChapterTMP,
        towerCountTMP;
    plat::Handle<plat::Image> headImg;
    plat::Handle<plat::GameObject> GetGoldenTipsGObj, cupAndLevelGObj, levelGObj;
    plat::Handle<plat::RectTransform> namePanelRTrans;
    std::array<plat::Handle<plat::Image>, 4> eventImgs;
    TypeEventUnregister<EventType::ChangeHead> m_HeadReg;
    TypeEventUnregister<EventType::ChangeName> m_NameReg;
};
