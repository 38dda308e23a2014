/*
 * Sets an icon and a count side by side so that the pair is centred as a whole. HorAlignment
 * fetches the child handles through Bind, measures both parts and then moves them. Nothing here
 * watches for changes, so it has to be called again once the text or the icon's size differs.
 */
#include "ui/MultiAlignment.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MultiTextAlignment.h"

void MultiAlignment::Deserialize(const nlohmann::json& j) {
    m_Icon = plat::ReadString(j, "assetIconRTrans", m_Icon);
    m_Count = plat::ReadString(j, "countTMP", m_Count);
    space = plat::ReadFloat(j, "space", space);
}

void MultiAlignment::Bind() {
    auto find = [this](const std::string& path) -> plat::GameObject* {
        plat::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // A handle already set is kept; an empty one is looked up again on the next call.
    if (!countTMP)
        if (plat::GameObject* go = find(m_Count)) countTMP = plat::MakeHandle(go->GetComponent<plat::Text>());
    if (!assetIconRTrans)
        if (plat::GameObject* go = find(m_Icon))
            assetIconRTrans = plat::MakeHandle(go->GetComponent<plat::RectTransform>());
}

void MultiAlignment::HorAlignment() {
    Bind();
    plat::Text* count = countTMP.Get();
    plat::RectTransform* icon = assetIconRTrans.Get();
    if (!count || !icon || !count->rectTransform()) return;
    const float wI = icon->rect().width, wC = MultiTextAlignment::GetW(*count);
    // With an icon of 40, space 10 and a count of 50, left is -50, the icon's centre -30 and the
    // count's 25, so the row spans -50 to 50.
    const float left = -(wI + space + wC) / 2;
    MultiTextAlignment::SetX(*icon, left + wI / 2);
    MultiTextAlignment::SetX(*count->rectTransform(), left + wI + space + wC / 2);
}
