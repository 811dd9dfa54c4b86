#!/usr/bin/env python3
"""Generates the campaign's stage tables from the target squad strength curve:

  assets/config/LevelDesign.json          enemy attack, HP and defence by stage
  assets/config/LevelConfigManager.json   stage ranges to wave layouts

  tools/gen/level_design.py           write both tables
  tools/gen/level_design.py --check   exit 1 when a committed table differs
  tools/gen/level_design.py --table   print the curve at a few stages

Balance reasoning lives in assets/config/README.md.
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


# Squad damage per second that clears a stage in CLEAR_SECONDS of shooting
# (on top of the time the waves need to fly in): T(stage) = T1 * stage^EXP.
T1 = 40.0
EXP = 1.45
CLEAR_SECONDS = 15.0


def target_squad_dps(stage):
    return T1 * stage ** EXP


def enemies_per_stage(stage):
    # Waves played: patterns hold five waves; stages up to 150 start at wave
    # index 2, up to 300 at 1, later at 0. About eight enemies per wave.
    waves = 3 if stage <= 150 else 4 if stage <= 300 else 5
    return waves * 8


# Per enemy: HP so the stage's enemies take CLEAR_SECONDS of the target
# squad's fire; a hit (about one a second) worth 1/20 of the squad's DPS plus
# a floor that hurts a NOVICE1 (DEF 2) from stage 1, which a squad at the
# target outlives but one at half of it does not; defence 1/400 of the
# squad's DPS, far below the attack of the units a player has by then.
def target_hp(stage):
    return CLEAR_SECONDS * target_squad_dps(stage) / enemies_per_stage(stage)


def target_atk(stage):
    return target_squad_dps(stage) / 20.0 + 3.0


def target_def(stage):
    return target_squad_dps(stage) / 400.0


# Zero-based step bounds: short steps early, where the curve bends most.
def step_keys():
    keys = []
    keys += range(10, 100, 10)
    keys += range(100, 300, 25)
    keys += range(300, 1000, 50)
    keys += range(1000, 3000, 100)
    keys += range(3000, 10000, 250)
    keys += range(10000, 20001, 500)
    return keys


def sig(x, digits=5):
    """Rounds to `digits` significant digits, deterministic text."""
    if x == 0:
        return 0
    p = digits - 1 - int(math.floor(math.log10(abs(x))))
    v = round(x, p)
    return int(v) if v == int(v) and abs(v) >= 1 else v


def steps(target, base, up):
    """Step multipliers so that mult * (base + up * s) meets the target at the
    middle of each step (s zero-based, stage = s + 1)."""
    out = []
    lo = 0
    for key in step_keys():
        mid = (lo + key - 1) / 2.0
        stage = mid + 1
        out.append({'key': key, 'value': sig(target(stage) / (base + up * mid), 4)})
        lo = key
    return out


def design():
    # Linear parts start at the stage-1 target and rise by it every stage.
    atk1, hp1 = sig(target_atk(1), 3), sig(target_hp(1), 3)
    def_up = 0.01
    return {
        'baseATK': atk1,
        'ATKLevelUp': atk1,
        'lsATKLevel': steps(target_atk, atk1, atk1),
        'baseHP': hp1,
        'HPLevelUp': hp1,
        'lsHPLevel': steps(target_hp, hp1, hp1),
        'baseDEF': 0,
        'DEFLevelUp': def_up,
        'lsDEFLevel': def_steps(def_up),
        'defaultATKBoss': 3,
        'defaultHPBoss': 12,
        'defaultDEFBoss': 1.5,
    }


def def_steps(up):
    # No defence in the first ten stages (NOVICE1 hits for 10).
    out = []
    lo = 0
    for key in step_keys():
        mid = (lo + key - 1) / 2.0
        value = 0 if key <= 10 else sig(target_def(mid + 1) / (up * mid), 4)
        out.append({'key': key, 'value': value})
        lo = key
    return out


# Wave layouts: the level pattern assets a later step authors
# (assets/levels/<name>.json, each with five waves).
EARLY_PATTERNS = ['Early_%02d' % i for i in range(10)]
MAIN_PATTERNS = ['Main_%02d' % i for i in range(30)]
LAST_STAGE_INDEX = 999999


def levels():
    rows = [
        # Stages 1-50 cycle through the ten early layouts.
        (0, 49, 0, 9),
        # 51-150 the first ten main layouts, 151-300 the next ten, then all.
        (50, 149, 0, 9),
        (150, 299, 10, 19),
        (300, LAST_STAGE_INDEX, 0, 29),
    ]
    return {
        'folderPath': 'assets/levels',
        'dataLevel': [{'levelMin': a, 'levelMax': b, 'patternLevelMin': c, 'patternLevelMax': d}
                      for a, b, c, d in rows],
        'listPattern': MAIN_PATTERNS,
        'listPatternUnder50': EARLY_PATTERNS,
    }


def evaluate(table, stage):
    """The game's lookup, for the --table printout."""
    s = stage - 1

    def mult(lst):
        for st in lst:
            if st['key'] > s:
                return st['value']
        return lst[-1]['value']

    return (mult(table['lsATKLevel']) * (table['baseATK'] + table['ATKLevelUp'] * s),
            mult(table['lsHPLevel']) * (table['baseHP'] + table['HPLevelUp'] * s),
            mult(table['lsDEFLevel']) * (table['baseDEF'] + table['DEFLevelUp'] * s))


def main(argv):
    if '--table' in argv:
        t = design()
        print('stage | squad DPS | enemies | enemy ATK | enemy HP | enemy DEF')
        for stage in (1, 5, 10, 20, 40, 60, 100, 150, 151, 200, 300, 301, 500, 1000, 2000, 3000, 5000, 10000, 20000):
            atk, hp, df = evaluate(t, stage)
            print('%5d | %9.0f | %7d | %9.1f | %8.0f | %9.1f' % (
                stage, target_squad_dps(stage), enemies_per_stage(stage), atk, hp, df))
        return 0
    return genout.run_tables([('LevelDesign', design), ('LevelConfigManager', levels)], argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
