#!/usr/bin/env python3
"""Authors data/Configs/*.json (every table except LanguageConfig, see gen_text.py).

The rows are our own design data: 3 chapters of 20 main levels (60 levels), rewards as
triples (asset type, unlimited flag, amount). Edit the rows here and run it again:
    python3 tools/gen_data.py
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'Configs')
rng = random.Random(4)

# AssetType numbers
LIFE, COIN, PAINT, CBOMB, HAMMER, CROWN, DRILL, STEP, AIM, MINE, BOMBS = 0, 1, 10, 11, 12, 13, 14, 15, 20, 21, 22
CHEST = [30, 31, 32, 33, 34]
TOWERCHIP = 100
THEMES, LEVELS_PER_THEME = 3, 20
LEVEL_COUNT = THEMES * LEVELS_PER_THEME


def write(name, rows):
    with open(os.path.join(OUT, name + '.json'), 'w', encoding='utf-8') as fh:
        fh.write('[\n')
        fh.write(',\n'.join('  ' + json.dumps(r, ensure_ascii=False) for r in rows))
        fh.write('\n]\n')


def R(*triples):
    out = []
    for t in triples:
        out += list(t)
    return out


def glob():
    keys = {
        'Theme_Count': THEMES, 'Level_Count': LEVEL_COUNT, 'Prop_Duration': 10, 'Prop_Space': 0, 'Shoot_Space': 250,
        'Revive_Count': 0, 'Revive_Cost': [900, 1900, 2900], 'Base_Score': 10, 'Combo_Score': [0, 20, 40, 60, 80, 100],
        'Obstacle_Score': 30, 'PropClear_Multiple': 2, 'EndDis_Score': 5, 'SpaceClear_Score': 50, 'Step_Score': 100,
        'PathPush_Score': 20, 'Base_Energy': 2, 'Combo_Energy': 3, 'Prop_Energy': 4,
        'MaxCombo_Energy': [0, 2, 4, 6, 8, 10], 'AceClear_Energy': 5, 'GapClear_Energy': 5, 'Question_Count': 0,
        'Life_MaxValue': 5, 'Life_AddTime': 1800, 'Life_UnlimiedTime': 0, 'Life_FillUpCoin': 900,
        'Magnifier_MaxValue': 0, 'Magnifier_AddTime': 0, 'Magnifier_FillUpCoin': 0, 'UnlockTreasureLevel': 8,
        'ShopVideoCoins': 0, 'GameLosePropWeight': [30, 20, 15, 15, 10, 10], 'GameLosePropUnlockLevel': 6,
        'ReturnReward': 0, 'ChipConvertGainBall': 0, 'SkinFreeBoxTime': 4, 'SkinCoinPrice': 500,
        'SkinFreeDebris': 2, 'SkinCoinDebris': 5,
    }
    rows = []
    for i, (k, v) in enumerate(keys.items()):
        row = {'id': i, 'value_int': v if isinstance(v, int) else 0, 'value_string': '',
               'value_int_array': v if isinstance(v, list) else []}
        rows.append(row)
    write('GlobalConfig', rows)


def assets():
    A = [  # id, name key, desc key, lockLevel, initCount, price, quickBuyCount
        (LIFE, 'MoreLife_Title', 'MoreLife_Description', 0, 5, 900, 5),
        (COIN, 'Home_FreeCoins', 'Home_FreeCoins', 0, 500, 0, 0),
        (2, 'Premium_Coins', 'Premium_Coins', 0, 0, 0, 0),
        (3, 'Home_Collection', 'Home_Collection', 0, 0, 0, 0),
        (4, 'Home_GetStartitle', 'Home_GetStarText', 0, 0, 0, 0),
        (PAINT, 'Tutorial_Item02', 'Tutorial_Item02', 9, 1, 600, 3),
        (CBOMB, 'Tutorial_Item03', 'Tutorial_Item03', 12, 1, 700, 3),
        (HAMMER, 'Tutorial_Item04', 'Tutorial_Item04', 15, 1, 800, 3),
        (CROWN, 'MasterLeague_Title', 'MasterLeague_Desc', 0, 0, 0, 0),
        (DRILL, 'Tutorial_TapDrill', 'Tutorial_TapDrill', 18, 1, 800, 3),
        (STEP, 'GoldMap_MoreShots', 'GoldMap_MoreShots', 0, 0, 300, 5),
        (16, 'Home_RemoveAds', 'Home_RemoveAds_Text', 0, 0, 0, 0),
        (AIM, 'Tutorial_Booster', 'Tutorial_Booster', 5, 1, 500, 3),
        (MINE, 'Tutorial_Booster', 'Tutorial_Booster', 7, 1, 500, 3),
        (BOMBS, 'Tutorial_Booster', 'Tutorial_Booster', 11, 1, 600, 3),
        (29, 'Element_parts', 'Tutorial_Parts', 0, 0, 0, 0),
    ] + [(c, 'LevelChest_Title', 'LevelChest_Desc', 0, 0, 0, 0) for c in CHEST] + [
        (50, 'RollDiscount_Life', 'RollDiscount_LifeDex', 0, 0, 0, 0),
        (51, 'RollDiscount_Life', 'RollDiscount_LifeHost', 0, 0, 0, 0),
        (TOWERCHIP, 'Home_TapTurret', 'Stats_General_Turret', 0, 0, 0, 0),
        (117, 'Tutorial_Booster', 'Tutorial_Booster', 0, 0, 0, 0),
        (118, 'Tutorial_Booster', 'Tutorial_Booster', 0, 0, 0, 0),
        (119, 'Tutorial_Booster', 'Tutorial_Booster', 0, 0, 0, 0),
        (120, 'Element_colorball', 'Tutorial_colourball', 0, 0, 0, 0),
        (130, 'Tutorial_Miner', 'Tutorial_Miner', 0, 0, 0, 0),
        (300, 'GoldMap_GoldenName', 'GoldMap_GetGoldenName', 0, 0, 0, 0),
        (400, 'Avatar_Title', 'EditProfile_Avatar', 0, 0, 0, 0),
    ]
    write('AssetConfig', [{'id': a[0], 'name': a[1], 'lockLevel': a[3], 'initCount': a[4], 'price': a[5],
                           'quickBuyCount': a[6], 'desc': a[2]} for a in A])


def gifts():
    rows = []
    # chapter chests: 100 + theme * 10 + chest index
    for t in range(THEMES):
        for c in range(3):
            rows.append({'id': 100 + t * 10 + c, 'rewards': R((COIN, 0, 100 + 50 * c + 50 * t), (PAINT + c, 0, 1)),
                         'extraReward_1': R((LIFE, 1, 1800)), 'extraReward_2': []})
    for place, coins in enumerate([500, 300, 150]):  # sea race places
        rows.append({'id': 10100 + place, 'rewards': R((COIN, 0, coins), (CHEST[2 - place], 0, 1)),
                     'extraReward_1': [], 'extraReward_2': []})
    for place, coins in enumerate([800, 500, 300]):  # weekly ranking places
        rows.append({'id': 10200 + place, 'rewards': R((COIN, 0, coins), (HAMMER, 0, 2 - min(place, 1)), (LIFE, 1, 3600)),
                     'extraReward_1': [], 'extraReward_2': []})
    write('GiftConfig', rows)
    return rows


def themes():
    names = ['Rainforest', 'Desert', 'Winter']
    rows = []
    for t in range(THEMES):
        rows.append({'id': t, 'name': names[t], 'maxLevel': LEVELS_PER_THEME, 'chests': [7, 14, 20],
                     'chestGiftIds': [100 + t * 10 + c for c in range(3)], 'chestIconId': [30, 31, 32],
                     'coinIndex': [6, 13], 'bossIndex': [10, 20], 'prefabName': 'Island_%d' % t,
                     'rewardIds': R((COIN, 0, 300 + 100 * t)), 'museumId': [t * 3 + 1, t * 3 + 2, t * 3 + 3],
                     'extraReward_1': R((LIFE, 1, 3600)), 'extraReward_2': [], 'boxLevel': [5, 15], 'boxId': [1, 2]})
    write('ThemeConfig', rows)


def bosses():
    # BuffConfig: kinds 1 slow, 2 speed up, 3 freeze shooter, 4 shield; 10005 the paint bucket's
    # frozen chains (ball speed x 0), 10022 the chains held while colour-bomb rockets fly
    buffs = [(1, 1, 1, 5000, 50), (2, 2, 1, 4000, 150), (3, 3, 1, 3000, 1), (4, 4, 2, 6000, 3), (5, 2, 2, 6000, 200),
             (10005, 0, 3, 5000, 0), (10022, 3, 3, 10000, 0)]
    # The timed prop badges on balls: slow the chains to half, stop them, push them back.
    buffs += [(10001, 0, 2, 5000, 500), (10002, 0, 2, 3000, 0), (10003, 0, 2, 1000, -1000)]
    # The landmine blast holds the chains at half speed for three seconds.
    buffs += [(10004, 0, 2, 3000, 50)]
    # The boss buffs: slowed shots (snow), reversed aim (fire), silence (lava), the wind's hold on the chains.
    buffs += [(11, 8, 1, 5000, 600), (12, 9, 1, 5000, 0), (13, 10, 1, 4000, 0), (14, 7, 1, 6000, 300)]
    # Attacks on the shooter: the bees' sting (silenced for 3 s), the fire boss's flames and the
    # gravestone's reverse skill (aim reversed).
    buffs += [(10023, 4, 1, 3000, 0), (10024, 6, 1, 5000, 0), (10025, 6, 1, 5000, 0)]
    write('BuffConfig', [{'id': b[0], 'type': b[1], 'depth': b[2], 'duration': b[3], 'value': b[4]} for b in buffs])
    skills = [  # id, type, buffID, values
        (1, 1, 0, 3, 0, 0, 0), (2, 2, 11, 4, 0, 0, 0), (3, 3, 13, 2, 5, 0, 0), (4, 4, 3, 0, 0, 0, 0),
        (5, 5, 0, 4, 8, 5, 0), (6, 2, 11, 6, 0, 0, 0), (7, 6, 12, 5, 0, 0, 0), (8, 1, 0, 5, 0, 0, 0),
        (9, 0, 0, 3, 0, 0, 0), (10, 7, 14, 0, 0, 0, 0)]
    # The later four bosses' sequenced skills: 3 missiles landing one of the buffs 11-13, 3 gun
    # shots, 3 cooking steps, the three juggled balls.
    skills += [(11, 8, 0, 3, 11, 12, 13), (12, 9, 0, 3, 0, 0, 0), (13, 10, 0, 3, 0, 0, 0), (14, 11, 0, 0, 0, 0, 0)]
    # Each of the first eight bosses casts the skill of its own kind first (vines, sand, snow,
    # silence, ink, moles, fire, wind); the later four have their own sequenced skills.
    own = {0: [9, 1], 1: [1, 8], 2: [2, 6], 3: [3, 9], 4: [4, 1], 5: [5, 1], 6: [7, 3], 7: [10, 2]}
    own.update({8: [11], 9: [12], 10: [13], 11: [14]})
    write('BossSkillConfig', [{'id': s[0], 'type': s[1], 'buffID': s[2], 'value1': s[3], 'value2': s[4],
                               'value3': s[5], 'value4': s[6]} for s in skills])
    rows, dialogues = [], []
    for b in range(12):
        # A boss level lasts about as long as the levels around it; the mine boss (level 60)
        # has fewer hit points, since its moles push the chains meanwhile.
        hp = [50, 52, 56, 62, 66, 52][b] if b < 6 else 44 + 6 * b
        enter, exit_ = 1 + 2 * b, 2 + 2 * b
        rows.append({'id': b + 1, 'maxHp': hp, 'attackScores': [100 + 10 * i for i in range(hp + 1)],
                     'maxEnergy': 100, 'initialEnergy': 20 + 5 * (b % 3), 'isFinal': b % 2 == 1,
                     'skills': own.get(b, [skills[b % 8][0], skills[(b + 3) % 8][0]]), 'hurtTime': 0.6,
                     'dialogueOffset': [0.0, 160.0], 'enterDialogue': enter, 'exitDialogue': exit_})
        dialogues.append({'id': enter, 'contents': ['BossDialogue_%d' % (4 * b), 'BossDialogue_%d' % (4 * b + 1)]})
        dialogues.append({'id': exit_, 'contents': ['BossDialogue_%d' % (4 * b + 2), 'BossDialogue_%d' % (4 * b + 3)]})
    write('BossConfig', rows)
    write('DialogueConfig', dialogues)
    write('DiglettSkillConfig', [{'id': 1, 'firstArise': 5, 'frequency': 12, 'speed': 300, 'scope': [3, 8]},
                                 {'id': 2, 'firstArise': 3, 'frequency': 8, 'speed': 400, 'scope': [5]}])


def maps():
    rows = []
    for m in range(THEMES * 3):  # three map styles a chapter
        n = 4 + m % 3
        # Map decoration only (grass 90-92, trees 190-192): low styles are holes and tree holes.
        rows.append({'id': m, 'adornments': [(90, 91, 92, 190, 191, 192)[(m + i) % 6] for i in range(n)],
                     'positions': [[-300.0 + 150 * i, (-1) ** i * 400.0] for i in range(n)],
                     'layer': [1] * n, 'rotations': [0, 15, -15, 30, 0, -30][:n],
                     'isOverturn': [i % 2 == 1 for i in range(n)]})
    write('MapConfig', rows)
    rows = [{'id': s, 'type': 1, 'priority': s} for s in range(6)]
    rows += [{'id': s, 'type': 2, 'priority': s - 100} for s in (101, 102, 104, 108, 110)]
    # Reward balls, moles, the mini bomb, lightning ball, surprise box, spirits and ninja dogs.
    rows += [{'id': s, 'type': 2, 'priority': s - 100}
             for s in (100, 106, 111, 117, 118, 119, 121, 124, 150, 158, 160, 161, 162, 172, 184, 186)]
    # Crowns, gems and king guards: the picker's fenced-crown and shielded-piece rules need a row.
    rows += [{'id': s, 'type': 2, 'priority': s - 100} for s in (164, 173, 180, 181)]
    write('TargetPriorityConfig', rows)
    write('ActivityConfig', [{'id': 0, 'progress': [20, 50, 100], 'progressRewards': R((COIN, 0, 200), (HAMMER, 0, 1),
                                                                                        (CHEST[1], 0, 1)),
                              'specialCollect': [1, 1, 3]}])


def tolerance():
    rows, i = [], 1
    for t in range(THEMES):
        for lv in range(1, LEVELS_PER_THEME + 1):
            rows.append({'id': i, 'theme': t, 'level': lv, 'recoveryValue': 2 + t, 'tolerance': 3 + (lv // 5),
                         'recoveryDiffValue': 1, 'toleranceDiff': 1 + t})
            i += 1
    write('ToleranceStrategyConfig', rows)
    info = [(0, 0.0, 2, 5), (1, 0.0, 3, 10), (2, 0.0, 1, 3), (3, 0.5, 1, 0), (4, 0.6, 1, 0), (5, 0.4, 1, 0),
            (6, 0.5, 1, 0), (7, 0.3, 1, 0), (8, 0.4, 1, 0), (9, 0.7, 1, 0)]
    write('ToleranceStrategyInfoConfig', [{'id': a, 'value': b, 'tolerance': c, 'levelCount': d} for a, b, c, d in info])


def meta():
    write('AvatarConfig', [{'id': i, 'picId': i} for i in range(12)])
    # id, usd, rmb, discount, title, assets [(type, amount, hours)], kind (5 coin pack, 0-4 bundle),
    # eventID, tag (1 best value, 2 popular), picture. Ids run from 0: the shop page reads them so.
    shop = [
        (0, 0.99, 6, 0, 'Home_FreeCoins', [(COIN, 1000, 0)], 5, 'coin_0.99', 0, 'pack1'),
        (1, 4.99, 30, 10, 'Home_FreeCoins', [(COIN, 5500, 0)], 5, 'coin_4.99', 0, 'pack2'),
        (2, 9.99, 68, 20, 'Home_FreeCoins', [(COIN, 12000, 0)], 5, 'coin_9.99', 1, 'pack3'),
        (3, 19.99, 128, 30, 'Home_FreeCoins', [(COIN, 26000, 0)], 5, 'coin_19.99', 0, 'pack4'),
        (4, 1.99, 12, 0, 'Reward_MoreRewards', [(COIN, 1500, 0), (HAMMER, 1, 0), (LIFE, 1, 1)], 3, 'bundle_1.99', 2,
         'gift1'),
        (5, 4.99, 30, 50, 'Reward_MoreRewards', [(COIN, 4000, 0), (PAINT, 2, 0), (CBOMB, 2, 0), (LIFE, 2, 1)], 4,
         'bundle_4.99', 1, 'gift2'),
        (6, 9.99, 68, 60, 'Reward_MoreRewards', [(COIN, 9000, 0), (PAINT, 3, 0), (CBOMB, 3, 0), (HAMMER, 3, 0),
                                              (LIFE, 6, 1)], 0, 'bundle_9.99', 0, 'gift3'),
    ]
    write('ShopConfig', [{'id': s[0], 'usd': s[1], 'rmb': float(s[2]), 'discount': s[3], 'title': s[4],
                          'assetList': [[float(a), float(b), float(c)] for a, b, c in s[5]], 'kind': s[6],
                          'bgImagePath': s[9], 'eventID': s[7], 'tag': s[8],
                          'InvertedOrder': '%02d' % (99 - s[0]), 'Order': '%02d' % s[0]} for s in shop])
    write('CrownShopConfig', [{'id': 1, 'price': 5, 'assetList': R((COIN, 0, 300))},
                              {'id': 2, 'price': 10, 'assetList': R((HAMMER, 0, 1))},
                              {'id': 3, 'price': 20, 'assetList': R((LIFE, 1, 3600))},
                              {'id': 4, 'price': 40, 'assetList': R((CHEST[2], 0, 1))}])
    missions = [{'id': i + 1, 'starCount': s, 'assetList': R((t, 0, n)), 'Icon': [t, 0, n]}
                for i, (s, t, n) in enumerate([(3, COIN, 50), (8, PAINT, 1), (15, COIN, 150), (25, CHEST[0], 1)])]
    write('DailyMissionConfig', missions)
    write('DefaultDailyMissionConfig', [dict(m, starCount=max(2, m['starCount'] - 1)) for m in missions])
    signin = [R((COIN, 0, 50)), R((PAINT, 0, 1)), R((COIN, 0, 100)), R((LIFE, 1, 1800)), R((CBOMB, 0, 1)),
              R((COIN, 0, 200)), R((CHEST[1], 0, 1), (HAMMER, 0, 1))]
    write('DailySignInConfig', [{'id': d, 'rewards': r, 'extraReward_1': [], 'extraReward_2': []}
                                for d, r in enumerate(signin)])
    boxes = [{'id': 1, 'RewardId': [COIN, LIFE], 'RewardUnit': [0, 1], 'RewardCount': [100, 7200],
              'extraReward_1': [], 'extraReward_2': []},
             {'id': 2, 'RewardId': [COIN, HAMMER, PAINT], 'RewardUnit': [0, 0, 0], 'RewardCount': [300, 1, 1],
              'extraReward_1': [], 'extraReward_2': []},
             {'id': 3, 'RewardId': [COIN, CBOMB, DRILL, LIFE], 'RewardUnit': [0, 0, 0, 1],
              'RewardCount': [600, 2, 1, 3600], 'extraReward_1': [], 'extraReward_2': []}]
    write('DailyTaskBoxConfig', boxes)
    tasks, i = [], 1
    for group in range(1, 4):
        # Targets count from the start of the chain: each task adds its own count.
        total = 0
        for j, (tt, cnt) in enumerate([(1, 3), (2, 60), (3, 5)]):
            total += cnt
            tasks.append({'id': i, 'taskTime': group, 'targetType': tt, 'targetCount': total * group,
                          'Reward': [COIN, 0, 50 * group], 'RewardBoxId': 1 + (j + group) % 3, 'level': 5})
            i += 1
    write('DailyTaskConfig', tasks)
    sectors8 = [[COIN, 0, 50, 30], [PAINT, 0, 1, 10], [COIN, 0, 100, 20], [LIFE, 1, 1800, 10], [CBOMB, 0, 1, 8],
                [COIN, 0, 300, 8], [HAMMER, 0, 1, 8], [COIN, 0, 1000, 2]]
    write('HomeTurntableConfig', [{'id': k + 1, 'Key': k, **{'reward%d' % (s + 1): sectors8[(s + k) % 8]
                                                             for s in range(8)}} for k in range(2)])
    write('TurntableConfig', [{'id': k + 1, 'Key': k, **{'reward%d' % (s + 1): sectors8[(s + k) % 8]
                                                         for s in range(6)}} for k in range(3)])
    write('LevelKeyConfig', [{'id': i + 1, 'keyCount': k, 'rewards': R((COIN, 0, 100 * (i + 1)), (CHEST[min(i, 4)], 0, 1))}
                             for i, k in enumerate([3, 5, 8, 10])])
    write('MilepostRewardConfig', [{'id': m, 'rewards': R((COIN, 0, 100 + 20 * m))} for m in range(0, LEVEL_COUNT, 5)])
    # The default shooter (id 0, owned from the start) and the six collected skins: id, name key,
    # fragments needed, coin price, crowns per surplus fragment, in-app price, unlock level,
    # trial levels, trial seconds.
    skins = [(0, 'Home_TapTurret', 0, 0, 0, 0.0, 0, 0, 0), (1, 'Premium_GoldenFrog', 20, 1500, 4, 1.99, 5, 3, 0),
             (2, 'Element_Octopus', 30, 2500, 5, 2.99, 10, 3, 1800), (3, 'Element_eaglestatue', 30, 2500, 5, 2.99, 15, 0, 1800),
             (4, 'Element_PirateCannon', 40, 4000, 6, 4.99, 20, 3, 0), (5, 'Element_Dragon', 40, 4000, 6, 4.99, 30, 3, 1800),
             (6, 'Element_butterfly', 50, 5000, 8, 4.99, 40, 5, 3600)]
    write('TowerSkinConfig', [{'id': s[0], 'name': s[1], 'debrisID': 100 + s[0], 'debrisNum': s[2],
                               'debrisPrice': s[4] * 10, 'debrisSellPrice': s[4], 'BuyPrice': s[3], 'USPrice': s[5],
                               'UnLockLevel': s[6], 'FreeBoxWeight': 0 if s[0] == 0 else 10,
                               'CoinBoxWeight': 0 if s[0] == 0 else 8, 'OtherBoxWeight': 0 if s[0] == 0 else 5,
                               'TrialUIWeight': 0 if s[0] == 0 else 10, 'TrialLevel': s[7], 'TrialTime': s[8],
                               'ResType': 'turretcChip_%d' % s[0]} for s in skins])
    tboxes = [{'id': b, 'RewardId': [COIN, PAINT + b - 1], 'RewardUnit': [0, 0], 'RewardCount': [200 * b, b],
               'extraReward_1': [], 'extraReward_2': []} for b in range(1, 4)]
    write('TreasureBoxConfigConfig', tboxes)
    exp = []
    for lv in range(1, 31):
        gold_box = [1 + lv % 3] if lv % 5 == 0 else []
        exp.append({'id': lv, 'exp': [20 + 5 * (lv // 3)], 'normalRewardId': [COIN if lv % 2 else PAINT],
                    'normalRewardUnit': [0], 'normalRewardCount': [100 if lv % 2 else 1],
                    'normalRewardBoxConfigId': [],
                    'goldRewardId': [LIFE if lv % 3 == 0 else COIN], 'goldRewardUnit': [1 if lv % 3 == 0 else 0],
                    'goldRewardCount': [3600 if lv % 3 == 0 else 300], 'goldRewardBoxConfigId': gold_box})
    write('TreasureExpConfig', exp)
    write('AntiaddictionConfig', [{'id': 1, 'text': '抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。'}])
    # Accounts, passwords and identities are settings (Global), never shipped in the table.
    write('AntiaddictionAccountConfig', [{'id': 1, 'account': '', 'password': '', 'userName': '', 'idCard': '',
                                          'accountType': 'guest', 'accountTheme': 0, 'accountLevel': 1,
                                          'coinType': 0, 'cashType': 0, 'magniferType': 0}])


def events():
    # The scheduler never runs ids 0 and 1 and never offers id 5 in the new-event popup, so the
    # temple ladder (level file Event_1) has id 6.
    ev = [  # id, name, group, levelCount, unLock, day, cd, isOpen, value, type (home page tab), showIndex, level file
        (6, 'Event_TempleRiseTitle', 'temple', 10, 15, 3, 0, True, 3, 0, 1, 'Event_1'),
        (2, 'ChallengeSanta_Title', 'snow', 10, 20, 3, 0, True, 3, 0, 2, 'Event_2'),
        (3, 'ChallengeGold_Title', 'Boss', 8, 12, 0, 60, True, 5, 1, 3, 'Event_3'),
        (4, 'ChallengeClown_Title', 'clutchChallenge', 6, 25, 2, 0, False, 0, 1, 4, 'Event_4'),
        (7, 'Event_PyramidTitle', 'pyramid', 12, 22, 3, 0, True, 0, 0, 5, 'Event_5'),
        (8, 'Event_BirdTitle', 'streakBird', 10, 18, 3, 0, True, 0, 0, 6, 'Event_6'),
    ]
    write('EventConfig', [{'id': e[0], 'levelCount': e[3], 'name': e[1], 'showIndex': e[10], 'group': e[2],
                           'levelConfig': e[11], 'unLock': e[4], 'day': e[5], 'isLife': False,
                           'cd': e[6], 'isOpen': e[7], 'RechallengeCoin': 300, 'value': e[8], 'type': e[9]}
                          for e in ev])
    # Boxes 4 to 6 are the pyramid's checkpoints; its first two hold a discount roll for its offer.
    GREEN_ROLL, PURPLE_ROLL = 50, 51
    write('EventBoxConfigConfig', [{'id': b, 'RewardId': [COIN, HAMMER], 'RewardUnit': [0, 0],
                                    'RewardCount': [200 * b, b]} for b in range(1, 4)] + [
        {'id': 4, 'RewardId': [COIN, GREEN_ROLL], 'RewardUnit': [0, 0], 'RewardCount': [300, 1]},
        {'id': 5, 'RewardId': [COIN, AIM, PURPLE_ROLL], 'RewardUnit': [0, 0, 0], 'RewardCount': [500, 1, 1]},
        {'id': 6, 'RewardId': [COIN, HAMMER, DRILL], 'RewardUnit': [0, 0, 0], 'RewardCount': [1000, 2, 1]},
        # Boxes 7 to 9 are the bird ladder's; again the first two hold a discount roll.
        {'id': 7, 'RewardId': [COIN, GREEN_ROLL], 'RewardUnit': [0, 0], 'RewardCount': [250, 1]},
        {'id': 8, 'RewardId': [COIN, HAMMER, PURPLE_ROLL], 'RewardUnit': [0, 0, 0], 'RewardCount': [400, 1, 1]},
        {'id': 9, 'RewardId': [COIN, AIM, DRILL], 'RewardUnit': [0, 0, 0], 'RewardCount': [800, 2, 1]}])
    rows, i = [], 1
    for e in ev:
        if e[2] in ('temple', 'snow'):
            # The temple's and the snow ladder's checkpoints are chests of growing size along
            # the ladder.
            for k, lv in enumerate((3, 6, e[3])):
                rows.append({'id': i, 'eventId': e[0], 'level': lv, 'passLaw': True,
                             'eventRewardId': [CHEST[k]], 'eventRewardUnit': [0],
                             'eventRewardCount': [1], 'eventRewardBoxId': [k + 1]})
                i += 1
            continue
        if e[2] == 'pyramid':
            # One row per step of the ladder; every fourth step is a checkpoint with a chest.
            for lv in range(1, e[3] + 1):
                box = lv % 4 == 0
                rows.append({'id': i, 'eventId': e[0], 'level': lv, 'passLaw': box,
                             'eventRewardId': [CHEST[lv // 4]] if box else [], 'eventRewardUnit': [0] if box else [],
                             'eventRewardCount': [1] if box else [], 'eventRewardBoxId': [3 + lv // 4] if box else []})
                i += 1
            continue
        if e[2] == 'streakBird':
            # One row per step; the checkpoints with a chest are levels 3, 6 and the last.
            chests = (3, 6, e[3])
            for lv in range(1, e[3] + 1):
                box = lv in chests
                k = chests.index(lv) if box else 0
                rows.append({'id': i, 'eventId': e[0], 'level': lv, 'passLaw': box,
                             'eventRewardId': [CHEST[k]] if box else [], 'eventRewardUnit': [0] if box else [],
                             'eventRewardCount': [1] if box else [], 'eventRewardBoxId': [7 + k] if box else []})
                i += 1
            continue
        for lv in range(2, e[3] + 1, 2):
            box = lv == e[3]
            rows.append({'id': i, 'eventId': e[0], 'level': lv, 'passLaw': box,
                         'eventRewardId': [CHEST[2] if box else COIN], 'eventRewardUnit': [0],
                         'eventRewardCount': [1 if box else 50 * lv], 'eventRewardBoxId': [3] if box else []})
            i += 1
    write('EventRewardsConfig', rows)
    write('ChallengeConfig', [{'id': t, 'maxLevel': 10, 'unLock': 10 + 10 * t} for t in range(1, 4)])
    write('ChallengeCompleteConfig', [{'id': i, 'theme': t, 'level': lv, 'pass': round(0.95 - 0.05 * lv, 2)}
                                      for i, (t, lv) in enumerate(((t, lv) for t in range(1, 4)
                                                                   for lv in range(1, 11)), 1)])
    write('BalloonConfig', [{'id': i, 'level': lv, 'rewards': R((COIN, 0, 50 * i))} for i, lv in
                            enumerate([3, 6, 10, 15, 20], 1)])
    write('HundredBattlesConfig', [{'id': i, 'WinWeight': w} for i, w in enumerate([2, 5, 10, 20, 25, 20, 10, 5, 3], 1)])
    write('FrogRankingFakeDataConfig', [{'id': 1, 'levelRange': [1, 20], 'endTime': [180, 240, 300]},
                                        {'id': 2, 'levelRange': [21, 40], 'endTime': [150, 200, 260]},
                                        {'id': 3, 'levelRange': [41, 9999], 'endTime': [120, 170, 220]}])
    three = {'reward_1': R((COIN, 0, 200)), 'reward_2': R((COIN, 0, 400), (HAMMER, 0, 1)),
             'reward_3': R((COIN, 0, 800), (CHEST[2], 0, 1))}
    write('FrogRankingPrizeConfig', [dict(id=0, **three)])
    write('MineMissionConfig', [dict(id=0, **three)])

    def prize(name, count, base, from_one):
        rows = []
        for r in range(count):
            box = CHEST[max(0, 2 - r)] if r < 3 else CHEST[0]
            rows.append({'id': r,
                         'reward': R((COIN, 0, max(50, base - 100 * r))), 'boxid': [box, 0, 1]})
        write(name, rows)
    prize('RankingPrizeConfig', 10, 1000, False)
    for n in ('ChristmasRankingPrizeConfig', 'ClownRankingPrizeConfig', 'MinerRankingPrizeConfig',
              'MoleRankingPrizeConfig', 'StarRankingPrizeConfig'):
        prize(n, 5, 600, False)


# Effect ids the game plays: level bursts from 10000, interface feedback in 102xx, event and
# prop effects above. Ranges stand for families (one id per ball colour and the like).
EFFECT_IDS = sorted(set(
    list(range(10000, 10012)) + [10013, 10015, 10016, 10021, 10027, 10028, 10029, 10030, 10033, 10035] +
    list(range(10044, 10060)) + list(range(10081, 10087)) + [10090, 10097, 10100] +
    list(range(10110, 10149)) + [10160, 10167, 10172, 10175] + list(range(10200, 10207)) +
    [10300, 10350, 10357] + list(range(10360, 10379)) + list(range(10500, 10510)) + [10517] +
    list(range(10520, 10527)) + list(range(10550, 10600)) + list(range(10600, 10611)) +
    [10617, 10618, 10620, 10621, 10630] + list(range(10635, 10660)) + list(range(10670, 10676)) +
    [10700, 10701, 20027, 20029, 10080] + list(range(10161, 10167)) +
    # One burst per ball colour of the obstacle balls: discolour, diamond, crystal, flower, ore.
    list(range(10036, 10042)) + list(range(10091, 10097)) + list(range(10101, 10107)) +
    list(range(10301, 10307)) + list(range(10351, 10357)) + list(range(10611, 10617)) +
    # The sand ball's burst.
    [10042] +
    # The 100-player race map's breaking rock.
    [90059]))
# Interface effects (reward feedback, HUD bursts) live under the UI root; the rest in the level.
UI_EFFECT_IDS = set(range(10200, 10207)) | {10027, 10053, 10055, 10057, 10058, 10059, 10655, 20027, 90059}
LOOP_EFFECT_IDS = {10147, 10148}
# Collect flights into the HUD's target counter: interface pictures that their flight releases.
FLY_EFFECT_IDS = {10048, 10130, 10135, 10144, 10145, 10174, 10375, 10578, 10619}
EFFECT_IDS = sorted(set(EFFECT_IDS) | FLY_EFFECT_IDS)
# The end hole's light of each track theme (90060 + theme; the food theme has none): a loop.
HOLE_LIGHT_EFFECT_IDS = [90060 + ps for ps in range(0, 22) if ps != 11]
EFFECT_IDS = sorted(set(EFFECT_IDS) | set(HOLE_LIGHT_EFFECT_IDS))
LOOP_EFFECT_IDS |= set(HOLE_LIGHT_EFFECT_IDS)
# Rotten food's bursts, one per rotten style; the gun ball's, one per ball colour.
EFFECT_IDS = sorted(set(EFFECT_IDS) | set(range(10168, 10172)) | set(range(10148, 10155)))
# The pirate barrel's knife bursts, one per knife slot (10630 + slot).
EFFECT_IDS = sorted(set(EFFECT_IDS) | set(range(10630, 10635)))
# The trick box lock's burst when its last ball lands, one per ball colour (10400 + colour).
EFFECT_IDS = sorted(set(EFFECT_IDS) | set(range(10400, 10410)))
# The bread oven's later stage puff (the first is 10097).
EFFECT_IDS = sorted(set(EFFECT_IDS) | {10098})


# The element each special ball style and each cover (0..8) of a level file brings, as the
# GuidePanelType of its intro card; the same numbers the level's element list shows.
STYLE_CARDS = {
    100: 14, 101: 2, 102: 4, 103: 3, 104: 6, 105: 6, 107: 9, 108: 10, 109: 11, 110: 12, 111: 18, 112: 15,
    113: 16, 114: 17, 115: 17, 120: 19, 121: 21, 122: 23, 123: 23, 125: 24, 126: 26, 127: 26, 128: 26,
    129: 27, 130: 28, 131: 28, 132: 29, 133: 30, 138: 32, 147: 32, 148: 33, 149: 39, 150: 34, 151: 35,
    153: 36, 154: 36, 155: 36, 156: 37, 157: 38, 159: 40, 160: 42, 164: 43, 165: 44, 166: 47, 167: 46,
    168: 45, 169: 48, 170: 49, 172: 50, 173: 51, 174: 52, 175: 54, 176: 55, 177: 57, 178: 58, 179: 59,
    180: 89, 181: 89, 182: 61, 183: 62, 184: 63, 185: 65, 186: 66, 9997: 64, 9998: 41, 10007: 56, 10014: 53}
COVER_CARDS = [0, 0, 5, 8, 8, 20, 25, 31, 67]
BOSS_CARD, BASES_CARD, MIRROR_CARD = 1, 7, 60
LEVELS = os.path.join(HERE, '..', 'data', 'levels', 'Theme')


def level_elements(level):
    """The intro-card elements a main level file holds, the most prominent first: a boss, then
    a change of the shooter (bases to switch between, a mirror shooter), then the elements with
    the most pieces; a tie keeps the order the level's element list shows them in."""
    pieces = {}

    def add(card, count):
        if card is not None:
            pieces[card] = pieces.get(card, 0) + max(count, 1)

    def balls(part):
        for b in part.get('ballInfos') or []:
            add(STYLE_CARDS.get(b.get('style')), b.get('count', 1))
        groups = [{'count': 1, 'fixedBallInfos': part.get(k) or []}
                  for k in ('fixedBallInfos', 'fixedBallInfos_1', 'fixedBallInfos_2')]
        for g in groups + (part.get('centerFixedBallInfos') or []):
            for f in g.get('fixedBallInfos') or []:
                obstacle = f.get('obstacle', -1)
                add(COVER_CARDS[obstacle] if 0 <= obstacle < len(COVER_CARDS) else STYLE_CARDS.get(f.get('style')),
                    g.get('count', 1))
        for c in part.get('extraObstacleInfos') or []:
            t = c.get('type', -1)
            add(COVER_CARDS[t] if 0 <= t < len(COVER_CARDS) else None, c.get('count', 1))

    for path in level.get('pathInfos') or []:
        balls(path)
        for wave in path.get('ballInfoList') or []:
            balls(wave)
    order = list(pieces)
    out = sorted(order, key=lambda c: (-pieces[c], order.index(c)))
    towers = len(level.get('towerInfos') or [])
    move = level.get('towerMoveType', 0)
    if towers > 1 and move == 2:
        out.insert(0, MIRROR_CARD)
    elif towers > 1 and move == 0:
        out.insert(0, BASES_CARD)
    if level.get('bossInfos'):
        out.insert(0, BOSS_CARD)
    return out


