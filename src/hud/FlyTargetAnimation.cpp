/*
 * Flies objects along a curved path to a target, swelling and shrinking them on the way, and calls
 * back when they land. Move starts one flight tied to its component; Merge queues objects by
 * height, and a later Update sends the queue off as one batch through GroupMove. Both end in
 * Start, which adds a Flight to a list shared by all components. StepAll advances that list,
 * removes the landed flights and only then runs their callbacks.
 */
#include "hud/FlyTargetAnimation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/EngineSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "ui/SmallComponents.h"

using plat::Transform;
using plat::Vector2;
using plat::Vector3;

// One object on its way. The object and its shadow are held by handle because either may be
// destroyed in mid-flight; the curves are borrowed from the component that started the flight.
struct FlyTargetAnimation::Flight {
    const FlyTargetAnimation* owner = nullptr;  // nullptr: a batch flight on the shared stepper
    plat::Handle<plat::GameObject> object;
    plat::Handle<MyShadow> shadow;
    // Start, control and end point, fixed at launch: a target that moves later does not bend the
    // path.
    Vector2 p0, p1, p2;
    // T is the whole duration with the delay included, t the time flown so far, s0 the object's
    // scale at launch.
    float T = 0, t = 0, s0 = 1, tagetScale = 1;
    plat::AnimationCurve const* curve = nullptr;
    plat::AnimationCurve const* scaleCurve = nullptr;
    plat::AnimationCurve const* shadowCurve = nullptr;
    Callback callback;
    bool started = false;
};

namespace {
constexpr size_t kReserve = 64;
EngineSystem s_Stepper;
std::vector<FlyTargetAnimation::Flight>& Flights();
std::vector<FlyTargetAnimation*>& Components();
// Callbacks collected during one step. The list is kept between steps so its storage is reused.
std::vector<FlyTargetAnimation::Callback>& Landed() {
    static auto* v = [] {
        auto* l = new std::vector<FlyTargetAnimation::Callback>();
        l->reserve(kReserve);
        return l;
    }();
    return *v;
}

// The curves a flight falls back on once the component that set it up is gone.
const FlyTargetAnimation& Defaults() {
    // Built on first need and not deleted, so flights can point at its curves for as long as they
    // last.
    static const auto* d = new FlyTargetAnimation();
    return *d;
}

// Bezier point of m points without building the coefficient row on the heap.
Vector2 Bezier(const Vector2* pts, int m, float u) {
    Vector2 r{0, 0};
    long long c = 1;  // C(m-1, i)
    for (int i = 0; i < m; ++i) {
        float k = static_cast<float>(c);
        for (int j = 0; j < i; ++j) k *= u;
        for (int j = 0; j < m - 1 - i; ++j) k *= 1 - u;
        r = {r.x + k * pts[i].x, r.y + k * pts[i].y};
        // For three points c runs 1, 2, 1, which at u = 0.5 weighs them 0.25, 0.5 and 0.25.
        // Multiplying before dividing keeps the integer division exact.
        c = c * (m - 1 - i) / (i + 1);
    }
    return r;
}
}  // namespace

namespace {
// Never destroyed: flights may be dropped during static teardown.
struct FlightList {
    std::vector<FlyTargetAnimation::Flight> v;
};
std::vector<FlyTargetAnimation::Flight>& Flights() {
    static auto* l = [] {
        auto* f = new FlightList();
        f->v.reserve(kReserve);
        return f;
    }();
    return l->v;
}
}  // namespace

FlyTargetAnimation::FlyTargetAnimation() {
    DefaultCurves();
    Components().push_back(this);
}
// Copies the settings but not the queue, so a copy does not launch the original's waiting objects.
// It has to list itself, or Cancel would not search its queue.
FlyTargetAnimation::FlyTargetAnimation(const FlyTargetAnimation& o)
    : ComponentT<FlyTargetAnimation>(o),
      curve(o.curve),
      scaleCurve(o.scaleCurve),
      shadowCurve(o.shadowCurve),
      w(o.w),
      h(o.h),
      time(o.time),
      delayTime(o.delayTime) {
    Components().push_back(this);
}
FlyTargetAnimation::~FlyTargetAnimation() {
    std::erase(Components(), this);
    // Flights of this component stop with it; batch flights read the default curves from now on.
    auto& f = Flights();
    std::erase_if(f, [this](const Flight& x) { return x.owner == this; });
    // Start takes all three curve pointers from the same component, so testing the first one is
    // enough.
    for (Flight& x : f)
        if (x.curve == &curve) {
            x.curve = &Defaults().curve;
            x.scaleCurve = &Defaults().scaleCurve;
            x.shadowCurve = &Defaults().shadowCurve;
        }
}

