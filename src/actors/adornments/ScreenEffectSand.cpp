/*
 * Runs an endless coroutine that shows one sand streak at a time at a random height. The indexes
 * list is a bag: Looping takes a random entry out and Reset refills it when it is empty, which
 * gives each streak one turn per cycle. Draw starts the coroutine and Release stops it.
 */
#include "actors/adornments/ScreenEffectSand.h"

#include <cstdlib>

#include "core/DisplayRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

int ScreenEffectSand::NextHeight(int y, int last) {
    if (std::abs(y - last) <= 299) y = y < 1 ? y + 300 : y - 300;
    return y;
}

void ScreenEffectSand::Reset() {
    static const char* kSands[] = {"sand_1", "sand_2", "sand_3", "sand_4"};
    for (const char* name : kSands)
        if (plat::GameObject* s = Child(name)) s->SetActive(false);
    indexes.assign({0, 1, 2, 3});
}

void ScreenEffectSand::Draw() {
    // Drawing again would otherwise leave two loops running on the same bag.
    plat::Routines::Stop(task);
    if (plat::GameObject* view = View()) task = plat::Routines::Start(view, Looping());
}

plat::Routine ScreenEffectSand::Looping() {
    static const char* kSands[] = {"sand_1", "sand_2", "sand_3", "sand_4"};
    Reset();
    co_await plat::WaitSeconds(10);
    for (;;) {
        if (indexes.empty()) Reset();
        const int k = DisplayRandom::Range(0, static_cast<int>(indexes.size()));
        const int a = indexes[static_cast<size_t>(k)];
        indexes.erase(indexes.begin() + k);
        const int y = NextHeight(DisplayRandom::Range(miny, maxy), lasty);
        if (plat::GameObject* s = Child(kSands[a])) {
            plat::Transform* t = s->transform();
            t->SetLocalPosition({t->localPosition().x, static_cast<float>(y), 0});
            // Switching the streak off and on again restarts it even if it is still active from
            // the last cycle.
            s->SetActive(false);
            s->SetActive(true);
        }
        lasty = y;
        const int p = DisplayRandom::Range(20, 25);
        delay = static_cast<float>(p);
        co_await plat::WaitSeconds(delay);
    }
}

void ScreenEffectSand::Release() {
    // The loop touches the view's children, so it is stopped before the base class releases.
    plat::Routines::Stop(task);
    task = {};
    BaseAdornment::Release();
}
