/*
 * Ties one row of controls to one integer setting through a table indexed by row number. Refresh
 * carries the setting to the controls; a slider move or typed text goes the other way, through
 * value and ValueChange, into the setting and back to both controls. The settings are static, so
 * an edit acts on the one shared copy.
 */
#include "devtools/FeelPanelItem.h"

#include <charconv>

#include "level/track/FeelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
struct Row {
    const char* label;
    int* setting;
};
// The order must match the order of the row objects in the panel. A new entry needs a higher
// kRowCount: too many entries do not compile, while too few leave a null setting, and Refresh
// hides that row.
const Row kRows[FeelPanelItem::kRowCount] = {
    {"球体移动速度", &FeelController::moveSpeed},
    {"清屏限制数", &FeelController::pathPushLimit},
    {"轨道清屏状态速度", &FeelController::pathPushSpeed},
    {"轨道清屏后衰弱速度", &FeelController::pathPushWeakSpeed},
    {"轨道加速状态限制球数", &FeelController::pathQuickLimit},
    {"轨道加速状态速度", &FeelController::pathQuickSpeed},
    {"轨道加速后衰弱速度", &FeelController::pathQuickWeakSpeed},
    {"球体插入速度", &FeelController::insertSpeed},
    {"回吸最大速度", &FeelController::suckMaxSpeed},
    {"回吸加速度", &FeelController::suckAcceleration},
    {"球体回弹距离", &FeelController::kickDistance},
    {"球体回弹速度", &FeelController::kickSpeed},
    {"复活轨道重置速度", &FeelController::resetSpeed},
    {"结束轨道结算速度", &FeelController::toEndSpeed},
    {"球体发射速度", &FeelController::shootSpeed},
    {"石头球冲刺速度", &FeelController::stoneBallSpeed},
    {"瞄准线加速(百分比)", &FeelController::aimLineShootSpeed},
    {"濒死限制球数", &FeelController::nearDeathLimit},
    {"濒死减速(百分比)", &FeelController::nearDeathSpeed},
    {"鼹鼠推球速度缩放", &FeelController::moleSpeedScale},
};

template <typename T>
plat::Handle<T> Child(plat::GameObject* row, const char* path) {
    // A null row or a missing child ends in a null component, which is why each use of a handle
    // tests Get() first.
    plat::Transform* t = row ? row->transform()->Find(path) : nullptr;
    return plat::MakeHandle(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
}  // namespace

const char* FeelPanelItem::Label(int i) {
    return i >= 0 && i < kRowCount ? kRows[i].label : "";
}
int* FeelPanelItem::Setting(int i) {
    return i >= 0 && i < kRowCount ? kRows[i].setting : nullptr;
}

FeelPanelItem::FeelPanelItem(plat::GameObject* rowObject, int i)
    : index(i),
      row(rowObject ? rowObject->handle() : plat::Handle<plat::GameObject>{}),
      nameText(Child<plat::Text>(rowObject, "name")),
      slider(Child<plat::Slider>(rowObject, "slider")),
      valueInput(Child<plat::InputField>(rowObject, "valueInput")) {
    // The listeners below keep this pointer, so the item must not move while its controls can
    // fire; the panel holds items by unique_ptr, and growth of its list leaves them in place.
    if (int* s = Setting(index)) value = *s;
    if (plat::Slider* sl = slider.Get())
        sl->onValueChanged().AddListener([this](float v) { OnSliderValueChanged(v); });
    if (plat::InputField* f = valueInput.Get())
        f->onValueChanged().AddListener([this](const std::string& t) { OnInputChanged(t); });
}

void FeelPanelItem::Refresh() {
    plat::GameObject* r = row.Get();
    int* s = Setting(index);
    if (!s) {
        if (r) r->SetActive(false);
        return;
    }
    if (plat::Text* t = nameText.Get()) t->SetText(Label(index));
    if (plat::Slider* sl = slider.Get()) sl->SetValueWithoutNotify(static_cast<float>(*s));
    if (plat::InputField* f = valueInput.Get()) f->SetTextWithoutNotify(std::to_string(*s));
}

void FeelPanelItem::OnSliderValueChanged(float v) {
    // The cast drops the fraction, so 12.9 becomes 12, and ValueChange then sets the slider itself
    // back to 12.
    value = static_cast<int>(v);
    ValueChange();
}

void FeelPanelItem::OnInputChanged(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number that fits an int: "12a", a lone "-" or an emptied field
    // leaves the setting as it was.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return;
    value = v;
    ValueChange();
}

// Expects value to be set already. The controls are written without notifying, or the slider would
// call back into here.
void FeelPanelItem::ValueChange() {
    if (int* s = Setting(index)) *s = value;
    // The field is refreshed only from the slider, so typing is not overwritten mid-edit.
    if (plat::Slider* sl = slider.Get()) sl->SetValueWithoutNotify(static_cast<float>(value));
    if (plat::InputField* f = valueInput.Get(); f && !f->isFocused())
        f->SetTextWithoutNotify(std::to_string(value));
}