void FlyTargetAnimation::DefaultCurves() {
    // Eases in and out along the path; the shadow drops away and comes back as the object lands.
    curve = plat::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    scaleCurve = plat::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    shadowCurve = plat::AnimationCurve({{0, 0, 0, 0}, {0.5f, 40, 0, 0}, {1, 0, 0, 0}});
}

// A key missing from the data leaves the current value in place.
void FlyTargetAnimation::Deserialize(const nlohmann::json& j) {
    w = j.value("w", w);
    h = j.value("h", h);
    time = j.value("time", time);
    delayTime = j.value("delayTime", delayTime);
    curve = plat::AnimationCurve::Read(j, "curve", curve, "FlyTargetAnimation");
    scaleCurve = plat::AnimationCurve::Read(j, "scaleCurve", scaleCurve, "FlyTargetAnimation");
    shadowCurve = plat::AnimationCurve::Read(j, "shadowCurve", shadowCurve, "FlyTargetAnimation");
}

void FlyTargetAnimation::Awake() {
    mergeTransList.reserve(kReserve);
    mergeTargetList.reserve(kReserve);
    mergeCallbackList.reserve(kReserve);
    m_FlushTrans.reserve(kReserve);
    m_FlushTargets.reserve(kReserve);
    m_FlushCallbacks.reserve(kReserve);
    WantUpdate(true);
}

// Offset of the control point from the start on one axis. With w at 200 the limit is 100: a target
// 60 further along gives 30, half the way, while one 300 further gives the full n. The limit comes
// from w on both axes.
float FlyTargetAnimation::GetNum(float n, float num1, float num2) const {
    const float half = w * 0.5f;
    if (num1 < num2) return num2 - num1 < half ? (num2 - num1) * 0.5f : n;
    return std::abs(num2 - num1) < half ? (num1 - num2) * 0.5f : -n;
}

std::vector<int> FlyTargetAnimation::CountPascalTriangle(int length) {
    std::vector<int> row;
    if (length <= 0) return row;
    row.assign(static_cast<size_t>(length), 1);
    for (int i = 1; i < length; ++i)
        row[i] = static_cast<int>(static_cast<long long>(row[i - 1]) * (length - i) / i);
    return row;
}

Vector2 FlyTargetAnimation::GetBesierPoint(const std::vector<int>& pascalTriangle,
                                           const std::vector<Vector2>& pathPoints, float rate) {
    const int m = static_cast<int>(pathPoints.size());
    if (m == 0) return {};
    // A coefficient row that does not match the number of points is ignored and the weights are
    // worked out on the spot.
    if (static_cast<int>(pascalTriangle.size()) != m) return Bezier(pathPoints.data(), m, rate);
    Vector2 r{0, 0};
    for (int i = 0; i < m; ++i) {
        float k = static_cast<float>(pascalTriangle[i]);
        for (int j = 0; j < i; ++j) k *= rate;
        for (int j = 0; j < m - 1 - i; ++j) k *= 1 - rate;
        r = {r.x + k * pathPoints[i].x, r.y + k * pathPoints[i].y};
    }
    return r;
}

float FlyTargetAnimation::BatchRate(int n) {
    // Batches of up to 5 fly at normal speed, 10 objects at 1.4 and 15 or more at 1.8.
    return 1 + 0.8f * std::clamp(static_cast<float>(n - 5) * 0.1f, 0.0f, 1.0f);
}

void FlyTargetAnimation::MergeMove(Transform* trans, Transform* targetTrans, Callback callback) {
    Merge(trans, targetTrans, std::move(callback));
}

