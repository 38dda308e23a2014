#pragma once
// What the chat rows share: finding their parts, fitting a long name beside the request text,
// the request colours by pass ownership, the age text of a chat line and the name styles.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

namespace teamrows {

plat::Text* TextAt(plat::GameObject* row, const char* path);
plat::Image* ImageAt(plat::GameObject* row, const char* path);
plat::RectTransform* RectAt(plat::GameObject* row, const char* path);
void SetActive(plat::GameObject* row, const char* path, bool on);

// Scales the name down when name + request text + 15 is wider than 780.
void FitName(plat::Text* name, plat::Text* request);
// Request text colour: pass owners have their own; `ownRow` marks the player's own request row.
plat::Color RequestColour(bool isBuyPassport, bool ownRow);
// "… ago" for a chat line older than 300 s by the server clock, else empty (hidden).
std::string AgeText(int64_t ctimeMs, int64_t nowSeconds);
// The name style of a colour index (1: the pass owners' gold).
void SetNameStyle(plat::Text* name, int index);
void SetHead(plat::GameObject* row, const char* path, int headIconId);
// Background sprite 0 (normal) or 1 (a pass owner).
void SetBackground(plat::GameObject* row, const char* path, bool isBuyPassport);

}  // namespace teamrows
