/*
 * Enters the platform's and the game's interface components into ComponentRegistry, pairing each
 * class with a text name. A single function does it all, guarded so that repeated calls have no
 * further effect. The long include list belongs to it: Register takes the class as a template
 * argument, so each class must be declared here. A new component therefore needs both its header
 * above and its own line below.
 */
#include "ui/UIComponents.h"

#include "events/streak/WinningBottom.h"
#include "events/streak/WinningContinue.h"
#include "events/views/EventHand.h"
#include "fx/EffectMaterialTexture.h"
#include "fx/Effect_XuanWo.h"
#include "fx/GameGetBallAnimation.h"
#include "fx/GameObjectEffectLooper.h"
#include "fx/QVWipesLight.h"
#include "fx/RetryPropLooper.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "fx/SpriteFlyAnimation.h"
#include "fx/UVMove.h"
#include "fx/UVMove2.h"
#include "home/AntiaddictionTimeLeft.h"
#include "home/BallGuide.h"
#include "home/LangUageItem.h"
#include "home/MainSettingPanel.h"
#include "home/Profile.h"
#include "home/StartPanelColorBG.h"
#include "hud/BossHealth.h"
#include "hud/CollectItem.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameEffect.h"
#include "hud/GameSetPos.h"
#include "hud/GameSetPosScale.h"
#include "hud/GameTargetItem.h"
#include "hud/RemainTargetContainer.h"
#include "hud/TipsSingleItem.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UISystem.h"
#include "rankings/LeaderboardScrollRect.h"
#include "ui/AnimationHooks.h"
#include "ui/CanvasMask.h"
#include "ui/Clock.h"
#include "ui/CustomButton.h"
#include "ui/CustomDragButton.h"
#include "ui/Dialog.h"
#include "ui/Distort.h"
#include "ui/Effect.h"
#include "ui/FlashAuto.h"
#include "ui/HandTip.h"
#include "ui/HyperlinkController.h"
#include "ui/MoveX.h"
#include "ui/MultiAlignment.h"
#include "ui/MultiTextAlignment.h"
#include "ui/OpenChestAnimation.h"
#include "ui/OpenChestCallFunc.h"
#include "ui/PanelBackGround.h"
#include "ui/PassportNameTMPSmooth.h"
#include "ui/PlotAnimation.h"
#include "ui/PlotDialog.h"
#include "ui/ProgressBar.h"
#include "ui/PromotionVerLayout.h"
#include "ui/PubRewardsTips.h"
#include "ui/PublicLableTips.h"
#include "ui/PublicRewardsTips.h"
#include "ui/QVAdaptation.h"
#include "ui/QVButton.h"
#include "ui/QV_OutScreenCulling.h"
#include "ui/ResPanel.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"
#include "ui/Shadow.h"
#include "ui/SmallComponents.h"
#include "ui/SpriteAnimation.h"
#include "ui/TMPSmooth.h"
#include "ui/TabGroup.h"
#include "ui/TaskManager.h"
#include "ui/TimeTxMP.h"
#include "ui/UICameraAdjustor.h"
#include "ui/UIHolders.h"
#include "ui/UIRoot.h"
#include "ui/WinningstreakChest.h"

