// The track's curve: node groups resampled into points 10 units apart, and lookups by progress.
// A lookup is an index computation plus at most four steps over the node groups.
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "core/UtilsMath.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/SceneSkillElement.h"
#include "level/scene/skills/ScenePathNinjaDogSkill.h"
#include "level/track/FeelController.h"
#include "level/track/NodeAction.h"
#include "level/track/Path.h"

namespace {
// Unit vector between two points; points no more than 1e-5 apart give zero instead of a division
// by a vanishing length.
plat::Vector3 TowardOrZero(plat::Vector3 from, plat::Vector3 to) {
    plat::Vector3 d = to - from;
    float m = d.Magnitude();
    return m > 1e-5f ? d / m : plat::Vector3{};
}
float PlanarDistance(plat::Vector3 a, plat::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
// Signed angle in degrees from a to b (2D), counter-clockwise positive; a zero cross counts positive.
float SignedAngle(plat::Vector2 a, plat::Vector2 b) {
    float la = a.Magnitude(), lb = b.Magnitude();
    float deg = 0;
    // With a near-zero vector the division is skipped and the angle stays 0. From (0, 1) to (1, 0)
    // the cross is -1, so the result is about -90.
    if (la * lb >= 1e-15f) {
        float c = plat::Vector2::Dot(a, b) / (la * lb);
        // Rounding can push the cosine slightly outside -1..1, where acos would return NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        deg = std::acos(c) * plat::Mathf::Rad2Deg;
    }
    float cross = a.x * b.y - a.y * b.x;
    return cross >= 0 ? deg : -deg;
}
}  // namespace

void Path::EmitPoint(int group, plat::Vector3 p) {
    auto& m = m_MovePointList[group];
    m.push_back(p);
    // Groups after the first keep their first 8 points out of the draw list: the ninth, 80 units
    // into the group, is the first one drawn. The move list still receives them.
    if (group == 0 || m.size() > 8) m_DrawPointList[group].push_back(p);
}

void Path::Refresh() {
    // Must come first: RecordNodeInfo reads the node progress values that this call rebuilds.
    GetDrawPoints();
    calculated = true;
    RecordNodeInfo();
    DrawLine();
}

void Path::GetDrawPoints() {
    ClearPointList();
    if (!m_PathInfo) return;
    const auto& groups = m_PathInfo->nodeGroups;
    float S = 0;
    const int groupCount = static_cast<int>(groups.size());
    std::vector<plat::Vector3> control(4);
    for (int g = 0; g < groupCount && g < kMaxGroups; ++g) {
        const auto& nodes = groups[g].nodeInfos;
        const int n = static_cast<int>(nodes.size());
        // Neighbouring segments share an end node, so a group needs four nodes for its first
        // segment and three more for each further one.
        if (n <= 3) continue;
        m_NodeProgressList.push_back(S);
        m_GroupHeadProgressList.push_back(S);
        auto& M = m_MovePointList[g];
        bool hasR = false;
        plat::Vector3 R;
        // Distance walked since the last emitted point. R and C outlive a segment, so the 10-unit
        // spacing carries over the seams inside a group; both start afresh in the next group.
        float C = 0;
        for (int k = 0; k + 3 < n; k += 3) {
            for (int j = 0; j < 4; ++j) control[j] = nodes[k + j].FixPosition();
            float L = PlanarDistance(control[0], control[1]) + PlanarDistance(control[1], control[2]) +
                      PlanarDistance(control[2], control[3]);
            // The control polygon's length sets the sampling: 137.8 gives 13 steps, hence 14
            // samples.
            int count = static_cast<int>(std::floor(L)) / 10;
            auto visit = [&](plat::Vector3 q) {
                if (!hasR) {
                    EmitPoint(g, q);
                } else {
                    C += PlanarDistance(q, R);
                    // With C at 4 and a sample 9 units on, C becomes 13, then 3: the new point
                    // lies 3 units back from q towards R. One long step can emit several points.
                    while (C >= 10) {
                        C -= 10;
                        plat::Vector3 e = q + TowardOrZero(q, R) * C;
                        EmitPoint(g, e);
                        R = e;
                    }
                }
                R = q;
                hasR = true;
            };
            if (count > 0) {
                for (int i = 0; i <= count; ++i)
                    visit(UtilsMath::GetPoints(control, static_cast<float>(i) / static_cast<float>(count)));
            } else {
                // A segment shorter than one spacing has no parameter steps: its end point stands for it.
                visit(control[3]);
            }
            // Progress of the segment's end node: 14 points and a leftover C of 3 give S + 130 +
            // 3. The group's final node drops the leftover, because the next group starts at the
            // last point's progress.
            float anchor = S + static_cast<float>(static_cast<int>(M.size()) - 1) * 10;
            if (k + 3 != n - 1) anchor += C;
            m_NodeProgressList.push_back(anchor);
        }
        // The final group ends on its last node itself. That closing step may be shorter than 10
        // units but still counts as 10 in progress.
        if (g == groupCount - 1 || g == kMaxGroups - 1) {
            plat::Vector3 last = nodes[n - 1].FixPosition();
            M.push_back(last);
            m_DrawPointList[g].push_back(last);
        }
        S += static_cast<float>(static_cast<int>(M.size()) - 1) * 10;
    }
    RecountTotalDistance();
}

void Path::ClearPointList() {
    for (auto& l : m_MovePointList) l.clear();
    for (auto& l : m_DrawPointList) l.clear();
    m_NodeProgressList.clear();
    m_GroupHeadProgressList.clear();
    RecountTotalDistance();
}

void Path::RecountTotalDistance() {
    size_t points = 0;
    for (const auto& l : m_MovePointList) points += l.size();
    // Counts points, not steps: a single group of 50 points gives 500 although its last point sits
    // at 490. Lookups in between return that last point.
    m_TotalDistance = static_cast<float>(points) * 10;
    const auto* first = m_MovePointList.empty() ? nullptr : &m_MovePointList.front();
    // Without points the end is minus infinity, so no finite progress compares as lying inside the
    // first group.
    m_FirstGroupEnd = first && !first->empty() ? (static_cast<float>(first->size()) - 1) * 10
                                               : -std::numeric_limits<float>::infinity();
    // Raw pointer into the first list. Adding points can move the storage, so this method has to
    // run again after the list changes.
    m_FirstPoints = first ? first->data() : nullptr;
    m_FirstLastIndex = first ? static_cast<long long>(first->size()) - 1 : -1;
}

plat::Vector3 Path::PositionAtDisInLaterGroup(float progress) const {
    if (progress < 0) {
        Log::E("根据距离获取位置坐标错误 progress = ", progress);
        return {};
    }
    float f = progress / 10;
    float whole = std::floor(f);
    // Beyond what an index can hold every progress lies past the last point.
    long long i = whole < 2.0e9f ? static_cast<long long>(whole) : 2000000000LL;
    float frac = plat::Mathf::Clamp01(f - whole);
    const plat::Vector3* lastPoint = nullptr;
    for (const auto& M : m_MovePointList) {
        long long size = static_cast<long long>(M.size());
        // Progress 137 gives i = 13 and frac 0.7. A first group of 11 points has 10 steps, so i
        // drops to 3 and the result lies 70% of the way from point 3 to point 4 of the next group.
        if (i < size - 1) return M[i] + (M[i + 1] - M[i]) * frac;
        i -= size - 1;
        if (!M.empty()) lastPoint = &M.back();
    }
    return lastPoint ? *lastPoint : plat::Vector3{};
}

plat::Vector3 Path::GetDirectionAtDis(float progress) const {
    return GetDirectionAtDis(progress, GetPositionAtDis(progress));
}

// Splits a track progress into a group and the progress inside it. With groups 100 and 200 long,
// 130 fails the first test, loses 100 and ends as group 1 at 30. A progress exactly at a group's
// end belongs to the next group. The move list must hold kMaxGroups entries.
void Path::GetPosFromGroup(float progress, int& groupIndex, float& groupProgress) const {
    groupIndex = 0;
    groupProgress = progress;
    float T = 0;
    for (int g = 0; g < kMaxGroups; ++g) {
        const auto& M = m_MovePointList[g];
        float a = (static_cast<float>(M.size()) - 1) * 10;
        T += a;
        if (progress < T && !M.empty()) {
            groupIndex = g;
            return;
        }
        groupProgress -= a;
    }
}

plat::Vector3 Path::GetBackDirectionAtDis(float startProgress, float progress) const {
    plat::Vector3 p = GetPositionAtDis(progress);
    // More than 100 units behind startProgress the look-back is 10 units; nearer than that it is
    // 92.
    float back = startProgress - progress > 100 ? progress : progress - 82;
    plat::Vector3 q = GetPositionAtDis(back - 10);
    plat::Vector3 v = TowardOrZero(p, q);
    float len = v.Magnitude();
    float a = 0;
    if (len >= 1e-15f) {
        float c = v.y / len;
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        a = std::acos(c) * plat::Mathf::Rad2Deg;
    }
    // Rotation about z that turns the up axis onto v, counter-clockwise positive: a v pointing to
    // negative x gives 90, one to positive x gives -90. Coinciding points give 0.
    return {0, 0, v.x < 0 ? a : -a};
}

float Path::NearDeathLimit() const {
    // A dangerLength below 1 means the track sets none and the shared limit applies. Each unit is
    // worth 82 of progress, so 10 gives 820.
    int danger = m_PathInfo && m_PathInfo->dangerLength >= 1 ? m_PathInfo->dangerLength
                                                             : FeelController::nearDeathLimit;
    return static_cast<float>(danger) * 82;
}

float Path::StartHoleRotation() const {
    // Measured from straight down, at 45 units into the track, and rounded up to a whole degree.
    return std::ceil(SignedAngle({0, -1}, plat::Vector2(GetDirectionAtDis(45))));
}

float Path::EndHoleAngle() const {
    // Measured from straight up, unlike the start hole, 45 units before the total distance.
    return std::ceil(SignedAngle({0, 1}, plat::Vector2(GetDirectionAtDis(TotalDistance() - 45))));
}

void Path::RecordNodeInfo() {
    if (!m_PathInfo) return;
    size_t j = 0;
    bool ninjaDogMade = false;
    int groupIndex = 0;
    for (const NodeGroup& group : m_PathInfo->nodeGroups) {
        const auto& nodes = group.nodeInfos;
        // Groups without points have no anchor progress; they are left out so the indices agree.
        if (nodes.size() <= 3 || groupIndex++ >= kMaxGroups) continue;
        // Visits the nodes for which GetDrawPoints stored a progress: a group of 7 nodes has one
        // at its head and one per segment, matching k = 0, 3 and 6. Changing either loop alone
        // would shift j and place later nodes wrongly.
        for (size_t k = 0; k < nodes.size(); k += 3, ++j) {
            if (j >= m_NodeProgressList.size()) return;
            const NodeInfo& node = nodes[k];
            const float P = m_NodeProgressList[j];
            if (node.layer > 0) m_NodeLayerRecordList.push_back({P, node.layer});
            switch (node.type) {
                case 0:
                    break;
                case 3:
                case 4:
                    // A pot (type 3) or a cat (type 4) beside the track throws balls onto it at P.
                    if (node.extraParams.size() >= 3 && m_PlayerData && m_PlayerData->m_AdornmentElement) {
                        const int style = node.type == 3 ? 135 : 136;
                        // The first two extra parameters are divided as floats, so 125 becomes
                        // 2.5.
                        m_PlayerData->m_AdornmentElement->CreateAdornment(
                            style, 21, node.extraParams[2], this, node.param1, node.param2, node.param3,
                            static_cast<float>(node.extraParams[0]) / 50,
                            static_cast<float>(node.extraParams[1]) / 50, P, node.param4);
                        if (node.type == 3) m_PlayerData->m_BallElement->SetGuideBall(9998);
                    }
                    break;
                case 5:
                    // The first node of type 5 settles the skill for the track; later ones are
                    // ignored, even if Make returned nothing.
                    if (!ninjaDogMade) {
                        ninjaDogMade = true;
                        // The track's ninja-dog skill: first wait param1, later waits param2, the
                        // stretch between the two nodes param3 names.
                        if (m_PlayerData) {
                            if (auto skill = ScenePathNinjaDogSkill::Make(node.param1, node.param2,
                                                                          node.param3, this)) {
                                // Initialised before the move, since afterwards skill no longer
                                // owns the object.
                                skill->InitData(m_PlayerData, SceneSkillStyle::NinjaDog);
                                m_PlayerData->m_SceneSkillElement->CreateSceneSkill(std::move(skill));
                            }
                            m_PlayerData->m_BallElement->SetGuideBall(9997);
                        }
                    }
                    break;
                default: {
                    // Other types become a pooled action tied to progress P, with the node's
                    // parameters passed on unchanged.
                    NodeAction* action = NodeAction::Get();
                    action->InitData(this, P, node.type, node.cd, node.times, node.param1, node.param2,
                                     node.param3, node.param4);
                    m_NodeActionList.push_back(action);
                    break;
                }
            }
        }
    }
}
