#!/usr/bin/env python3
"""Writes src/app/configs/: one header per table (row class + table class) and the key enums.

Run from the repository root after changing a table's fields: python3 tools/gen_configs.py
"""
import os

T = {'i': 'int', 'f': 'float', 'b': 'bool', 's': 'std::string', 'v2': 'plat::Vector2',
     'v3': 'plat::Vector3', 'ai': 'std::vector<int>', 'af': 'std::vector<float>',
     'ab': 'std::vector<bool>', 'as': 'std::vector<std::string>',
     'av2': 'std::vector<plat::Vector2>', 'av3': 'std::vector<plat::Vector3>'}
DEF = {'i': ' = 0', 'f': ' = 0.0f', 'b': ' = false'}


def f(fields_text):
    out = []
    for field in fields_text.split():
        name, ty = field.split(':')
        out.append((name, ty))
    return out


REWARD_BOX = 'RewardId:ai RewardUnit:ai RewardCount:ai'
PRIZE = 'reward:ai boxid:ai'
TABLES = [
    # global settings and the text table
    ('GlobalConfig', 'Global_Key', 'value_int:i value_string:s value_int_array:ai'),
    ('LanguageConfig', 'Language_Key', 'english:s chinese:s TraditionalChinese:s German:s Spanish:s '
     'Italian:s French:s Portuguese:s Japanese:s Korean:s Russian:s'),
    # level and gameplay tables
    ('AssetConfig', None, 'name:s lockLevel:i initCount:i price:i quickBuyCount:i desc:s'),
    ('ThemeConfig', None, 'name:s maxLevel:i chests:ai chestGiftIds:ai chestIconId:ai coinIndex:ai '
     'bossIndex:ai prefabName:s rewardIds:ai museumId:ai extraReward_1:ai extraReward_2:ai boxLevel:ai boxId:ai'),
    ('BossConfig', None, 'maxHp:i attackScores:ai maxEnergy:i initialEnergy:i isFinal:b skills:ai '
     'hurtTime:f dialogueOffset:v2 enterDialogue:i exitDialogue:i'),
    ('BossSkillConfig', None, 'type:i buffID:i value1:i value2:i value3:i value4:i'),
    ('BuffConfig', None, 'type:i depth:i duration:i value:i'),
    ('DiglettSkillConfig', None, 'firstArise:i frequency:i speed:i scope:ai'),
    ('MapConfig', None, 'adornments:ai positions:av2 layer:ai rotations:ai isOverturn:ab'),
    ('TargetPriorityConfig', None, 'type:i priority:i'),
    ('ActivityConfig', 'Activity_Key', 'progress:ai progressRewards:ai specialCollect:ai'),
    ('ToleranceStrategyConfig', None, 'theme:i level:i recoveryValue:i tolerance:i recoveryDiffValue:i toleranceDiff:i'),
    ('ToleranceStrategyInfoConfig', 'ToleranceStrategyInfo_key', 'value:f tolerance:i levelCount:i'),
    ('DialogueConfig', None, 'contents:as'),
    # meta, shop and progression tables
    ('AvatarConfig', None, 'picId:i'),
    ('ShopConfig', None, 'usd:f rmb:f discount:i title:s assetList:av3 kind:i bgImagePath:s eventID:s tag:i '
     'InvertedOrder:s Order:s'),
    ('CrownShopConfig', None, 'price:i assetList:ai'),
    ('GiftConfig', None, 'rewards:ai extraReward_1:ai extraReward_2:ai'),
    ('DailyMissionConfig', None, 'starCount:i assetList:ai Icon:ai'),
    ('DefaultDailyMissionConfig', None, 'starCount:i assetList:ai Icon:ai'),
    ('DailySignInConfig', None, 'rewards:ai extraReward_1:ai extraReward_2:ai'),
    ('DailyTaskConfig', None, 'taskTime:i targetType:i targetCount:i Reward:ai RewardBoxId:i level:i'),
    ('DailyTaskBoxConfig', None, REWARD_BOX + ' extraReward_1:ai extraReward_2:ai'),
    ('HomeTurntableConfig', None, 'Key:i ' + ' '.join('reward%d:ai' % i for i in range(1, 9))),
    ('TurntableConfig', None, 'Key:i ' + ' '.join('reward%d:ai' % i for i in range(1, 7))),
    ('LevelKeyConfig', None, 'keyCount:i rewards:ai'),
    ('MilepostRewardConfig', None, 'rewards:ai'),
    ('TowerSkinConfig', None, 'name:s debrisID:i debrisNum:i debrisPrice:i debrisSellPrice:i BuyPrice:i '
     'USPrice:f UnLockLevel:i FreeBoxWeight:i CoinBoxWeight:i OtherBoxWeight:i TrialUIWeight:i TrialLevel:i '
     'TrialTime:i ResType:s'),
    ('TreasureExpConfig', None, 'exp:ai normalRewardId:ai normalRewardUnit:ai normalRewardCount:ai '
     'normalRewardBoxConfigId:ai goldRewardId:ai goldRewardUnit:ai goldRewardCount:ai goldRewardBoxConfigId:ai'),
    ('TreasureBoxConfigConfig', None, REWARD_BOX + ' extraReward_1:ai extraReward_2:ai'),
    ('AntiaddictionConfig', None, 'text:s'),
    ('AntiaddictionAccountConfig', None, 'account:s password:s userName:s idCard:s accountType:s '
     'accountTheme:i accountLevel:i coinType:i cashType:i magniferType:i'),
    # event and ranking tables
    ('EventConfig', None, 'levelCount:i name:s showIndex:i group:s levelConfig:s unLock:i day:i isLife:b cd:i '
     'isOpen:b RechallengeCoin:i value:i type:i'),
    ('EventRewardsConfig', None, 'eventId:i level:i passLaw:b eventRewardId:ai eventRewardUnit:ai '
     'eventRewardCount:ai eventRewardBoxId:ai'),
    ('EventBoxConfigConfig', None, REWARD_BOX),
    ('ChallengeConfig', None, 'maxLevel:i unLock:i'),
    ('ChallengeCompleteConfig', None, 'theme:i level:i pass:f'),
    ('BalloonConfig', None, 'level:i rewards:ai'),
    ('HundredBattlesConfig', None, 'WinWeight:i'),
    ('FrogRankingFakeDataConfig', None, 'levelRange:ai endTime:ai'),
    ('FrogRankingPrizeConfig', None, 'reward_1:ai reward_2:ai reward_3:ai'),
    ('MineMissionConfig', None, 'reward_1:ai reward_2:ai reward_3:ai'),
    ('RankingPrizeConfig', None, PRIZE),
    ('ChristmasRankingPrizeConfig', None, PRIZE),
    ('ClownRankingPrizeConfig', None, PRIZE),
    ('MinerRankingPrizeConfig', None, PRIZE),
    ('MoleRankingPrizeConfig', None, PRIZE),
    ('StarRankingPrizeConfig', None, PRIZE),
    # presentation and tutorial tables
    ('EffectsConfig', None, 'path:s length:i isStart:b isLoop:b isCache:b isScene:b'),
    ('AudioConfig', 'Audio_Key', 'type:i isLoop:b length:f'),
    ('BallsConfig', None, 'path:s length:f isStart:b isLoop:b'),
    ('GuideCompelConfig', None, 'level:i guideId:i'),
    ('GuidePanelConfig', None, 'level:i'),
    ('GuideConfig', None, 'steps:as isRepeat:b'),
    ('GuideItemConfig', 'GuideItem_Key', 'type:i intensity:i isPause:b disableClickOnWait:b simulateClickType:i '
     'isChildClick:b path:as isShowHide:b delay:f isShowDesc:b desc:s descOffset:f btnShow:as arrowType:i '
     'arrowOffset:v3 arrowDir:i touchRange:i arrowInfos:ai'),
]
assert len(TABLES) == 55, len(TABLES)

