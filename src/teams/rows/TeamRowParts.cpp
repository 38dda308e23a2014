/*
 * Finds the parts of a row by path and gives them the looks the row classes share. The helpers
 * that change a part do nothing when it is not found, so callers need not check first.
 */
#include "teams/rows/TeamRowParts.h"

#include "app/configs/ConfigKeys.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UtilsUI.h"

namespace teamrows {

plat::Text* TextAt(plat::GameObject* row, const char* path) {
    return UtilsUI::GetComponent<plat::Text>(row, path);
}
plat::Image* ImageAt(plat::GameObject* row, const char* path) {
    return UtilsUI::GetComponent<plat::Image>(row, path);
}
plat::RectTransform* RectAt(plat::GameObject* row, const char* path) {
    return UtilsUI::GetComponent<plat::RectTransform>(row, path);
}
void SetActive(plat::GameObject* row, const char* path, bool on) {
    if (!row) return;
    if (plat::Transform* t = row->transform()->Find(path)) t->gameObject()->SetActive(on);
}

// Both texts must hold their final strings before the call, since their widths are read here.
void FitName(plat::Text* name, plat::Text* request) {
    if (!name) return;
    const float sum = name->preferredWidth() + (request ? request->preferredWidth() : 0) + 15;
    // A name of 600 and a request of 385 give 600 + 385 + 15 = 1000, so the name is scaled by
    // 0.78. At 780 or less the scale is set back to 1, which undoes an earlier shrink.
    const float s = sum > 780 ? 780 / sum : 1.0f;
    name->transform()->SetLocalScale({s, s, 1});
}

plat::Color RequestColour(bool isBuyPassport, bool ownRow) {
    // Pass ownership is tested first, so ownRow makes no difference for a pass owner.
    if (isBuyPassport) return {0.2488132f, 0, 0.5283019f, 1};
    return ownRow ? plat::Color{0, 0.3568628f, 0.2f, 1} : plat::Color{0.5019608f, 0.145098f, 0.145098f, 1};
}

// The two times differ in unit: milliseconds for the line, seconds for the clock. A line stamped
// 1000000 gives an age of 300 at clock 1300 and stays empty; at 1301 it gets its text. A clock
// below 1 or a stamp in the future also gives an empty string.
std::string AgeText(int64_t ctimeMs, int64_t nowSeconds) {
    const int64_t age = nowSeconds - ctimeMs / 1000;
    if (nowSeconds < 1 || age < 301) return {};
    return UtilsString::LanguageText(Language_Key::Team_TimeInfo_ago, UtilsTime::GetTimeStr1(age));
}

void SetNameStyle(plat::Text* name, int index) {
    if (!name) return;
    name->SetColor(index == 1 ? plat::Color{0.85f, 0.55f, 0.05f, 1} : plat::Color{0.2f, 0.16f, 0.3f, 1});
}

void SetHead(plat::GameObject* row, const char* path, int headIconId) {
    if (plat::Image* img = ImageAt(row, path)) img->SetSprite(Tool::GetHeadIcon(std::to_string(headIconId)));
}

void SetBackground(plat::GameObject* row, const char* path, bool isBuyPassport) {
    static const char* const kSps[] = {"Assets/Arts/Textures/UI/Teams/row_bg_0.png",
                                       "Assets/Arts/Textures/UI/Teams/row_bg_1.png"};
    if (plat::Image* img = ImageAt(row, path)) img->SetSprite(kSps[isBuyPassport ? 1 : 0]);
}

}  // namespace teamrows
