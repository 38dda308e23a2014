#pragma once
// The level map: a vertically scrolled map of the main levels, one node per level on a winding
// template of 27 nodes that repeats every 6144 units, over a few recycled background pieces.
// Only the nodes near the visible band exist (pooled); the current node carries the select
// effect and the head marker. The map reaches up to the last level of the theme the home shows,
// capped by a chapter lock and a cloud cover; after a level it plays the next-level unlock or the
// opening of a new theme.
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "events/views/EventTimeline.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class LevelMapItemPool;
namespace plat {
class Animator;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class LevelMap final : public plat::Component {
public:
    static constexpr int INT_DEFAULT_HEIGHT = 400;
    static constexpr int INT_MAP_PAGE_HEIGHT = 6144;
    static constexpr int INT_ITEM_LEVEL_HEIHT = 80;
    static constexpr int INT_DEFAULT_ITEM_LEVEL_INDEX = -1;
    static constexpr float kContentWidth = 952;
    static constexpr float kContentBaseHeight = 1220;
    static constexpr float kPieceHeight = 1024;
    static constexpr float kHeadOffset = 172;
    static constexpr float kOverscroll = -230;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void IsUnlockNewTheme();
    void EventFunc_MapContentPosChange();
    void SetChapterEffectActive(bool isActive);
    static bool HasNewThemeAnimation();
    void Init_MapContentSize();
    void Init_MapBackground();

    // Read by the host screen and tests.
    int CurLevel() const { return m_Int_CurLevel; }
    int MaxCount() const { return m_Int_MaxCount; }
    float ContentHeight() const;
    float ViewHeight() const;
    float Offset() const;
    void SetOffset(float a);
    float GetMapContentYByLevel(int level) const;
    plat::Vector2 LevelPos(int i) const { return m_List_LevelItemPos[static_cast<size_t>(i)]; }
    // The live node of level i, or null when it is outside the band.
    LevelMapItemPool* LiveNode(int i) const;
    size_t LiveCount() const { return m_List_LevelScript.size(); }
    bool Animating() const { return m_Masked; }
    plat::Vector3 GearRotation(int i) const;

private:
    void Bind();
    void SetTitle();
    bool Visible(int i) const;
    void CreateLevelItem(int i);
    void ReleaseAll();
    void ReloadLevelItemUI();
    void PlayUnlockNewLevelAnimation(LevelMapItemPool* old);
    void DetectIsUnlockNewTheme(int lastId, int curId);
    void PlayState(plat::Animator* a, const char* state);
    void Mask(bool on);
    int ShownLevels() const;
    void OnRefreshMainWindow(const EventType::RefreshMainWindow&);

    plat::Handle<plat::RectTransform> m_URTrans_MapScrollView, m_URTrans_MapContent, m_URTrans_Yun,
        m_URTrans_ChapterLock;
    std::vector<plat::Handle<plat::RectTransform>> m_Array_MapBackground;
    std::vector<plat::Handle<plat::RectTransform>> m_Array_LockGearRTrans;
    plat::Handle<plat::GameObject> m_UGObj_HeadPortrait, m_UGObj_SelectLevelEffect, m_ChestLevelEffect;
    plat::Handle<plat::GameObject> m_LevelChangeEffect;
    plat::Handle<plat::Text> m_Text;
    plat::Handle<plat::Animator> m_TextAnimator;
    plat::Handle<plat::ScrollRect> m_Scroll;

    std::vector<int> m_List_MapBackgroundIndex;
    std::vector<plat::Vector2> m_List_LevelItemPosTemplate;
    int INT_LEVEL_COUNT_BASE = 0;
    std::vector<plat::Vector2> m_List_LevelItemPos;
    std::vector<int> m_List_LevelItemIndex;
    int m_Int_MaxCount = 0;
    bool m_Bool_IsInit = false;
    int m_Int_CurLevel = 0;
    std::vector<LevelMapItemPool*> m_List_LevelScript;
    bool m_Masked = false;
    int m_LaidOutTheme = -1;
    bool m_InScrollNotice = false;
    EventTimeline m_Sequence, m_PopIn;
    TypeEventUnregister<EventType::RefreshMainWindow> m_OnRefresh;
};