GLOBAL_KEYS = ('Theme_Count Level_Count Prop_Duration Prop_Space Shoot_Space Revive_Count Revive_Cost Base_Score '
               'Combo_Score Obstacle_Score PropClear_Multiple EndDis_Score SpaceClear_Score Step_Score '
               'PathPush_Score Base_Energy Combo_Energy Prop_Energy MaxCombo_Energy AceClear_Energy '
               'GapClear_Energy Question_Count Life_MaxValue Life_AddTime Life_UnlimiedTime Life_FillUpCoin '
               'Magnifier_MaxValue Magnifier_AddTime Magnifier_FillUpCoin UnlockTreasureLevel ShopVideoCoins '
               'GameLosePropWeight GameLosePropUnlockLevel ReturnReward ChipConvertGainBall SkinFreeBoxTime '
               'SkinCoinPrice SkinFreeDebris SkinCoinDebris').split()
assert len(GLOBAL_KEYS) == 39
GUIDE_KEYS = ('Main_LevelBtn, StartPanel_StartBtn, Game_Clear, Game_Target, Game_Lose, Game_Energy, Game_Clear2, '
              'Game_Tower, Game_Clear4, Game_Tower2, Game_Clear6, Game_Target2, Game_Step, Game_VineClear, '
              'Game_ChainClear, Game_Grass, Game_SpriteClear, Game_TargetWave, Game_Target3, Game_RanseBtn, '
              'Game_Ranse, Game_RanseClear, Game_RocketBtn, Game_Rocket, Game_HammerBtn, Game_Hammer, '
              'Game_DrillBtn, Game_Drill, Boss_Clear, Boss_Attack, Boss_Hp, Game_Target4, Game_Stone, SwitchTower, '
              'Start_Prop, Main_TreasureBtn, Treasure_Progress, Treasure_NorRewards, Treasure_Rewards, Main_Museum, '
              'Museum_Click, Main_Room, Room_Task, Room_Unlock, Room_BackMain, Room_LevelBtn, Main_Dig, Btn_Dig, '
              'Dig1, Dig2, Dig3, DigMuseum, LookMuseumReward, FreeRevive, EventGame_GuideBirdBox, EventGame_Clear, '
              'StartLevel_Winning, HydrogenBalloons, HydrogenBalloons_Free, FullSavingPot, Boss7_Clear, '
              'Boss7_Attack, FreeRemoveAds, UseSkin, BreadMake, BreadMake_1, BreadMake_2, JellyBall, BadFood_1, '
              'BadFood_2, BadFood_3, Chameleon, Bear_1, Bear_2, Game_Chameleon, Alchemy_1, Alchemy_2, '
              'Balloon_ClickTips, MinerClaw, ChristmasMinerClaw, WeeklyOpen, ChangeName, MoleGuide_1, MoleGuide_2, '
              'HundredBattle, HundredBattle_1, HundredBattle_2, HundredBattle_3, GuildOpen, SceneStele_1, '
              'SceneStele_2, SceneStele_3').split(', ')
