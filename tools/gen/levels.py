#!/usr/bin/env python3
"""Generates the campaign's wave layouts and the enemy templates they name:

  assets/levels/<pattern>.json   one level pattern per name of LevelConfigManager
  assets/enemies/<template>.json one enemy template per name of EnemyConfigManager

  tools/gen/levels.py           write them
  tools/gen/levels.py --check   exit 1 when a committed file differs

Every pattern holds five waves (stages up to 150 play the last three, up to
300 the last four, later all five). Pattern indices 9, 19 and 29 are the ones
every tenth stage reads (LevelConfigManager maps stage s to s - 1 modulo the
row's span), so their last wave is a boss wave: one group with one mini-boss
or the stage boss. Later patterns field more enemies, faster entries and the
tougher enemy kinds; the enemy strength itself comes from LevelDesign.
"""
import json
import os
import random
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402

LEVELS = os.path.join(genout.ROOT, 'assets', 'levels')
ENEMIES = os.path.join(genout.ROOT, 'assets', 'enemies')
WAVES = 5

# Home slots: columns and rows of the right half of a screen of half height 5.
# Novices fire straight ahead from where the field stands them (y -2 to 1, a
# lane every 3 / 7, muzzles 0.1 above) or from where the player drags them
# (y -2.2 to 1.4). Every home move sways across at least half a row's
# spacing, so each lane between -2.7 and 1.7 is crossed by enemies at home.
# Homes and their sways keep off the main screen's panels: the stage and boss
# bars (above y 2.2) and the buttons along the right edge (x 5.7 on).
COLS = [1.5, 2.6, 3.7, 4.6]
ROWS = [-2.0, -1.25, -0.5, 0.25, 1.0]
ROW_SWAY = 0.5
# The first stages (tier 0) face the squad of a first tutorial: a novice or
# two, never moved, on any of the spawn lanes (y -1.9 to 1.1 at the muzzle).
# So each of their enemies sweeps that whole band from home: the home rows
# drawn together about its middle, staggered in x, swaying 1.2 either way.
EARLY_ROWS = [-0.9, -0.65, -0.4, -0.15, 0.1]
EARLY_STAGGER = 0.15
EARLY_SWEEP = (7, 'InOutSine', 1.6, [0, 1.2, 0], [0, -1.2, 0])
# Slot layouts (column index, row index), in the order enemies fill them.
SHAPES = {
    'block': [(c, r) for c in (1, 2) for r in range(5)] + [(0, 2), (3, 2)],
    'columns': [(c, r) for c in (0, 3) for r in range(5)] + [(1, 1), (2, 3)],
    'vee': [(0, 2), (1, 1), (1, 3), (2, 0), (2, 4), (3, 0), (3, 4), (2, 2), (3, 2), (1, 2)],
    'diamond': [(0, 2), (1, 1), (1, 3), (2, 0), (2, 4), (3, 1), (3, 3), (2, 2), (3, 2), (1, 2)],
    'rows': [(c, r) for r in (1, 3) for c in range(4)] + [(1, 2), (2, 2), (0, 0), (0, 4)],
    'arrow': [(0, 2), (1, 2), (2, 2), (3, 2), (1, 1), (1, 3), (2, 0), (2, 4), (3, 1), (3, 3)],
}
SHAPE_NAMES = sorted(SHAPES)

# Home moves: rule, ease, time, start and end offsets. Each moves in y: a jump
# or bob of ROW_SWAY, or a sway of ROW_SWAY with some x.
HOUSE_MOVES = [
    (1, 'InOutSine', 0.8, [0, 0, 0], [0, 0, 0]),
    (3, 'InOutSine', 1.0, [0, 0, 0], [0, 0, 0]),
    (7, 'InOutSine', 1.0, [0.3, ROW_SWAY, 0], [-0.3, -ROW_SWAY, 0]),
    (7, 'InOutQuad', 1.5, [0, ROW_SWAY, 0], [0, -ROW_SWAY, 0]),
    (7, 'InOutSine', 0.9, [0.3, ROW_SWAY, 0], [-0.3, -ROW_SWAY, 0]),
]

# Entry paths: waypoints before the home slot (the spawner replaces the
# last point by each enemy's slot). All come in from the right, below the
# stage bar and the buttons at the top right.
ENTRIES = [
    [[11, 0.8, 0], [7, 0.8, 0], [0, 0]],
    [[11, -2.5, 0], [7, -2, 0], [0, 0]],
    [[11, 0, 0], [8, 0.8, 0], [6, -1.5, 0], [0, 0]],
    [[11, 0.5, 0], [6, 0.8, 0], [0, 0]],
    [[11, -1.0, 0], [6, -2.5, 0], [0, 0]],
    [[11, 0.8, 0], [5, 2.0, 0], [3, -1, 0], [0, 0]],
    [[11, -2.5, 0], [1, -2.5, 0], [3, 1, 0], [0, 0]],
]
# Fly-through paths of AUTO_DIE groups: across the screen and out on the left.
# They leave between the damage board and the production panel.
PASSES = [
    [[11, 0.8, 0], [3, 0.5, 0], [-3, -2.4, 0], [-12, -2.4, 0]],
    [[11, -2.5, 0], [3, -0.5, 0], [-3, -2.4, 0], [-12, -2.4, 0]],
]

