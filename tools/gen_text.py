#!/usr/bin/env python3
"""Authors data/Configs/LanguageConfig.json: one row per Language_Key with English and Chinese
texts; traditional Chinese is converted from the simplified text by character, the other eight
columns fall back to English until translated. Keys still without an authored text get one made
from the key name and are listed in tools/untranslated_keys.txt. Texts for a key are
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
    'Difficulty_0': ('Level', '关卡'), 'Difficulty_1': ('Hard', '困难'), 'Difficulty_2': ('Super Hard', '超难'),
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
    # The daily task introduction shows these whole, without counts: it describes the chain, whose
    # tasks each ask for their own count.
    'DailyMission_CollectBall': ('Collect coloured balls in your levels!', '在关卡中收集彩色球！'),
    'DailyMission_CollectRedBall': ('Collect red balls!', '收集红球！'),
    'ThreeStarts_Title': ('Three Stars', '三星通关'), 'DailyMission_starLevel': ('Get 3 stars in levels!',
                                                                               '在关卡中获得三星！'),
    'DailyMission_CollectShot': ('Clear balls with your shots!', '用发射消除球！'),
    'FirstTry_Title': ('First Try', '一次通关'), 'DailyMission_FirstTry': ('Pass levels on the first try!',
                                                                           '一次通过关卡！'),
    'WinKeys_Title': ('Win Levels', '赢得关卡'), 'DailyMission_WinLevel': ('Win levels!', '赢得关卡！'),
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
    'LeaderBoard_Master': ('Masters', '大师'), 'LeaderBoard_MasterCycle': ('Season {0}', '第{0}赛季'),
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
    'Tutorial_Item02': ('Freeze stops all the balls for a while!', '冰冻能让所有球暂时停止！'),
    'Tutorial_Item03': ('The colour bomb clears every ball of one colour!', '彩色炸弹清除同一颜色的所有球！'),
    'Tutorial_Item04': ('The hammer smashes the ball you tap!', '锤子能砸碎你点击的球！'),
    'Tutorial_BOSS': ('A boss appears! Clear balls to hit it.', 'BOSS出现了！消除球来攻击它。'),
    'Tutorial_BOSStarget': ('Defeat the boss to win!', '击败BOSS即可获胜！'),
    'Tutorial_pathend': ('Do not let the balls reach the end!', '别让球到达终点！'),
    'Tutorial_battlepassreward': ('Earn pass points to claim rewards!', '获得通行证积分领取奖励！'),
    'Tutorial_backhome': ('Tap here to play the next level.', '点击这里开始下一关。'),
    # Tutorials that introduce no ball or obstacle, so the composed "Meet the ..." text does not fit.
    'Tutorial_SwitchBallText': ('Tap the shooter to swap the current ball with the next one.', '点击发射器，交换当前球和下一个球。'),
    'Tutorial_LG_SwitchBall': ('Swap balls to get the colour you need!', '交换球，选出你需要的颜色！'),
    'Tutorial_LG_SwitchBallText': ('Tap the shooter to swap balls and pick the colour you need.', '点击发射器交换球，选出需要的颜色。'),
    'Tutorial_CannoSwitch': ('This level has more than one shooter base: tap a base to move your shooter there!',
                             '本关有多个发射台：点击发射台就能把发射器移过去！'),
    # Also the title of a level lost to bad food.
    'Tutorial_BadFood': ("Don't let the bad food reach the end!", '别让坏食物到达终点！'),
    'Tutorial_Event_Mole01': ('Hit the moles when they pop up!', '地鼠冒出来时击中它们！'),
    'Tutorial_Event_Mole02': ('Moles hide in their holes. Be quick!', '地鼠会躲回洞里，动作要快！'),
    'Releasebirds_tutorialtext': ('Free the caged birds! Clear the balls next to the cages.', '解救笼中鸟！消除笼子旁边的球。'),
    'Tutorial_Miner': ('Help the miner! Clear balls to dig up gold.', '帮助矿工！消除球来挖出金子。'),
}


# The intro cards of the elements the main levels bring: how each one is dealt with.
TEXTS.update({
    'Tutorial_CirrusBall': ('Vines hold a ball: the first clear breaks the vine, the next one clears the ball.',
                            '藤蔓缠住了球：第一次消除打断藤蔓，再消除一次才能消掉球。'),
    'Tutorial_Cahianball': ('Chains lock a ball: the first clear breaks the chain, the next one clears the ball.',
                            '锁链锁住了球：第一次消除打断锁链，再消除一次才能消掉球。'),
    'Tutorial_iceball': ("A frozen ball can't be matched. Hit the ice with a ball of the same colour to break it!",
                         '冰冻的球不能消除。用同色的球击中冰块来打破它！'),
    'Tutorial_snowball': ("A ball under snow can't be matched. Hit it with any ball to knock the snow off!",
                          '被积雪盖住的球不能消除。用任意球击中它，就能把雪打掉！'),
    'Tutorial_Bubbleball': ('Bubbles never match. Hit one with a shot, or put a ball right beside it, to pop it!',
                            '泡泡球不能参与消除。用球击中它，或在它旁边插入一个球，就能戳破它！'),
    'Tutorial_grassball': ('Grass never matches. Hit it with a shot, or put a ball right beside it, to cut it!',
                           '草球不能参与消除。用球击中它，或在它旁边插入一个球，就能割掉它！'),
    'Tutorial_cloudball': ('A cloud ball takes two hits: shoot it, or put a ball right beside it, to blow the clouds away!',
                           '云朵球要击中两次：用球击中它，或在它旁边插入一个球，吹散云朵！'),
    'Tutorial_ghostball': ('The first hit only stuns a ghost. Hit it again within 6 seconds to chase it away!',
                           '第一次击中只会让幽灵晕眩。6秒内再次击中它才能赶走它！'),
    'Tutorial_colourball': ('The colour ball changes colour every 5 seconds. Match it while it has the colour you need!',
                            '彩色球每5秒变换一次颜色。趁它是你需要的颜色时消除它！'),
    'Tutorial_barrelball': ("A barrel can't be matched. Clear a match beside it to break it and free a colour ball!",
                            '木桶不能参与消除。在它旁边消除来打破木桶，放出一个彩色球！'),
    'Tutorial_Diamondball': ('A diamond never joins a match. Clear a match of its colour right beside it to break it!',
                             '钻石不参与消除。在它旁边消除同色的球来打破它！'),
    'Tutorial_shellball': ('Hit a shell to open it, then hit it again within 6 seconds, before it closes!',
                           '击中贝壳让它张开，然后在它合上之前的6秒内再次击中它！'),
    'Tutorial_YarnBall': ("A yarn ball wraps up a ball so it can't be matched. After 5 seconds, or when a blast reaches it, the ball comes back!",
                          '毛线球把一个球裹起来，使它不能消除。5秒后或被爆炸击中时，球就会重新出现！'),
    'Tutorial_PiranhaPlant': ('A match beside the chomper opens it. Hit it again within 6 seconds, before it shuts!',
                              '在食人花旁边消除让它张开，然后在它合上之前的6秒内再次击中它！'),
    'Tutorial_Dragon': ('A match of its colour beside the dragon opens its eyes. Hit it again within 12 seconds!',
                        '在巨龙旁边消除同色的球让它睁眼，然后在12秒内再次击中它！'),
    'Tutorial_ClownBox': ('Three matches beside the surprise box open it. Hit the clown within 8 seconds to win a bomb ball!',
                          '在惊喜盒旁边消除三次就能打开它。8秒内击中小丑就能赢得炸弹球！'),
    'Tutorial_MerryLights': ('A match beside a light bulb lights it. Light every bulb of a string and the whole string goes off!',
                             '在彩灯旁边消除就能点亮它。点亮一串中的所有彩灯，整串彩灯就会消失！'),
    'Tutorial_FairyBall': ('Match the fairy ball like a colour ball: it flies off and clears another ball for you!',
                           '像普通彩球一样消除精灵球：它会飞出去帮你再消除一个球！'),
    'Tutorial_GunBag': ('Clear two matches of its colour beside the gun bag: it becomes a gun that shoots balls for you!',
                        '在弹药包旁边消除两次同色的球：它会变成一把枪帮你射击球！'),
    'Tutorial_ShurikenTarget': ('Your shooter throws darts here! Hit the targets with darts to break them.',
                                '这里你的发射器会投掷飞镖！用飞镖击中靶子来打破它们。'),
    'Tutorial_NinjaDog': ('The ninja dog escapes twice, leaving grass behind. Clear it three times to catch it!',
                          '忍者狗会逃走两次，并留下草球。消除它三次才能抓住它！'),
    'Tutorial_flower': ('A flower never joins a match. Clear matches of its colour beside it twice to clear it!',
                        '花朵不参与消除。在它旁边消除两次同色的球才能消除它！'),
    'Tutorial_FlameSpirit': ('Clear a match beside the flame spirit within 13 seconds, or it burns the balls next to it!',
                             '在13秒内在火焰精灵旁边消除，否则它会烧掉身边的球！'),
    'Tutorial_PirateCannon': ('A second shooter copies every shot you make, mirrored, until its shots run out!',
                              '第二个发射器会镜像复制你的每一次发射，直到它的弹药用完！'),
    'Tutorial_Gravestone': ("Don't shoot the gravestone: its flames turn your aim around for a while! Clear a match beside it instead.",
                            '不要直接击中墓碑：它的火焰会让你的瞄准暂时反转！在它旁边消除来清掉它。'),
    'Tutorial_sandball': ('Sand never matches. Hit it with a shot, or put a ball right beside it, and it crumbles away!',
                          '沙球不能参与消除。用球击中它，或在它旁边插入一个球，它就会散掉！'),
    'Tutorial_stoneball': ("A stone can't be matched or blasted. Clear the balls in front of it and it rolls off into the hole!",
                           '石头球不能消除，也炸不掉。消除它前面的球，它就会自己滚进洞里！'),
    'Tutorial_fireball': ("Lava can't be matched. Clear a match of any colour right beside it to break it!",
                          '熔岩球不能参与消除。在它旁边消除任意颜色的球来打破它！'),
    'Tutorial_honeycomb': ("Don't shoot the honeycomb: its bees stop your shooter for 3 seconds! Clear a match beside it instead.",
                           '不要直接击中蜂巢：蜜蜂会让你的发射器停火3秒！在它旁边消除来清掉它。'),
    'Tutorial_Candy': ('A candy wrapper rides on a ball: the first clear only tears the wrapper off, the next one clears the ball.',
                       '糖纸包住了球：第一次消除只会撕掉糖纸，再消除一次才能消掉球。'),
    'Tutorial_SpiderWeb': ('A cobweb covers a ball: the first clear tears it off. Be quick, every 8 seconds it spreads to a ball next to it!',
                           '蛛网盖住了球：第一次消除会撕掉蛛网。动作要快，每8秒它就会蔓延到旁边的球上！'),
    'Tutorial_Ore': ('An ore gem never joins a match. Clear a match of its colour beside it to break it, and the gems next to it change colour!',
                     '矿石不参与消除。在它旁边消除同色的球来打破它，相连的矿石会一起变色！'),
    'Tutorial_VineSpirit': ('Clear a match beside the vine spirit before its time runs out (it shakes first), or it bursts and wraps up to three balls in vines!',
                            '在藤蔓精灵的时间用完之前（它会先摇晃）在它旁边消除，否则它会爆开，用藤蔓缠住最多三个球！'),
})


# Texts of the team, pass, level start and level end screens.
TEXTS.update({
    # Locked avatars on the profile picker: the event that gives them.
    'Avatar_BirdEventUnlock': ('Win the bird event to unlock this avatar', '赢得小鸟活动解锁该头像'),
    'Avatar_SnowmanEventUnlock': ('Win the snow event to unlock this avatar', '赢得冰雪活动解锁该头像'),
    'Avatar_ChameleonEventUnlock': ('Win the chameleon event to unlock this avatar', '赢得变色龙活动解锁该头像'),
    'Avatar_TempleEventUnlock': ('Win the temple event to unlock this avatar', '赢得神殿活动解锁该头像'),
    # Teams.
    'Team_Lock_Tip01': ('Pass more levels to unlock teams!', '通过更多关卡解锁队伍！'),
    'Team_Lock_Tip02': ('Ask your teammates for free lives.', '向队友请求免费生命。'),
    'Team_Lock_Tip03': ('Help your teammates and chat with them.', '帮助队友，与他们聊天。'),
    'Team_Lock_Tip04': ('Win team events and share the rewards!', '赢得队伍活动，共享奖励！'),
    'Team_TopTeamRCText': ('Recommended Teams', '推荐队伍'),
    'Team_Create_Logo': ('Logo', '队徽'), 'Team_Create_Btn_Choose': ('Choose', '选择'),
    'Team_Create_LogoTitle': ('Choose a Logo', '选择队徽'), 'Team_Create_Name': ('Team Name', '队伍名称'),
    'Team_Create_Description': ('Description', '队伍简介'),
    'Team_Create_DescDefault': ("Let's play and win together!", '一起闯关，一起赢！'),
    'Team_Create_RequiredLevel': ('Required Level', '等级要求'), 'Team_Create_TeamType': ('Team Type', '队伍类型'),
    'Team_Create_Tip_UnSupport': ('Contains words that are not allowed.', '包含不允许使用的词语。'),
    'Team_Create_Tip_Atleast': ('The team name needs at least 3 characters.', '队伍名称至少需要3个字符。'),
    'Team_Create_Tip_MaximumChat': ('Too many characters.', '字数超出上限。'),
    'Team_Create_Tip_RequiredLevel': ('You have not reached level {0} yet.', '你还未达到第{0}关。'),
    # Shown under the applicant's name on a join request.
    'Team_Adm_Notifi': ('wants to join the team.', '申请加入队伍。'),
    'Team_Join_Tip_Wait': ('Request sent. Please wait for approval.', '申请已发送，请等待审核。'),
    'Team_Join_Tip_Reject': ('You cannot join this team.', '你无法加入该队伍。'),
    # Chat notices: the member's name, a space, then the text.
    'Team_Notifi_Approval': ('joined the team.', '加入了队伍。'),
    'Team_Notifi_Left': ('left the team.', '离开了队伍。'),
    'Team_Notifi_Kick': ('was removed from the team.', '被移出了队伍。'),
    'Team_Notifi_GotMaster': ('is the new team leader.', '成为了新队长。'),
    'Team_Notifi_GotMasterGift': ('Leader gift received!', '收到队长礼物！'),
    'Team_Notifi_AskLives': ('needs a life!', '需要一条生命！'),
    'Team_RequestTip_AskLives': ('You have lives waiting. Collect them first!', '你还有待领取的生命，请先领取！'),
    'Team_RequestTip_AskAgain': ('You can ask for lives again later.', '稍后才能再次请求生命。'),
    'Team_HelpTip_Already': ('You have already helped.', '你已经帮助过了。'),
    'Team_KickOutTitle': ('Remove Member', '移除成员'), 'Team_WarningTitle': ('Warning', '警告'),
    'Team_LeaveTitle': ('Leave Team', '离开队伍'),
    'Team_KickOut_Desc': ('Remove {0} from the team?', '要将{0}移出队伍吗？'),
    # Follows the member's name.
    'Team_Warning_Desc': ('will be removed from the team. Are you sure?', '将被移出队伍，确定吗？'),
    'Team_Leave_Desc': ('Are you sure you want to leave the team?', '确定要离开队伍吗？'),
    'Team_Change_Desc': ('You are already in a team. Leave it and join this one?', '你已经在一个队伍中，要离开并加入这个队伍吗？'),
    'Team_Change_Closed_Tip': ('This team needs approval to join.', '加入该队伍需要审核。'),
    'Team_Change_CurrentTeam': ('Current Team', '当前队伍'), 'Team_Change_NewTeam': ('New Team', '新队伍'),
    'Team_Btn_MakeCo': ('Make Co-Leader', '设为副队长'),
    'Team_MakeCo_Title': ('New Co-Leader', '任命副队长'),
    'Team_MakeCo_Desc': ('Make {0} a co-leader?', '要任命{0}为副队长吗？'),
    'Team_MakeCo_Overflow_Tip': ('The team already has the most co-leaders.', '副队长人数已达上限。'),
    'Team_Btn_DemoteCo': ('Demote', '撤销副队长'), 'Team_DemoteCo_Title': ('Demote Co-Leader', '撤销副队长'),
    'Team_DemoteCo_Desc': ('Remove {0} as co-leader?', '要撤销{0}的副队长职位吗？'),
    'TeamEvent_Treasure_Title': ('Team Treasure', '队伍宝藏'),
    'TeamEvent_Treasure_Desc': ('Win levels with your team to dig up the treasure!', '和队友一起通关，挖出宝藏！'),
    'TeamEvent_Treasure_Desc_JoinTeam': ('Join a team to hunt for the treasure!', '加入队伍，一起寻宝！'),
    'TeamEvent_Treasure_Desc_QuitTeam': ('You left your team. Join a team to keep digging!', '你已离开队伍，加入队伍继续挖宝！'),
    'TeamEvent_Battle_Title': ('Team Battle', '队伍对战'),
    'TeamEvent_Battle_Desc': ('Win levels to earn points for your team!', '通关为队伍赢取积分！'),
    'TeamEvent_Battle_Desc_JoinTeam': ('Join a team to take part in the battle!', '加入队伍参加对战！'),
    'TeamEvent_Battle_Desc_Members': ('Team members', '队伍成员'),
    'TeamEvent_Battle_TapTitle': ('Tap to see the battle', '点击查看对战'),
    'TeamEvent_Battle_Desc_QuitTeam': ('You left your team and are out of this battle.', '你已离开队伍，无法参加本次对战。'),
    # Gold Pass (battle pass) season.
    'GoldMap_Unlockformore': ('Unlock the Gold Pass for more rewards!', '解锁黄金通行证获得更多奖励！'),
    'GoldMap_UnlockStage': ('Unlock Golden Rewards', '解锁黄金奖励'),
    'GoldMap_BuybeforeNotice': ('Buy the Gold Pass to claim the golden rewards!', '购买黄金通行证领取黄金奖励！'),
    'GoldMap_BuyNotice': ('Golden rewards unlocked!', '黄金奖励已解锁！'),
    'GoldMap_BuybeforeNotice02': ('Buy now and claim every golden reward you have reached!',
                                  '立即购买，领取已达成的全部黄金奖励！'),
    'GoldMap_SubTitle': ('Win levels to climb the pass and claim rewards!', '通关提升通行证，领取奖励！'),
    'GoldMap_MaxLife': ('+3 Max Lives', '生命上限+3'), 'GoldMap_BannerMaxLife': ('3 more max lives', '生命上限增加3'),
    'GoldMap_FreeRevive': ('Free Revive', '免费复活'), 'GoldMap_MoreShots': ('Extra Moves', '额外步数'),
    'GoldMap_GoldenName': ('Golden Name', '金色名字'),
    'GoldMap_GetGoldenName': ('Get the Gold Pass to unlock a golden name!', '购买黄金通行证解锁金色名字！'),
    'GoldMap_RemoveADS': ('No Ads', '免广告'), 'GoldMap_GoldenRewards': ('Golden Rewards', '黄金奖励'),
    'GoldMap_GoldenFrame': ('Golden Frame', '金色头像框'), 'Home_GoldMapRewardTitle': ('Pass Reward', '通行证奖励'),
    'GoldMap_MapTitle': ('Gold Track', '黄金奖励线'), 'GoldMap_FreeMapTitle': ('Free Track', '免费奖励线'),
    'GoldMap_AlreadyTakeReward': ('Already claimed', '已领取'), 'GoldMap_Activated': ('Gold Pass activated!', '黄金通行证已激活！'),
    'GoldMap_TutoTitle': ('How It Works', '玩法说明'),
    'GoldMap_TutoText01': ('Win levels to earn pass points.', '通关获得通行证积分。'),
    'GoldMap_TutoText02': ('Reach a stage to claim its free reward.', '达到阶段即可领取免费奖励。'),
    'GoldMap_TutoText03': ('Buy the Gold Pass to claim the golden rewards too.', '购买黄金通行证还能领取黄金奖励。'),
    'GoldMap_TutoText04': ('Claim your rewards before the season ends!', '在赛季结束前领取奖励！'),
    'Goldmap_startText': ('A new season has begun!', '新赛季开始了！'),
    'Goldmap_endTextwindow': ('The season has ended.', '本赛季已结束。'), 'Goldmap_EndText': ('Ends in', '剩余时间'),
    # The count-down text once an offer or event has no time left.
    'Goldmap_Timefinish': ('Finished', '已结束'),
    'Goldmap_ActivateBtn': ('Activate', '激活'), 'Goldmap_ActivatedBtn': ('Activated', '已激活'),
    'Goldmap_UnactivateBtn': ('Not Active', '未激活'),
    'Goldmap_UnactivateClick': ('Activate the Gold Pass to claim this reward!', '激活黄金通行证领取该奖励！'),
    'Goldmap_Bonusbank': ('Bonus Bank', '奖励金库'),
    'Goldmap_Bonusbank_Pass_lock': ('Activate the Gold Pass to open the bonus bank.', '激活黄金通行证开启奖励金库。'),
    'Goldmap_Bonusbank_Free_lock': ('Reach the end of the pass to open the bonus bank.', '到达通行证终点开启奖励金库。'),
    'Goldmap_Bonusbank_Pass_reach': ('The bonus bank is full. Claim it with the Gold Pass!', '奖励金库已满，激活黄金通行证领取！'),
    'Goldmap_Bonusbank_Free_reach': ('The bonus bank is ready to claim!', '奖励金库可以领取了！'),
    # Level start panel and its targets.
    'GamePre_Title': ('Get Ready', '准备开始'), 'GamePre_LeveltargetText': ('Level Target', '关卡目标'),
    'GamePre_TargetClearall': ('Clear all balls', '消除所有球'),
    'GamePre_TargetWaves': ('Clear {0} waves', '消除{0}波球'),
    'GamePre_TargetFairy': ('Rescue the fairies', '解救精灵'),
    'GamePre_Targetcollect': ('Collect the balls', '收集球'), 'GamePre_Targetsurvive': ('Survive to the end', '坚持到最后'),
    'GamePre_Targetrewards': ('Collect the rewards', '收集奖励'),
    # Formatted with the boss's name.
    'GamePre_TargetBOSS': ('Defeat {0}', '击败{0}'),
    'GamePre_Start': ('Play', '开始'), 'GamePre_Itemselect': ('Select Boosters', '选择道具'),
    'PropName_AimLine': ('Aim Line', '瞄准线'), 'PropName_Landmine': ('Landmine', '地雷'),
    'PropName_ThreeBombs': ('Triple Bomb', '三连炸弹'),
    'PropDesc_AimLine': ('Shows where your ball will go.', '显示球的飞行路线。'),
    'PropDesc_Landmine': ('Blows up the balls that roll over it.', '炸掉滚过它的球。'),
    'PropDesc_ThreeBombs': ('Start the level with three bombs.', '开局获得三个炸弹。'),
    'PropDesc_LockDesc': ('Unlocks at level {0}', '第{0}关解锁'),
    'PropDesc_TutorialTitle': ('New Booster', '新道具'), 'PropDesc_TutorialBottomTitle': ('Tap to continue', '点击继续'),
    'GamePre_LackCoin': ('Not enough coins!', '金币不足！'),
    # The prop of asset PaintBucket freezes the balls; its keys keep their old names.
    'PropName_FreezeTime': ('Freeze', '冰冻'),
    'BoosterUnlock_Freeze': ('Freeze unlocked! It stops the balls for a while.', '冰冻已解锁！它能让球暂时停止。'),
    'PropName_ColorBomb': ('Colour Bomb', '彩色炸弹'),
    'BoosterUnlock_Rocket': ('Colour Bomb unlocked! It fires rockets at the balls.', '彩色炸弹已解锁！它会向球发射火箭。'),
    'PropName_Hammer': ('Hammer', '锤子'),
    'BoosterUnlock_Hammer': ('Hammer unlocked! Smash the balls where you tap.', '锤子已解锁！砸碎你点击处的球。'),
    'PropName_Drill': ('Drill', '钻头'),
    'BoosterUnlock_Drill': ('Drill unlocked! It clears the back half of every track.', '钻头已解锁！它能清除每条轨道的后半段。'),
    'Ingame_Helpful': ('These boosters can help you!', '这些道具能帮到你！'),
    'Ingame_Itemdescription01': ('Freezes all balls for a while.', '让所有球暂时冻结。'),
    'Ingame_Itemdescription02': ('Fires rockets that blast balls on the track.', '发射火箭炸掉轨道上的球。'),
    'Ingame_Itemdescription03': ('Tap a spot to smash the balls there.', '点击一处，砸碎那里的球。'),
    'Ingame_UnlimitedGuide': ('Unlimited use while the timer runs!', '计时期间无限使用！'),
    'PropDesc_ColorBomb': ('Fires rockets that blast balls on the track.', '发射火箭炸掉轨道上的球。'),
    'PropDesc_Hammer': ('Tap a spot to smash the balls there.', '点击一处，砸碎那里的球。'),
    'PropDesc_Drill': ('Drills back from the end of every track, clearing balls.', '从每条轨道终点往回钻，清除沿途的球。'),
    # Level end banners.
    'Banner_Outofstep': ('Out of moves!', '步数用完了！'),
    'Banner_Outofrange': ('The balls reached the end!', '球到达终点了！'),
    'Banner_NinjaFail': ('The ninja dog got away!', '忍者狗逃走了！'),
    'Banner_elf': ('Rescue the fairies!', '解救精灵！'), 'Banner_collect': ('Collect the balls!', '收集球！'),
    'Banner_Survive': ('Survive!', '坚持住！'), 'Banner_BOSS': ('Defeat the boss!', '击败BOSS！'),
    # Lose panel and revive.
    'GamelFail_Outmove_Continue': ('Get extra moves and keep playing!', '获得额外步数，继续游戏！'),
    'GameFail_FirstRevive': ('Your first revive is free! Tap Free to keep playing.', '首次复活免费！点击“免费”继续游戏。'),
    'GameFail_SecondRevive': ('Last chance! Revive now!', '最后的机会！立即复活！'),
    'GameFail_Outmove_VideoRevive': ('Watch a video for extra moves!', '观看视频获得额外步数！'),
    # Formatted with the videos watched today and the daily limit.
    'GameFail_FreedailyLimti': ('Free today: {0}/{1}', '今日免费：{0}/{1}'),
    'GameFail_PlayOn': ('Play On', '继续'), 'GameFail_movestitle': ('Out of Moves', '步数用完'),
    'GameFail_Bombtitle': ('Boom!', '爆炸了！'),
    'GameFail_TargetLeft01': ('Almost there!', '就差一点了！'),
    'GameFail_TargetLeft02': ('{0}s left', '剩余{0}秒'),
    'GameFail_TargetLeft03': ('{0} balls left', '剩余{0}个球'),
    'GameFail_Backtitle': ('Give Up?', '要放弃吗？'), 'GameFail_ContitueBottom': ('Continue', '继续'),
    'GameFail_Playagain': ('Play Again', '再玩一次'), 'GameFail_BoosterRetry': ('Retry with Boosters', '使用道具重试'),
    'GameFail_FreeBottom': ('Free', '免费'),
    'GameFail_ReviveOfferText': ('Revive now with a special offer!', '特惠复活，立即继续！'),
    'InGame_ReviveTitle': ('Revive', '复活'), 'GameFail_Revive': ('Revive', '复活'),
    'GameWin_Nextleveltitle': ('Next Level', '下一关'), 'GameWin_Pointtitle': ('Score', '得分'),
    'Judge_Title': ('Enjoying the Game?', '喜欢这款游戏吗？'),
    'Judge_Text': ('Give us 5 stars and help us grow!', '给我们五星好评，支持我们吧！'),
    'Judge_FeedbackTitle': ('Feedback', '意见反馈'),
    'Judge_FeedbackText': ('Tell us how we can make the game better.', '告诉我们如何让游戏变得更好。'),
    # What the player loses by giving up a level (short and long form).
    'GameFail_CollectBall': ('You will lose your collected balls!', '你将失去已收集的球！'),
    'LG_GameFail_CollectBall': ('If you give up now, you will lose the balls collected in this level.',
                                '现在放弃，将失去本关已收集的球。'),
    'GameFail_CrystalMission': ('You will lose your crystal progress!', '你将失去水晶任务进度！'),
    'LG_GameFail_CrystalMission': ('If you give up now, you will lose your crystal mission progress.',
                                   '现在放弃，将失去水晶任务的进度。'),
    'GameFail_WinningStreak': ('You will lose your winning streak!', '你将失去连胜！'),
    'LG_GameFail_WinningStreak': ('If you give up now, your winning streak will be lost.', '现在放弃，你的连胜将会中断。'),
    'GameFail_MarshQuest': ('You will drop out of the Marsh Quest!', '你将退出沼泽探险！'),
    'GameFail_LeagueScore': ('You will lose your league points!', '你将失去联赛积分！'),
    'LG_GameFail_LeagueScore': ('If you give up now, you will lose the league points of this level.',
                                '现在放弃，将失去本关的联赛积分。'),
    'GameFail_Purple_Streak': ('You will lose your streak bonus!', '你将失去连胜加成！'),
    'LG_GameFail_Purple_Streak': ('If you give up now, your streak bonus will be lost.', '现在放弃，你的连胜加成将会消失。'),
    'GameFail_Balloon01': ('You will lose your balloons!', '你将失去气球！'),
    'GameFail_Balloon02': ('Your balloon will fly away!', '你的气球将会飞走！'),
    # The "TempleRise" keys are the balloon event's texts.
    'GameFail_TempleRise': ('You will lose your balloon progress!', '你将失去气球进度！'),
    'LG_GameFail_TempleRise': ('If you give up now, you will lose your Balloon Rise progress.', '现在放弃，将失去气球升空的进度。'),
    'GameFail_General': ('You will lose a life!', '你将失去一条生命！'),
    'Event_LevelQuit': ('Quit now and you will lose your event progress!', '现在退出将失去活动进度！'),
    'Event_LevelRevive': ('Revive to keep your event progress!', '复活以保住活动进度！'),
    # In the level.
    'Ingame_Energyrefill': ('Energy full!', '能量已满！'), 'Home_MoreLevel': ('More Levels', '更多关卡'),
    'Ingame_StepNotice': ('Only a few moves left!', '只剩几步了！'),
    'Ingame_TimeNotice': ('Time is running out!', '时间快到了！'),
    'Home_ChestNotice': ('A chest is ready to open!', '有宝箱可以打开了！'),
    'InGame_ItemPurchseTitle': ('Buy Booster', '购买道具'), 'InGame_LevelClearTitle': ('Level Clear!', '过关！'),
    'Ingame_Gameovertitle': ('Game Over', '游戏结束'),
    'Ingame_Leveltargetunclear': ('Target not reached', '未完成目标'),
    'Ingame_Leveltargetclear': ('Level Complete!', '关卡完成！'),
    # The clock of a survive level: seconds left.
    'Ingame_Surive': ('{0}s', '{0}秒'),
    'Turret_Apply': ('Use', '使用'), 'TurretChest_Open': ('Open', '打开'),
})

# Texts of the shop, the offers, the events and the subscription.
TEXTS.update({
    'Shop_BundleName01': ('Starter Pack', '新手礼包'), 'Shop_BundleName02': ('Small Pack', '小礼包'),
    'Shop_BundleName03': ('Medium Pack', '中礼包'), 'Shop_BundleName04': ('Big Pack', '大礼包'),
    'Shop_BundleName05': ('Super Pack', '超级礼包'), 'Shop_BundleName06': ('Mega Pack', '豪华礼包'),
    'Shop_BundleName07': ('Ultimate Pack', '至尊礼包'),
    'Chapter_BoxTitle': ('Chapter Chest', '章节宝箱'),
    'Discount_RemoveAdsOfferTitle': ('Remove Ads Offer', '去广告特惠'),
    'Discount_RemoveAdsOfferDesc': ('Play without forced ads and get a bonus!', '去除插屏广告，还有额外奖励！'),
    'Discount_RemoveAdsContinue': ('No Thanks', '不用了'),
    # Also the description of the starter offer.
    'Discount_Title': ('Special Offer', '特别优惠'), 'Discount_beginnerTitle': ('Starter Offer', '新手特惠'),
    'RollDiscount_weekend': ('Weekend Sale', '周末特卖'),
    'Discount_WeekdayDescription': ("Today's deal. Don't miss it!", '今日特惠，不要错过！'),
    'Discount_WeekdayTitle': ('Daily Deal', '每日特惠'), 'RollDiscount_day': ('Daily Deal', '每日特惠'),
    'Discount_Onlychance': ('Only one chance!', '仅此一次！'),
    'Discount_OnceSaleTitle': ('One-Time Offer', '限购一次'),
    'Discount_OnceSaleQuit': ('This offer will be gone for good. Leave anyway?', '该优惠将永久消失，确定离开吗？'),
    'Discount_QuitTitle': ('Leave Offer?', '离开优惠？'),
    'Discount_CountDownSale': ('Flash Sale', '限时抢购'), 'Discount_BoosterOffer': ('Booster Offer', '道具特惠'),
    # The ten-second count-down of a flash offer.
    'Discount_Timecount': ('{0}s', '{0}秒'),
    'Discount_WeekendDescription': ('Big savings all weekend!', '整个周末超值优惠！'),
    # Title of the thanksgiving offer and description of the one-time offers.
    'Discount_Thxgiving01': ('Thanks for playing! A special deal for you.', '感谢你的陪伴！专属优惠送给你。'),
    'Event_bird_WildOfferIcon': ('Bird Offer', '小鸟特惠'), 'Event_bird_WildOfferTitle': ('Wild Offer', '狂野特惠'),
    'Event_bird_WildOfferDescription': ('Power up for the event with this pack!', '用这份礼包助力活动！'),
    'Event_bird_WildOfferBanner': ('Limited event offer!', '限时活动特惠！'),
    'Event_Boss_SaleTitle': ('Boss Offer', 'BOSS特惠'),
    'Event_Boss_SaleDesc': ('Get ready to beat the boss!', '做好准备击败BOSS！'),
    'Event_Boss_SaleBannerDesc': ('Power up for the boss!', '为BOSS战充能！'),
    'Event_Temple_SaleTitle': ('Temple Offer', '神殿特惠'),
    'Event_Temple_SaleDesc': ('Climb the temple faster with this pack!', '用这份礼包更快攀登神殿！'),
    'Event_Chameleon_SaleTitle': ('Chameleon Offer', '变色龙特惠'),
    'PearlSale_Title': ('Pearl Sale', '珍珠特卖'), 'RainbowSale_Title': ('Rainbow Sale', '彩虹特卖'),
    'RainbowSale_Desc': ('Buy a pack to unlock the next one!', '购买礼包解锁下一个！'),
    'RainbowSale_LockText': ('Buy the previous pack to unlock', '购买上一个礼包后解锁'),
    'ChooseOneSale_Title': ('Pick One', '任选其一'),
    'ChooseOneSale_Desc': ('Choose the pack you like best!', '选择你最喜欢的礼包！'),
    # Formatted with the discount of buying every pack.
    # {0}: "25%" in most languages, the Chinese sale tenths ("7") in Chinese.
    'ChooseOneSale_BuyAllButton': ('Buy All {0} Off', '全部购买{0}折'),
    'ChooseOneSaleNormal_Title': ('Choose One', '选择一个'),
    'CatAvatarSale_Title': ('Cat Avatar Pack', '猫咪头像礼包'),
    'CatAvatarSale_Desc': ('Get the cute cat avatar and more!', '获得可爱的猫咪头像和更多奖励！'),
    'TeamGiftOffer_Title': ('Team Gift', '队伍礼包'), 'TeamGiftOffer_GoldTitle': ('Gold Gift', '黄金礼包'),
    'TeamGiftOffer_SilverTitle': ('Silver Gift', '白银礼包'), 'TeamGiftOffer_BronzeTitle': ('Bronze Gift', '青铜礼包'),
    'TeamGiftOffer_YouGet': ('You get', '你获得'), 'TeamGiftOffer_YourTeamGet': ('Your team gets', '队友获得'),
    'TeamGiftOffer_YourTeamGet_Tip': ('Every teammate gets a gift when you buy!', '你购买后每位队友都能获得礼物！'),
    'TeamGiftOffer_GotGoldGift': ('Gold Gift received!', '收到黄金礼包！'),
    'TeamGiftOffer_GotSilverGift': ('Silver Gift received!', '收到白银礼包！'),
    'TeamGiftOffer_GotBronzeGift': ('Bronze Gift received!', '收到青铜礼包！'),
    'TeamGiftOffer_YourGift': ('Your Gift', '你的礼物'),
    'NoviceSale_Title': ('Beginner Offer', '新手特惠'), 'ReviveOffer_Title': ('Revive Offer', '复活特惠'),
    'EventOfferIcon': ('Offer', '特惠'), 'Discount_XmaxSale': ('Christmas Sale', '圣诞特卖'),
    'Activity_XmaxFete': ('Christmas Party', '圣诞派对'),
    'Activity_BuyText': ('Buy now and get more!', '立即购买，获得更多！'),
    'Event_Start_Desc': ('The event has started. Join now!', '活动开始了，快来参加！'),
    'Activity_LivesFree': ('Free Lives', '免费生命'),
    'Activity_QuitLevel': ('Quit now and you will lose a life and your event progress!', '现在退出将失去一条生命和活动进度！'),
    'EnergyBag_Name': ('Energy Bag', '能量包'), 'EnergyBag_Title': ('Energy Bag', '能量包'),
    'EnergyBag_Text': ('Start the level with a full energy bar!', '开局即拥有满能量！'),
    'EnergyBag_Count': ('Owned', '拥有'),
    # Formatted with the level that unlocks the event.
    'Unlock_MainLevel': ('Unlocks at level {0}', '第{0}关解锁'),
    'Share_GetLives': ('Share to get lives', '分享获得生命'),
    'Challenge_Desc': ('Beat the challenge levels to win big rewards!', '挑战关卡，赢取丰厚奖励！'),
    'Share_WinShare': ('Share your win', '分享胜利'), 'Share_FailHelp': ('Ask friends for help', '向好友求助'),
    'ShareText_win': ('I just beat this level! Can you beat it too?', '我刚通过了这一关！你也能做到吗？'),
    'ShareText_fail': ("I'm stuck on this level. Can you help me?", '我卡在这一关了，你能帮帮我吗？'),
    'ShareText_game': ('Come and play this fun ball shooting game with me!', '快来和我一起玩这款有趣的射球游戏吧！'),
    # Word after a level count.
    'Condition_Levels': ('levels', '关'),
    'ChallengeGold_Title': ('Gold Rush', '淘金挑战'),
    'ChallengeGold_Desc': ('Help the miner dig up gold and win prizes!', '帮助矿工挖金子，赢取奖品！'),
    'ChallengeGold_Target': ('Collect as much gold as you can!', '尽可能多地收集金子！'),
    'ChallengeGold_Targetshort': ('Collect gold', '收集金子'), 'ChallengeGold_text': ('Gold collected', '已收集金子'),
    'Challenge_Btn': ('Challenge', '挑战'), 'Challenge_Score': ('Score', '得分'),
    'Challenge_NewRecord': ('New Record!', '新纪录！'),
    'Challenge_NoRecordTip': ('No record yet. Play to set one!', '暂无纪录，快去创造一个吧！'),
    'MinerOffer_Icon': ('Miner Offer', '矿工特惠'), 'MinerOffer_Title': ('Miner Offer', '矿工特惠'),
    'MinerOffer_Desc': ('Dig up more gold with this pack!', '用这份礼包挖出更多金子！'),
    'MinerOffer_Tutorial': ('Boosters help you collect gold faster!', '道具能帮你更快收集金子！'),
    'ChallengeSanta_Title': ("Santa's Gifts", '圣诞礼物'),
    'ChallengeSanta_Desc': ('Help Santa collect the gifts and win prizes!', '帮助圣诞老人收集礼物，赢取奖品！'),
    'ChallengeSanta_Target': ('Collect as many gifts as you can!', '尽可能多地收集礼物！'),
    'ChallengeSanta_Targetshort': ('Collect gifts', '收集礼物'), 'ChallengeSanta_text': ('Gifts collected', '已收集礼物'),
    'SantaOffer_Icon': ('Santa Offer', '圣诞特惠'), 'SantaOffer_Title': ('Santa Offer', '圣诞特惠'),
    'SantaOffer_Desc': ('Collect gifts faster with this pack!', '用这份礼包更快收集礼物！'),
    'SantaOffer_Tutorial': ('Boosters help you collect gifts faster!', '道具能帮你更快收集礼物！'),
    'ChallengeClown_Title': ('Clown Show', '小丑秀'),
    'ChallengeClown_Desc': ('Beat the clown levels as fast as you can!', '尽快通过小丑关卡！'),
    'ChallengeClown_Target': ('Finish as fast as you can!', '尽快完成！'),
    'ChallengeClown_Targetshort': ('Beat the clock', '挑战时间'),
    'ChallengeMole_Title': ('Mole Hunt', '打地鼠'),
    'ChallengeMole_Desc': ('Catch the moles and climb the ranking!', '抓住地鼠，冲上排行榜！'),
    'ChallengeMole_Target': ('Catch as many moles as you can!', '尽可能多地抓住地鼠！'),
    'ChallengeMole_Targetshort': ('Catch moles', '抓地鼠'), 'ChallengeMole_text': ('Moles caught', '已抓地鼠'),
    # Weekend and weekly races.
    'WeekendEvent_StartBtn': ('Start', '开始'), 'WeekendEvent_SailingTitle': ('Sailing Race', '帆船竞赛'),
    'WeekendEvent_SailingStart': ('Win levels to sail ahead of the others!', '通关让你的帆船领先！'),
    # Also the loss text of the frog race.
    'WeekendEvent_SailingOver': ('Not this time. Try again in the next race!', '这次没能获胜，下次比赛再来！'),
    'Event_AlmostTip': ('Almost there! {0} to go', '就快完成了！还差{0}'),
    'WeekendEvent_SailingJoin': ('Join the race!', '加入比赛！'),
    'WeekendEvent_MiningTitle': ('Mining Race', '挖矿竞赛'), 'WeekendEvent_Stage': ('Win {0} levels in a row to take the chest!', '连胜{0}关赢得宝箱！'),
    'WeekendEvent_MissionFail': ('Mission failed', '任务失败'),
    'WeekendEvent_MissionStart': ('The mining mission {0} has started', '挖矿任务{0}已开始'),
    'WeekendEvent_MissionJoin': ('Join the mining mission {0}', '加入挖矿任务{0}'),
    'WeekEvent_StarCupTitle': ('Star Cup', '星星杯'),
    'WeekEvent_StarCupStart': ('Win levels to collect stars and win the cup!', '通关收集星星，赢得奖杯！'),
    'GameFail_Multiplier': ('You will lose your star multiplier!', '你将失去星星倍数！'),
    'GameFail_VideoMultiplierText': ('Watch a video to keep your multiplier!', '观看视频保住倍数！'),
    'GameFail_VideoMultiplierButton': ('Keep It', '保住'),
    'WeekEvent_StarCupMultiplierDes': ('Win in a row to raise your star multiplier!', '连续获胜提升星星倍数！'),
    # The 100-player race: 8 levels in a row, the finishers share 10,000 coins.
    'DayEvent_MarshQuest': ('Marsh Quest', '沼泽探险'),
    'DayEvent_MarshQuestStart': ('Win 8 levels in a row and share 10,000 coins!', '连续赢下8关，瓜分10000金币！'),
    'DayEvent_MarshQuestOver': ('The quest is over. Try again later!', '探险已结束，稍后再来！'),
    'DayEvent_Matching': ('Finding players...', '正在匹配玩家……'),
    'MarshQuest_Levels': ('Levels', '关卡'), 'MarshQuest_Players': ('Players', '玩家'),
    'DayEvent_MarshQuestDesc': ('100 players, 8 levels. Lose once and you are out!', '100名玩家，8个关卡，输一次就出局！'),
    'DayEvent_MarshQuestDesc02': ('Win every level to stay in the quest!', '赢下每一关才能留在探险中！'),
    'DayEvent_MarshQuestDesc03': ('The players who finish share 10,000 coins!', '坚持到最后的玩家瓜分10000金币！'),
    'DayEvent_MarshQuestWinText02': ('You made it to the end!', '你坚持到了最后！'),
    # Formatted with the number of other finishers.
    'DayEvent_MarshQuestComplete': ('{0} other players made it with you!', '还有{0}名玩家和你一起完成了！'),
    'DayEvent_MarshQuestFail': ('You lost a level and dropped out.', '你输掉了一关，已出局。'),
    'DayEvent_MarshQuestWinText03': ('Here is your share of the coins!', '这是你分得的金币！'),
    'DayEvent_MarshQuestTutorial01': ('Welcome to the Marsh Quest!', '欢迎来到沼泽探险！'),
    'DayEvent_MarshQuestTutorial02': ('Win levels in a row to jump ahead.', '连续获胜向前跳跃。'),
    'DayEvent_MarshQuestTutorial03': ('Players who lose a level drop out.', '输掉关卡的玩家会出局。'),
    'DayEvent_MarshQuestTutorial04': ('Reach the end to share the coins!', '到达终点瓜分金币！'),
    'DayEvent_MarshQuestStepLeft': ('Levels left', '剩余关卡'),
    'Event_TempleRiseTitle': ('Temple Rise', '神殿攀升'),
    'Event_PyramidTitle': ('Pyramid Streak', '金字塔连胜'),
    'Event_BirdTitle': ('Bird Rescue', '解救小鸟'),
    'Event_TempleRiseSubNormal': ('Beat the levels to lift your balloon!', '通关让气球升空！'),
    'Event_TempleRiseSubComplete': ('Your balloon reached the top!', '你的气球已升到顶端！'),
    'Event_TempleRiseSubEnd': ('The event has ended.', '活动已结束。'),
    'Event_TempleRiseTutorial01': ('Welcome to Balloon Rise!', '欢迎来到气球升空！'),
    'Event_TempleRiseTutorial02': ('Beat levels to lift your balloon higher.', '通关让气球越升越高。'),
    'Event_TempleRiseTutorial03': ('Pass the checkpoints to open chests.', '经过检查点打开宝箱。'),
    'Event_TempleRiseTutorial04': ('Reach the top before time runs out!', '在时间结束前登顶！'),
    'Event_FrogDerby': ('Frog Derby', '青蛙赛跑'),
    'Event_FrogDerbyStart': ('Win levels to help your frog win the race!', '通关帮助你的青蛙赢得比赛！'),
    'Event_FrogDerbyWinText': ('Your frog won the race!', '你的青蛙赢得了比赛！'),
    # Formatted with the levels the stage asks for.
    'Event_FrogDerbStage': ('Be the first to win {0} levels!', '率先赢下{0}关！'),
    'Event_FrogDerbStageStart': ('A new stage, a new race!', '新阶段，新比赛！'),
    'Event_FrogDerbStageJoin': ('Join the frog derby {0}', '加入青蛙赛跑{0}'),
    # Word before the stage's roman number.
    'Event_FrogDerbStageText': ('Stage', '阶段'),
    'Event_FrogDerbStageLockTip': ('Finish the previous stage to unlock', '完成上一阶段后解锁'),
    'LevelChest_Title': ('Level Chest', '关卡宝箱'),
    'LevelChest_Desc': ('A chest full of rewards!', '装满奖励的宝箱！'),
    # Subscription.
    'Premium_Name': ('Premium', '尊享会员'), 'Premium_PurchaseTitle': ('Welcome to Premium!', '欢迎成为尊享会员！'),
    'Premium_RewardTitle': ('Premium Rewards', '会员奖励'), 'Premium_OfferTitle': ('Premium Offer', '会员特惠'),
    'Premium_GoldenFrog': ('Golden Frog', '黄金青蛙'),
    'Premium_GoldenFrogInfo': ('An exclusive shooter for members!', '会员专属发射器！'),
    'Premium_GoldenFrogInfoShoot': ('Shoots faster', '发射更快'),
    'Premium_GoldenFrogInfoBomb': ('Fires bombs', '发射炸弹'),
    'Premium_UnlimitedLives': ('Unlimited Lives', '无限生命'), 'Premium_Coins': ('Bonus Coins', '额外金币'),
    'Premium_RemoveAds': ('No Ads', '免广告'), 'Premium_week': ('1 Week', '1周'), 'Premium_month': ('1 Month', '1个月'),
    'Premium_6month': ('6 Months', '6个月'), 'Premium_Sale_Popular': ('Popular', '热门'),
    'Premium_Sale_Best': ('Best Value', '最超值'),
    'Premium_Sale_Save': ('Save {0}', '节省{0}'),
    'Premium_MoneyWeek': ('{0}/week', '{0}/周'),
    'Premium_TryBtn': ('Free Trial', '免费试用'),
    # Formatted with the plan's price.
    'Premium_TryDesc_week': ('Try it free, then {0} per week.', '免费试用，之后每周{0}。'),
    'Premium_TryDesc_month': ('Try it free, then {0} per month.', '免费试用，之后每月{0}。'),
    'Premium_TryDesc_6month': ('Try it free, then {0} every 6 months.', '免费试用，之后每6个月{0}。'),
    'Premium_Desc_week': ('{0} per week.', '每周{0}。'),
    'Premium_Desc_month': ('{0} per month.', '每月{0}。'),
    'Premium_Desc_6month': ('{0} every 6 months.', '每6个月{0}。'),
    'Premium_Desc_CancelAnytime': ('Cancel anytime.', '可随时取消。'),
    'Premium_TryTermDesc': ('After the free trial the subscription renews automatically unless you cancel it at least '
                            '24 hours before the trial ends. You can cancel anytime in your '
                            '<link="1"><color=#3DA5FF>store account</color></link>.',
                            '免费试用结束后订阅将自动续订，除非在试用结束前至少24小时取消。你可以随时在'
                            '<link="1"><color=#3DA5FF>应用商店账户</color></link>中取消。'),
    'Premium_TermDesc': ('The subscription renews automatically unless you cancel it at least 24 hours before the '
                         'end of the period. You can cancel anytime in your '
                         '<link="1"><color=#3DA5FF>store account</color></link>.',
                         '订阅将自动续订，除非在当前周期结束前至少24小时取消。你可以随时在'
                         '<link="1"><color=#3DA5FF>应用商店账户</color></link>中取消。'),
    'Premium_TryTermDesc_IOS': ('After the free trial the subscription renews automatically unless you cancel it at '
                                'least 24 hours before the trial ends. Payment is charged to your Apple ID. Manage or '
                                'cancel it in your account settings.',
                                '免费试用结束后订阅将自动续订，除非在试用结束前至少24小时取消。费用将从你的Apple ID扣除，可在账户设置中管理或取消。'),
    'Premium_TermDesc_IOS': ('The subscription renews automatically unless you cancel it at least 24 hours before the '
                             'end of the period. Payment is charged to your Apple ID. Manage or cancel it in your '
                             'account settings.',
                             '订阅将自动续订，除非在当前周期结束前至少24小时取消。费用将从你的Apple ID扣除，可在账户设置中管理或取消。'),
    'Premium_Restore': ('Restore', '恢复购买'),
    # Formatted with the expiry date text of the store.
    'Premium_Due': ('Expires: {0}', '到期时间：{0}'),
    # Home event page.
    'Event_MainBtnPop': ('New event!', '新活动！'), 'Event_Challenge': ('Challenge', '挑战'),
    'Event_Cascade': ('Cascade', '连锁挑战'),
    # Formatted with the passed and the total levels of the event.
    'Event_ReleasebirdsProgress': ('{0}/{1}', '{0}/{1}'),
    'Treature_DigNext': ('Dig Next', '继续挖掘'),
})

# Screens built later keep their texts in modules of their own under tools/texts/ (a TEXTS dict each),
# so that texts of different screens are written in different files.
for _name in sorted(os.listdir(os.path.join(HERE, 'texts'))):
    if _name.endswith('.py') and not _name.startswith('_'):
        _scope = {}
        exec(compile(open(os.path.join(HERE, 'texts', _name), encoding='utf-8').read(), _name, 'exec'), _scope)
        TEXTS.update(_scope.get('TEXTS', {}))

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
    'shellball': ('Shell Ball', '贝壳球'), 'releasebirds': ('Caged Bird', '笼中鸟'),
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


# Simplified to traditional Chinese for the characters the texts use; words whose character reads
# differently by meaning come first. A character missing here stays as it is.
TC_WORDS = [('饼干', '餅乾'), ('面包', '麵包'), ('这里', '這裡'), ('那里', '那裡'), ('联系', '聯繫')]
TC_CHARS = str.maketrans(
    '与专丛个丰为么买云们优会关冲冻准几击创刚务动励华单卖卫参双发变后吗听启员哟团国图圣坏块坚壳处备复头夹奖'
    '姜宝审对寻将尽岛币师帮并广库应开弃弹强归当录总戏战户护拥择换数断无时显暂机条来标档检欢气没泽涡滚满灯灵'
    '点烂热爱猫现盗盘确礼离积称竞简类红级纪纹线终经结给络绝继续编网职联胆胜苹荐药获蓝装见观视计订认让记许设'
    '证评识诉词试诞询该语说请读谁谢贝败账质购贯费资赛赞赠赢跃轨转辑输边达过运还这进连选钟钱钻铁铜银链销锁锅'
    '错锤镖长门闯间阅队阶险随隐难霉页顶项领频颜额风飞饭饼馆馈骑鱼鸟鹰黄鼹龙余从仅况属态抢昵矿节补袜周游蝎笼',
    '與專叢個豐為麼買雲們優會關衝凍準幾擊創剛務動勵華單賣衛參雙發變後嗎聽啟員喲團國圖聖壞塊堅殼處備復頭夾獎'
    '薑寶審對尋將盡島幣師幫並廣庫應開棄彈強歸當錄總戲戰戶護擁擇換數斷無時顯暫機條來標檔檢歡氣沒澤渦滾滿燈靈'
    '點爛熱愛貓現盜盤確禮離積稱競簡類紅級紀紋線終經結給絡絕繼續編網職聯膽勝蘋薦藥獲藍裝見觀視計訂認讓記許設'
    '證評識訴詞試誕詢該語說請讀誰謝貝敗賬質購貫費資賽贊贈贏躍軌轉輯輸邊達過運還這進連選鐘錢鑽鐵銅銀鏈銷鎖鍋'
    '錯錘鏢長門闖間閱隊階險隨隱難黴頁頂項領頻顏額風飛飯餅館饋騎魚鳥鷹黃鼴龍餘從僅況屬態搶暱礦節補襪週遊蠍籠')


def traditional(text):
    for simplified, trad in TC_WORDS:
        text = text.replace(simplified, trad)
    return text.translate(TC_CHARS)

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
    rows.append({'id': i, 'english': en, 'chinese': cn, 'TraditionalChinese': traditional(cn), 'German': en, 'Spanish': en,
                 'Italian': en, 'French': en, 'Portuguese': en, 'Japanese': en, 'Korean': en, 'Russian': en})

out = os.path.join(HERE, '..', 'data', 'Configs', 'LanguageConfig.json')
with open(out, 'w', encoding='utf-8') as fh:
    fh.write('[\n' + ',\n'.join('  ' + json.dumps(r, ensure_ascii=False) for r in rows) + '\n]\n')
print('%d keys, %d without authored text' % (len(rows), len(missing)))
# Rewritten every run, so a key that gets its text also leaves the list.
with open(os.path.join(HERE, 'untranslated_keys.txt'), 'w') as fh:
    fh.write(''.join(k + '\n' for k in missing))