assert len(GUIDE_KEYS) == 92
AUDIO_KEYS = ('BGM_Menu, BGM_Rainforest, BGM_Desert, BGM_Winter, BGM_Volcano, BGM_Boss, AMB_Rainforest, AMB_Desert, '
              'AMB_Winter, AMB_Volcano, Btn, LevelBtn, Msg, MsgClose, BuySuccess, PickCoin, ChestFull, ChestIn, '
              'ChestJump, ChestOpen, Claim, MainStars, StarIn, Target_woosh, Ball_in, Ball_out, SwitchBall, Shoot, '
              'Slience, TouchBall, ShootInWall, BallMatch01, BallMatch02, BallMatch03, TargetCollect, Tick, '
              'SpecialBall, GetSpecialBall, Match_vineball, Match_sandball, Match_snow, Match_lava, Match_cloud, '
              'Match_elves, RockBallRolling, InHole, PowerFull, PowerChimes, PowerBlowup, GetBomb, BombIgnite, '
              'BombBlowup, GetLandmine, Landmine, Combo01, Combo02, Combo03, Combo04, Combo05, Combo06, GapClear, '
              'AceClear, PropMagicPigment, PropRocket01, PropRocket02, RocketBlowup, PropHammer, ScoreEffect, '
              'Revive01, Revive02, RemindMoves, Completed, MovesScore, MovesPop01, MovesPop02, MovesPop03, '
              'SpreadFlowers, Lose, CompletedStars01, CompletedStars02, CompletedStars03, BossIn, HitBoss, '
              'BossEscape, BossDeath, Boss1Roar, Boss1Attack, Boss2Roar, Boss2Attack, Boss3Roar, Boss3Attack, '
              'Boss4Roar, Boss4Attack, Boss4Impact, Relic_Unlock, BattlePassLine, BattlePassUnlock, ChapterUnlock, '
              'ClaimCash, Exhibition, Progress, Relic_Completed, Relic_In, Slide, Correct01, Error, Pickup, '
              'Pickdown, DiamondIn, Correct02, Light01, Light02, DiamondAppear, Inside, Correct03, Btn02, '
              'ChainUnlock, ChainLock, Horn01, Horn02, Horn03, Move_In, BuildComplete, CashFly, CashIn, Table, '
              'Sofa, Picture, Globe, Chandelier, Barrel, Bookcase, Carpet, TreasureChest, Flower, Flowerpot, '
              'Curtains, Desktop').split(', ')
