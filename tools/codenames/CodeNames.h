#pragma once
// What the game's sources name as literals, gathered from src/ when datacheck is built (by
// scan_code_names), so that datacheck checks them on any data folder, also one far from the
// sources: each entry holds the source file (relative to src/) and the name.
#include <cstddef>

namespace CodeNames {
struct Named {
    const char* file;
    const char* name;
};
struct NamedId {
    const char* file;
    int id;
};
// Whole template, text and picture addresses ("Assets/..." or "Scene/...").
extern const Named kAddresses[];
extern const size_t kAddressCount;
// Sound names played or stopped by name.
extern const Named kSounds[];
extern const size_t kSoundCount;
// Effect ids played, loaded or placed by number.
extern const NamedId kEffects[];
extern const size_t kEffectCount;
}  // namespace CodeNames
