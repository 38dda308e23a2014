#include "level/balls/kinds/SpecialBall.h"

#include "level/GameController.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void SpecialBall::Awake() {
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* model = t->Find("model"))
            spriteRenderer = plat::MakeHandle(model->gameObject()->GetComponent<plat::SpriteRenderer>());
    m_Skeleton.Bind(transform.Get(), spriteRenderer.Get());
    BaseBall::Awake();
    // An animation asked for before the template had loaded starts now.
    if (*m_Anim && m_Skeleton.Current().empty()) m_Skeleton.Play(m_Anim, m_AnimLoop, m_Then);
}

void SpecialBall::DrawBall() {
    // The flat picture is the marked ball tinted from the kind's name; a skeleton's pictures
    // carry their own colours.
    if (IsLoaded()) SetColor(plat::Color::FromName(ClassName()));
}

void SpecialBall::PlayAnim(const char* name, bool loop, const char* then) {
    m_Anim = name;
    m_AnimLoop = loop;
    m_Then = then;
    m_Skeleton.Play(name, loop, then);
}

void SpecialBall::Release() {
    m_Anim = "";
    m_AnimLoop = false;
    m_Then = nullptr;
    m_Skeleton.Clear();
    BaseBall::Release();
}

int SpecialBall::Now() {
    return GameController::g_CurLogicFrame;
}