assert len(AUDIO_KEYS) == 138
# Clips the level and the screens play by name that the list above lacks; appended so the ids
# of the keys above stay as they are.
AUDIO_KEYS += ['Booster_Throw2', 'Boss_Clown_Impact', 'CollectHit', 'Combo_01', 'FoodIn', 'MagicDiamondIn',
               'MagnetBreak', 'Slience2', 'StreakBoostIn', 'SwitchMask', 'WinningStreakIn', 'BrindoMatch',
               'Frozen', 'StreakRocket', 'StreakBoomerang', 'StreakBoom', 'StreakColorBallStart',
               'StreakColorBallExplosion', 'PropDrill_in', 'PropDrill_go', 'PropDrill_Break',
               'Shuriken_TargetBreak', 'Shuriken_NotTarget', 'Match_chains', 'Match_iceball', 'Match_Candy',
               'Match_SpiderWeb', 'GetCheckpoint', 'OverTake2']
# Moles, the mini bomb, lightning ball, surprise box, spirits and ninja dogs.
AUDIO_KEYS += ['TargetCollect2', 'HitMouse', 'HitMouse02', 'LightningToBoss', 'LightningToBall',
               'Match_ClownBox01', 'Match_ClownBox02', 'Match_ClownBoxBoom', 'HoneycombHit', 'Match_honeycomb',
               'GravestoneHit', 'Match_Gravestone', 'Match_FlameSpirit', 'Match_FlameSpirit_Angry',
               'Match_FlameSpirit_Boom', 'Match_VineSpirit', 'Match_VineSpirit_Angry', 'Match_VineSpirit_Boom',
               'Match_VineSpirit_Impact', 'Boss_Clown_Out', 'Match_NinjaDog03', 'NinjaDog_Leave']
# The HUD's collect flights landing and the win celebration's badge.
AUDIO_KEYS += ['Chameleon', 'TargetCollect03', 'CollectGold', 'TreasureGain', 'GetEnergy']
# Sounds of the obstacle balls of the chain (statues, pots, eggs, barrels, shells, crystals, wool,
# flowers, ore, joined pieces, guards and crowns).
AUDIO_KEYS += ['CrystalBreak', 'GetFish', 'MatchCupid', 'Match_ClayPot01', 'Match_ClayPot02', 'Match_CollectCrown',
               'Match_CollectFossilFish', 'Match_Crown', 'Match_Dino01', 'Match_Dino02', 'Match_Flower01',
               'Match_Flower02', 'Match_FossilFish', 'Match_Guard01', 'Match_Guard02', 'Match_Magnet', 'Match_Ore',
               'Match_Oreo', 'Match_RagingStoneSingle', 'Match_RagingStone_Strike', 'Match_StatueBreak',
               'Match_Wooden', 'Match_YarnBallsBreak', 'Match_diamond', 'ShellBreak', 'ShellClose', 'ShellOpen']
# Balls that give way to shots: grass, bubble and ghost sounds.
AUDIO_KEYS += ['Match_Grass', 'Match_bubble', 'GhostHit', 'GhostKill']
# The end hole's near-death warning, the snowman and the food creature.
AUDIO_KEYS += ['Warning', 'SnowImpact', 'SnowmanCollect', 'CorrectFood']
# Boss cries, entrances, exits and skill casts.
AUDIO_KEYS += ['HitBoss%d' % n for n in range(1, 11)] + [
    'Boss_Clown_Hit', 'Boss_Clown_In', 'Boss_Clown_Out', 'Boss9In', 'Boss8Flap', 'Boss_Bull_In', 'Boss5Attack',
    'Boss5Impact', 'Boss6Attack', 'Boss7Attack', 'Boss8Attack']
