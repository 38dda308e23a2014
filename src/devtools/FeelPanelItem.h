#pragma once
// One row of the tuning panel: the label, a slider and a number field of one movement value of
// FeelController; both controls write the value live.
#include <string>

#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Text;
class Slider;
class InputField;
}  // namespace plat

class FeelPanelItem {
public:
    // The rows' labels and the values they edit, by row number.
    static constexpr int kRowCount = 20;
    static const char* Label(int index);
    static int* Setting(int index);

    FeelPanelItem(plat::GameObject* row, int index);
    int index = 0;
    int value = 0;
    plat::Handle<plat::GameObject> row;
    plat::Handle<plat::Text> nameText;
    plat::Handle<plat::Slider> slider;
    plat::Handle<plat::InputField> valueInput;

    void Refresh();
    void OnSliderValueChanged(float v);
    void OnInputChanged(const std::string& text);
    void ValueChange();
};