void FlyTargetAnimation::Merge(Transform* trans, Transform* targetTrans, Callback callback) {
    if (!trans) return;
    // Lowest first; objects of equal height keep their queued order.
    const float y = trans->position().y;
    size_t at = 0;
    for (; at < mergeTransList.size(); ++at) {
        plat::GameObject* q = mergeTransList[at].Get();
        if (q && q->transform()->position().y > y) break;
    }
    // The three lists are parallel: one index names the object, its target and its callback, so
    // every insert or erase must touch all three at the same place.
    mergeTransList.insert(mergeTransList.begin() + static_cast<long>(at), trans->gameObject()->handle());
    mergeTargetList.insert(
        mergeTargetList.begin() + static_cast<long>(at),
        targetTrans ? targetTrans->gameObject()->handle() : plat::Handle<plat::GameObject>{});
    mergeCallbackList.insert(mergeCallbackList.begin() + static_cast<long>(at), std::move(callback));
    // Each call moves the launch back: objects queued in frame 100 leave in frame 101 at the
    // earliest, so those queued together in one frame form one batch.
    m_QueuedFrame = plat::Time::frameCount();
}

void FlyTargetAnimation::Update(float) {
    if (mergeTransList.empty() || plat::Time::frameCount() <= m_QueuedFrame) return;
    m_FlushTrans.clear();
    m_FlushTargets.clear();
    m_FlushCallbacks.clear();
    for (size_t i = 0; i < mergeTransList.size(); ++i) {
        plat::GameObject* o = mergeTransList[i].Get();
        plat::GameObject* t = mergeTargetList[i].Get();
        m_FlushTrans.push_back(o ? o->transform() : nullptr);
        m_FlushTargets.push_back(t ? t->transform() : nullptr);
        m_FlushCallbacks.push_back(std::move(mergeCallbackList[i]));
    }
    // The queue is emptied before the launch because GroupMove may run a callback at once, and
    // that callback may queue new objects.
    mergeTransList.clear();
    mergeTargetList.clear();
    mergeCallbackList.clear();
    GroupMove(m_FlushTrans, m_FlushTargets, m_FlushCallbacks);
    m_FlushCallbacks.clear();
}

void FlyTargetAnimation::OnDisable() {
    // A single Move stops with its component, without calling back; queued entries wait.
    std::erase_if(Flights(), [this](const Flight& x) { return x.owner == this; });
}

void FlyTargetAnimation::GroupMove(const std::vector<Transform*>& transArray,
                                   const std::vector<Transform*>& targetTrans,
                                   std::vector<Callback>& callbackList) {
    const int n = static_cast<int>(transArray.size());
    const float rate = BatchRate(n);
    for (int i = 0; i < n; ++i) {
        Transform* target = i < static_cast<int>(targetTrans.size()) ? targetTrans[i] : nullptr;
        Callback cb = i < static_cast<int>(callbackList.size()) ? std::move(callbackList[i]) : Callback{};
        if (!transArray[i]) {
            // The object went away while queued: the caller still hears that its flight ended.
            if (cb) cb();
            continue;
        }
        // Passing no owner lets a batch flight go on when this component is disabled or destroyed.
        Start(transArray[i], target, static_cast<float>(i) * delayTime, std::move(cb), rate, 1, nullptr);
    }
}

// The flight belongs to this component and is dropped with it. A null trans starts nothing and
// does not call back.
void FlyTargetAnimation::Move(Transform* trans, Transform* targetTrans, float delay, Callback callback,
                              float rate, float tagetScale) {
    if (trans) Start(trans, targetTrans, delay, std::move(callback), rate, tagetScale, this);
}

void FlyTargetAnimation::Start(Transform* trans, Transform* targetTrans, float delay, Callback callback,
                               float rate, float tagetScale, const FlyTargetAnimation* owner) {
    s_Stepper.Ensure(
        plat::FramePhase::Routines, [] { StepAll(); }, [] { Flights().clear(); });
    Flight f;
    f.owner = owner;
    f.object = trans->gameObject()->handle();
    f.T = (time + delay) / (rate > 0 ? rate : 1);
    const Vector3 a = trans->position();
    // Without a target the flight ends at its own start point.
    const Vector3 b = targetTrans ? targetTrans->position() : a;
    f.p0 = {a.x, a.y};
    f.p2 = {b.x, b.y};
    f.p1 = {a.x + GetNum(w, a.x, b.x), a.y + GetNum(h, a.y, b.y)};
    // Only the x scale is read, and StepAll writes one value to all three axes, so the object is
    // taken to be evenly scaled.
    f.s0 = trans->localScale().x;
    f.tagetScale = tagetScale;
    if (auto* s = trans->gameObject()->GetComponentInChildren<MyShadow>(true)) f.shadow = plat::MakeHandle(s);
    f.curve = &curve;
    f.scaleCurve = &scaleCurve;
    f.shadowCurve = &shadowCurve;
    f.callback = std::move(callback);
    Flights().push_back(std::move(f));
}

