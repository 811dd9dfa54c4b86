#!/usr/bin/env python3
"""Generates assets/config/AcademyConfig.json: the academy level curve and
the twelve research rows from their compact descriptions below.

  tools/gen/academy.py           write the table
  tools/gen/academy.py --check   exit 1 when the committed table differs

Balance reasoning lives in assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


# Academy exp (= coins spent) that completes academy levels 1, 2, ...
LEVEL_EXP = [200, 400, 700, 1100, 1600, 2200, 3000, 4000, 5200, 6600,
             8200, 10000, 12500, 15500, 19000, 23000, 28000, 34000, 41000, 50000]

# Cost of the next level at the highest level: never shown (the cell reads
# MAX), and high enough that the Academy badge never asks for it.
MAX_LEVEL_COST = 999999


def steps(first, step, count):
    return [round(first + step * i, 4) for i in range(count)]


# code, tab, values by level (level 0 = the game's default), second values,
# coin cost of level 1 and its growth per level, research levels open at
# academy level 1, research levels per further academy level. The academy
# tutorial raises REDUCE_PRODUCT_TIME to level 5 at academy level 1 with the
# 100 coins it grants.
RESEARCHES = [
    ('ADD_MAX_NOVICE_IN_BATTLE', 'SKILL_RESEARCH', steps(8, 1, 9), None, 200, 1.6, 1, 1),
    ('ADD_MAX_BALL', 'SKILL_RESEARCH', steps(10, 2, 16), None, 30, 1.3, 2, 2),
    ('REDUCE_PRODUCT_TIME', 'SKILL_RESEARCH', steps(3.0, -0.1, 16), None, 10, 1.3, 5, 2),
    ('DOUBLE_COMBINE_CHANCE', 'SKILL_RESEARCH', steps(0, 1, 21), None, 40, 1.25, 2, 2),
    ('TIER2_DISPATCH_CHANCE', 'SKILL_RESEARCH', steps(0, 2, 16), None, 40, 1.3, 2, 2),
    ('INCREASE_OFFLINE_REWARD', 'LEADERSHIP_RESEARCH', steps(50, 5, 11), None, 100, 1.4, 1, 1),
    ('INCREASE_OFFLINE_SPEED', 'LEADERSHIP_RESEARCH', steps(20, 2, 16), None, 60, 1.3, 2, 2),
    ('ADD_MAX_RUSH_TIME', 'LEADERSHIP_RESEARCH', steps(3, 1, 6), None, 300, 1.8, 1, 1),
    ('REDUCE_RUSH_COOLDOWN', 'LEADERSHIP_RESEARCH', steps(3600, -180, 11), None, 150, 1.4, 1, 1),
    ('LEVEL_PER_RUSH', 'ADVENTURE_RESEARCH', steps(10, 2, 11), None, 150, 1.4, 1, 1),
    ('ADD_LEVEL_PER_RUSH', 'ADVENTURE_RESEARCH', steps(0, 2, 11), [0] * 11, 150, 1.4, 1, 1),
    ('SKIP_LEVEL_AFTER_RETURN', 'ADVENTURE_RESEARCH', steps(0, 2, 16), steps(1, 5, 16), 200, 1.35, 1, 1),
]


def number(x):
    return int(x) if float(x).is_integer() else x


def research(code, tab, values, values2, cost1, growth, free, per_level):
    levels = len(values)
    costs = [int(round(cost1 * growth ** lv)) for lv in range(levels - 1)] + [MAX_LEVEL_COST]
    # The academy level needed for the next research level.
    require = [1 if lv < free else 1 + (lv - free + per_level) // per_level for lv in range(levels)]
    row = {
        'CodeName': code,
        'ResearchType': tab,
        'AcademyLevelRequire': require,
        'PointRequire': costs,
        'Value': [number(v) for v in values],
    }
    if values2 is not None:
        row['Value2'] = [number(v) for v in values2]
    return row


def table():
    return {
        'LevelExp': LEVEL_EXP,
        'Researches': [research(*r) for r in RESEARCHES],
        'ExpPerCombine': 1,
    }


def main(argv):
    return genout.run_tables([('AcademyConfig', table)], argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
