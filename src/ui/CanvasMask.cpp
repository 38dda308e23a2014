/*
 * Keeps one flag per reason for masking the screen and derives the mask's look and touch blocking
 * from them. SetVisible changes one flag and works everything out again; CloseMask drops all the
 * flags at once.
 */
#include "ui/CanvasMask.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

void Canvas_Mask::Awake() {}

// Children are bound on first use: a component wakes before its object's children exist.
void Canvas_Mask::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* go = gameObject();
    m_UImg_Background = plat::MakeHandle(go->GetComponent<plat::Image>());
    // Only direct children are searched.
    for (plat::Transform* ch : go->transform()->children())
        if (ch->gameObject()->name() == "Loading") m_UGObj_Loading = ch->gameObject()->handle();
}

void Canvas_Mask::SetVisible(E_MaskType type, bool isVisible) {
    int i = static_cast<int>(type);
    // Rejects End, whose value 7 lies just past the seven flags.
    if (i < 0 || i >= 7) return;
    Bind();
    m_Array_VisibleState[i] = isVisible;
    bool sdk = m_Array_VisibleState[static_cast<int>(E_MaskType::SDK)];
    if (plat::Image* bg = m_UImg_Background.Get())
        bg->SetColor(sdk ? plat::Color{0, 0, 0, 0.6f} : plat::Color{0, 0, 0, 0});
    if (plat::GameObject* l = m_UGObj_Loading.Get()) l->SetActive(sdk);
    int count = 0;
    for (bool b : m_Array_VisibleState) count += b ? 1 : 0;
    // With Game and SDK set, clearing SDK leaves a count of 1: the mask stays up but turns
    // transparent.
    gameObject()->SetActive(count > 0);
    if (plat::Image* bg = m_UImg_Background.Get()) bg->raycastTarget = BlocksTouches();
}

bool Canvas_Mask::BlocksTouches() const {
    int count = 0;
    for (bool b : m_Array_VisibleState) count += b ? 1 : 0;
    if (count == 0) return false;
    // The exception holds only while MainExplore is alone; together with Guide the count is 2 and
    // touches are blocked.
    if (count == 1 && m_Array_VisibleState[static_cast<int>(E_MaskType::MainExplore)])
        return exploreClickLocked && UIManager::Instance().IsOpen("MainWindow");
    return true;
}

void Canvas_Mask::CloseMask() {
    // The colour and the loading sign are left as they are; the next SetVisible sets them from the
    // flags.
    m_Array_VisibleState.fill(false);
    gameObject()->SetActive(false);
}
