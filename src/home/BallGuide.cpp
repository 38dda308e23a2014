#include "home/BallGuide.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "home/GuideItem.h"
#include "home/GuidePanelType.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "level/LevelManager.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kModelPictureSide = 120;
template <typename T>
plat::Handle<T> At(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return plat::MakeHandle(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
}  // namespace

BallGuide::BallGuide() = default;
// The model goes with the row, but its callbacks must never outlive the row's own state.
BallGuide::~BallGuide() {
    Unsubscribe();
}

void BallGuide::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* self = transform();
    skeletonGraphic = At<plat::SkeletonAnimation>(self, "main/model");
    m_ModelRectTrans = At<plat::RectTransform>(self, "main/model");
    nameText = At<plat::Text>(self, "main/name_text");
    descText = At<plat::Text>(self, "main/desc_text");
    m_bg = At<plat::RectTransform>(self, "bg");
    m_main = At<plat::RectTransform>(self, "main");
    if (plat::Transform* t = self ? self->Find("main/effectRoot") : nullptr) m_effectTrans = MakeTransformHandle(t);
}

void BallGuide::Unsubscribe() {
    plat::SkeletonAnimation* model = skeletonGraphic.Get();
    if (model && m_CompleteSub) model->state().Complete.Remove(m_CompleteSub);
    if (model && m_EventSub) model->state().Event.Remove(m_EventSub);
    m_CompleteSub = m_EventSub = 0;
}

void BallGuide::OnModelEvent() {
    if (eventIndex >= static_cast<int>(effects.size())) return;
    GuideItem::Restart(effects[static_cast<size_t>(eventIndex)].Get());
    ++eventIndex;
}

BallGuide::Layout BallGuide::RowLayout(GuidePanelType type) {
    Layout l;
    switch (static_cast<int>(type)) {
        case 29:
        case 45:
        case 55:
        case 59:
        case 61:
        case 62:
            l.bgSize = {972, 1007};
            l.mainSize = {906, 1134};
            break;
        case 58:
            l.bgSize = {972, 1007};
            l.mainSize = {906, 1134};
            l.model = {0, -900};
            break;
        case 60:
            l.bgSize = {972, 1190};
            l.mainSize = {906, 1300};
            l.model = {0, -936};
            break;
        case 53:
            l.model = {176, -665};
            break;
        case 54:
            l.model = {0, -758};
            break;
        default:
            break;
    }
    return l;
}

const char* BallGuide::AnimationOf(const char* skin) {
    return std::strcmp(skin, "kuanggongshengdan") == 0 ? "kuanggong" : skin;
}

void BallGuide::SetBallGuide(GuidePanelType type) {
    Bind();
    m_Type = type;
    plat::SkeletonAnimation* model = skeletonGraphic.Get();
    if (model) model->gameObject()->SetActive(false);
    Unsubscribe();
    // The row filled for another element shows that element's demo only.
    GuideItem::Release(m_GuideItem);
    effects.clear();
    eventIndex = 0;
    LevelManager::Instance().guidePanelType = static_cast<int>(type);
    m_GuideItem = GuideItem::Get();
    if (m_GuideItem) {
        m_GuideItem->SetParent(m_effectTrans.Get(), false);
        m_GuideItem->CollectEffects(effects);
    }
    const Layout l = RowLayout(type);
    if (plat::RectTransform* bg = m_bg.Get()) bg->SetSizeDelta(l.bgSize);
    if (plat::RectTransform* main = m_main.Get()) main->SetSizeDelta(l.mainSize);
    if (plat::RectTransform* m = m_ModelRectTrans.Get()) m->SetAnchoredPosition(l.model);
    // The row takes the height of its taller block, so that the list spaces the rows apart.
    if (auto* row = gameObject()->GetComponent<plat::RectTransform>()) {
        row->SetSizeDelta({l.bgSize.x * kRowScale, std::max(l.bgSize.y, l.mainSize.y) * kRowScale});
        transform()->SetLocalScale({kRowScale, kRowScale, 1});
    }
    const GuidePanelEntry& e = GuidePanelCatalogue(type);
    if (plat::Text* t = descText.Get())
        t->SetText(e.desc.empty() ? std::string() : UtilsString::LanguageText(std::string_view(e.desc)));
    if (plat::Text* t = nameText.Get())
        t->SetText(e.name.empty() ? std::string() : UtilsString::LanguageText(std::string_view(e.name)));
    // The types the card draws with its second model have no row model.
    if (!model || e.skin.empty() || GuidePanelUsesSecondModel(type)) return;
    model->gameObject()->SetActive(true);
    model->Initialize(true);
    // The stand-in skeleton learns the element's skin, so every element shows its own.
    model->AddSkin(e.skin);
    // Without the element's art the model shows the element's picture, never its skin's name.
    const GuideElementLook look = GuideElementPicture(type);
    model->skinSprites.assign(1, {e.skin, look.sprite});
    model->skeleton().color = look.tint;
    // Drawn about the model's anchor, the picture stays above the row's bottom edge.
    model->size = {kModelPictureSide, kModelPictureSide};
    model->skeleton().SetSkin(e.skin);
    const char* anim = AnimationOf(e.skin.c_str());
    if (!model->HasAnimation(anim)) {
        // The stand-in of the element's animation keys the demo's beats as its events.
        model->AddAnimation(anim, GuideItem::kLoopSeconds);
        for (float beat : GuideItem::kBeats) {
            plat::SpineEvent ev;
            ev.name = "effect";
            ev.time = beat;
            model->data().AddEvent(anim, ev);
        }
    }
    m_CompleteSub = model->state().Complete.Add([this](plat::TrackEntry&) { eventIndex = 0; });
    m_EventSub = model->state().Event.Add([this](plat::TrackEntry&, const plat::SpineEvent&) { OnModelEvent(); });
    model->state().SetAnimation(0, anim, true);
}
