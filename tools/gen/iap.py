#!/usr/bin/env python3
"""Generates assets/config/IAPSystem.json: the store products, every shop
pack of every tab (one row per SHOP_PACK member), the sale packs and the
subscription values, from the series descriptions below.

  tools/gen/iap.py           write the table
  tools/gen/iap.py --check   exit 1 when the committed table differs

Currencies: DIAMOND is bought in the store (diamond packs); GEM is earned in
play (ads, levels, quests) and also sold for diamonds. Packs named "...Ruby"
cost GEM, their plain twins DIAMOND. Balance reasoning lives in
assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


PRODUCTS = [
    ('diamondpack1', 0.99), ('diamondpack2', 4.99), ('diamondpack3', 9.99), ('diamondpack4', 19.99),
    ('diamondpack5', 49.99), ('diamondpack6', 99.99),
    ('monthlysubpack', 4.99), ('permanentsubpack', 19.99), ('premiumsubpack', 9.99), ('dailybonuspack', 0.99),
    ('newbiepack1', 0.99), ('newbiepack3', 2.99), ('newbiepack4', 4.99), ('newbiepack5', 9.99),
    ('newbiepack6', 19.99), ('newbiepack7', 49.99), ('battlepass', 9.99),
]


def pack(code, tab, rewards, cost=None, iap=None, limit=0, hot=False, best=False, require=None, icon=None,
         sale=''):
    row = {
        'CodeName': code,
        'IAP': iap or 'NONE',
        'RewardCodeName': [c for c, _ in rewards],
        'RewardQuantity': [q for _, q in rewards],
        'CostCodeName': cost[0] if cost else '',
        'CostQuantity': cost[1] if cost else 0,
        'IsHotPack': hot,
        'IsBestPack': best,
        'ShopTab': tab,
        'LimitBuy': limit,
        'Require': require or 'NONE',
        'IconName': icon or ('icon_' + rewards[0][0].lower()),
        'SalePercent': sale,
    }
    return row


def diamond_packs():
    # Diamonds per dollar rise with the pack size.
    amounts = [80, 450, 1000, 2100, 5600, 12000]
    return [pack('DiamondPack%d' % (i + 1), 'DIAMOND_PACK', [('DIAMOND', a)], iap='diamondpack%d' % (i + 1),
                 hot=(i == 2), best=(i == 5), icon='icon_diamondpack%d' % (i + 1))
            for i, a in enumerate(amounts)]


def power_up_resources():
    t = 'POWER_UP_RESOURCE'
    return [
        pack('GemPack1', t, [('GEM', 550)], ('DIAMOND', 500)),
        pack('GemPack2', t, [('GEM', 2400)], ('DIAMOND', 2000), best=True),
        pack('EvolveStonePack1', t, [('EVO_STONE', 50)], ('GEM', 250)),
        pack('EvolveStonePack2', t, [('EVO_STONE', 300)], ('DIAMOND', 1200), hot=True),
        pack('GoldPack1', t, [('GOLD', 200000)], ('DIAMOND', 200)),
        pack('GoldPack2', t, [('GOLD', 1200000)], ('DIAMOND', 1000), best=True),
        pack('GoldPack1Ruby', t, [('GOLD', 100000)], ('GEM', 200)),
        pack('GoldPack2Ruby', t, [('GOLD', 600000)], ('GEM', 1000)),
        pack('GoldArtifactCoinPack1', t, [('GOLD_ARTIFACT_COIN', 10)], ('DIAMOND', 300)),
        pack('GoldArtifactCoinPack2', t, [('GOLD_ARTIFACT_COIN', 60)], ('DIAMOND', 1500)),
    ]


def hero_packs():
    t = 'HERO_PACK'
    return [
        pack('HeroPack1', t, [('RARE_HERO_BOX', 1)], ('DIAMOND', 100)),
        pack('HeroPack2', t, [('RARE_HERO_BOX', 10)], ('DIAMOND', 900)),
        pack('HeroPack3', t, [('EPIC_HERO_BOX', 1)], ('DIAMOND', 300), hot=True),
        pack('HeroPack4', t, [('EPIC_HERO_BOX', 10)], ('DIAMOND', 2700)),
        pack('HeroPack5', t, [('LEGEND_HERO_BOX', 1)], ('DIAMOND', 1200), best=True),
        pack('HeroPack6', t, [('EPIC_LEGEND_HERO_BOX', 1)], ('DIAMOND', 2000)),
        pack('HeroPack1Ruby', t, [('RARE_HERO_BOX', 1)], ('GEM', 200), limit=5),
        pack('HeroPack2Ruby', t, [('EPIC_HERO_BOX', 1)], ('GEM', 600), limit=3),
    ]


def subscriptions():
    t = 'SUBSCRIPTION'
    return [
        pack('MonthlyAutoPlayPack', t,
             [('AUTO_PRODUCT', 30), ('AUTO_MERGE', 30), ('AUTO_CLAIM_SUPPLY', 30), ('INCREASE_PRODUCT_TIER_1', 30),
              ('GEM', 300)], iap='monthlysubpack', icon='icon_monthly_auto'),
        pack('PermanentAutoPlayPack', t,
             [('AUTO_PRODUCT', -1), ('AUTO_MERGE', -1), ('AUTO_CLAIM_SUPPLY', -1), ('DIAMOND', 500)],
             iap='permanentsubpack', best=True, icon='icon_permanent_auto'),
        pack('PremiumSubPack', t,
             [('PREMIUM_DAILY_REWARD', 30), ('OFFLINE_BONUS', 30), ('INCREASE_BATTLE_SLOT', 30),
              ('PREMIUM_RETURN_REWARD', 30), ('INCREASE_PRODUCT_TIER_1_PREMIUM', 30), ('DIAMOND', 300)],
             iap='premiumsubpack', hot=True, icon='icon_premium'),
    ]


def trades():
    rows = []
    novice = [(('NOVICE8', 1), 100), (('NOVICE9', 1), 200), (('NOVICE10', 1), 400), (('EVO_STONE', 10), 150),
              (('GOLD', 20000), 100)]
    rows += [pack('NoviceTradePack%d' % (i + 1), 'NOVICE_TRADE', [r], ('NOVICE_PIECE', c), limit=5)
             for i, (r, c) in enumerate(novice)]
    expert = [(('NOVICE11', 1), 100), (('EPIC_HERO_BOX', 1), 300), (('LEGEND_HERO_BOX', 1), 1000)]
    rows += [pack('ExpertTradePack%d' % (i + 1), 'EXPERT_TRADE', [r], ('EXPERT_PIECE', c), limit=3)
             for i, (r, c) in enumerate(expert)]
    union = [(('GEM', 100), 200), (('EVO_STONE', 20), 300), (('RARE_HERO_BOX', 1), 500), (('EPIC_HERO_BOX', 1), 1500)]
    rows += [pack('UnionTradePack%d' % (i + 1), 'UNION_TRADE', [r], ('UNION_COIN', c), limit=5)
             for i, (r, c) in enumerate(union)]
    bp = [(('GOLD', 50000), 100), (('EVO_STONE', 30), 150), (('STAR_POINT', 30), 200), (('SUPER_STAR_POINT', 5), 300),
          (('EPIC_HERO_BOX', 1), 500)]
    rows += [pack('BattlePassPack%d' % (i + 1), 'BP_TRADE', [r], ('BATTLE_PASS_COIN', c), limit=5)
             for i, (r, c) in enumerate(bp)]
    return rows


def other_resources():
    t = 'POWER_UP_RESOURCE'
    return [
        pack('AcademyCoinPack1', t, [('ACADEMY_COIN', 1000)], ('GEM', 300)),
        pack('AcademyCoinPack2', t, [('ACADEMY_COIN', 6000)], ('DIAMOND', 1200), hot=True),
        pack('Drone1', t, [('DRONE1', 1)], ('GEM', 100)),
        pack('Drone2', t, [('DRONE2', 1)], ('GEM', 250)),
        pack('Drone3', t, [('DRONE3', 1)], ('GEM', 500)),
        pack('HireTicket', t, [('HIRE_TICKET', 5)], ('GEM', 300)),
        pack('MissionCard1', t, [('MISSION_CARD_1', 1)], ('GEM', 100)),
        pack('MissionCard2', t, [('MISSION_CARD_2', 1)], ('GEM', 250)),
        pack('MissionCard3', t, [('MISSION_CARD_3', 1)], ('GEM', 500)),
    ]


def black_market():
    """Every black-market pack: one offer for GOLD or GEM, bought once per draw."""
    t = 'BLACK_MARKET'
    rows = []

    def series(prefix, first, variants):
        for i, (reward, cost, flag) in enumerate(variants):
            rows.append(pack('BlackMarket_%s%d' % (prefix, first + i), t, [reward], cost, limit=1,
                             hot=(flag == 'hot'), best=(flag == 'best')))

    def six(code, amounts, gold_each, gem_each):
        # Three small offers for gold, three larger ones for gems.
        out = []
        for i, a in enumerate(amounts):
            cost = ('GOLD', a * gold_each) if i < 3 else ('GEM', a * gem_each)
            out.append(((code, a), cost, 'best' if i == 5 else 'hot' if i == 2 else ''))
        return out

    series('NovicePiece', 1, six('NOVICE_PIECE', [20, 40, 80, 100, 200, 400], 500, 2))
    series('ExpertPiece', 1, six('EXPERT_PIECE', [5, 10, 20, 25, 50, 100], 4000, 8))
    series('EvoStone', 1, six('EVO_STONE', [5, 10, 20, 25, 50, 100], 3000, 5))
    # Seven offers of each mission card.
    cards = []
    for card, gold, gem in (('MISSION_CARD_1', 20000, 80), ('MISSION_CARD_2', 50000, 200), ('MISSION_CARD_3', 120000, 400)):
        for i, n in enumerate([1, 1, 2, 2, 3, 4, 5]):
            cost = ('GOLD', n * gold) if i < 4 else ('GEM', n * gem)
            cards.append(((card, n), cost, 'best' if i == 6 else ''))
    series('MissionCard', 1, cards)
    series('BoostTicket', 1, six('PRODUCTION_BOOST_TICKET', [1, 2, 3, 3, 5, 10], 15000, 40))
    series('StarPoint', 1, six('STAR_POINT', [10, 20, 40, 50, 100, 200], 1500, 3))
    series('SuperStarPoint', 1, six('SUPER_STAR_POINT', [1, 2, 3, 5, 10, 20], 40000, 60))
    drones = []
    for drone, gold, gem in (('DRONE1', 15000, 60), ('DRONE2', 40000, 150), ('DRONE3', 100000, 300)):
        for i, n in enumerate([1, 1, 2, 2, 3, 4, 5]):
            cost = ('GOLD', n * gold) if i < 4 else ('GEM', n * gem)
            drones.append(((drone, n), cost, 'best' if i == 6 else ''))
    series('Drone', 1, drones)
    series('Novice10_', 1, [(('NOVICE10', n), ('GOLD', n * 60000) if i < 3 else ('GEM', n * 150),
                              'hot' if i == 2 else '') for i, n in enumerate([1, 2, 3, 2, 4, 6])])
    series('Novice11_', 1, [(('NOVICE11', n), ('GOLD', n * 120000) if i < 3 else ('GEM', n * 300),
                              'hot' if i == 2 else '') for i, n in enumerate([1, 2, 3, 2, 4, 6])])
    series('ExpertPiece', 7, [(('EXPERT_PIECE', a), ('GOLD', a * 4000) if i < 6 else ('GEM', a * 8),
                               'best' if i == 11 else '')
                              for i, a in enumerate([10, 15, 20, 30, 40, 50, 60, 80, 100, 120, 150, 200])])
    # One copy of the epic or legendary hero drawn for this offer.
    series('Epic', 1, [(('RANDOM_EPIC', 1), ('GEM', c), 'hot') for c in [800, 900, 1000, 1100, 1200, 1500]])
    series('Legend', 1, [(('RANDOM_LEGEND', 1), ('DIAMOND', c), 'best') for c in [2000, 2500, 3000]])
    return rows


def periodic():
    rows = []
    daily = [
        ([('GOLD', 30000), ('AUTO_PLAY_TICKET', 1)], ('GEM', 30)),
        ([('EVO_STONE', 10), ('STAR_POINT', 10)], ('GEM', 80)),
        ([('PRODUCTION_BOOST_TICKET', 2), ('GOLD', 50000)], ('GEM', 100)),
        ([('HIRE_TICKET', 2), ('EVO_STONE', 20)], ('DIAMOND', 100)),
        ([('RARE_HERO_BOX', 2), ('GEM', 100)], ('DIAMOND', 200)),
        ([('EPIC_HERO_BOX', 1), ('SUPER_STAR_POINT', 2)], ('DIAMOND', 400)),
    ]
    rows += [pack('Daily_Pack%d' % (i + 1), 'DAILY_PACK', r, c, limit=1, hot=(i == 4)) for i, (r, c) in enumerate(daily)]
    weekly = [
        ([('GOLD', 300000), ('EVO_STONE', 50)], ('GEM', 300), 2),
        ([('ACADEMY_COIN', 2000), ('STAR_POINT', 50)], ('GEM', 500), 2),
        ([('HIRE_TICKET', 10), ('MOJO', 200)], ('DIAMOND', 500), 1),
        ([('EPIC_HERO_BOX', 2), ('EVO_STONE', 100)], ('DIAMOND', 800), 1),
        ([('SUPER_STAR_POINT', 10), ('MOJO', 400)], ('DIAMOND', 1000), 1),
        ([('LEGEND_HERO_BOX', 1), ('GEM', 500)], ('DIAMOND', 1800), 1),
    ]
    rows += [pack('Weekly_Pack%d' % (i + 1), 'WEEKLY_PACK', r, c, limit=n, best=(i == 5))
             for i, (r, c, n) in enumerate(weekly)]
    monthly = [
        ([('GOLD', 1500000), ('EVO_STONE', 200)], ('GEM', 1500), 1),
        ([('ACADEMY_COIN', 10000), ('MOJO', 1000)], ('DIAMOND', 1500), 1),
        ([('EPIC_HERO_BOX', 5), ('STAR_POINT', 300)], ('DIAMOND', 2500), 1),
        ([('LEGEND_HERO_BOX', 2), ('SUPER_STAR_POINT', 30)], ('DIAMOND', 4000), 1),
        ([('EPIC_LEGEND_HERO_BOX', 1), ('ELEMENT_POINT_SELECT_1M', 1)], ('DIAMOND', 6000), 1),
    ]
    rows += [pack('Monthly_Pack%d' % (i + 1), 'MONTHLY_PACK', r, c, limit=n, best=(i == 4))
             for i, (r, c, n) in enumerate(monthly)]
    return rows


def newbie():
    rows = []
    trade = [
        (('RARE_HERO_BOX', 1), 100, 5), (('GEM', 300), 150, 3), (('EVO_STONE', 50), 200, 3), (('NOVICE10', 1), 150, 5),
        (('EPIC_HERO_BOX', 1), 400, 2), (('AUTO_PLAY_TICKET', 3), 100, 5), (('HIRE_TICKET', 5), 200, 3),
        (('LEGEND_HERO_BOX', 1), 1000, 1),
    ]
    rows += [pack('Newbie_Trade%d' % (i + 1), 'NEWBIE_TRADE', [r], ('NEWBIE_COIN', c), limit=n)
             for i, (r, c, n) in enumerate(trade)]
    # Newbie packs: once each, at a steep discount; the second has no store product.
    packs = [
        ([('DIAMOND', 200), ('RARE_HERO_BOX', 2), ('AUTO_PLAY_TICKET', 2)], 'newbiepack1', None, '80'),
        ([('GOLD', 100000), ('EVO_STONE', 30), ('PRODUCTION_BOOST_TICKET', 3)], None, ('GEM', 300), '50'),
        ([('DIAMOND', 600), ('EPIC_HERO_BOX', 1), ('HIRE_TICKET', 5)], 'newbiepack3', None, '70'),
        ([('DIAMOND', 1000), ('EPIC_HERO_BOX', 2), ('EVO_STONE', 100)], 'newbiepack4', None, '70'),
        ([('DIAMOND', 2000), ('LEGEND_HERO_BOX', 1), ('MOJO', 500)], 'newbiepack5', None, '65'),
        ([('DIAMOND', 4500), ('LEGEND_HERO_BOX', 2), ('SUPER_STAR_POINT', 20)], 'newbiepack6', None, '60'),
        ([('DIAMOND', 12000), ('EPIC_LEGEND_HERO_BOX', 1), ('ELEMENT_POINT_SELECT_2M', 1)], 'newbiepack7', None, '60'),
    ]
    rows += [pack('Newbie_Pack%d' % (i + 1), 'NEWBIE_PACK', r, cost, iap=iap, limit=1, hot=(i == 0), sale=s)
             for i, (r, iap, cost, s) in enumerate(packs)]
    return rows


def daily_bonus():
    t = 'DAILY_BONUS_PACK'
    return [
        pack('DailyBonus_Pack1', t, [('DIAMOND', 100), ('GOLD', 100000)], iap='dailybonuspack', limit=1),
        pack('DailyBonus_Pack2', t, [('EVO_STONE', 30), ('STAR_POINT', 30)], ('DIAMOND', 300), limit=1),
        pack('DailyBonus_Pack3', t, [('EPIC_HERO_BOX', 1), ('MOJO', 200)], ('DIAMOND', 600), limit=1),
    ]


def power_up():
    # Three chains of three: pack k, k + 3, k + 6; each mails ten more rewards
    # as the player levels (the mails are code constants).
    t = 'POWERUP_PACK'
    first = [('GOLD', 300000), ('GEM', 200), ('EVO_STONE', 20),
             ('GOLD', 400000), ('GEM', 270), ('EVO_STONE', 25),
             ('GOLD', 540000), ('GEM', 360), ('EVO_STONE', 32)]
    prices = [300, 300, 300, 600, 600, 600, 1000, 1000, 1000]
    return [pack('PowerUp_Pack%d' % (i + 1), t, [r], ('DIAMOND', prices[i]), limit=1, icon='icon_powerup%d' % (i + 1))
            for i, r in enumerate(first)]


def token():
    t = 'TOKEN_TRADE'
    return [
        pack('Token_Pack1', t, [('RARE_HERO_BOX', 1)], ('SILVER_TOKEN', 10)),
        pack('Token_Pack2', t, [('EPIC_HERO_BOX', 1)], ('SILVER_TOKEN', 30)),
        pack('Token_Pack3', t, [('LEGEND_HERO_BOX', 1)], ('GOLD_TOKEN', 10)),
        pack('Token_Pack4', t, [('EPIC_LEGEND_HERO_BOX', 1)], ('GOLD_TOKEN', 25)),
    ]


def sales():
    t = 'SALE_PACK'
    return [
        # The first reward becomes the hero of the sale (and for the first sale
        # the second becomes that hero's element points).
        pack('Sale_Legend1', t, [('RANDOM_LEGEND', 1), ('THUNDER_POINT', 30000), ('EVO_STONE', 50)], ('DIAMOND', 980),
             sale='70', icon='icon_sale_legend'),
        pack('Sale_Legend2', t, [('RANDOM_LEGEND', 1), ('EVO_STONE', 150), ('STAR_POINT', 100)], ('DIAMOND', 1480),
             sale='65', icon='icon_sale_legend'),
        pack('Sale_Legend3', t, [('RANDOM_LEGEND', 2), ('EVO_STONE', 300), ('SUPER_STAR_POINT', 20)],
             ('DIAMOND', 2480), sale='60', icon='icon_sale_legend'),
        pack('Sale_Levelup40', t, [('EPIC_HERO_BOX', 2), ('GOLD', 500000), ('EVO_STONE', 60)], ('DIAMOND', 480),
             require='Sale_Levelup40_2', sale='75', icon='icon_sale_levelup'),
        pack('Sale_Levelup40_2', t, [('LEGEND_HERO_BOX', 1), ('MOJO', 300)], ('DIAMOND', 780), sale='70',
             icon='icon_sale_levelup'),
        pack('Sale_Levelup60', t, [('EPIC_HERO_BOX', 3), ('GOLD', 1000000), ('EVO_STONE', 100)], ('DIAMOND', 780),
             require='Sale_Levelup60_2', sale='75', icon='icon_sale_levelup'),
        pack('Sale_Levelup60_2', t, [('LEGEND_HERO_BOX', 1), ('MOJO', 600), ('SUPER_STAR_POINT', 10)],
             ('DIAMOND', 1280), sale='70', icon='icon_sale_levelup'),
        pack('Sale_Levelup80', t, [('LEGEND_HERO_BOX', 1), ('GOLD', 2000000), ('EVO_STONE', 200)], ('DIAMOND', 1480),
             sale='70', icon='icon_sale_levelup'),
        pack('Sale_Levelup100', t, [('LEGEND_HERO_BOX', 2), ('MOJO', 1500), ('SUPER_STAR_POINT', 30)],
             ('DIAMOND', 2480), sale='65', icon='icon_sale_levelup'),
        pack('Sale_Levelup150', t, [('EPIC_LEGEND_HERO_BOX', 1), ('MOJO', 3000), ('ELEMENT_POINT_SELECT_2M', 1)],
             ('DIAMOND', 3980), sale='60', icon='icon_sale_levelup'),
    ]


def table():
    packs = (diamond_packs() + power_up_resources() + hero_packs() + subscriptions() + trades()
             + other_resources() + black_market() + periodic() + newbie() + daily_bonus() + power_up() + token())
    return {
        'ProductPrefix': 'com.mergesquad.',
        'PremiumReturnReward': 20,
        'PremiumDailyCodeName': ['GEM', 'AUTO_PLAY_TICKET', 'PRODUCTION_BOOST_TICKET'],
        'PremiumDailyQuantity': [100, 1, 1],
        'PremiumEliteSlot': 2,
        'PremiumMaxDispatch': 700,
        'NormalMaxDispatch': 300,
        'SubPackIncreaseOfflineReward': 25,
        'BlackMarketCount': 6,
        'BlackMarketRefresh': 3,
        'ListIAP': [{'CodeName': c, 'Price': p} for c, p in PRODUCTS],
        'ListShopPacks': packs,
        'ListShopSale': sales(),
    }


def main(argv):
    return genout.run_tables([('IAPSystem', table)], argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