void RegisterGameUIComponents() {
    // The guard is a plain bool without a lock, so calls are expected from one thread at a time.
    static bool done = false;
    if (done) return;
    // Set before the work rather than after it, so a call that arrives while registration is still
    // running returns at once instead of starting over. It also means that a pass cut short by an
    // exception would not be repeated by a later call.
    done = true;
    // The platform's own sets go in first and under the same guard, so this one call covers them
    // as well as the game's classes.
    plat::RegisterUIComponents();
    plat::RegisterAnimComponents();
    using plat::ComponentRegistry;
    // In each line of this list the text repeats the class name exactly. The compiler checks the
    // class but not the text, so a slip in the quotes still builds, and renaming a class leaves
    // its old text behind. UIRoot is also reached through UIRoot::Instance(), which Tool_Display
    // tests for null before it looks for its nodes.
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<EventHand>("EventHand");
    ComponentRegistry::Register<MainSettingPanel>("MainSettingPanel");
    // The unusual capital is part of the class name and is repeated in the text; the two have to
    // stay alike.
    ComponentRegistry::Register<LangUageItem>("LangUageItem");
    ComponentRegistry::Register<TMPSmooth>("TMPSmooth");
    ComponentRegistry::Register<Profile>("Profile");
    ComponentRegistry::Register<Dialog>("Dialog");
    ComponentRegistry::Register<PlotDialog>("PlotDialog");
    ComponentRegistry::Register<PlotAnimation>("PlotAnimation");
    ComponentRegistry::Register<HyperlinkController>("HyperlinkController");
    ComponentRegistry::Register<MultiTextAlignment>("MultiTextAlignment");
    ComponentRegistry::Register<MultiAlignment>("MultiAlignment");
    ComponentRegistry::Register<PromotionVerLayout>("PromotionVerLayout");
    ComponentRegistry::Register<PassportNameTMPSmooth>("PassportNameTMPSmooth");
    ComponentRegistry::Register<QV_OutScreenCulling>("QV_OutScreenCulling");
    ComponentRegistry::Register<AntiaddictionTimeLeft>("AntiaddictionTimeLeft");
    ComponentRegistry::Register<GameDiffictBackground>("GameDiffictBackground");
    ComponentRegistry::Register<GameSetPos>("GameSetPos");
    ComponentRegistry::Register<CollectItem>("CollectItem");
    ComponentRegistry::Register<BallGuide>("BallGuide");
    ComponentRegistry::Register<BossHealth>("BossHealth");
    ComponentRegistry::Register<RemainTargetContainer>("RemainTargetContainer");
    ComponentRegistry::Register<GameTargetItem>("GameTargetItem");
    ComponentRegistry::Register<TipsSingleItem>("TipsSingleItem");
    ComponentRegistry::Register<GameEffect>("GameEffect");
    ComponentRegistry::Register<GameSetPosScale>("GameSetPosScale");
    // The underscore belongs to the class name, although the included header is spelled
    // CanvasMask.h. The text follows the class, not the header.
    ComponentRegistry::Register<Canvas_Mask>("Canvas_Mask");
    ComponentRegistry::Register<PanelBackGround>("PanelBackGround");
    ComponentRegistry::Register<QV_Adaptation>("QV_Adaptation");
    ComponentRegistry::Register<TaskManager>("TaskManager");
    ComponentRegistry::Register<PublicLableTips>("PublicLableTips");
    ComponentRegistry::Register<PublicRewardsTips>("PublicRewardsTips");
    // Three names here are easy to mix up: PublicRewardsTips, PubRewardsTips_1 and, further down,
    // PubRewardsTips. They are separate classes with separate entries.
    ComponentRegistry::Register<PubRewardsTips_1>("PubRewardsTips_1");
    ComponentRegistry::Register<CustomButton>("CustomButton");
    ComponentRegistry::Register<CustomDragButton>("CustomDragButton");
    ComponentRegistry::Register<QV_Button>("QV_Button");
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
    ComponentRegistry::Register<UVMove>("UVMove");
    ComponentRegistry::Register<UVMove2>("UVMove2");
    ComponentRegistry::Register<UICameraAdjustor>("UICameraAdjustor");
    // ModelRoot is declared in UICameraAdjustor.h, next to the class registered just above. It
    // derives from MSingleton and supplies its own Clone, which makes a new ModelRoot through its
    // copy constructor, while UICameraAdjustor builds on ComponentT. Both are registered in the
    // same way.
    ComponentRegistry::Register<ModelRoot>("ModelRoot");
    ComponentRegistry::Register<QV_WipesLight>("QV_WipesLight");
    ComponentRegistry::Register<QV_Brigtness>("QV_Brigtness");
    // Registered as a component although other code, such as the coin showers, plays sounds
    // through its static PlayAudioEffect.
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<SoundItem>("SoundItem");
    ComponentRegistry::Register<ResPanel>("ResPanel");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<Clock>("Clock");
    ComponentRegistry::Register<TimerContent>("TimerContent");
    ComponentRegistry::Register<TabGroup>("TabGroup");
    ComponentRegistry::Register<OpenChestAnimation>("OpenChestAnimation");
    // No included header carries the name of this class or of the next three, so searching by file
    // name does not find them; search for the class name instead.
    ComponentRegistry::Register<TitleText>("TitleText");
    ComponentRegistry::Register<SpriteContainer>("SpriteContainer");
    ComponentRegistry::Register<Background>("Background");
    ComponentRegistry::Register<ButtonUIMgr>("ButtonUIMgr");
    // The names with and without 01 are two distinct classes, so neither line replaces the other.
    ComponentRegistry::Register<LeaderboardScrollRect01>("LeaderboardScrollRect01");
    ComponentRegistry::Register<LeaderboardScrollRect>("LeaderboardScrollRect");
    ComponentRegistry::Register<Scroll_DragCanBtnClick>("Scroll_DragCanBtnClick");
    ComponentRegistry::Register<Multilingual>("Multilingual");
    // Not the same class as Shadow, which has its own entry among the effects below.
    ComponentRegistry::Register<MyShadow>("MyShadow");
    // Reward slots, count-downs and tips.
    ComponentRegistry::Register<Res_0>("Res_0");
    // Res_0 and Res_1 differ only in the digit, in both the class and the text, so a copied line
    // needs both places changed.
    ComponentRegistry::Register<Res_1>("Res_1");
    ComponentRegistry::Register<TimeTxMP>("TimeTxMP");
    ComponentRegistry::Register<PubRewardsTips>("PubRewardsTips");
    ComponentRegistry::Register<HandTip>("HandTip");
    ComponentRegistry::Register<OpenChestCallFunc>("OpenChestCallFunc");
    // Effect loopers and small animators placed on templates.
    ComponentRegistry::Register<EffectMaterialTexture>("EffectMaterialTexture");
    ComponentRegistry::Register<GameObjectEffectLooper>("GameObjectEffectLooper");
    ComponentRegistry::Register<RetryPropLooper>("RetryPropLooper");
    ComponentRegistry::Register<Effect_XuanWo>("Effect_XuanWo");
    ComponentRegistry::Register<Distort>("Distort");
    ComponentRegistry::Register<Effect>("Effect");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<FlashAuto>("FlashAuto");
    ComponentRegistry::Register<MoveX>("MoveX");
    // This class and the next three are also absent from the include list by name. Two of them
    // have an underscore after Animation and two do not, and the texts follow suit.
    ComponentRegistry::Register<AnimationCallFuncs>("AnimationCallFuncs");
    ComponentRegistry::Register<Animation_AutoHideMe>("Animation_AutoHideMe");
    ComponentRegistry::Register<Animation_AutoKillMe>("Animation_AutoKillMe");
    ComponentRegistry::Register<AnimationTools>("AnimationTools");
    ComponentRegistry::Register<WinningstreakChest>("WinningstreakChest");
    ComponentRegistry::Register<WinningBottom>("WinningBottom");
    ComponentRegistry::Register<WinningContinue>("WinningContinue");
    ComponentRegistry::Register<SpriteFlyAnimation>("SpriteFlyAnimation");
    ComponentRegistry::Register<GameGetBallAnimation>("GameGetBallAnimation");
    ComponentRegistry::Register<StartPanelColorBG>("StartPanelColorBG");
}