// Counts the flights of all components together; objects still waiting in a merge queue are not
// included.
int FlyTargetAnimation::FlightsInAir() {
    return static_cast<int>(Flights().size());
}

namespace {
// Not deleted, so a component destroyed during static teardown can still take itself off the list.
std::vector<FlyTargetAnimation*>& Components() {
    static auto* v = new std::vector<FlyTargetAnimation*>();
    return *v;
}
}  // namespace

// Takes the object out of the air and out of every component's queue. The callbacks dropped here
// are not run.
void FlyTargetAnimation::Cancel(Transform* trans) {
    if (!trans) return;
    plat::GameObject* go = trans->gameObject();
    std::erase_if(Flights(), [go](const Flight& f) { return f.object.Get() == go; });
    for (FlyTargetAnimation* c : Components())
        for (size_t i = c->mergeTransList.size(); i-- > 0;)
            if (c->mergeTransList[i].Get() == go) {
                // The loop runs backwards so that an erase does not shift entries still to be
                // checked.
                c->mergeTransList.erase(c->mergeTransList.begin() + static_cast<long>(i));
                c->mergeTargetList.erase(c->mergeTargetList.begin() + static_cast<long>(i));
                c->mergeCallbackList.erase(c->mergeCallbackList.begin() + static_cast<long>(i));
            }
}

// Ends all flights without their callbacks; the merge queues are left as they are.
void FlyTargetAnimation::DropAll() {
    Flights().clear();
}

void FlyTargetAnimation::StepAll() {
    auto& flights = Flights();
    auto& landed = Landed();
    const float dt = plat::Time::deltaTime();
    // Nothing inside this loop may start a flight: growing the list could move it and leave f
    // dangling.
    for (Flight& f : flights) {
        plat::GameObject* go = f.object.Get();
        if (!go) {
            // Landing is tested with t > T, so the time is pushed past the end.
            f.t = f.T + 1;  // the object is gone: the flight ends, the caller still hears of it
        } else {
            // The first frame shows the start point; time runs from the next.
            if (f.started) f.t += dt;
            f.started = true;
            const float k = f.T > 0 ? f.t / f.T : 1;
            const float u = f.curve->Evaluate(k);
            const Vector2 pts[3] = {f.p0, f.p1, f.p2};
            const Vector2 p = Bezier(pts, 3, u);
            Transform* tr = go->transform();
            tr->SetPosition({p.x, p.y, tr->position().z});
            // Grows to 1.3 times its size in the first 40 %, then shrinks to the target scale.
            const float up = 0.4f * f.T, peak = f.s0 * 1.3f;
            float s = 0;
            if (f.t < up)
                s = f.s0 + (peak - f.s0) * plat::Easing::Evaluate(plat::Ease::OutSine, up > 0 ? f.t / up : 1);
            else
                s = peak +
                    (f.tagetScale - peak) *
                        plat::Easing::Evaluate(plat::Ease::InSine, std::min((f.t - up) / (f.T - up), 1.0f));
            tr->SetLocalScale({s, s, s});
            if (MyShadow* sh = f.shadow.Get()) {
                sh->SetHigh(f.shadowCurve->Evaluate(k));
                // The scale curve blends the shadow rate between s0 and 1. With the default curve
                // and s0 at 0.5 it goes from 0.5 to 1 halfway and back to 0.5.
                sh->SetScaleRate(f.s0 + (1 - f.s0) * std::clamp(f.scaleCurve->Evaluate(k), 0.0f, 1.0f));
            }
        }
        if (f.t > f.T) {
            landed.push_back(std::move(f.callback));
            // A moved-from function is not sure to be empty. Clearing it, along with the object
            // handle, is what lets the erase below recognise a landed flight.
            f.callback = nullptr;
            f.object = {};
        }
    }
    // Landed flights go before the callbacks run, so a callback that asks FlightsInAir no longer
    // counts them.
    std::erase_if(flights, [](const Flight& f) { return !f.object.Get() && !f.callback && f.t > f.T; });
    // Callbacks run after the step: they may start new flights.
    for (size_t i = 0; i < landed.size(); ++i)
        if (landed[i]) landed[i]();
    landed.clear();
}
