#!/usr/bin/env python3
"""Generates assets/config/CommanderSystem.json: the commander's per-level
tables (entry L - 1 is level L) from the curves below.

  tools/gen/commander.py           write the table
  tools/gen/commander.py --check   exit 1 when the committed table differs

Balance reasoning lives in assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


LEVELS = 100
# A limit break (SUPER_STAR_POINT) gates every tenth level; the extra stat
# that the bonus shares spread opens with the first break.
BREAK_EVERY = 10


def r(x, digits=2):
    v = round(x, digits)
    return int(v) if float(v).is_integer() else v


def per_level(fn):
    return [fn(level) for level in range(1, LEVELS + 1)]


def from_level(start, step):
    """0 below `start`, then `step` per level from `start` on."""
    return lambda level: 0 if level < start else r(step * (level - start + 1))


def exp_need(level):
    return int(round(60 * 1.045 ** (level - 1)))


def break_cost(level):
    if level % BREAK_EVERY:
        return 0
    return int(round(5 * (level / BREAK_EVERY) ** 1.5))


def total_extra(level):
    return 0 if level <= BREAK_EVERY else r(5 + 0.5 * (level - BREAK_EVERY - 1))


def redistribute_cost(level):
    return 0 if level <= BREAK_EVERY else 50 + 10 * ((level - BREAK_EVERY - 1) // 10)


def gradient(top, bottom):
    return {'Top': top, 'Bottom': bottom}


def table():
    return {
        'ExpNeed': per_level(exp_need),
        # Percent of each hero's base stat for ATK, DEF and HP; points for the rest.
        'ATK': per_level(from_level(1, 1.5)),
        'DEF': per_level(from_level(1, 1.0)),
        'HP': per_level(from_level(1, 1.5)),
        'CritRate': per_level(from_level(1, 0.05)),
        'CritDmg': per_level(from_level(1, 0.5)),
        'ArmorNegation': per_level(from_level(30, 0.05)),
        'DmgReduction': per_level(from_level(20, 0.05)),
        'ExtraDmg': per_level(from_level(40, 0.1)),
        'LimitBreakCost': per_level(break_cost),
        'TotalExtraStat': per_level(total_extra),
        'RedistributeCost': per_level(redistribute_cost),
        'LevelUpCost': 5,
        'ExpFactor': [1, 2, 3, 5],
        'ExpChance': [60, 25, 10, 5],
        'ExpBase': 10,
        'ColorByChance': [
            gradient('#FFFFFF', '#BFBFBF'),
            gradient('#BFFFBF', '#26C026'),
            gradient('#BFE0FF', '#2680FF'),
            gradient('#FFE6A6', '#FF8C1A'),
        ],
        'CommanderAnimations': ['Commander_Zero', 'Commander_One', 'Commander_Two'],
    }


def main(argv):
    return genout.run_tables([('CommanderSystem', table)], argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