def intro_cards():
    """The intro cards of the main levels (numbered 1..60 over the chapters). A level start shows
    at most one card, so every element a main level brings gets a level of its own: its first
    level when that is free, else the next level without a card that holds it again, else the
    next level without a card at all. At a level, the new elements go first by prominence, then
    the ones still waiting in the order they came."""
    held = []
    for number in range(1, LEVEL_COUNT + 1):
        path = os.path.join(LEVELS, str((number - 1) // LEVELS_PER_THEME + 1),
                            '%d.json' % ((number - 1) % LEVELS_PER_THEME + 1))
        try:
            with open(path, encoding='utf-8') as fh:
                level = json.load(fh)
        except (OSError, ValueError) as e:
            raise SystemExit('gen_data: main level %d unreadable (%s): %s' % (number, path, e))
        held.append(level_elements(level))

    def comes_back(card, after):
        return any(card in later for later in held[after:])

    seen, waiting, rows = set(), [], []
    for number, elements in enumerate(held, 1):
        new = [c for c in elements if c not in seen]
        seen.update(elements)
        here = new + [c for c in waiting if c in elements]
        # Nothing waiting shows up here: a card whose element never returns takes the free start.
        lost = [c for c in waiting if not comes_back(c, number - 1)]
        pick = (here or lost or [None])[0]
        waiting += [c for c in new if c != pick]
        if pick is not None:
            if pick in waiting:
                waiting.remove(pick)
            rows.append({'id': pick, 'level': number})
    if waiting:
        raise SystemExit('gen_data: no level left for the intro cards of %s' % waiting)
    return rows


def effect_row(i):
    if i == 10015:  # the hammer prop's hammer: flown, swung and given back by the prop itself
        return {'id': i, 'path': 'Assets/Arts/Effects/Prefabs/effect_hammer.prefab', 'length': 0,
                'isStart': False, 'isLoop': True, 'isCache': True, 'isScene': True}
    if i == 10655:  # the energy ball's icon flying to the energy bar; its flight releases it
        return {'id': i, 'path': 'Assets/Arts/Effects/Prefabs/effect_ui_energyball.prefab', 'length': 0,
                'isStart': False, 'isLoop': True, 'isCache': True, 'isScene': False}
    if i in FLY_EFFECT_IDS:
        return {'id': i, 'path': 'Assets/Arts/Effects/Prefabs/effect_ui_fly.prefab', 'length': 0, 'isStart': False,
                'isLoop': True, 'isCache': True, 'isScene': False}
    ui = i in UI_EFFECT_IDS
    name = 'effect_hole_light' if i in HOLE_LIGHT_EFFECT_IDS else 'effect_ui_burst' if ui else 'effect_burst'
    return {'id': i, 'path': 'Assets/Arts/Effects/Prefabs/%s.prefab' % name,
            'length': 800 if i < 10100 else 1500, 'isStart': True, 'isLoop': i in LOOP_EFFECT_IDS,
            'isCache': True, 'isScene': not ui}


def presentation():
    write('EffectsConfig', [effect_row(i) for i in EFFECT_IDS])
    import gen_configs
    audio = []
    for i, name in enumerate(gen_configs.AUDIO_KEYS):
        kind = 0 if name.startswith('BGM') or name == 'EventFrog' else (1 if name.startswith('AMB') else 2)
        audio.append({'id': i, 'type': kind, 'isLoop': kind < 2, 'length': 0.0 if kind < 2 else 1.0})
    write('AudioConfig', audio)
    write('BallsConfig', [{'id': s, 'path': 'Assets/Arts/Textures/Scene/Ball/%d.png' % s, 'length': 0.5,
                           'isStart': True, 'isLoop': True} for s in range(6)])
    guides = {  # guide id: (steps, isRepeat, level whose start forces it)
        1: (['Game_Clear', 'Game_Target'], False, 1),
        2: (['Game_Tower', 'Game_Clear2'], False, 2),
        3: (['Game_Energy', 'Game_Clear4'], False, 3),
        4: (['Game_Step'], False, 4),
        6: (['Game_Tower2', 'Game_Clear6'], False, 6),
        8: (['Game_Target2'], False, 8),
        9: (['Game_RanseBtn', 'Game_Ranse'], False, 9),
        10: (['Boss_Clear', 'Boss_Hp'], False, 10),
        15: (['Game_HammerBtn', 'Game_Hammer'], False, 15),
        18: (['Game_DrillBtn', 'Game_Drill'], False, 18),
        # Started by the screens themselves.
        10001: (['Main_LevelBtn'], False, None),
        10020: (['Game_TargetWave'], False, None),
        10101: (['Start_Prop'], False, None),
        10103: (['Main_TreasureBtn'], False, None),
        10200: (['FreeRevive'], False, None),
        10300: (['EventGame_Clear'], False, None),
        10400: (['StartLevel_Winning'], False, None),
        10700: (['FreeRemoveAds'], False, None),
        10800: (['UseSkin'], False, None),
        10804: (['EventGame_Clear'], False, None),
        10808: (['Balloon_ClickTips'], False, None),
        10809: (['MinerClaw'], False, None),
        10810: (['WeeklyOpen'], False, None),
        10811: (['ChangeName'], False, None),
        10812: (['MoleGuide_1', 'MoleGuide_2'], False, None),
        10813: (['HundredBattle', 'HundredBattle_1'], False, None),
        10814: (['HundredBattle_2', 'HundredBattle_3'], False, None),
        10815: (['ChristmasMinerClaw'], False, None),
    }
    write('GuideConfig', [{'id': g, 'steps': s, 'isRepeat': r} for g, (s, r, _) in guides.items()])
    write('GuideCompelConfig', [{'id': i, 'level': lv, 'guideId': g} for i, (g, (_, _, lv)) in
                                enumerate(((g, v) for g, v in guides.items() if v[2]), 1)])
    write('GuidePanelConfig', intro_cards())
    ui = 'UIRoot/ViewRoot/'
    game = ui + 'GameWindow/'
    ball = 'GameRoot/PlayerRoot0/BallRoot/NormalBall'
    tower = 'GameRoot/PlayerRoot0/TowerRoot/Tower'

    def scene(paths, desc, click=1, rng=3, pause=True, offset=(40.0, -60.0, 0.0)):
        # A level object pointed at with the hand; a tap near it plays there.
        return dict(type=1, intensity=0, isPause=pause, simulateClickType=click, path=paths, desc=desc,
                    arrowType=1, arrowOffset=list(offset), touchRange=rng, descOffset=-420.0)

    def ui_step(paths, desc, intensity=0, arrow_dir=0, offset=(0.0, 120.0, 0.0), desc_offset=280.0):
        # An interface object lifted and pointed at with the arrow. The box is placed from the
        # arrow, on the far side from the object (above a downward arrow, below an upward one),
        # clear of the arrow's 110 units: the lifted object is drawn over the box.
        return dict(type=0, intensity=intensity, isPause=True, simulateClickType=0, path=paths, desc=desc,
                    arrowType=0, arrowOffset=list(offset), arrowDir=arrow_dir, touchRange=0, descOffset=desc_offset)

    steps = {
        'Main_LevelBtn': ui_step([ui + 'MainWindow/center/Content/Page2/MainExplorePanel/Conetent/LevelBtn'], 'Tutorial_backhome', 1),
        'StartPanel_StartBtn': ui_step([ui + 'GameStartPanel/Content/start_btn'], 'Tutorial_Booster', 1),
        # The start panel's booster slots (level 10), and its small events window on the win
        # streak's tab: lifted and pointed at from below, the box under the arrow; a tap goes on.
        'Start_Prop': ui_step([ui + 'GameStartPanel/Content/prop_content/prop_trans'], 'Tutorial_Booster', 0, 1,
                              (0.0, -130.0, 0.0), -300.0),
        'StartLevel_Winning': ui_step([ui + 'GameStartPanel/SmallActivityWindow'], 'WinningStreak_Text', 0, 1,
                                      (0.0, -160.0, 0.0), -350.0),
        'Game_Clear': scene([ball], 'Tutorial_BasicMatch'),
        'Game_Target': ui_step([game + 'top/target'], 'Tutorial_LevelTarget', 0, 1, (0.0, -130.0, 0.0), -280.0),
        'Game_Tower': scene([tower], 'Tutorial_SwitchBall', offset=(40.0, -50.0, 0.0)),
        'Game_Clear2': scene([ball], 'Tutorial_combo'),
        'Game_Energy': ui_step([game + 'bottom/energy_bottle'], 'Tutorial_Energy', 0, 0, (0.0, 130.0, 0.0), 280.0),
        'Game_Clear4': scene([ball], 'Tutorial_pathend'),
        'Game_Step': ui_step([game + 'top/step'], 'Tutorial_move', 0, 1, (0.0, -130.0, 0.0), -280.0),
        'Game_Tower2': scene([tower], 'Tutorial_LG_SwitchBallText', offset=(40.0, -50.0, 0.0)),
        'Game_Clear6': scene([ball], 'Tutorial_LG_SwitchBall'),
        'Game_Target2': ui_step([game + 'top/target'], 'Tutorial_LevelTarget', 0, 1, (0.0, -130.0, 0.0), -280.0),
        'Game_TargetWave': ui_step([game + 'top/target'], 'Tutorial_LevelTarget', 0, 1, (0.0, -130.0, 0.0), -280.0),
        'Game_RanseBtn': ui_step([game + 'bottom/prop_2'], 'Tutorial_Item02', 2, 0, (0.0, 130.0, 0.0), 280.0),
        'Game_Ranse': scene([ball], 'Tutorial_Item02'),
        'Game_HammerBtn': ui_step([game + 'bottom/prop_3'], 'Tutorial_Item04', 2, 0, (0.0, 130.0, 0.0), 280.0),
        'Game_Hammer': scene([ball], 'Tutorial_Item04'),
        'Game_DrillBtn': ui_step([game + 'bottom/prop_4'], 'Tutorial_TapDrill', 2, 0, (0.0, 130.0, 0.0), 280.0),
        'Game_Drill': scene([ball], 'Tutorial_TapDrill'),
        'Boss_Clear': scene(['GameRoot/PlayerRoot0/BossRoot'], 'Tutorial_BOSS', click=0, rng=6),
        'Boss_Hp': ui_step([game + 'top/target'], 'Tutorial_BOSStarget', 0, 1, (0.0, -130.0, 0.0), -280.0),
        # The pass button stands near the top of the home screen: the arrow points up at it and the
        # box stands below.
        'Main_TreasureBtn': ui_step([ui + 'MainWindow/center/Content/Page2/MainExplorePanel/Conetent/TreasureBtn'],
                                    'Tutorial_battlepassreward', 1, 1, (0.0, -130.0, 0.0), -280.0),
        # The continue offer's free revive button, pressed to end the step (and take the revive).
        'FreeRevive': ui_step([ui + 'ContinuePanel/Content/Content/Bottom/relFree_btn'], 'GameFail_FirstRevive', 1, 0,
                              (0.0, 130.0, 0.0), 280.0),
        # The balloon window's first checkpoint chest; the race map's top block, prize, first pad
        # and player count.
        'Balloon_ClickTips': ui_step([ui + 'RedezoBalloonPanel/Content/ScrollView/Viewport/Content/BoxReward/box_0'],
                                     'Event_TempleRiseTutorial03', 0, 0, (0.0, 140.0, 0.0), 280.0),
        'HundredBattle': ui_step([ui + 'HundredBattlesPanel/Top/normal'], 'DayEvent_MarshQuestTutorial01', 0, 1,
                                 (0.0, -200.0, 0.0), -350.0),
        'HundredBattle_1': ui_step([ui + 'HundredBattlesPanel/Content/ScrollView/Viewport/Content/RawImage/winImg'],
                                   'DayEvent_MarshQuestTutorial04', 0, 1, (0.0, -160.0, 0.0), -400.0),
        'HundredBattle_2': ui_step([ui + 'HundredBattlesPanel/Content/ScrollView/Viewport/Content/RawImage/Lands/land_0'],
                                   'DayEvent_MarshQuestTutorial02', 0, 0, (0.0, 140.0, 0.0), 350.0),
        'HundredBattle_3': ui_step([ui + 'HundredBattlesPanel/Top/normal/playerNum'], 'DayEvent_MarshQuestTutorial03', 0, 1,
                                   (0.0, -130.0, 0.0), -350.0),
    }
    items = []
    for i, key in enumerate(gen_configs.GUIDE_KEYS):
        row = {'id': i, 'type': 0, 'intensity': 0, 'isPause': True, 'disableClickOnWait': False, 'simulateClickType': 0,
               'isChildClick': False, 'path': [ui + 'MainWindow'], 'isShowHide': True, 'delay': 0.3, 'isShowDesc': True,
               'desc': 'Tutorial_BasicMatch', 'descOffset': 0.0, 'btnShow': [], 'arrowType': 2,
               'arrowOffset': [0.0, 0.0, 0.0], 'arrowDir': 0, 'touchRange': 0, 'arrowInfos': []}
        # Steps without a place of their own explain in the box over the screen they belong to.
        row.update(steps.get(key, {}))
        items.append(row)
    write('GuideItemConfig', items)


if __name__ == '__main__':
    import sys
    sys.path.insert(0, HERE)
    os.makedirs(OUT, exist_ok=True)
    glob(); assets(); gifts(); themes(); bosses(); maps(); tolerance(); meta(); events(); presentation()
