#include "level/balls/kinds/SpecialBall.h"

#include "level/GameController.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void SpecialBall::Awake() {
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* model = t->Find("model"))
            spriteRenderer = plat::MakeHandle(model->gameObject()->GetComponent<plat::SpriteRenderer>());
    BaseBall::Awake();
}

void SpecialBall::DrawBall() {
    // TODO(AssetPreload): the kind's skeleton and skins; until art exists the model is its
    // picture tinted from the kind's name.
    if (IsLoaded()) SetColor(plat::Color::FromName(ClassName()));
}

void SpecialBall::PlayAnim(const char* name, bool loop) {
    m_Anim = name;
    m_AnimLoop = loop;
}

void SpecialBall::Release() {
    m_Anim = "";
    m_AnimLoop = false;
    BaseBall::Release();
}

int SpecialBall::Now() {
    return GameController::g_CurLogicFrame;
}
