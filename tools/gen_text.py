#!/usr/bin/env python3
"""Authors data/Configs/LanguageConfig.json: one row per Language_Key with English and Chinese
texts (the other nine columns fall back to English until translated). Texts for a key are
taken from TEXTS; keys of the Tutorial_/Element_/Bossname_/BossDialogue_ families are composed
from their subject. Placeholders "{0}" mark keys whose callers pass format arguments.
    python3 tools/gen_text.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
KEYS = [l.strip() for l in open(os.path.join(HERE, 'language_keys.txt')) if l.strip()]

# key: (english, chinese)
TEXTS = {
    'Game_NoInternet': ('No internet connection. Please check your network.', '网络连接失败，请检查网络。'),
    'Game_NoInternet_check': ('Check Network', '检查网络'),
    'Home_level': ('Level {0}', '第{0}关'), 'Home_title': ('Home', '主页'),
    'Home_Leaderboard': ('Leaderboard', '排行榜'), 'Home_Museumtitle': ('Museum', '博物馆'),
    'Home_Cabbintitle': ('Cabin', '小屋'), 'Home_Collection': ('Collection', '收藏'),
    'Home_Fulllife': ('Full', '已满'), 'Home_FreeCoins': ('Coins', '金币'),
    'MoreLife_Title': ('More Lives', '更多生命'),
    'MoreLife_Description': ('Get more lives and keep playing!', '获得更多生命，继续游戏！'),
    'MoreLife_Refill': ('Refill', '补满'), 'MoreLife_Freelife': ('Free Life', '免费生命'),
    'FreeLives_Btn_UseFreeLives': ('Use Free Lives', '使用免费生命'),
    'FreeLives_TotalText': ('Total lives: {0}', '生命总数：{0}'),
    'FreeLives_NoLivesTip': ('No free lives yet. Ask your team for help!', '暂无免费生命，向队友求助吧！'),
    'FreeLives_SentText': ('Sent by your teammates', '来自队友的赠送'),
    'FreeLives_FullTip': ('Your lives are full!', '你的生命已满！'), 'FreeLives_Btn_Add': ('Add', '添加'),
    'FullLife_Title': ('Full Lives', '生命已满'),
    'FullLife_Description': ('Your lives are full. Go and play!', '生命已满，快去闯关吧！'),
    'UnlimitedLife_Title': ('Unlimited Lives', '无限生命'), 'Home_Text': ('Play', '开始'),
    'Home_Morelevelcoming': ('More levels coming soon!', '更多关卡即将到来！'),
    'Home_MorelevelTitle': ('More Levels', '更多关卡'),
    'Home_MorelevelDesc': ('You have finished every level. New levels are on their way!',
                           '你已完成全部关卡，新关卡正在路上！'),
    'Home_Chestnumber': ('{0}/{1}', '{0}/{1}'), 'Home_TapMuseum': ('Tap to visit the museum', '点击参观博物馆'),
    'Home_TapTurret': ('Shooter', '发射器'), 'Home_TapLockChapter': ('Finish the previous chapter to unlock',
                                                                   '完成上一章节后解锁'),
    'Home_Chapter': ('Chapter {0}', '第{0}章'), 'Home_TapLockItem': ('Locked', '未解锁'),
    'Home_Settingtitle': ('Settings', '设置'), 'Home_Getnewversion': ('New Version', '新版本'),
    'Home_VersionUpdateDesc': ('A new version is available. Update now for new levels and fixes!',
                               '有新版本可用，立即更新获取新关卡和修复！'),
    'Home_VersionUpdateBtn': ('Update', '更新'), 'Home_Policybuttom': ('Privacy Policy', '隐私政策'),
    'Home_Terms': ('Terms of Service', '服务条款'), 'Home_Contactbottom': ('Contact Us', '联系我们'),
    'Pause_LevelHelp': ('Level Help', '关卡帮助'), 'Home_Followbottom': ('Follow Us', '关注我们'),
    'Home_FBLikeTitle': ('Like Us', '点赞我们'),
    'Home_FBLikeDesc': ('Like our page and get a reward!', '点赞我们的主页即可获得奖励！'),
    'Home_FBLikeBtn': ('Like', '点赞'), 'Home_Restore': ('Restore Purchases', '恢复购买'),
    'Home_Languagebottom': ('Language', '语言'), 'Home_Languagetitle': ('Choose Language', '选择语言'),
    'Home_Signin': ('Sign In', '登录'), 'Home_OrdersTitle': ('Orders', '订单'),
    'Home_OrdersTips': ('Unfinished orders will be restored automatically.', '未完成的订单将自动恢复。'),
    'Home_OrdersButton': ('Restore', '恢复'), 'Home_OrdersError': ('Order query failed. Try again later.',
                                                                   '订单查询失败，请稍后再试。'),
    'Home_RestoreFail': ('Nothing to restore.', '没有可恢复的购买。'),
    'Home_RestoreSuccess': ('Purchases restored!', '购买已恢复！'), 'Setting_Achievements': ('Achievements', '成就'),
    'Language_Options': ('Language Options', '语言选项'), 'Home_TapCabin': ('Tap to enter the cabin', '点击进入小屋'),
    'Difficulty_0': ('Normal', '普通'), 'Difficulty_1': ('Hard', '困难'), 'Difficulty_2': ('Super Hard', '超难'),
    'InfinityMode_level': ('Endless', '无尽'), 'InfinityMode_text': ('Endless Mode', '无尽模式'),
    'Home_Shortlevel': ('Quick Level', '快速关卡'), 'Home_Enter': ('Enter', '进入'),
    'Time_Second': ('{0}s', '{0}秒'), 'Time_min': ('{0}m', '{0}分'), 'Time_hour': ('{0}h', '{0}小时'),
    'Time_day': ('{0}d', '{0}天'), 'Time_Capsec': ('S', '秒'), 'Time_Capmin': ('M', '分'),
    'Time_MinFull': ('min', '分钟'), 'Time_Caphour': ('H', '时'), 'Time_Capday': ('D', '天'),
    'Power_AutoGet': ('Auto', '自动'), 'Video_Free': ('Free', '免费'),
    'Home_Treasureunlock': ('Unlocks at level {0}', '第{0}关解锁'), 'Home_Dailytasktitle': ('Daily Tasks', '每日任务'),
    'Home_StarchestEnd': ('Star chest complete!', '星星宝箱已完成！'),
    'Home_Dailytaskend01': ('All tasks done for today!', '今日任务已全部完成！'),
    'Home_Dailytaskend02': ('Come back tomorrow for new tasks.', '明天再来领取新任务吧。'),
    'RewardLevel_Claim': ('Claim', '领取'), 'Museum_DoubleTakeTitle': ('Double Reward', '双倍奖励'),
    'RewardLevel_TripleClaim': ('Claim x3', '三倍领取'), 'Reward_ClaimAll': ('Claim All', '全部领取'),
    'Home_GetStartitle': ('Stars', '星星'), 'Home_GetStarText': ('Pass levels to collect stars!', '通关收集星星！'),
    'Home_RemoveAds': ('Remove Ads', '去除广告'),
    'Home_RemoveAds_Text': ('Remove all forced ads forever.', '永久去除所有插屏广告。'),
    'LimitedRemoveAds_desc1': ('Watch a video to remove ads for a while!', '观看视频，限时去除广告！'),
    'LimitedRemoveAds_desc2': ('Ads removed for', '已去除广告'), 'LimitedRemoveBtn': ('Remove', '去除'),
    'RemoveAds_Forever': ('Forever', '永久'), 'DailyMission_title': ('Daily Mission', '每日挑战'),
    'DailyMission_CollectBall': ('Collect {0} balls', '收集{0}个球'),
    'DailyMission_CollectRedBall': ('Collect {0} red balls', '收集{0}个红球'),
    'ThreeStarts_Title': ('Three Stars', '三星通关'), 'DailyMission_starLevel': ('Get 3 stars in {0} levels',
                                                                               '{0}个关卡获得三星'),
    'DailyMission_CollectShot': ('Clear balls with {0} shots', '用{0}次发射消除球'),
    'FirstTry_Title': ('First Try', '一次通关'), 'DailyMission_FirstTry': ('Pass {0} levels on the first try',
                                                                           '一次通过{0}个关卡'),
    'WinKeys_Title': ('Win Levels', '赢得关卡'), 'DailyMission_WinLevel': ('Win {0} levels', '赢得{0}个关卡'),
    'Reward_MoreRewards': ('More Rewards', '更多奖励'), 'WinningStreak_title': ('Winning Streak', '连胜'),
    'WinningStreak_Text': ('Win levels in a row to earn bigger rewards!', '连续获胜，赢取更丰厚奖励！'),
    'WinningStreak_StartText': ('Start your winning streak now!', '立即开启你的连胜吧！'),
    'Backreward_title': ('Welcome Back', '欢迎回来'), 'Backreward_Text': ('Here is a gift for your return!',
                                                                          '送你一份回归礼物！'),
    'DailyBonus_Title': ('Daily Bonus', '每日奖励'), 'DailyBonus_Today': ('Today', '今天'),
    'DailyBonus_Tomorrow': ('Tomorrow', '明天'), 'DailyBonus_day': ('Day {0}', '第{0}天'),
    'Localpush_Title': ('Your lives are full!', '生命已满！'),
    'Localpush_Text': ('Come back and continue your adventure!', '快回来继续冒险吧！'),
    'Localpush_Notice': ('Notifications', '通知'), 'Milestone_RewardDesc': ('Milestone reward', '里程碑奖励'),
    'GameQuit_Title': ('Quit Game', '退出游戏'), 'GameQuit_Text': ('Are you sure you want to quit?', '确定要退出游戏吗？'),
    'GameCloud_Title': ('Cloud Save', '云存档'),
    'GameCloud_Desc': ('A saved game was found in the cloud. Which one do you want to keep?',
                       '发现云端存档，你想保留哪一个？'),
    'GameCloud_Btn': ('Load', '读取'), 'GameCloud_Confirm': ('Confirm', '确认'),
    'GameCloud_BtnNewData': ('This Device', '本机进度'), 'GameCloud_BtnCloud': ('Cloud', '云端进度'),
    'SaveProgress_Reg_LoginFailed': ('Login failed. Please try again.', '登录失败，请重试。'),
    'Profile_Title': ('Profile', '个人资料'), 'Player_NickNameTitle': ('Nickname', '昵称'),
    'Player_NickName': ('Player', '玩家'), 'Player_NickNameType': ('Enter a nickname', '请输入昵称'),
    'Stats_General_Title': ('General', '概况'), 'Stats_General_Chapter': ('Chapters', '章节'),
    'Stats_General_Turret': ('Shooters', '发射器'), 'Stats_Event_Title': ('Events', '活动'),
    'Stats_Event_Unfinish': ('Unfinished', '未完成'), 'Stats_Event_Finished': ('Finished', '已完成'),
    'EditProfile_Title': ('Edit Profile', '编辑资料'), 'EditProfile_Avatar': ('Avatar', '头像'),
    'EditProfile_Frame': ('Frame', '头像框'), 'EditProfile_NameColor': ('Name Color', '名字颜色'),
    'EditProfile_NameColorDesc': ('Unlock colorful names with the Gold Pass.', '通过黄金通行证解锁彩色名字。'),
    'UnlockBlueName_Tip': ('Reach the pass level to unlock the blue name.', '达到通行证等级解锁蓝色名字。'),
    'UnlockGoldenFrame_Tip': ('Buy the Gold Pass to unlock the golden frame.', '购买黄金通行证解锁金色头像框。'),
    'SpinIcon_Text': ('Spin', '转盘'), 'SpinTitle_Text': ('Lucky Spin', '幸运转盘'), 'SpinButton_Free': ('Free Spin',
                                                                                                     '免费转动'),
    'SpinButton_Video': ('Watch to Spin', '看视频转动'), 'SpinMainIcon_Name': ('Lucky Spin', '幸运转盘'),
    'MasterLeague_Title': ('Master League', '大师联赛'), 'MasterLeague_BoxTitle': ('League Chest', '联赛宝箱'),
    'MasterLeague_Desc': ('Win levels to earn crowns and climb the league!', '通关赢取皇冠，攀登联赛排名！'),
    'NickName_Condition3char': ('A nickname needs at least 3 characters.', '昵称至少需要3个字符。'),
    'NickName_ConditionNotSupport': ('This nickname is not allowed.', '该昵称不可用。'),
    'MasterLeague_EndDesc': ('The league has ended.', '本期联赛已结束。'),
    'MasterLeague_MultipleCups': ('Multiple cups', '多倍奖杯'), 'MasterLeague_RankBtn': ('Rank', '排名'),
    'LeaderBoard_World': ('World', '世界'), 'LeaderBoard_Country': ('Country', '国家'),
    'LeaderBoard_TopBtn': ('Top', '顶部'), 'LeaderBoard_BottomBtn': ('Me', '我的'),
    'LeaderBoard_Master': ('Masters', '大师'), 'LeaderBoard_MasterCycle': ('Season', '赛季'),
    'Avatar_Title': ('Avatar', '头像'), 'Avatar_ShooterUnlock': ('Unlock the shooter to get this avatar',
                                                                 '解锁发射器获得该头像'),
    'LeaderBoard_Weekly': ('Weekly', '周榜'), 'LeaderBoard_Players': ('Players', '玩家'),
    'LeaderBoard_Weekly_Tutorial': ('Win levels this week to climb the weekly board!', '本周通关，登上周榜！'),
    'LeaderBoard_Weekly_1stText': ('1st', '第一名'), 'LeaderBoard_Weekly_2ndText': ('2nd', '第二名'),
    'LeaderBoard_Weekly_3rdText': ('3rd', '第三名'),
    'Home_Team_TutorialTip': ('Join a team to share lives with friends!', '加入队伍，与好友互赠生命！'),
    'Home_Team_Unjoin': ('Team', '队伍'), 'Home_Team_Joined': ('My Team', '我的队伍'),
    'Team_UnjoinTitle': ('Join a Team', '加入队伍'), 'Team_JoinedTitle': ('My Team', '我的队伍'),
    'Team_Tab_Join': ('Join', '加入'), 'Team_Tab_Create': ('Create', '创建'),
    'Team_SearchTip_Default': ('Enter a team name', '输入队伍名称'), 'Team_Btn_Search': ('Search', '搜索'),
    'Team_SuggestTip': ('Suggested teams', '推荐队伍'), 'Team_SearchTip_NoResult': ('No team found.', '未找到队伍。'),
    'Team_JoinTip_Full': ('This team is full.', '该队伍已满。'), 'Team_TeamInfoTitle': ('Team Info', '队伍信息'),
    'Team_Btn_TeamInfo': ('Info', '信息'), 'Team_EditTitle': ('Edit Team', '编辑队伍'), 'Team_Btn_View': ('View', '查看'),
    'Team_Btn_Pending': ('Pending', '待审核'), 'Team_Btn_Join': ('Join', '加入'), 'Team_Btn_Leave': ('Leave', '离开'),
    'Team_Btn_Edit': ('Edit', '编辑'), 'Team_Btn_Save': ('Save', '保存'), 'Team_Btn_Yes': ('Yes', '是'),
    'Team_Btn_No': ('No', '否'), 'TeamInfo_Capacity': ('Members', '成员'), 'TeamInfo_TeamScore': ('Team Score', '队伍积分'),
    'TeamInfo_Activity': ('Activity', '活跃度'), 'TeamInfo_RequiredLevel': ('Required Level', '等级要求'),
    'TeamInfo_TeamType': ('Team Type', '队伍类型'), 'TeamInfo_Activity_High': ('High', '高'),
    'TeamInfo_Activity_Medium': ('Medium', '中'), 'TeamInfo_Activity_Low': ('Low', '低'),
    'TeamInfo_TeamType_Open': ('Open', '公开'), 'TeamInfo_TeamType_Closed': ('Invite Only', '需审核'),
    'TeamInfo_Helps': ('Helps', '帮助'), 'TeamInfo_Leader': ('Leader', '队长'), 'TeamInfo_CoLeader': ('Co-Leader', '副队长'),
    'Team_Btn_Create': ('Create', '创建'), 'Team_Btn_Help': ('Help', '帮助'), 'Team_Btn_Request': ('Ask for Lives', '请求生命'),
    'Team_Btn_Message': ('Send', '发送'), 'Team_Btn_Kick': ('Remove', '移除'), 'Team_Btn_KickOut': ('Remove', '移出'),
    'Team_Btn_Cancel': ('Cancel', '取消'), 'Team_TimeInfo_ago': ('{0} ago', '{0}前'),
    'GoldMap_Title': ('Gold Pass', '黄金通行证'), 'GameWin_Congrats': ('Congratulations!', '恭喜过关！'),
    'GamePause_Title': ('Paused', '暂停'), 'GameWin_Again': ('Play Again', '再玩一次'),
    'ThemeName_0': ('Rainforest', '雨林'), 'ThemeName_1': ('Desert', '沙漠'), 'ThemeName_2': ('Winter', '冰雪'),
    'ThemeName_3': ('Volcano', '火山'), 'ThemeName_4': ('Ocean', '海洋'), 'ThemeName_5': ('Temple', '神殿'),
    'ThemeName_6': ('Sky Island', '天空之岛'), 'PopText_Combo': ('Combo', '连击'), 'PopText_SpaceClear': ('Gap Clear', '间隙消除'),
    'QuitLevel_title': ('Quit Level', '退出关卡'), 'QuitLevel_Quit': ('Quit', '退出'),
    'InGame_QuitComfirm': ('You will lose a life if you quit. Are you sure?', '退出将失去一条生命，确定吗？'),
    'Shop_Title': ('Shop', '商店'), 'Shop_Purchased': ('Purchased', '已购买'), 'Shop_RMBICON': ('¥', '¥'),
    'Shop_BestValue': ('Best Value', '最超值'), 'Shop_Popular': ('Popular', '最受欢迎'), 'Shop_Video': ('Free', '免费'),
    'Shop_VideoGetCoin': ('Watch a video for free coins', '观看视频获得免费金币'), 'Video_FreeCoins': ('Free Coins', '免费金币'),
    'Shop_Extra': ('Extra', '额外'), 'Shop_MoreOffers': ('More Offers', '更多优惠'),
    'Commons_PurchaseSuccess': ('Purchase successful!', '购买成功！'), 'Commons_PurchaseSuccessTitle': ('Thank You', '感谢购买'),
    'Commons_PurchaseSuccessDesc': ('Your items have been added.', '物品已发放。'), 'Commons_Reward': ('Reward', '奖励'),
    'Commons_NewBooster': ('New Booster!', '新道具！'), 'Time_up': ('Time is up!', '时间到！'),
    'PigBank_Title': ('Piggy Bank', '存钱罐'), 'PigBank_Text': ('Pass levels to fill the piggy bank with coins!',
                                                                '通关为存钱罐存入金币！'),
    'PigBank_FullText': ('The piggy bank is full!', '存钱罐已满！'), 'PigBank_FullButton': ('Break It', '砸开'),
    'Activity_OK': ('OK', '确定'), 'Activity_BuyButton': ('Buy', '购买'), 'Event_Completed': ('Completed', '已完成'),
    'Reward_TaptoClaim': ('Tap to claim', '点击领取'), 'Home_Clicktogo': ('Tap to go', '点击前往'),
    'Home_Openchest': ('Open Chest', '打开宝箱'), 'Home_Openchest01': ('Open', '打开'),
    'Event_MoreEvents': ('More Events', '更多活动'), 'Event_MainBtn': ('Events', '活动'),
    'Role_1': ('Member', '成员'), 'Role_2': ('Leader', '队长'),
    'RollDiscount_Life': ('Life Discount', '生命折扣'), 'RollDiscount_LifeDex': ('Discounted lives for a limited time!',
                                                                                 '限时生命折扣！'),
    'RollDiscount_LifeHost': ('Hot deal on lives!', '生命特惠！'),
    'Target_Collectballs': ('Collect the balls', '收集球'), 'Target_Waves': ('Clear all waves', '清除所有波次'),
    'Target_Survive': ('Survive', '坚持到底'), 'Target_Coins': ('Collect coins', '收集金币'),
    'Tutorial_BasicMatch': ('Match 3 or more balls of the same colour to clear them!', '三个或以上同色球相连即可消除！'),
    'Tutorial_LevelTarget': ('Complete the level target to win!', '完成关卡目标即可获胜！'),
    'Tutorial_move': ('Each shot uses one move. Watch your moves!', '每次发射消耗一步，注意剩余步数！'),
    'Tutorial_SwitchBall': ('Tap the shooter to swap balls.', '点击发射器交换球。'),
    'Tutorial_Energy': ('Fill the energy bar to get a power ball!', '集满能量条获得能量球！'),
    'Tutorial_combo': ('Clear in a row to make combos!', '连续消除形成连击！'),
    'Tutorial_Booster': ('Pick a booster before you start!', '开始前选择道具吧！'),
    'Tutorial_TapDrill': ('Tap the drill to break through a chain!', '点击钻头贯穿一条球链！'),
    'Tutorial_Item02': ('The paint bucket paints balls into one colour!', '油漆桶能把球染成同一种颜色！'),
    'Tutorial_Item03': ('The colour bomb clears every ball of one colour!', '彩色炸弹清除同一颜色的所有球！'),
    'Tutorial_Item04': ('The hammer smashes the ball you tap!', '锤子能砸碎你点击的球！'),
    'Tutorial_BOSS': ('A boss appears! Clear balls to hit it.', 'BOSS出现了！消除球来攻击它。'),
    'Tutorial_BOSStarget': ('Defeat the boss to win!', '击败BOSS即可获胜！'),
    'Tutorial_pathend': ('Do not let the balls reach the end!', '别让球到达终点！'),
    'Tutorial_battlepassreward': ('Earn pass points to claim rewards!', '获得通行证积分领取奖励！'),
    'Tutorial_backhome': ('Tap here to play the next level.', '点击这里开始下一关。'),
}

SUBJECT = {  # token: (english, chinese)
    'vine': ('Vine', '藤蔓'), 'stone': ('Stone Ball', '石球'), 'sandball': ('Sand Ball', '沙球'),
    'cloudball': ('Cloud Ball', '云朵球'), 'snowball': ('Snow Ball', '雪球'), 'lavaball': ('Lava Ball', '熔岩球'),
    'chainball': ('Chain Ball', '锁链球'), 'colorball': ('Colour Ball', '彩色球'), 'diamond': ('Diamond', '钻石'),
    'bubble': ('Bubble', '泡泡'), 'shell': ('Shell', '贝壳'), 'fairyball': ('Fairy Ball', '精灵球'),
    'crystalball': ('Crystal Ball', '水晶球'), 'mole': ('Mole', '鼹鼠'), 'ghost': ('Ghost', '幽灵'),
    'barrelball': ('Barrel Ball', '木桶球'), 'grassball': ('Grass Ball', '草球'), 'honeycomb': ('Honeycomb', '蜂巢'),
    'iceball': ('Ice Ball', '冰球'), 'log': ('Log', '木头'), 'cupid': ('Cupid', '丘比特'), 'flower': ('Flower', '花朵'),
    'butterfly': ('Butterfly', '蝴蝶'), 'eaglestatue': ('Eagle Statue', '雄鹰雕像'), 'parts': ('Parts', '零件'),
    'magnets': ('Magnet', '磁铁'), 'golds': ('Gold', '金块'), 'gunbag': ('Gun Bag', '弹药包'), 'candy': ('Candy', '糖果'),
    'oreo': ('Cookie', '夹心饼干'), 'rabbithat': ('Rabbit Hat', '兔子帽'), 'clownbox': ('Clown Box', '小丑盒'),
    'dinosaurnest': ('Dinosaur Nest', '恐龙巢'), 'fossilfish': ('Fossil Fish', '鱼化石'),
    'piranhaplant': ('Piranha Plant', '食人花'), 'magicpotion': ('Magic Potion', '魔法药水'),
    'chameleon': ('Chameleon', '变色龙'), 'secretpot': ('Secret Pot', '神秘罐'), 'claypot': ('Clay Pot', '陶罐'),
    'flamespirit': ('Flame Spirit', '火焰精灵'), 'guard': ('Guard', '守卫'), 'crown': ('Crown', '皇冠'),
    'dragon': ('Dragon', '巨龙'), 'santa': ('Santa', '圣诞老人'), 'socks': ('Socks', '圣诞袜'), 'octopus': ('Octopus', '章鱼'),
    'merrylights': ('Merry Lights', '彩灯'), 'gingerbreadman': ('Gingerbread Man', '姜饼人'),
    'stonetablet': ('Stone Tablet', '石碑'), 'vinespirit': ('Vine Spirit', '藤蔓精灵'), 'ore': ('Ore', '矿石'),
    'ragingstone': ('Raging Stone', '狂暴石'), 'yarnball': ('Yarn Ball', '毛线球'), 'cat': ('Cat', '猫咪'),
    'snowman': ('Snowman', '雪人'), 'catbox': ('Cat Box', '猫箱'), 'piratebucket': ('Pirate Bucket', '海盗桶'),
    'treasuremap': ('Treasure Map', '藏宝图'), 'piratecannon': ('Pirate Cannon', '海盗炮'),
    'shurikentarget': ('Shuriken Target', '飞镖靶'), 'onigiri': ('Rice Ball', '饭团'), 'ninjadog': ('Ninja Dog', '忍者狗'),
    'uzumakininja': ('Swirl Ninja', '漩涡忍者'), 'pumpkin': ('Pumpkin', '南瓜'), 'gravestone': ('Gravestone', '墓碑'),
    'spiderweb': ('Spider Web', '蜘蛛网'), 'pawn': ('Pawn', '棋子'), 'cirrusball': ('Cirrus Ball', '卷云球'),
    'fireball': ('Fire Ball', '火球'), 'cahianball': ('Chain Ball', '锁链球'), 'colourball': ('Colour Ball', '彩色球'),
    'diamondball': ('Diamond Ball', '钻石球'), 'bubbleball': ('Bubble Ball', '泡泡球'), 'ghostball': ('Ghost Ball', '幽灵球'),
    'stoneball': ('Stone Ball', '石球'), 'mouse': ('Mouse', '老鼠'), 'miner': ('Miner', '矿工'), 'donut1': ('Donut', '甜甜圈'),
    'donut3': ('Donut Stack', '甜甜圈塔'), 'jelly': ('Jelly', '果冻'), 'badfood': ('Bad Food', '坏食物'),
    'badfood01': ('Rotten Apple', '烂苹果'), 'badfood02': ('Mouldy Bread', '发霉面包'), 'badfood03': ('Spoiled Cake', '变质蛋糕'),
    'bearmagic': ('Magic Bear', '魔法熊'), 'bearmagic1': ('Magic Bear Box', '魔法熊宝箱'), 'magiccauldron': ('Magic Cauldron', '魔法锅'),
    'event_mole01': ('Mole Hunt', '打地鼠'), 'event_mole02': ('Mole Hole', '地鼠洞'), 'stonetablet1': ('Cracked Tablet', '裂纹石碑'),
    'stonetablet2': ('Ancient Tablet', '古老石碑'), 'fairyball_': ('Fairy Ball', '精灵球'),
    'chameleon_tutorialtext': ('Chameleon', '变色龙'), 'releasebirds_tutorialtext': ('Caged Bird', '笼中鸟'),
    'lg_switchball': ('Swap Balls', '交换球'), 'switchballtext': ('Swap Balls', '交换球'),
    'lg_switchballtext': ('Swap Balls', '交换球'), 'cannoswitch': ('Shooter Switch', '切换发射器'),
    'item03': ('Colour Bomb', '彩色炸弹'), 'item04': ('Hammer', '锤子'), 'item02': ('Paint Bucket', '油漆桶'),
}

BOSS_NAMES = [('Grumpy Gorilla', '暴躁猩猩'), ('Sand Scorpion', '沙漠蝎王'), ('Frost Yeti', '冰霜雪怪'),
              ('Lava Golem', '熔岩巨人'), ('Pirate Captain', '海盗船长'), ('Mummy King', '木乃伊王'),
              ('Storm Eagle', '风暴之鹰'), ('Jungle Serpent', '丛林巨蟒'), ('Crystal Spider', '水晶蜘蛛'),
              ('Ghost Knight', '幽灵骑士'), ('Thunder Dragon', '雷霆巨龙'), ('Shadow Wizard', '暗影巫师')]
BOSS_LINES = [
    ('You will never pass through my land!', '你休想通过我的领地！'),
    ('Ha! Your balls are no match for me!', '哈！你的球根本不是我的对手！'),
    ('Ouch! That hurt... I will be back!', '哎哟！好痛……我还会回来的！'),
    ('Fine, you win this time.', '好吧，这次算你赢。'),
    ('Who dares to wake me up?', '是谁胆敢吵醒我？'),
    ('My chains will crush you!', '我的球链会碾碎你！'),
    ('Watch out, here comes my secret move!', '小心，我要使出绝招了！'),
    ('Impossible! How did you do that?', '不可能！你是怎么做到的？'),
    ('I have guarded this treasure for a thousand years.', '我已守护这份宝藏千年之久。'),
    ('Run while you still can!', '趁现在还能跑，快跑吧！'),
    ('You are stronger than you look.', '你比看起来要强。'),
    ('Next time I will not go easy on you!', '下次我可不会手下留情！'),
    ('Feel the power of the storm!', '感受风暴的力量吧！'),
    ('My shield cannot be broken!', '我的护盾坚不可摧！'),
    ('You broke my shield?!', '你竟然打破了我的护盾？！'),
    ('The balls obey me, not you!', '这些球听我的，不听你的！'),
    ('Let us see how long you can last.', '看看你能坚持多久。'),
    ('I am getting angry now!', '我要生气了！'),
    ('This is my final form!', '这是我的最终形态！'),
    ('Remember my name, little shooter.', '记住我的名字，小射手。'),
]


def subject_text(token):
    key = token.lower()
    if key in SUBJECT:
        return SUBJECT[key]
    words = re.sub(r'([a-z])([A-Z])', r'\1 \2', token).replace('_', ' ').strip()
    return (words.title() if words.islower() else words, words)


def compose(key):
    if key in TEXTS:
        return TEXTS[key]
    m = re.match(r'BossDialogue_(\d+)$', key)
    if m:
        return BOSS_LINES[int(m.group(1)) % len(BOSS_LINES)]
    m = re.match(r'Bossname_(\d+)$', key)
    if m:
        return BOSS_NAMES[int(m.group(1)) % len(BOSS_NAMES)]
    m = re.match(r'Element_(.+)$', key)
    if m:
        return subject_text(m.group(1))
    m = re.match(r'Tutorial_(.+)$', key) or re.match(r'(.+)_tutorialtext$', key)
    if m:
        en, cn = subject_text(m.group(1))
        return ('Meet the %s! Clear the balls next to it to deal with it.' % en,
                '认识%s！消除它旁边的球来对付它。' % cn)
    return None


def humanise(key):
    words = re.sub(r'([a-z])([A-Z])', r'\1 \2', key).replace('_', ' ')
    return ' '.join(w for w in words.split())


rows = []
missing = []
for i, key in enumerate(KEYS):
    t = compose(key)
    if t is None:
        missing.append(key)
        en = humanise(key)
        t = (en, en)
    en, cn = t
    rows.append({'id': i, 'english': en, 'chinese': cn, 'TraditionalChinese': cn, 'German': en, 'Spanish': en,
                 'Italian': en, 'French': en, 'Portuguese': en, 'Japanese': en, 'Korean': en, 'Russian': en})

out = os.path.join(HERE, '..', 'data', 'Configs', 'LanguageConfig.json')
with open(out, 'w', encoding='utf-8') as fh:
    fh.write('[\n' + ',\n'.join('  ' + json.dumps(r, ensure_ascii=False) for r in rows) + '\n]\n')
print('%d keys, %d without authored text' % (len(rows), len(missing)))
if missing:
    open(os.path.join(HERE, 'untranslated_keys.txt'), 'w').write('\n'.join(missing) + '\n')