# The energy bottle's launch.
AUDIO_KEYS += ['PowerShoot']
# Sounds of the revive offer, the prize wheel and the reward popups.
AUDIO_KEYS += ['Scroll', 'CollectDaily', 'DigTreasure', 'SpinShuffle']
# Rolling food (a jelly hit, rotten food cleared); the chomper and the dragon opening and closing;
# the gun ball loaded; a ginger ball broken.
AUDIO_KEYS += ['Match_Jelly', 'Match_RotFood', 'Match_PiranhaOpen', 'Match_PiranhaClose', 'Match_Dragon01',
               'Match_Dragon02', 'Match_GunBag', 'Match_GBMan02']
# The ladder events: a node won or broken, a shield lost or given back, a finished event.
AUDIO_KEYS += ['LevelDiamond', 'LevelBreak', 'LostShield', 'RestoreShield', 'EventCompleted']
# The shooter's darts counter: a dart earned, the darts handed to the shooter.
AUDIO_KEYS += ['Shuriken_Get', 'Shuriken_Ready']
# Machine parts and festive balls.
AUDIO_KEYS += ['Match_Parts', 'PartsSteam', 'PartsBreak', 'Match_MerryLights01', 'Match_MerryLights02']
# Flights that change one chain ball: the ginger spell's impact, the seed hitting a ball.
AUDIO_KEYS += ['GBMan_MagicImpact', 'Boss1Impact']
# The magic hat and the cat box, the octopus and the ginger man, stockings, egg boxes and potions.
AUDIO_KEYS += ['Match_Hat01', 'Match_Hat02', 'Match_Hat03', 'Match_CatOut', 'Match_Octopus', 'Match_Socks',
               'Match_DinoNest', 'Match_MagicPotion', 'Match_GBMan01', 'GBMan_Magic', 'GBMan_MagicImpact']
# The win-streak strip's chest closing.
AUDIO_KEYS += ['WinningStreakClose']
# Scene blockers and collectors (logs, the trick box, the birdcage) and the layered balls.
AUDIO_KEYS += ['Log', 'Match_Onigiri', 'Match_OnigiriCollect', 'Match_Pumpkin', 'Match_PumpkinRecover',
               'Match_BottleMap01', 'Match_BottleMap02', 'Match_Sword', 'Match_SwordBreak', 'TargetBreak',
               'TrickBox_CollectBall', 'TrickBox_KnifeDrop', 'TrickBox_Open', 'TrickBox_Break',
               'TrickBox_CollectBear', 'BoxBreak', 'BirdTweet']
# The mole boss, the pirate barrel, the stone tablet, the track-side cat and pot, the drift ship.
AUDIO_KEYS += ['MouseUp', 'SwordInBarrel', 'SwordInPirate', 'PirateLaugh', 'PirateOuch', 'BoxBreak',
               'Match_StoneTablet', 'Match_StoneTablet_In', 'Match_StoneTablet_Dust', 'Match_StoneTablet_Flash',
               'Match_Cat_YarnBalls', 'SecretPot_Break', 'SecretPot_ThrowBall', 'ShipGo', 'ShipReach']
# The mirror shooter breaking, the claw body and its gauge, the dartboard broken, the boss fire landing.
AUDIO_KEYS += ['PirateCannonBreak', 'Pull', 'Clip', 'FishRush', 'GoldRush', 'CatIn', 'MinerOut', 'Match_Octopus',
               'Match_Octopus_Hit', 'TargetBreak', 'Boss7Impact']
# The sequenced boss skills (missiles, gun, cooking, juggling) and the cauldron and oven.
AUDIO_KEYS += ['Boss9Attack', 'Boss9Rocket', 'BossGun', 'Boss10Attack', 'Boss_Clown_Attack', 'MagicCauldron', 'FoodDone',
               'Boss1Impact', 'GunLoad', 'GunShot']
# The spider's web jumping to its neighbour.
AUDIO_KEYS += ['SpiderWebJump']
# The piggy bank and the offer popups opening.
AUDIO_KEYS += ['PiggyCoin', 'GoldPiggy', 'PiggyNotFull', 'PiggyFull', 'PiggyBreak', 'PiggyLost', 'BountySaleOpen',
               'RainbowSaleOpen', 'PearlSaleOpen', 'TreasureSaleOpen', 'WeekendSaleOpen', 'ChristmasSaleOpen',
               'SantaClawOfferOpen', 'LevelUnlock']