# The custom ease of the fly-through groups, keys [time, value, inTangent,
# outTangent]: a dash in, a slower sweep across the middle, a dash out.
SWOOP = [[0, 0, 1.8, 1.8], [0.5, 0.45, 0.3, 0.3], [1, 1, 1.8, 1.8]]

# Enemy kinds by how tough a pattern is (0 the easiest).
KINDS = [[1, 2], [1, 2, 3], [2, 3, 4, 5], [3, 4, 5, 6], [4, 5, 6, 7, 8]]
MINI_BOSSES = [10, 11, 12]
STAGE_BOSS = 9

ENEMY_TEMPLATES = {
    'Enemy_Drone': (0.9, 0.7), 'Enemy_Scout': (0.8, 0.8), 'Enemy_Gunner': (1.0, 0.9),
    'Enemy_Bomber': (1.2, 1.0), 'Enemy_Saucer': (1.1, 0.8), 'Enemy_Wasp': (0.9, 0.9),
    'Enemy_Tank': (1.4, 1.1), 'Enemy_Sniper': (1.0, 0.8),
}
BOSS_TEMPLATES = ['MiniBoss_Crab', 'MiniBoss_Hornet', 'MiniBoss_Golem', 'Boss_Thunderbird', 'Boss_Treant',
                  'Boss_Salamander', 'Boss_Leviathan', 'Boss_Stormcaller', 'Boss_Mossback', 'Boss_Inferno',
                  'Boss_Kraken', 'Boss_Voltron', 'Boss_Thornqueen', 'Boss_Phoenix', 'Boss_Hydra']


def vec(p):
    return [round(float(v), 3) for v in (list(p) + [0, 0, 0])[:3]]


def path(points, speed_delay=0.0):
    return {
        'delay': speed_delay,
        'pathArray': [vec(p) for p in points],
        'isClosePath': False,
        'pathType': 'CatmullRom',
        'pathMode': 'TopDown2D',
        'easeType': 'Linear',
        'loopValue': 1,
        'loopType': 'Restart',
    }


def house_move(rule):
    r, ease, t, a, b = rule
    return {'moveOnHouseRule': r, 'moveOnHouseEase': ease, 'moveOnHouseTime': t,
            'v3_MoveOnStartOffset': vec(a), 'v3_MoveOnEndOffset': vec(b)}


def normal_wave(rng, tier, wave, count, allow_pass):
    shape = SHAPES[rng.choice(SHAPE_NAMES)]
    if tier == 0:
        slots = [(COLS[c] + EARLY_STAGGER * (r - 2), EARLY_ROWS[r], 0) for c, r in shape[:count]]
    else:
        slots = [(COLS[c], ROWS[r], 0) for c, r in shape[:count]]
    moves = rng.choice(HOUSE_MOVES) if tier > 0 else EARLY_SWEEP
    groups_n = 2 if count <= 8 else 3
    entries = rng.sample(range(len(ENTRIES)), groups_n)
    speed = round(5.0 + tier * 0.5 + wave * 0.2, 2)
    groups = []
    house = 0
    for g in range(groups_n):
        n = count // groups_n + (1 if g < count % groups_n else 0)
        kinds = KINDS[min(tier, len(KINDS) - 1)]
        configs = [{'enemyID': rng.choice(kinds), 'houseID': house + k} for k in range(n)]
        house += n
        groups.append({
            'm_delayStart': round(g * 1.2, 2),
            'm_timeOffset': 0.0 if (wave + g) % 4 == 3 else round(0.35 - 0.03 * tier, 2),
            'm_timeDelayShoot': round(1.5 - 0.2 * tier, 2),
            'speedMoving': speed,
            'rotate': False,
            'enemyMoveType': 0,
            'enemyConfig': configs,
            'startMoveNodesData': path(ENTRIES[entries[g]]),
        })
    if allow_pass:
        # A fly-through pair that dies on its way out; it has no home slots.
        groups.append({
            'm_delayStart': 2.5, 'm_timeOffset': 0.4, 'm_timeDelayShoot': 0.5,
            'speedMoving': speed + 1.0, 'rotate': True, 'enemyMoveType': 1,
            'enemyConfig': [{'enemyID': rng.choice([2, 6]), 'houseID': 0} for _ in range(2)],
            'startMoveNodesData': dict(path(rng.choice(PASSES)), easeType='Custom', easeCurve=SWOOP),
        })
    return {'lsHouse': [vec(s) for s in slots], 'houseMoveData': house_move(moves),
            'enemyMove': groups}


