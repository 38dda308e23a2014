#pragma once
// A duration as two number-and-unit pairs in one centred line: days and hours, hours and
// minutes, or mm:ss below an hour; the line shrinks (to at most 90 %) to fit its width.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class TimeTxMP final : public plat::ComponentT<TimeTxMP> {
public:
    struct Parts {
        std::string t1, w1, t2, w2;
        float gap = 0;
    };
    static Parts Compose(long long second, float nspacing = 10);
    // The line's scale for a content width W.
    static float FitScale(float width, float maxWidth = 220, float maxScale = 1, float minScaleRatio = 0.9f);

    void SetTimeStr(long long second);
    // The line fits the template's width; a caller's size changes nothing.
    void SetMaxContentSize(float, float) {}
    long long second() const { return _second; }
    float nspacing = 10;

private:
    plat::Text* Part(const char* name);
    long long _second = 0;
};