# The weekly board: the player's row rising, the rows it passes, a climb onto the podium, the
# row settling and the week's prize claimed.
AUDIO_KEYS += ['Rank_Up', 'Rank_Rise', 'Rank_RiseTo123', 'TreasureIn', 'claim']
# The battle pass, its bank and buttons, the daily task widget and the milestone panel.
AUDIO_KEYS += ['TreasureFull', 'TreasureIn', 'BuyMPSuccess', 'StrongBoxIn', 'CollectDaily', 'NewReward', 'DiamondIn',
               'Milestone', 'Claim']
# The room and star races' screens: a better place, a rival overtaken in the level, the star
# race icon's landing and gain.
AUDIO_KEYS += ['NewRecord', 'OverTake', 'OverTake2', 'TargetCollect', 'CollectGold', 'HitIn01', 'Gain02']
# The starter, remove-ads and subscription offers and the rewarded-video coin ladder.
AUDIO_KEYS += ['BeginnerOffer_Bird', 'NoAdsOfferOpen', 'SubscriptionOpen', 'OpenVideoCoin', 'GetVideoCoin']
# The shooter skins' card panels and the spin wheels.
AUDIO_KEYS += ['CardWhoosh', 'TapCard', 'CardToCoin', 'DigNormal', 'SpinOpen', 'SpinPrize', 'SpinRotate']
# The weekend races: the mining cart's ore broken and gained, a race won by the player or by
# another, the two races' music, the race icons' hits and gains, the festive menu music.
AUDIO_KEYS += ['BulbBreak', 'GetCrystal', 'YouWin', 'OthersWin', 'EventMine', 'SaillingRace', 'HitIn04', 'Gain02',
               'BGM_Xmas']
# The balloon climb's icon; the 100-player race's map, matching screen and prize.
AUDIO_KEYS += ['HitIn04', 'Gain02', 'PlayersJump', 'StoneBreak', 'PlayersCountDown', 'FindingPlayer', 'YouWin']
# The snow ladder's broken node, the level map's next level, the card draw, the pass window's lines.
AUDIO_KEYS += ['BulbBreak', 'NewLevel', 'TapCard', 'CardFlip', 'LineOut', 'LineIn']
# The team page's coin reward; the frog derby's music, hops, win and loss.
AUDIO_KEYS += ['TeamClaim', 'EventFrog', 'Event_FrogJump', 'YouWin', 'Lose2']
# The story animation's voice.
AUDIO_KEYS += ['StartAnimation']
# The blocks above may name a sound twice; each key is listed once, at its first place. (Keep
# this after the last block.)
AUDIO_KEYS = list(dict.fromkeys(AUDIO_KEYS))
TOL_KEYS = ['returnPlayer', 'payingPlayers', 'increaseDifficulty', 'paintBucket', 'colorBomb', 'hammer', 'drill',
            'aimLine', 'landmine', 'threeBombs']
HERE = os.path.dirname(os.path.abspath(__file__))
LANG_KEYS = [l.strip() for l in open(os.path.join(HERE, 'language_keys.txt')) if l.strip()]
# Keys are only ever appended (their line is their row id).
assert len(LANG_KEYS) >= 1120

ENUMS = [('Global_Key', GLOBAL_KEYS), ('Language_Key', LANG_KEYS), ('Activity_Key', ['Christmas']),
         ('ToleranceStrategyInfo_key', TOL_KEYS), ('Audio_Key', AUDIO_KEYS), ('GuideItem_Key', GUIDE_KEYS)]

OUT = os.path.join(HERE, '..', 'src', 'app', 'configs')
HDR = '// Generated by tools/gen_configs.py from the table field lists; edit the generator, not this file.\n'


def write(name, text):
    path = os.path.join(OUT, name)
    with open(path, 'w') as fh:
        fh.write(text)


