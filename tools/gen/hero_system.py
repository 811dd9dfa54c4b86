#!/usr/bin/env python3
"""Generates assets/config/HeroSystemConfig.json from the compact hero roster
and the stat and cost curves below.

  tools/gen/hero_system.py           write the table
  tools/gen/hero_system.py --check   exit 1 when the committed table differs

Balance reasoning lives in assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


RARITIES = ['RARE', 'EPIC', 'LEGENDARY']
FIRST_STAR, LAST_STAR = 4, 25
STARS = list(range(FIRST_STAR, LAST_STAR + 1))
STAR_NAMES = ['STAR4', 'STAR5', 'STAR6', 'STAR7'] + [
    'SUPER_EVO%d_%d' % (g, s) for g in range(1, 7) for s in range(1, 4)]
ELEMENTS = ['THUNDER', 'WOOD', 'FIRE', 'WATER']

# name, rarity, element, role, team-buff stat, display type of the main attack
ROSTER = [
    ('LISA', 'RARE', 'FIRE', 'attacker', 'ATK', 'Rifle'),
    ('GON', 'RARE', 'WOOD', 'tank', 'HP', 'Shotgun'),
    ('AGENT_K', 'RARE', 'WATER', 'attacker', 'CRIT_RATE', 'Pistol'),
    ('JOY', 'RARE', 'THUNDER', 'balanced', 'ATK', 'Spread'),
    ('MAKI', 'RARE', 'FIRE', 'balanced', 'CRIT_DMG', 'Flame'),
    ('BLACKHOLE', 'EPIC', 'WATER', 'balanced', 'DMG_REDUCE', 'Vortex'),
    ('JEEN', 'RARE', 'THUNDER', 'tank', 'DEF', 'Lightning'),
    ('MONK', 'RARE', 'WOOD', 'tank', 'HP', 'Palm'),
    ('PIKA', 'EPIC', 'THUNDER', 'attacker', 'ATK', 'Chain lightning'),
    ('MIDORI', 'EPIC', 'WOOD', 'balanced', 'EXTRA_DMG', 'Homing leaf'),
    ('KLARA', 'RARE', 'WATER', 'balanced', 'DEF', 'Ice shard'),
    ('BLADEDANCER', 'EPIC', 'FIRE', 'attacker', 'CRIT_DMG', 'Blade'),
    ('LEE', 'RARE', 'THUNDER', 'attacker', 'ARMOR_NEGATION', 'Kick'),
    ('NINA', 'RARE', 'WATER', 'tank', 'HP', 'Bubble'),
    ('REDEYES', 'EPIC', 'FIRE', 'attacker', 'ATK', 'Laser'),
    ('AKASHA', 'LEGENDARY', 'WATER', 'balanced', 'ATK', 'Tidal beam'),
    ('V', 'EPIC', 'THUNDER', 'attacker', 'CRIT_RATE', 'Sniper'),
    ('SAKURA', 'EPIC', 'WOOD', 'balanced', 'HP', 'Petal storm'),
    ('DOOMFIST', 'LEGENDARY', 'FIRE', 'tank', 'DEF', 'Rocket punch'),
    ('JUGGERNAUT', 'EPIC', 'WOOD', 'tank', 'DMG_REDUCE', 'Minigun'),
    ('JOKER', 'LEGENDARY', 'THUNDER', 'attacker', 'CRIT_DMG', 'Card throw'),
    ('HORUS', 'LEGENDARY', 'FIRE', 'attacker', 'EXTRA_DMG', 'Sun ray'),
    ('SHINOBI', 'EPIC', 'WATER', 'attacker', 'ARMOR_NEGATION', 'Shuriken'),
    ('FIRECAT', 'RARE', 'FIRE', 'attacker', 'EXTRA_DMG', 'Fireball'),
    ('RAZE', 'LEGENDARY', 'THUNDER', 'attacker', 'ATK', 'Grenade'),
    ('PENI', 'EPIC', 'THUNDER', 'balanced', 'HP', 'Drone swarm'),
    ('WARMACHINE', 'LEGENDARY', 'WOOD', 'tank', 'HP', 'Missile pod'),
    ('IRIS', 'LEGENDARY', 'WATER', 'balanced', 'CRIT_RATE', 'Prism'),
    ('WANDA', 'LEGENDARY', 'WOOD', 'balanced', 'EXTRA_DMG', 'Hex bolt'),
    ('TUYU', 'RARE', 'WOOD', 'balanced', 'DEF', 'Raindrop'),
]

# Merge weights: a NOVICE10 pair mostly gives a rare, an expert (NOVICE11)
# pair an epic or, one time in five, a legendary.
MERGE10 = {'RARE': 10.0, 'EPIC': 2.0, 'LEGENDARY': 0.25}
MERGE11 = {'RARE': 0.0, 'EPIC': 8.0, 'LEGENDARY': 2.5}

UPGRADES1 = {
    'attacker': ['ATK_BASE', 'HP_BASE', 'ATK1', 'CRIT_RATE1', 'CRIT_DMG1', 'HP1', 'EXTRA_DMG1',
                 'ARMOR_NEGATION1', 'DEF_BASE', 'DEF1'],
    'tank': ['HP_BASE', 'DEF_BASE', 'HP1', 'DEF1', 'ATK_BASE', 'DMG_REDUCE1', 'ATK1', 'CRIT_RATE1',
             'ARMOR_NEGATION1', 'EXTRA_DMG1'],
    'balanced': ['ATK_BASE', 'HP_BASE', 'ATK1', 'DEF_BASE', 'HP1', 'CRIT_RATE1', 'DEF1', 'CRIT_DMG1',
                 'EXTRA_DMG1', 'DMG_REDUCE1'],
}
UPGRADES2 = {
    'attacker': ['ATK_BASE2', 'ATK2', 'HP_BASE2', 'CRIT_DMG2', 'CRIT_RATE2', 'EXTRA_DMG2', 'HP2',
                 'ARMOR_NEGATION2', 'DEF_BASE2', 'DEF2'],
    'tank': ['HP_BASE2', 'DEF_BASE2', 'HP2', 'DEF2', 'DMG_REDUCE2', 'ATK_BASE2', 'ATK2', 'CRIT_RATE2',
             'ARMOR_NEGATION2', 'EXTRA_DMG2'],
    'balanced': ['ATK_BASE2', 'HP_BASE2', 'ATK2', 'HP2', 'DEF_BASE2', 'CRIT_RATE2', 'CRIT_DMG2', 'DEF2',
                 'EXTRA_DMG2', 'DMG_REDUCE2'],
}

# Level-1 base stats. Novice tiers grow by 1.8 per tier.
NOVICE_ATK, NOVICE_GROWTH = 10.0, 1.8
HERO_BASE = {
    #             Atk    Def   Hp     CritRate CritDmg ArmorNeg DmgReduce ExtraDmg
    'RARE': (4000, 800, 40000, 5, 50, 0, 0, 0),
    'EPIC': (6000, 1200, 60000, 8, 75, 3, 2, 5),
    'LEGENDARY': (9000, 1800, 90000, 12, 100, 5, 5, 10),
}
LEVEL_GROWTH = 0.03  # of the level-1 base, per level

# Team buff at star 4 and its rise per star, by rarity; percent of base for
# ATK/DEF/HP, points or percent for the others (scaled by STAT_SCALE).
TEAM_BUFF = {'RARE': (2.0, 0.5), 'EPIC': (3.0, 0.75), 'LEGENDARY': (4.0, 1.0)}
STAT_SCALE = {'ATK': 1.0, 'DEF': 1.0, 'HP': 1.0, 'CRIT_RATE': 0.5, 'CRIT_DMG': 2.0,
              'ARMOR_NEGATION': 0.5, 'DMG_REDUCE': 0.25, 'EXTRA_DMG': 1.0}

CHANNEL = {
    'RARE': [('ATK', 10.0), ('HP', 10.0)],
    'EPIC': [('ATK', 15.0), ('HP', 15.0), ('DEF', 10.0)],
    'LEGENDARY': [('ATK', 20.0), ('HP', 20.0), ('DEF', 15.0), ('CRIT_RATE', 10.0)],
}


def r4(x):
    """Rounded floats keep the JSON stable and readable."""
    v = round(float(x), 4)
    return int(v) if v == int(v) and abs(v) < 1e15 else v


def hero_rows():
    rows = []
    for t in range(1, 12):
        rows.append({
            'CodeName': 'NOVICE%d' % t,
            'Rarity': 'COMMON',
            'Element': 'NORMAL',
            'RarityLevel': 'NOVICE%d' % t,
            'UpgradeList': [],
            'UpgradeList2': [],
            'TeamBuffStat': 'NONE',
            'TeamBuffValue': [],
            'BuffAll': False,
            'MergeRatio10': 0,
            'MergeRatio11': 0,
            'Disable': False,
            'playerAvatar': 'Avatar_NOVICE%d' % t,
            'attackVideos': [],
            'Prefab': 'Novice_%d' % t,
            'skeletonData': '',
            'ChannelStatsBonus': [],
            'ChannelStatsType': [],
        })
    for name, rarity, element, role, buff, attack in ROSTER:
        ri = RARITIES.index(rarity)
        start, rise = TEAM_BUFF[rarity]
        scale = STAT_SCALE[buff]
        channel = CHANNEL[rarity]
        display = name.replace('_', ' ').title()
        row = {
            'CodeName': name,
            'Rarity': rarity,
            'Element': element,
            'RarityLevel': rarity,
            'UpgradeList': UPGRADES1[role],
            'UpgradeList2': UPGRADES2[role],
            'TeamBuffStat': buff,
            'TeamBuffValue': [r4((start + rise * (s - FIRST_STAR)) * scale) for s in STARS],
            'BuffAll': rarity == 'LEGENDARY',
            'MergeRatio10': r4(MERGE10[rarity]),
            'MergeRatio11': r4(MERGE11[rarity]),
            'Disable': False,
            'MainAttack': attack_pattern(display, attack, ri, main=True),
            'playerAvatar': 'Avatar_' + name,
            'attackVideos': ['AttackVideo_%s_%d' % (name, s) for s in range(4, 8)],
            'Prefab': 'Hero_' + name,
            'skeletonData': 'Spine_' + name,
            'ChannelStatsBonus': [r4(v) for _, v in channel],
            'ChannelStatsType': [s for s, _ in channel],
        }
        if rarity != 'RARE':
            row['SubAttack'] = attack_pattern(display, 'Support ' + attack.lower(), ri, main=False)
        rows.append(row)
    return rows


def attack_pattern(display, kind, ri, main):
    """Display values of the attack-pattern popup, one per star from 4."""
    n = len(STARS)
    k = range(n)
    base_proj = (3 if main else 1) + ri
    return {
        'HeroName': display,
        'Type': kind,
        'AttackRange': [r4((8.0 if main else 6.0) + 0.1 * i) for i in k],
        'ProjectileNumber': [base_proj + i // 4 for i in k],
        'AreaDamage': [r4((0.0 if main else 1.0) + 0.05 * i * (1 if main else 2)) for i in k],
        'AutoAim': [1 if (not main or i >= 3) else 0 for i in k],
        'AttackSpeed': [r4((2.0 if main else 1.0) + 0.05 * i) for i in k],
        'PiercingShot': [i // 6 for i in k],
    }


def base_stats():
    rows = []
    for t in range(1, 12):
        atk = round(NOVICE_ATK * NOVICE_GROWTH ** (t - 1))
        rows.append({
            'RarityLevel': 'NOVICE%d' % t,
            'Atk': atk, 'Def': round(atk / 5), 'Hp': atk * 10,
            'CritRate': 0, 'CritDmg': 0, 'ArmorNegation': 0, 'DmgReduce': 0, 'ExtraDmg': 0,
        })
    for rarity in RARITIES:
        a, d, h, cr, cd, an, dr, ed = HERO_BASE[rarity]
        rows.append({
            'RarityLevel': rarity,
            'Atk': a, 'Def': d, 'Hp': h,
            'CritRate': cr, 'CritDmg': cd, 'ArmorNegation': an, 'DmgReduce': dr, 'ExtraDmg': ed,
        })
    return rows


def level_up():
    gold = {'RARE': (200, 60), 'EPIC': (300, 90), 'LEGENDARY': (450, 135)}
    mojo = {'RARE': 2, 'EPIC': 3, 'LEGENDARY': 5}
    rows = []
    for rarity in RARITIES:
        a, d, h = HERO_BASE[rarity][:3]
        rows.append({
            'Rarity': rarity,
            'BaseGold': gold[rarity][0],
            'GoldFactor': gold[rarity][1],
            'MojoStart': 50,
            'MojoFactor': mojo[rarity],
            'AtkFactor': r4(a * LEVEL_GROWTH),
            'DefFactor': r4(d * LEVEL_GROWTH),
            'HpFactor': r4(h * LEVEL_GROWTH),
        })
    return rows


def upgrade_costs():
    rows = []
    for slot in range(1, 11):
        m = 1 + 0.5 * (slot - 1)
        rows.append({
            'UpgradeLevel': slot,
            'BaseCostByRarity': [round(b * m) for b in (100, 150, 200)],
            'CostFactorByRarity': [r4(f * m) for f in (10, 15, 20)],
            'BaseCostByRarity2': [round(3 * b * m) for b in (100, 150, 200)],
            'CostFactorByRarity2': [r4(3 * f * m) for f in (10, 15, 20)],
        })
    return rows


# (stat, percent at level 1 by rarity, percent per level by rarity, flat at level 1, flat per level by rarity)
UPGRADE_STATS = {
    'ATK_BASE': ('ATK', (1.0, 1.2, 1.5), (0.5, 0.6, 0.75), 50, (20, 30, 45)),
    'DEF_BASE': ('DEF', (1.0, 1.2, 1.5), (0.5, 0.6, 0.75), 10, (4, 6, 9)),
    'HP_BASE': ('HP', (1.0, 1.2, 1.5), (0.5, 0.6, 0.75), 500, (200, 300, 450)),
    'ATK1': ('ATK', (1.5, 1.8, 2.2), (0.8, 1.0, 1.2), 0, ()),
    'DEF1': ('DEF', (1.5, 1.8, 2.2), (0.8, 1.0, 1.2), 0, ()),
    'HP1': ('HP', (1.5, 1.8, 2.2), (0.8, 1.0, 1.2), 0, ()),
    'CRIT_RATE1': ('CRIT_RATE', (0.5, 0.6, 0.8), (0.05, 0.06, 0.08), 0, ()),
    'CRIT_DMG1': ('CRIT_DMG', (2.0, 2.5, 3.0), (0.5, 0.6, 0.75), 0, ()),
    'ARMOR_NEGATION1': ('ARMOR_NEGATION', (0.5, 0.6, 0.8), (0.05, 0.06, 0.08), 0, ()),
    'DMG_REDUCE1': ('DMG_REDUCE', (0.3, 0.4, 0.5), (0.03, 0.04, 0.05), 0, ()),
    'EXTRA_DMG1': ('EXTRA_DMG', (1.0, 1.2, 1.5), (0.2, 0.25, 0.3), 0, ()),
}


def upgrade_stats():
    rows = []
    order = ['ATK_BASE', 'DEF_BASE', 'HP_BASE', 'ATK1', 'DEF1', 'HP1', 'CRIT_RATE1', 'CRIT_DMG1',
             'ARMOR_NEGATION1', 'DMG_REDUCE1', 'EXTRA_DMG1']
    second = {'ATK1': 'ATK2', 'DEF1': 'DEF2', 'HP1': 'HP2', 'CRIT_RATE1': 'CRIT_RATE2',
              'CRIT_DMG1': 'CRIT_DMG2', 'ARMOR_NEGATION1': 'ARMOR_NEGATION2', 'DMG_REDUCE1': 'DMG_REDUCE2',
              'EXTRA_DMG1': 'EXTRA_DMG2', 'ATK_BASE': 'ATK_BASE2', 'DEF_BASE': 'DEF_BASE2',
              'HP_BASE': 'HP_BASE2'}
    for set_factor, names in ((1, order), (2, [second[n] for n in order])):
        for name, first in zip(names, order):
            stat, bonus, bonus_rise, flat, flat_rise = UPGRADE_STATS[first]
            row = {
                'CodeName': name,
                'StatType': stat,
                'BonusBase': [r4(b * set_factor) for b in bonus],
                'BonusFactorByRarity': [r4(b * set_factor) for b in bonus_rise],
                'StatBase': r4(flat * set_factor),
                'StatFactorByRarity': [r4(f * set_factor) for f in flat_rise] if flat_rise else [0, 0, 0],
            }
            rows.append(row)
    # The second set's types come in enumeration order after the first's.
    order2 = ['ATK2', 'DEF2', 'HP2', 'CRIT_RATE2', 'CRIT_DMG2', 'ARMOR_NEGATION2', 'DMG_REDUCE2',
              'EXTRA_DMG2', 'ATK_BASE2', 'DEF_BASE2', 'HP_BASE2']
    first_rows = rows[:11]
    by_name = {r['CodeName']: r for r in rows[11:]}
    return first_rows + [by_name[n] for n in order2]


def material(star):
    """(MaterialLevel, MaterialCost) of the evolve from `star`."""
    if star < 7:
        return star, 1  # two copies of the same star make the next
    return 4, 1 + (star - 7) // 3  # super evolutions spend star-4 copies


def evolve_rows():
    rows = []
    for i, star in enumerate(STARS):
        if star <= 7:
            caps = [[60, 70, 80], [100, 115, 130], [150, 170, 190], [200, 225, 250]][star - 4]
            upgrade_cap = [10, 20, 30, 50][star - 4]
            unlock1 = [2, 4, 6, 8][star - 4]
            unlock2 = 0
            gold = [[20000, 40000, 80000], [50000, 100000, 200000], [120000, 240000, 480000],
                    [250000, 500000, 1000000]][star - 4]
            stones = [[5, 10, 20], [15, 30, 60], [40, 80, 160], [60, 120, 240]][star - 4]
            reward = [[1000, 2000, 4000], [3000, 6000, 12000], [8000, 16000, 32000],
                      [20000, 40000, 80000]][star - 4]
            bonus = [1.0, 1.25, 1.25, 1.3][star - 4]
        else:
            k = star - 7
            caps = [200 + 25 * k, 225 + 25 * k, 250 + 25 * k]
            upgrade_cap = 50 + 10 * k
            unlock1 = 10
            unlock2 = min(10, ((star - 8) * 10) // 17 + 1)
            gold = [round(g * 1.2 ** k) for g in (250000, 500000, 1000000)]
            stones = [round(s * 1.1 ** k) for s in (60, 120, 240)]
            reward = [0, 0, 0]
            bonus = 1.08
        ml, mc = material(star)
        row = {
            'EvolveLevel': STAR_NAMES[i],
            'LevelCapByRarity': caps,
            'UpgradeCapByRarity': [upgrade_cap] * 3,
            'UnlockUpgrade': unlock1,
            'UnlockUpgrade2': unlock2,
            'UnlockChannel': 0 if star < 6 else (1 if star < 11 else 2),
            'MaterialLevel': STAR_NAMES[ml - FIRST_STAR] if star < LAST_STAR else 'STAR4',
            'MaterialCost': mc if star < LAST_STAR else 0,
            'GoldByRarity': gold if star < LAST_STAR else [0, 0, 0],
            'StoneByRarity': stones if star < LAST_STAR else [0, 0, 0],
            'RewardByRarity': reward,
            'BonusStat': r4(bonus),
        }
        rows.append(row)
    return rows


def copies_in(star, memo={}):
    """Star-4 copies that one copy at `star` was built from (the refund walk)."""
    if star <= 4:
        return 1
    if star in memo:
        return memo[star]
    ml, mc = material(star - 1)
    used = mc if ml < 5 else copies_in(ml)
    memo[star] = used + copies_in(star - 1)
    return memo[star]


def dismiss_rows():
    rows = []
    for i, star in enumerate(STARS):
        n = copies_in(star)
        rows.append({
            'EvoLevel': STAR_NAMES[i],
            'ElementPointByRarity': [p * n for p in (2000, 5000, 12000)],
            'EvoStoneByRarity': [s * n for s in (2, 4, 8)],
            'ExpertPieceByRarity': [e * n for e in (1, 2, 5)],
        })
    return rows


# Element wheel: each element hits the next one hard and the one before it softly.
BEATS = {'WATER': 'FIRE', 'FIRE': 'WOOD', 'WOOD': 'THUNDER', 'THUNDER': 'WATER'}


def type_effects():
    rows = []
    field = {'FIRE': 'DmgToFire', 'WATER': 'DmgToWater', 'THUNDER': 'DmgToThunder', 'WOOD': 'DmgToWood'}
    for e in ELEMENTS:
        row = {'Element': e}
        for target in ['FIRE', 'WATER', 'THUNDER', 'WOOD']:
            if BEATS[e] == target:
                v = 130
            elif BEATS[target] == e:
                v = 80
            else:
                v = 100
            row[field[target]] = v
        rows.append(row)
    return rows


def tactic(elements, amounts, stats):
    return {'ElementTypes': elements, 'ElementAmount': amounts,
            'StatTypes': [s for s, _ in stats], 'BonusValues': [r4(v) for _, v in stats]}


def team_tactics():
    rows = []
    for e in ELEMENTS:
        rows.append(tactic([e], [3], [('ATK', 8)]))
    for e in ELEMENTS:
        rows.append(tactic([e], [4], [('ATK', 12), ('HP', 8)]))
    for e in ELEMENTS:
        rows.append(tactic([e], [5], [('ATK', 18), ('HP', 12), ('CRIT_RATE', 5)]))
    for a in ELEMENTS:
        for b in ELEMENTS:
            if a != b:
                rows.append(tactic([a, b], [3, 2], [('ATK', 12), ('HP', 10)]))
    for i, a in enumerate(ELEMENTS):
        for b in ELEMENTS[i + 1:]:
            rows.append(tactic([a, b], [2, 2], [('ATK', 5), ('HP', 5)]))
    rows.append(tactic(list(ELEMENTS), [1, 1, 1, 1], [('CRIT_RATE', 5), ('CRIT_DMG', 20)]))
    return rows


def colour(hexrgb, alpha=1.0):
    h = hexrgb.lstrip('#')
    return [r4(int(h[i:i + 2], 16) / 255) for i in (0, 2, 4)] + [alpha]


def table():
    return {
        'PlayerLevelCapMaxHero': [1, 5, 12, 20, 30],
        'MaxHeroByPlayerLevel': [1, 2, 3, 4, 5],
        'ResetGemCostByRarity': [0, 200, 400, 800],
        'UpgradeChannelBonus': [0, 10, 20, 35, 50, 70, 100],
        'UpgradeChannelCost': [5000, 15000, 40000, 100000, 250000, 600000],
        'RemoveChannelCost': 200,
        'ListHeroes': hero_rows(),
        'BaseStatCfgs': base_stats(),
        'LevelUpCfgs': level_up(),
        'UpgradeCostCfgs': upgrade_costs(),
        'UpgradeStatCfgs': upgrade_stats(),
        'EvolveCfgs': evolve_rows(),
        'TypeEffectCfgs': type_effects(),
        'TeamTacticCfgs': team_tactics(),
        'DismissCfgs': dismiss_rows(),
        'CombatPointCfg': {
            'AtkFactor': 1, 'HpFactor': 0.1, 'DefFactor': 0.5, 'CritRateFactor': 50, 'CritDmgFactor': 2,
            'ArmorNegationFactor': 40, 'DmgReduceFactor': 60, 'ExtraDmgFactor': 40,
        },
        'ColorByRarity': [colour('#3F8CFF'), colour('#A64DF2'), colour('#FFBF26')],
        'TextColorByRarity': [colour('#7FB5FF'), colour('#C98CFF'), colour('#FFD966')],
        'HeroBackgroundColorByRarity': [colour('#1B3566'), colour('#3D1C59'), colour('#5C4210')],
        'PresetByRarity': [
            {'Top': colour('#BFDCFF'), 'Bottom': colour('#3F8CFF')},
            {'Top': colour('#E6CCFF'), 'Bottom': colour('#A64DF2')},
            {'Top': colour('#FFF2BF'), 'Bottom': colour('#FF9F1A')},
        ],
    }


def main(argv):
    return genout.run_tables([('HeroSystemConfig', table)], argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
