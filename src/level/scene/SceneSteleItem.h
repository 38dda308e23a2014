#pragma once
// One face of the stone tablet: asks for one ball colour, smiles for 8 s when a ball of it is
// cleared, and takes part in completing its set once it has smiled for 0.3 s.
#include "core/BallVo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
}

class SceneSteleItem {
public:
    static constexpr int LitFrames = 400;
    static constexpr int WarnBeforeEnd = 144;
    static constexpr int FaceReadyFrames = 15;

    // The slot object (the child of "Lock") whose "Item" is this face; may be null.
    void Bind(plat::GameObject* slot);
    // Sets the face up for a set: colour, index, set size, and the tablet's logic position.
    void InitData(BallStyle style, int index, int count, plat::Vector3 tabletPosition);
    // Lights the face when the cleared ball is of its colour and it is not lit yet.
    bool TryLight(BallStyle style, int now);
    // Goes out when its time has come, else starts its warning 144 frames before.
    void UpdateLogic(int now);
    // Puts the face out (the plain icon, the dust).
    void NoHappyIcon();
    void Show(bool shown);
    bool Shown() const { return m_Shown; }

    // The slot offset of face `index` in a set of `count` faces, in tablet units.
    static plat::Vector2 SlotOffset(int count, int index);

    BallStyle needStyle = BallStyle::None;
    bool isHappy = false;
    int EndFrame = 0;
    int FaceEndFrame = 0;
    int m_Index = 0;
    int m_Count = 0;
    plat::Vector3 m_FlyTarget{};
    bool isPlayBack = false;
    // The animator state asked for last ("Cubesteins_In", "Cubesteins_Smile", "Cubesteins_back").
    const char* animation = "";

private:
    enum class FaceState { In, Smile, Back };
    void PlayState(FaceState state);
    void SetIcon(bool lit);

    plat::Handle<plat::GameObject> m_Slot;
    bool m_Shown = false;
};