def boss_wave(enemy_id):
    return {
        'lsHouse': [vec((3.5, 0, 0))],
        'houseMoveData': house_move((7, 'InOutSine', 1.5, [0.5, 1.0, 0], [0.5, -1.0, 0])),
        'enemyMove': [{
            'm_delayStart': 0.5, 'm_timeOffset': 0.0, 'm_timeDelayShoot': 1.0, 'speedMoving': 4.0,
            'rotate': False, 'enemyMoveType': 0,
            'enemyConfig': [{'enemyID': enemy_id, 'houseID': 0}],
            # The patrol after the entry runs along these points.
            'startMoveNodesData': path([[3.5, 1.0, 0], [4.2, 0, 0], [3.5, -1.0, 0]]),
        }],
    }


def pattern(name, index, tier):
    rng = random.Random(name)
    waves = []
    for w in range(WAVES):
        count = min(10, 5 + tier + w // 2 + index % 3)
        waves.append(normal_wave(rng, tier, w, count, allow_pass=tier >= 2 and w % 2 == 1))
    if index % 10 == 9:
        boss = STAGE_BOSS if index == 29 else MINI_BOSSES[(index // 10) % len(MINI_BOSSES)]
        waves[-1] = boss_wave(boss)
    return {'lsHouseEnemySave': waves}


def patterns():
    out = []
    for i in range(10):
        out.append(('Early_%02d' % i, pattern('Early_%02d' % i, i, i // 5)))
    for i in range(30):
        out.append(('Main_%02d' % i, pattern('Main_%02d' % i, i, 1 + i // 8)))
    return out


def enemy_templates():
    out = []
    # Enemies face world -x by a half turn about z, so their front (the muzzles) is local +x.
    for name, (w, h) in ENEMY_TEMPLATES.items():
        # About one shot every 2.5 s each: a wave's fire hurts a squad that dawdles.
        out.append((name, {'Name': name, 'isMiniBoss': False, 'Size': [w, h], 'HitBox': [w * 0.8, h * 0.8],
                           'Muzzles': [[w / 2, 0]], 'HealthBar': [0, h / 2 + 0.2],
                           'Attacks': [{'pattern': name + '_SHOT', 'fireRate': 2.5, 'damageRate': 1.0}]}))
    for name in BOSS_TEMPLATES:
        out.append((name, {'Name': name, 'isMiniBoss': True, 'Size': [2.6, 2.2], 'HitBox': [2.2, 1.8],
                           'Muzzles': [[1.3, 0.4], [1.3, -0.4]], 'HealthBar': [0, 1.4],
                           'AttackSets': boss_attack_sets(name), 'Animations': BOSS_ANIMATIONS}))
    return out


# The boss's volley comes from its attack clip's "Shoot" event, once per 2.5-s loop.
BOSS_SHOT_PERIOD = 2.5
# Entry, arrival (as long as the campaign's staged start), the firing loop, death.
BOSS_ANIMATIONS = [
    {'name': 'Idle', 'length': 1.0, 'loop': True},
    {'name': 'Start1', 'length': 1.0, 'next': 'Idle'},
    {'name': 'Start2', 'length': 4.0, 'next': 'Attack'},
    {'name': 'Attack', 'length': BOSS_SHOT_PERIOD, 'loop': True,
     'events': [{'time': 2.0, 'function': 'Shoot'}]},
    {'name': 'End', 'length': 1.0},
]


def boss_attack_sets(name):
    # A set per band of 200 stages (the band's number mod 3). Mini-bosses have three patterns, one per
    # set; bosses a fan first, then two richer patterns a set (rings, spirals, pictures, a beam).
    def attack(i):
        return {'pattern': '%s_SHOT_%d' % (name, i), 'fireRate': BOSS_SHOT_PERIOD, 'damageRate': 1.0}
    if name.startswith('MiniBoss_'):
        return [{'Attacks': [attack(i)]} for i in (1, 2, 3)]
    return [{'Attacks': [attack(1)]}, {'Attacks': [attack(2), attack(3)]}, {'Attacks': [attack(4), attack(5)]}]


def main(argv):
    outputs = [(os.path.join(LEVELS, n + '.json'), genout.json_text(p)) for n, p in patterns()]
    outputs += [(os.path.join(ENEMIES, n + '.json'), genout.json_text(t)) for n, t in enemy_templates()]
    return genout.write_or_check(outputs, argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
