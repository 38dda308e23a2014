TEXTS = {
    'RollDiscount_life': ('Unlimited lives', '无限体力'),
    'RollDiscount_reviveRight': ('Revive pack', '复活礼包'),
}
