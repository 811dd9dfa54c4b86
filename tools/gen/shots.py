#!/usr/bin/env python3
"""Generates the shot patterns, bullet templates and shot effects of every
novice, hero and enemy: assets/shots/Bullets.json, PlayerShots.json,
EnemyShots.json and Effects.json (in the battle effect format of
assets/effects/; each sprite effect is named after its sprite, beam effects
draw a line), and the text pictures some enemy patterns fire
(assets/shots/paint/*.txt: '*' a bullet, '#' starts a comment line).

  tools/gen/shots.py           write the tables
  tools/gen/shots.py --check   exit 1 when a committed table differs

Pattern ids are those the unit templates name (tools/gen/units.py): NOVICE_<t>,
<HERO>_<ATTACK>_<tier>, <HERO>_SUPPORT and <HERO>_NESTED (the shot a hero's
carrier bullet fires); enemies <Prefab>_SHOT, mini-bosses
and bosses <Prefab>_SHOT_<n> (a mini-boss picks list (stage / 200) mod 3).
Every hero fires an attack of its own: a shot class, a bullet class or both;
the heroes without classes of their own carry those bound by template only.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402
from hero_system import ROSTER, attack_pattern, r4  # noqa: E402
from units import pattern_id, HERO_TIERS, HELD_LASER_SUPPORT, SUB_FROM_TIER  # noqa: E402

SHOTS = os.path.join(genout.ROOT, 'assets', 'shots')
ELEMENTS = ['THUNDER', 'WOOD', 'FIRE', 'WATER']
HERO_SOUND = 'sounds/shot_hero.wav'
NOVICE_SOUND = 'sounds/shot_novice.wav'
ENEMY_SOUND = 'sounds/shot_enemy.wav'

# Attack kind -> (class, field maker(tier k, projectiles n)); angles: 270 is +x.
def fan(spread):
    return lambda k, n: ('SalvixNwayPlayerShot', {
        'm_bulletNum': n, 'm_wayNum': n, 'm_centerAngle': 270, 'm_betweenAngle': spread})


def volley(cls, spread, homing=False):
    return lambda k, n: (cls, {
        'm_bulletNum': n * (2 if cls == 'SalvixAgentKShot' else 1), 'm_wayNum': n,
        'm_centerAngle': 270, 'm_betweenAngle': spread, 'isHomming': homing})


def linear(between):
    return lambda k, n: ('SalvixLinearPlayerShot', {'m_bulletNum': n, 'm_angle': 270, 'm_betweenDelay': between})


def lock_on(between):
    return lambda k, n: ('SalvixLockOnPlayerShot', {
        'm_bulletNum': n, 'm_angle': 270, 'm_betweenDelay': between, 'typeFindEnemy': 'NEAREST'})


def homing(find='NEAREST', lock=False):
    return lambda k, n: ('SalvixHommingPlayerShot', {
        'm_bulletNum': n, 'm_angle': 270, 'isLockOnShot': lock, 'typeFindEnemy': find,
        'm_timeHomming': 1.5, 'speedHomming': 240})


def random_angle(half):
    return lambda k, n: ('SalvixRandomAnglePlayerShot', {
        'm_bulletNum': n, 'angleRangle': [270 - half, 270 + half], 'm_betweenDelay': 0.05})


def sine(spread):
    return lambda k, n: ('SalvixSinWavePlayerShot', {
        'm_bulletNum': n, 'm_wayNum': max(1, n // 2), 'm_centerAngle': 270, 'm_betweenAngle': spread,
        'm_waveRangeSize': 30, 'm_waveSpeed': 8, 'm_nextLineDelay': 0.1})


KINDS = {
    'Rifle': linear(0.08), 'Shotgun': fan(8), 'Pistol': volley('SalvixAgentKShot', 6), 'Spread': fan(12),
    'Flame': random_angle(12), 'Vortex': linear(0.15), 'Lightning': volley('SalvixJeenShot', 5, homing=True),
    'Palm': linear(0.1), 'Chain lightning': lock_on(0.06), 'Homing leaf': homing(),
    'Ice shard': volley('SalvixAgentKShot', 8), 'Blade': linear(0.06), 'Kick': linear(0.1),
    'Bubble': sine(15), 'Laser': lock_on(0.03), 'Tidal beam': lock_on(0.03), 'Sniper': lock_on(0.2),
    'Petal storm': random_angle(20), 'Rocket punch': homing(lock=True), 'Minigun': linear(0.03),
    'Card throw': fan(10), 'Sun ray': lock_on(0.03), 'Shuriken': fan(15), 'Fireball': linear(0.12),
    'Grenade': homing(find='MIN_HP'), 'Drone swarm': homing(find='RANDOM'), 'Missile pod': homing(find='FIRST_WAVE'),
    'Prism': lock_on(0.03), 'Hex bolt': sine(10), 'Raindrop': random_angle(25),
}

# Beam heroes: a drawn beam (LaserPlayer), piercing and sweeping for IRIS, or
# a beam effect whose box strikes every opponent along it (AKASHA). A beam
# lasts most of the attack's 0.5 s and strikes once per projectile of the
# tier, so it deals what the tier's bullets would.
BEAM_TIME = 0.45


def beam_class(name, k, n):
    if name == 'AKASHA':
        return 'SalvixLaserPlayerShot', {'m_bulletNum': n, 'm_angle': 0, 'timeDelayTakeDamage': r4(BEAM_TIME / n),
                                         'rangeBullet': [0.3, 0.2]}
    fields = {'angle': 0, 'timeShot': BEAM_TIME, 'fireRate': r4(BEAM_TIME / n), 'sizeLazer': 0.18 + 0.02 * k,
              'MuzzleTemplate': 'MuzzleFx_Fireball'}
    if name == 'IRIS':
        fields.update({'isPiercing': True, 'angle': -8, 'isRotate': True, 'angleLast': 8, 'timeRotate': 0.4,
                       'timeDelayRotate': 0.0})
    return 'LaserPlayer', fields


BEAM_HEROES = {'REDEYES', 'AKASHA', 'IRIS'}


def effect(name, size, lifetime, prewarm, order=25):
    return {'Name': name, 'Sprite': name, 'Size': size, 'Lifetime': lifetime, 'SortingOrder': order,
            'Prewarm': prewarm}


# Muzzle flashes of linear attacks: kind -> (effect, it follows the muzzle).
MUZZLE = {'Rifle': ('MuzzleFx_Rifle', True), 'Minigun': ('MuzzleFx_Minigun', True),
          'Fireball': ('MuzzleFx_Fireball', False)}


def effects():
    return {'Effects': [
        effect('MuzzleFx_Rifle', [0.6, 0.4], 0.12, 4),
        effect('MuzzleFx_Minigun', [0.5, 0.35], 0.08, 6),
        effect('MuzzleFx_Fireball', [0.7, 0.7], 0.2, 3),
        effect('SliceFx_BladeDancer', [3.0, 3.0], 0.25, 3, order=26),
        effect('MuzzleFx_Raze', [0.9, 0.6], 0.2, 3),
        # AKASHA's beam: 15 units along the shot's heading, for the length of its strikes.
        {'Name': 'BeamFx_AKASHA', 'Kind': 'Beam', 'Size': [15.0, 0.3], 'Color': [0.3, 0.75, 1.0, 0.9],
         'Lifetime': BEAM_TIME, 'SortingOrder': 24, 'Prewarm': 2},
        # The muzzle TORA's laser runs from; it stays while the laser holds (no lifetime).
        effect('MuzzleFx_Tora', [0.5, 0.5], 0, 1),
        # JOY's laser strike: a thin flash along the ray.
        {'Name': 'BeamFx_JOY', 'Kind': 'Beam', 'Size': [15.0, 0.12], 'Color': [1.0, 0.95, 0.3, 0.9],
         'Lifetime': 0.08, 'SortingOrder': 24, 'Prewarm': 4},
    ]}


# Heroes whose bullets are of a class of their own: hero -> (class, fields,
# the nested pattern a carrier fires, piercing).
SPECIAL_BULLETS = {
    'BLACKHOLE': ('SalvixBulletBlackHawk', {'startScaleValue': 0.2}, True, True),
    'GON': ('SalvixBulletGon', {}, False, False),
    'KLARA': ('SalvixBulletKlara', {}, False, False),
    # Heroes without classes of their own carry the bullets bound by template only.
    'SAKURA': ('SalvixBulletScale', {'scale': 1.6, 'time': 0.6, 'boundSize': [0.3, 0.16],
                                     'scaleSizeBegin': [0.5, 0.5, 1]}, False, False),
    'LEE': ('SalvixBulletPierre', {}, False, False),
    'WARMACHINE': ('SalvixBulletVioletSub', {'timeDetonate': 0.7}, False, True),
    'WANDA': ('SalvixBulletRica', {'ExplosionSizeMultiplier': 4}, False, True),
    'FIRECAT': ('SalvixBulletAngelRina', {'timeDelayHoming': 0.15}, False, False),
    'TUYU': ('SalvixBulletLingLing', {'Range': 6, 'DurationDOT': 1.5}, False, False),
    'SHINOBI': ('SalvixBulletTori', {'coolDownDuration': 0.3, 'hitTime': 1}, False, True),
    'PIKA': ('SalvixBulletPikaLightning', {'Lifetime': 0.25}, False, False),
    'V': ('SalvixBulletV', {}, True, False),
    'HORUS': ('SalvixBulletHorus', {'timeRandomShot': 0.6}, True, True),
    'JOKER': ('SalvixBulletJoker', {'timeRandomShot': [0.3, 0.6]}, True, False),
    # MONK's beam places its bullet on the target, where the next pass strikes it.
    'MONK': ('SalvixBulletMonk', {}, False, False),
    # Leaves that sink and hop on to the next target after each touch.
    'MIDORI': ('SalvixBulletIsabelle', {'FallingAcceleration': 0.6, 'typeFindEnemy': 'NEAREST', 'maxJumpTime': 3},
               False, True),
    # A fist that fires a straight shot as it leaves.
    'DOOMFIST': ('SalvixBulletViolet', {}, True, False),
}

# Support attacks of a class of their own: hero -> (pattern class, bullet, fields).
SUPPORT = {
    # A seed that shoots as it flies.
    'MIDORI': ('SalvixHommingPlayerShot', 'Bullet_MIDORI_Seed', {}),
}
# HELD_LASER_SUPPORT heroes' support is a held laser (shot each fixed step;
# it strikes once per support interval).
SUPPORT_INTERVAL = 0.9  # seconds between support strikes at the top tiers (about 1.1 a second)

# The nested shots of the carriers: one aimed bullet (half the carrier's damage for BLACKHOLE).
NESTED = {
    'BLACKHOLE': ('SalvixLockOnPlayerShot', {'m_bulletNum': 1, 'm_angle': 270, 'typeFindEnemy': 'NEAREST',
                                            'm_betweenDelay': 0, 'isUseSound': False}),
    # V bursts on contact, HORUS and JOKER after their delay: a small fan from the bullet. Each nested
    # bullet carries the hero's whole attack, so a carrier fires about what a plain bullet would deal.
    'V': ('SalvixNwayPlayerShot', {'m_bulletNum': 1, 'm_wayNum': 1, 'm_centerAngle': 270, 'm_betweenAngle': 0,
                                   'isUseSound': False}),
    'HORUS': ('SalvixNwayPlayerShot', {'m_bulletNum': 1, 'm_wayNum': 1, 'm_centerAngle': 270,
                                       'm_betweenAngle': 0, 'isUseSound': False}),
    'JOKER': ('SalvixNwayPlayerShot', {'m_bulletNum': 2, 'm_wayNum': 2, 'm_centerAngle': 270,
                                       'm_betweenAngle': 12, 'isUseSound': False}),
    'DOOMFIST': ('SalvixNwayPlayerShot', {'m_bulletNum': 1, 'm_wayNum': 1, 'm_centerAngle': 270,
                                          'm_betweenAngle': 0, 'isUseSound': False}),
}

# What MIDORI's seed fires, and how often.
SEED_SHOT = ('SalvixNwayPlayerShot', {'m_bulletNum': 1, 'm_wayNum': 1, 'm_centerAngle': 270, 'm_betweenAngle': 0,
                                      'isUseSound': False})
SEED_SHOOTERS = [{'FireRate': 0.3, 'DamageRate': 0.15}]


# Heroes with a shot class of their own on top of their family's fields.
def own_class(name, kind, cls, fields, k=0):
    fields = dict(fields)
    n = fields.get('m_bulletNum', 1)
    if name == 'MONK':
        # One bullet on the beam's target per shot (the unit fires n times as often).
        return 'SalvixMonkShot', {'m_bulletNum': 1, 'typeFindEnemy': 'FIRST_WAVE', 'm_bulletSpeed': 0,
                                  'm_autoReleaseTime': 0.5}
    if name == 'JOY':
        # Strikes of a straight laser at random heights, one per projectile of the tier.
        return 'SalvixJoyLaserShot', {'m_bulletNum': n, 'm_angle': 0, 'delayPershoot': r4(0.3 / n),
                                      'randomRangeY': [-0.3, 0.3], 'spawnBulletPos': [0.7, 0.25]}
    if name == 'PIKA':
        # A chain of one link per projectile and one more, each a little stronger than the last.
        return 'SalvixPikaLightningShot', {'m_bulletNum': n + 1, 'typeFindEnemy': 'NEAREST',
                                           'fireRateLightning': 0.08, 'fireRateTakeDamageEnemy': 0.05,
                                           'damageMulti': 0.1 + 0.05 * k}
    if name == 'KLARA':
        # Ice shards that bounce on to fresh enemies, more often with the tier.
        return 'SalvixKlaraShot', {'m_bulletNum': 2 * n, 'm_wayNum': n, 'm_centerAngle': 270, 'm_betweenAngle': 8,
                                   'isHomming': True, 'typeFindEnemy': 'NEAREST', 'm_timeHomming': 1.5,
                                   'speedHomming': 240, 'boucing': 1 + k // 2}
    if name == 'NINA':
        # An aiming bubble, then the real one along its line.
        return 'SalvixNinaShot', {'m_bulletNum': 1, 'm_angle': 270, 'bulletTemplateFake': 'Bullet_NINA_Aim',
                                  'speedFake': 14, 'typeFindEnemy': 'NEAREST', 'delayShoot': 0.2}
    if name == 'JUGGERNAUT':
        return 'SalvixJuggernautShot', {'m_bulletNum': n, 'm_angle': 270, 'angleBetween': 5, 'timeBetween': 0.04,
                                        'typeFindEnemy': 'FIRST_WAVE', 'timeHomming': 0.5, 'speedHomming': 360}
    if name == 'PENI':
        third = max(1, n // 3)
        return 'SalvixPeniShot', {'m_bulletNum': n, 'm_randomCenterAngle': 270, 'm_randomRangeSize': 24,
                                  'm_arrayShot': [third, third, n - 2 * third], 'timeBetween': 0.1}
    if name == 'MAKI':
        # Waves of three (one of four) flames; it has no class of its own.
        return 'SalvixFiaShot', {'m_bulletNum': 3 * max(1, n // 3), 'angleRangle': [260, 280], 'delayWave': 0.1}
    if name == 'GON':
        # A boomerang: out about 9 units, back to its starting line.
        fields.update({'m_bulletSpeed': 12, 'm_accelerationSpeed': -8, 'm_canBackBullet': True})
    if name == 'BLACKHOLE':
        # A growing hole from just ahead of the hero, larger with the tier.
        return 'SalvixBlackHoleShot', {'m_bulletNum': fields['m_bulletNum'], 'm_angle': 270, 'm_bulletSpeed': 5,
                                       'spawnBulletPos': [1.0, 0.4], 'scaleSize': 1.0 + 0.25 * k}
    if kind in MUZZLE and cls == 'SalvixLinearPlayerShot':
        fields.update({'isUseEffectShoot': True, 'objEffectShoot': MUZZLE[kind][0],
                       'isEffectShootFollowPosAttack': MUZZLE[kind][1]})
    if name == 'BLADEDANCER':
        cls = 'SalvixBladeDancerShoot'
        fields['sliceFxTemplate'] = 'SliceFx_BladeDancer'
    elif name == 'RAZE':
        cls = 'SalvixRazeShot'
        fields['objEffect'] = 'MuzzleFx_Raze'
    return cls, fields


# Bullets made ahead when the field is set up, above the most of each a busy
# stage keeps in flight (a seeded hour of the campaign peaks at about 10 of a
# novice tier and 25 of a zone's enemy bullet), so a battle never builds one.
POOL_NOVICE = 16
POOL_HERO = 12
POOL_ENEMY = 48
# Heroes whose top tier keeps more in flight (a full squad at star 7 against
# a standing boss wave peaks at 20 holes, 13 links, 27 of TUYU's and 17
# support bullets), and the support bullet every hero of a squad fires.
POOL_HERO_TOP = {'BLACKHOLE': 24, 'KLARA': 16, 'TUYU': 32}
POOL_SUPPORT = 24


def bullet(name, side, sprite_size, hit, pool, novice=False, piercing=False):
    return {'Name': name, 'Side': side, 'Sprite': name, 'Size': sprite_size, 'HitBox': hit,
            'Piercing': piercing, 'Novice': novice, 'Pool': pool}


def hero_bullet(name, kind):
    row = bullet('Bullet_' + name, 'PLAYER', [0.35, 0.16], [0.3, 0.16], POOL_HERO_TOP.get(name, POOL_HERO), piercing=kind in (
        'Laser', 'Tidal beam', 'Sun ray', 'Prism', 'Sniper'))
    if name in SPECIAL_BULLETS:
        cls, fields, carrier, piercing = SPECIAL_BULLETS[name]
        row.update({'Class': cls, 'Fields': fields, 'Piercing': piercing})
        if carrier:
            row['Shot'] = name + '_NESTED'
    return row


def bullets():
    out = [bullet('Bullet_Novice_%d' % t, 'PLAYER', [0.25, 0.12], [0.22, 0.12], POOL_NOVICE, novice=True)
           for t in range(1, 12)]
    for name, _rarity, _element, _role, _buff, kind in ROSTER:
        out.append(hero_bullet(name, kind))
    out.append(bullet('Bullet_Support', 'PLAYER', [0.2, 0.2], [0.18, 0.18], POOL_SUPPORT))
    seed = bullet('Bullet_MIDORI_Seed', 'PLAYER', [0.25, 0.25], [0.2, 0.2], POOL_HERO)
    seed.update({'Class': 'SalvixBulletYura', 'Fields': {'Shooters': SEED_SHOOTERS}, 'Shot': 'MIDORI_SEED_SHOT'})
    out.append(seed)
    aim = bullet('Bullet_NINA_Aim', 'PLAYER', [0.2, 0.1], [0.18, 0.1], POOL_HERO, piercing=True)
    aim['Sprite'] = 'Bullet_NINA'  # NINA's aiming bubble: her bullet's picture, smaller
    out.append(aim)
    out.append(bullet('BulletEnemy_NONE', 'ENEMY', [0.22, 0.22], [0.18, 0.18], POOL_ENEMY))
    for e in ELEMENTS:
        out.append(bullet('BulletEnemy_' + e, 'ENEMY', [0.22, 0.22], [0.18, 0.18], POOL_ENEMY))
    return {'Bullets': out}


def pattern(pid, cls, bullet_name, sound, fields):
    fields = dict(fields)
    fields.setdefault('m_bulletSpeed', 9)
    fields['m_useAutoRelease'] = True
    fields.setdefault('m_autoReleaseTime', 4)
    row = {'Id': pid, 'Class': cls, 'Bullet': bullet_name, 'Sound': sound,
           'Fields': {k: (r4(v) if isinstance(v, float) else v) for k, v in fields.items()}}
    if bullet_name is None:
        del row['Bullet']  # a pattern that fires no bullet
    return row


def player_shots():
    out = []
    for t in range(1, 12):
        out.append(pattern('NOVICE_%d' % t, 'SalvixLinearPlayerShot', 'Bullet_Novice_%d' % t, NOVICE_SOUND,
                           {'m_bulletNum': 1, 'm_angle': 270, 'm_bulletSpeed': 8}))
    for ri_name in ROSTER:
        name, rarity, _element, _role, _buff, kind = ri_name
        ri = ['RARE', 'EPIC', 'LEGENDARY'].index(rarity)
        main = attack_pattern('', kind, ri, main=True)
        for k in range(HERO_TIERS):
            n = main['ProjectileNumber'][k]
            bullet_name = 'Bullet_' + name
            if name in BEAM_HEROES:
                cls, fields = beam_class(name, k, n)
                bullet_name = 'BeamFx_AKASHA' if name == 'AKASHA' else bullet_name
            else:
                cls, fields = own_class(name, kind, *KINDS[kind](k, n), k=k)
                bullet_name = 'BeamFx_JOY' if name == 'JOY' else bullet_name
            out.append(pattern(pattern_id(name, kind) + '_%d' % (k + 1), cls, bullet_name, HERO_SOUND, fields))
        if name in NESTED:
            out.append(pattern(name + '_NESTED', NESTED[name][0], 'Bullet_Support', HERO_SOUND, NESTED[name][1]))
        if name == 'MIDORI':
            out.append(pattern('MIDORI_SEED_SHOT', SEED_SHOT[0], 'Bullet_Support', HERO_SOUND, SEED_SHOT[1]))
        if rarity != 'RARE' and HERO_TIERS > SUB_FROM_TIER:
            out.append(support_pattern(name))
    return {'Patterns': out}


def support_pattern(name):
    if name in HELD_LASER_SUPPORT:
        # The laser's strikes keep the support's pace; it is shot every step to stay drawn.
        return pattern(name + '_SUPPORT', 'SalvixToraShot', None, HERO_SOUND, {
            'm_bulletNum': 1, 'muzzleTemplate': 'MuzzleFx_Tora', 'muzzleOffsetInitial': 0.2,
            'muzzleOffsetRange': 0.4, 'muzzleMoveSpeed': 0.8, 'attackCooldown': SUPPORT_INTERVAL,
            'isUseSound': False})
    cls, bullet_name, extra = SUPPORT.get(name, ('SalvixHommingPlayerShot', 'Bullet_Support', {}))
    fields = {'m_bulletNum': 1, 'm_angle': 270, 'typeFindEnemy': 'NEAREST', 'm_timeHomming': 2,
              'speedHomming': 300, 'isPlaySoundOneShot': True, 'isUseSound': False}
    fields.update(extra)
    return pattern(name + '_SUPPORT', cls, bullet_name, HERO_SOUND, fields)


def enemy(pid, ways, bullets_n, spread, speed, line_delay=0.2, homing=False, centre=90):
    return pattern(pid, 'SalvixNwayEnemyShot', 'BulletEnemy_NONE', ENEMY_SOUND, {
        'm_bulletNum': bullets_n, 'm_wayNum': ways, 'm_centerAngle': centre, 'm_betweenAngle': spread,
        'm_bulletSpeed': speed, 'm_nextLineDelay': line_delay, 'isHomming': homing, 'm_timeHomming': 1,
        'speedHomming': 60, 'isEnemyShootUseBulletByZone': True,
        'bullet_Enemy': ['BulletEnemy_' + e for e in ELEMENTS], 'isPlaySoundOneShot': True})


ENEMIES = [
    ('Enemy_Drone', 1, 1, 0, 4), ('Enemy_Scout', 3, 3, 12, 4.5), ('Enemy_Gunner', 1, 3, 0, 5),
    ('Enemy_Bomber', 5, 5, 15, 3.5), ('Enemy_Saucer', 4, 8, 20, 4), ('Enemy_Wasp', 2, 4, 8, 5.5),
    ('Enemy_Tank', 3, 6, 10, 3.5), ('Enemy_Sniper', 1, 1, 0, 8),
]
MINI_BOSSES = ['MiniBoss_Crab', 'MiniBoss_Hornet', 'MiniBoss_Golem']
BOSSES = ['Boss_Thunderbird', 'Boss_Treant', 'Boss_Salamander', 'Boss_Leviathan', 'Boss_Stormcaller',
          'Boss_Mossback', 'Boss_Inferno', 'Boss_Kraken', 'Boss_Voltron', 'Boss_Thornqueen', 'Boss_Phoenix',
          'Boss_Hydra']


# Enemy patterns beside the fan: class -> fields of each use.
def enemy_pattern(pid, cls, speed, fields):
    fields = dict(fields)
    fields.update({'m_bulletSpeed': speed, 'isEnemyShootUseBulletByZone': True,
                   'bullet_Enemy': ['BulletEnemy_' + e for e in ELEMENTS]})
    return pattern(pid, cls, 'BulletEnemy_NONE', ENEMY_SOUND, fields)


# The later, tougher kinds fire the other families; the first three keep the fan.
OWN_ENEMY_SHOTS = {
    'Enemy_Bomber': ('SalvixCircleEnemyShot', 3.0, {'m_bulletNum': 10, 'isBreak2TopBullet': True, 'm_angle': 18}),
    'Enemy_Saucer': ('SalvixRandomEnemyShot', 3.5, {
        'm_bulletNum': 6, 'm_randomCenterAngle': 90, 'm_randomRangeSize': 60, 'm_randomSpeedMin': 2.5,
        'm_randomSpeedMax': 4.5, 'm_randomDelayMin': 0.05, 'm_randomDelayMax': 0.12, 'm_aiming': True}),
    'Enemy_Wasp': ('SalvixLinearEnemyLockOnShot', 5.5, {'m_bulletNum': 3, 'm_betweenDelay': 0.15, 'm_aiming': True}),
    'Enemy_Tank': ('SalvixOverTakeNwayEnemyShot', 3.0, {
        'm_bulletNum': 9, 'm_wayNum': 3, 'm_centerAngle': 90, 'm_betweenAngle': 12, 'm_diffSpeed': 0.6,
        'm_nextLineDelay': 0.15}),
    'Enemy_Sniper': ('SalvixHommingEnemyShot', 6.0, {'m_bulletNum': 1, 'm_angle': 20, 'm_timeHomming': 1.0}),
}

# The pictures text patterns fire (their bottom row first).
PAINTS = {
    'Skull': ['# a skull, fired downwards: reads as written', ' ***** ', '* * * *', '*******', ' * * * '],
    'Arrow': ['# an arrow head', '   *   ', '  ***  ', ' ** ** ', '**   **'],
    'Cross': ['# a cross', '  *  ', '*****', '  *  ', '  *  '],
}


def paint_path(name):
    return 'shots/paint/%s.txt' % name


# Mini-bosses: their first list keeps the fan; the later stage bands fire these.
MINI_BOSS_SHOTS = [
    (('SalvixHoleCircleEnemyShot', 3.0, {'m_bulletNum': 36, 'm_wayNum': 18, 'm_holeSize': 50, 'm_aiming': True,
                                          'm_nextLineDelay': 0.5}),
     ('SalvixSinWaveBulletEnemyShot', 3.5, {'m_bulletNum': 12, 'm_wayNum': 3, 'm_centerAngle': 90,
                                             'm_betweenAngle': 15, 'm_waveRangeSize': 30, 'm_waveSpeed': 8,
                                             'm_nextLineDelay': 0.25})),
    (('SalvixLinearEnemyShot', 5.0, {'m_bulletNum': 6, 'm_angle': 90, 'm_betweenDelay': 0.12}),
     ('SalvixRandomNwayEnemyShot', 3.5, {'m_bulletNum': 15, 'm_wayNum': 5, 'm_randomCenterAngle': 90,
                                          'm_randomRangeSize': 40, 'm_betweenAngle': 8, 'm_nextLineDelay': 0.2})),
    (('SalvixWavingNwaveEnemyShot', 4.0, {'m_bulletNum': 20, 'm_wayNum': 4, 'm_waveCenterAngle': 90,
                                           'm_waveRangeSize': 50, 'm_waveSpeed': 6, 'm_betweenAngle': 10,
                                           'm_nextLineDelay': 0.1}),
     ('SalvixRandomAngleBossShot', 4.5, {'m_bulletNum': 10, 'angleRangle': [-110, -70], 'm_betweenDelay': 0.12})),
]

# Bosses' richer lists for the later stage bands (two muzzles: two patterns a list).
BOSS_SHOTS = [
    ('SalvixHoleCircleEnemyShot', 3.0, {'m_bulletNum': 48, 'm_wayNum': 24, 'm_holeSize': 45, 'm_aiming': True,
                                         'm_nextLineDelay': 0.6}),
    ('SalvixSpiralNwayEnemyShoot', 3.5, {'m_bulletNum': 24, 'm_wayNum': 2, 'm_startAngle': 60, 'm_shiftAngle': 6,
                                          'm_betweenAngle': 20, 'm_nextLineDelay': 0.08}),
    ('SalvixPaintEnemyShot', 3.0, {'m_paintDataText': 'Skull', 'm_paintCenterAngle': 90, 'm_betweenAngle': 4,
                                    'm_nextLineDelay': 0.15}),
    ('LaserEnemy', 0, {'angle': 180, 'timeShot': 1.5, 'fireRate': 0.5, 'isPiercing': True, 'isRotate': True,
                       'angleLast': 200, 'timeRotate': 1.2, 'timeDelayRotate': 0.2, 'lrDemo': True}),
    ('SalvixSpiralMultiNwayEnemyShot', 3.0, {'m_bulletNum': 32, 'm_spiralWayNum': 4, 'm_wayNum': 2,
                                              'm_startAngle': 0, 'm_shiftAngle': 4, 'm_betweenAngle': 8,
                                              'm_nextLineDelay': 0.12}),
    ('SalvixPaintEnemyShot', 3.5, {'m_paintDataText': 'Arrow', 'm_paintCenterAngle': 90, 'm_betweenAngle': 5,
                                    'm_nextLineDelay': 0.12, 'm_aiming': True}),
    ('SalvixRandomPositionEnemyShot', 4.0, {'m_bulletNum': 1, 'm_angle': 90, 'm_pauseTime': 0.5,
                                             'listPosition': [[3, 3], [3, 1], [3, -1], [3, -3]],
                                             'timeBetween': [0.15, 0.25]}),
    ('SalvixOutsideEnemyShot', 3.0, {'m_bulletNum': 8, 'm_angle': 90, 'RangeX': [9, 10], 'RangeY': [-4, 4],
                                      'timeBetween': [0.1, 0.2]}),
    ('SalvixPaintEnemyShot', 3.0, {'m_paintDataText': 'Cross', 'm_paintCenterAngle': 90, 'm_betweenAngle': 5,
                                    'm_nextLineDelay': 0.15}),
]


def boss_lists(i):
    """The two later lists of boss i: two patterns each, by turns through BOSS_SHOTS."""
    k = len(BOSS_SHOTS)
    return [BOSS_SHOTS[(2 * i) % k], BOSS_SHOTS[(2 * i + 3) % k]], [BOSS_SHOTS[(2 * i + 1) % k],
                                                                     BOSS_SHOTS[(2 * i + 5) % k]]


def own_enemy(pid, entry):
    cls, speed, fields = entry
    fields = dict(fields)
    if 'm_paintDataText' in fields:
        fields['m_paintDataText'] = paint_path(fields['m_paintDataText'])
    if cls == 'LaserEnemy':
        p = enemy_pattern(pid, cls, 2, fields)
        p['Fields'].pop('m_bulletSpeed')
        return p
    return enemy_pattern(pid, cls, speed, fields)


def enemy_shots():
    out = []
    for prefab, ways, n, spread, speed in ENEMIES:
        if prefab in OWN_ENEMY_SHOTS:
            out.append(own_enemy(prefab + '_SHOT', OWN_ENEMY_SHOTS[prefab]))
        else:
            out.append(enemy(prefab + '_SHOT', ways, n, spread, speed))
    for i, prefab in enumerate(MINI_BOSSES):
        out.append(enemy(prefab + '_SHOT_1', 5 + i, 10 + 2 * i, 12, 4))
        for j, entry in enumerate(MINI_BOSS_SHOTS[i]):
            out.append(own_enemy(prefab + '_SHOT_%d' % (j + 2), entry))
    for i, prefab in enumerate(BOSSES):
        # The first stage band's fan; the later bands' lists are _SHOT_2 and 3, then 4 and 5.
        out.append(enemy(prefab + '_SHOT_1', 7 + i % 3, 21 + 3 * (i % 3), 10, 4, line_delay=0.25))
        later = boss_lists(i)
        for j, entry in enumerate(later[0] + later[1]):
            out.append(own_enemy(prefab + '_SHOT_%d' % (j + 2), entry))
    return {'Patterns': out}


def paints():
    return [(os.path.join(SHOTS, 'paint', name + '.txt'), '\n'.join(rows) + '\n') for name, rows in PAINTS.items()]


def main(argv):
    outputs = [(os.path.join(SHOTS, name + '.json'), genout.json_text(build()))
               for name, build in (('Bullets', bullets), ('PlayerShots', player_shots), ('EnemyShots', enemy_shots),
                                   ('Effects', effects))] + paints()
    return genout.write_or_check(outputs, argv, __file__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