def gen_keys():
    h = ['#pragma once', HDR + '// Key enumerations of the six tables looked up by key; a member\'s number is its row id.',
         '#include <optional>', '#include <string_view>', '']
    c = ['#include "app/configs/ConfigKeys.h"', '', '#include "app/configs/EnumNames.h"', '']
    for name, members in ENUMS:
        h.append('enum class %s : int {' % name)
        for i, m in enumerate(members):
            h.append('    %s = %d,' % (m, i))
        h.append('};')
        h.append('constexpr int k%sCount = %d;' % (name.replace('_', ''), len(members)))
        h.append('// The member name ("" for a number outside the enumeration).')
        h.append('std::string_view EnumName(%s key);' % name)
        h.append('// The member of that name; ignoreCase compares without regard to letter case.')
        h.append('std::optional<%s> Parse%s(std::string_view name, bool ignoreCase = true);' % (name, name))
        h.append('')
        c.append('namespace {')
        c.append('constexpr std::string_view k%sNames[] = {' % name)
        for m in members:
            c.append('    "%s",' % m)
        c.append('};')
        c.append('}  // namespace')
        c.append('std::string_view EnumName(%s key) { return EnumNames::Name(k%sNames, static_cast<int>(key)); }'
                 % (name, name))
        c.append('std::optional<%s> Parse%s(std::string_view name, bool ignoreCase) {' % (name, name))
        c.append('    int i = EnumNames::Find(k%sNames, name, ignoreCase);' % name)
        c.append('    if (i < 0) return std::nullopt;')
        c.append('    return static_cast<%s>(i);' % name)
        c.append('}')
        c.append('')
    write('ConfigKeys.h', '\n'.join(h))
    write('ConfigKeys.cpp', '\n'.join(c))


def gen_table(name, key, fields_text):
    row = name + 'Data'
    fields = f(fields_text)
    incs = ['#include <string>', '#include <vector>', '', '#include "app/BaseConfig.h"']
    if key:
        incs.append('#include "app/configs/ConfigKeys.h"')
    h = ['#pragma once', HDR.rstrip()] + incs + ['']
    h.append('class %s : public BaseConfigData {' % row)
    h.append('public:')
    for n, ty in fields:
        h.append('    %s %s%s;' % (T[ty], n, DEF.get(ty, '')))
    h.append('};')
    h.append('')
    h.append('inline std::string ReadRow(const nlohmann::json& j, %s& r) {' % row)
    h.append('    std::string err = ConfigJson::RowHeader(j, r.id);')
    h.append('    if (!err.empty()) return err;')
    for n, ty in fields:
        h.append('    ConfigJson::Field(j, "%s", r.%s, err);' % (n, n))
    h.append('    return err;')
    h.append('}')
    h.append('')
    h.append('class %s final : public ConfigTable<%s, %s> {' % (name, name, row))
    h.append('public:')
    h.append('    static constexpr const char* kTableName = "%s";' % name)
    if key:
        h.append('    using ConfigTable::GetData;')
        h.append('    static const %s* GetData(%s key) { return GetData(static_cast<int>(key)); }' % (row, key))
    h.append('')
    h.append('private:')
    h.append('    friend class ConfigTable<%s, %s>;' % (name, row))
    h.append('    %s() = default;' % name)
    h.append('};')
    h.append('')
    write(name + '.h', '\n'.join(h))


def gen_all():
    h = ['#pragma once', HDR.rstrip(), '// Every configuration table, for tools that walk them all.', '#include <string>',
         '#include <functional>', '', '#include "app/ConfigInfo.h"', '']
    h.append('namespace AllConfigs {')
    h.append('constexpr int kTableCount = %d;' % len(TABLES))
    h.append('// Calls fn once per table, in catalogue order; loads each table on its way.')
    h.append('void ForEach(const std::function<void(const ConfigInfo&)>& fn);')
    h.append('}  // namespace AllConfigs')
    h.append('')
    write('AllConfigs.h', '\n'.join(h))
    c = ['#include "app/configs/AllConfigs.h"', '']
    for name, _, _ in TABLES:
        c.append('#include "app/configs/%s.h"' % name)
    c.append('')
    c.append('namespace AllConfigs {')
    c.append('void ForEach(const std::function<void(const ConfigInfo&)>& fn) {')
    for name, _, _ in TABLES:
        c.append('    fn(ConfigInfo::Of<%s>());' % name)
    c.append('}')
    c.append('}  // namespace AllConfigs')
    c.append('')
    write('AllConfigs.cpp', '\n'.join(c))


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    gen_keys()
    for t in TABLES:
        gen_table(*t)
    gen_all()
