#!/usr/bin/env python3
"""Generates the unit templates assets/units/<Prefab>.json of every novice and
hero: body, hit box, muzzle points, shot glow, health bar, spawn effect, a
beam box for the beam weapons, and the attack sets per star tier, each attack
naming its shot pattern by id.

  tools/gen/units.py           write the templates
  tools/gen/units.py --check   exit 1 when a committed template differs

Attack sets: entry k serves star step k (star 4 or below: 0, else star - 4;
later stars use the last set). Heroes have four tiers (stars 4, 5, 6, 7 and
up); every hero but the rare ones adds a support attack from star 6. The fire
intervals follow the attack speeds shown in the hero system's attack-pattern
popup (attacks per second).
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402
from hero_system import ROSTER, attack_pattern, r4  # noqa: E402

UNITS = os.path.join(genout.ROOT, 'assets', 'units')
BEAMS = {'Laser', 'Tidal beam', 'Sun ray', 'Prism'}
HERO_TIERS = 4
SUB_FROM_TIER = 2
FIXED_STEP = 0.02
HELD_LASER_SUPPORT = {'DOOMFIST'}
# Heroes with an attack controller of their own.
CONTROLLERS = {
    'MONK': {'Class': 'MonkAttackController'},
    # Two glows at the laser's start, grown in by each attack loop.
    'JOY': {'Class': 'JoyAttackController', 'MuzzleSprite': 'MuzzleFx_JOY', 'MuzzleSize': [30, 30],
            'MuzzleOffset': [0.7, 0.25], 'muzzlesScale': 0.02, 'muzzlesScale_Time': 0.15, 'AttackCycle': 0.5},
}
# Main attacks whose bullets also fire a shot carry less of the damage themselves.
MAIN_DAMAGE = {'DOOMFIST': 0.25}


def pattern_id(code, kind):
    return code + '_' + kind.upper().replace(' ', '_')


def attack(pattern, fire_rate, damage_rate):
    return {'Pattern': pattern, 'FireRate': r4(fire_rate), 'DamageRate': r4(damage_rate)}


def parts(sprite, size, hit, muzzles, bar_y):
    return {
        'Body': {'Sprite': sprite, 'Size': size},
        'HitBox': {'Size': hit, 'Offset': [0, r4(hit[1] / 2 - size[1] / 2 + 0.05)]},
        'Muzzles': muzzles,
        'Glow': {'Sprite': 'GlowShoot', 'Offset': muzzles[0], 'Size': [0.5, 0.5]},
        'HealthBar': {'Offset': [0, bar_y], 'Size': [1.0, 0.12]},
        'SpawnEffect': 'FxSpawnHero',
    }


def novice(tier):
    s = r4(0.9 + 0.05 * tier)
    unit = {'Name': 'Novice_%d' % tier, 'CodeName': 'NOVICE%d' % tier}
    # The health bar sits just over the body as sprites.py draws it (radius 13 + 1.3 x tier of 64).
    bar_y = r4(s * (13 + 1.3 * tier) / 64 + 0.1)
    unit.update(parts('Novice_%d' % tier, [s, s], [r4(s * 0.7), r4(s * 0.9)], [[r4(s * 0.4), 0.1]], bar_y))
    unit['BeamBox'] = None
    unit['HasAttackAnimation'] = False
    # Higher tiers fire a little faster; their damage grows with their stats.
    unit['Attacks'] = [[attack('NOVICE_%d' % tier, 1.0 - 0.03 * (tier - 1), 1.0)]]
    return unit


def hero(ri, name, rarity, attack_kind):
    main = attack_pattern('', attack_kind, ri, main=True)
    sub = attack_pattern('', 'Support', ri, main=False)
    unit = {'Name': 'Hero_' + name, 'CodeName': name}
    unit.update(parts('Hero_' + name, [1.6, 1.6], [1.0, 1.4], [[0.6, 0.25], [0.4, 0.6]], 0.85))  # over the star
    beam = attack_kind in BEAMS
    unit['BeamBox'] = {'Size': [14, 0.5], 'Offset': [7.6, 0.25]} if beam else None
    unit['HasAttackAnimation'] = False
    if name in CONTROLLERS:
        unit['AttackController'] = CONTROLLERS[name]
    sets = []
    for k in range(HERO_TIERS):
        interval = 1.0 / main['AttackSpeed'][k]
        if name == 'MONK':
            interval /= main['ProjectileNumber'][k]  # one bullet a shot: as many shots as projectiles
        tier = [attack(pattern_id(name, attack_kind) + '_%d' % (k + 1), interval, MAIN_DAMAGE.get(name, 1.0))]
        if rarity != 'RARE' and k >= SUB_FROM_TIER:
            # The held laser is shot every fixed step; it keeps its own strike interval.
            every = FIXED_STEP if name in HELD_LASER_SUPPORT else 1.0 / sub['AttackSpeed'][k]
            tier.append(attack(name + '_SUPPORT', every, 0.4))
        sets.append(tier)
    unit['Attacks'] = sets
    return unit


def units():
    out = [novice(t) for t in range(1, 12)]
    for name, rarity, _element, _role, _buff, kind in ROSTER:
        out.append(hero(['RARE', 'EPIC', 'LEGENDARY'].index(rarity), name, rarity, kind))
    return out


def main(argv):
    outputs = [(os.path.join(UNITS, u['Name'] + '.json'), genout.json_text(u)) for u in units()]
    return genout.write_or_check(outputs, argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
