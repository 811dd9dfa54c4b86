#!/usr/bin/env python3
"""Draws the game's sprite set and packs it into atlases.

    tools/gen/sprites.py           write assets/sprites/atlas_*.png and
                                   assets/sprites/atlas.json
    tools/gen/sprites.py --check   exit 1 when a committed file differs

Every name comes from the game's own data: unit templates (body, glow and
spawn effect sprites), the hero table (element, rarity, tier, avatar), the
enemy table (enemies, mini-bosses, bosses, explosions), the item table
(icons), the bullet table, the campaign's zones (three tiled background
layers each), the enemy templates (one picture per element), the shortcut
types, the guide's expressions, elements, rarities (stars, badges, the
new-hero box), super-evolution steps and notification states (enum headers),
the gem video button's two sprites (its header's default) and any
"...Sprite", "...Effect", "...Fx" or "...IconName" value in the tables, so
sprites that other tables add later are drawn on the next run. Pictures are flat vector
shapes drawn here: the silhouette says what a thing is, the fill its
element, the rim its rarity, the size its tier. Nothing is copied in.

The index maps a name to its page and pixel rect (x, y from the top-left),
its frames when it is animated (fps), a 9-slice border (left, bottom,
right, top) for sliced pictures, and "tiled" for backgrounds.
"""
import colorsys
import glob
import hashlib
import io
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402

try:
    from PIL import Image, ImageDraw
except ImportError:  # pyenv and similar interpreters miss Debian's python3-pil
    if sys.executable != '/usr/bin/python3' and os.path.exists('/usr/bin/python3'):
        os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)
    raise

ROOT = genout.ROOT
ASSETS = os.path.join(ROOT, 'assets')
OUT = os.path.join(ASSETS, 'sprites')
PAGE = 1024
SS = 2  # drawn at twice the size, then reduced: smooth edges

ELEMENT = {  # fill colours by element
    'NORMAL': (170, 176, 186), 'THUNDER': (250, 214, 60), 'WOOD': (96, 196, 84),
    'FIRE': (238, 92, 52), 'WATER': (64, 150, 236), 'NONE': (200, 200, 200),
}
RARITY = {'COMMON': (210, 210, 210), 'RARE': (63, 140, 255), 'EPIC': (166, 77, 242),
          'LEGENDARY': (255, 191, 38), 'NONE': (150, 150, 150)}


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def seed(name):
    return int.from_bytes(hashlib.sha1(name.encode('utf-8')).digest()[:4], 'big')


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3])


def hue(name, s=0.55, v=0.9):
    r, g, b = colorsys.hsv_to_rgb((seed(name) % 360) / 360.0, s, v)
    return int(r * 255), int(g * 255), int(b * 255)


# ---- what to draw ------------------------------------------------------

def rarity_colours():
    """The hero table's rarity colours (RARE, EPIC, LEGENDARY) over the defaults."""
    cfg = load(genout.config_path('HeroSystemConfig'))
    out = dict(RARITY)
    for name, c in zip(('RARE', 'EPIC', 'LEGENDARY'), cfg.get('ColorByRarity', [])):
        out[name] = tuple(int(round(v * 255)) for v in c[:3])
    return out


def collect():
    """name -> (kind, params), from the tables and templates."""
    sprites = {}

    def add(name, kind, **p):
        if isinstance(name, str) and name and name not in sprites:
            sprites[name] = (kind, p)

    heroes = {h.get('Prefab'): h for h in load(genout.config_path('HeroSystemConfig')).get('ListHeroes', [])}
    for h in heroes.values():
        add(h.get('playerAvatar'), 'avatar', element=h.get('Element', 'NONE'), rarity=h.get('Rarity', 'NONE'),
            tier=tier_of(h), code=h.get('CodeName', ''))
    # Hero displays name the portrait by the hero's code (damage board, reward cells).
    for h in heroes.values():
        add(h.get('CodeName'), 'avatar', element=h.get('Element', 'NONE'), rarity=h.get('Rarity', 'NONE'),
            tier=tier_of(h), code=h.get('CodeName', ''))
    for path in sorted(glob.glob(os.path.join(ASSETS, 'units', '*.json'))):
        t = load(path)
        h = heroes.get(t.get('Name'), {})
        body = (t.get('Body') or {}).get('Sprite')
        add(body, 'unit', element=h.get('Element', 'NORMAL'), rarity=h.get('Rarity', 'COMMON'), tier=tier_of(h),
            code=t.get('CodeName', ''), hero=not str(t.get('Name', '')).startswith('Novice'))
    enemies = load(genout.config_path('EnemyConfigManager'))
    for key, name in sorted(enemies.get('dictEnemy', {}).items(), key=lambda kv: int(kv[0])):
        add(name, 'miniboss' if name.startswith('MiniBoss') else 'enemy', index=int(key))
    for key, name in sorted(enemies.get('dictBoss', {}).items(), key=lambda kv: int(kv[0])):
        add(name, 'boss', index=int(key))
    # An enemy takes its element's picture when it spawns (template name, "_", element);
    # a mini-boss keeps its own.
    kinds = {name: (kind, p) for name, (kind, p) in sprites.items() if kind in ('enemy', 'boss')}
    for path in sorted(glob.glob(os.path.join(ASSETS, 'enemies', '*.json'))):
        t = load(path)
        if t.get('isMiniBoss'):
            continue
        base = t.get('Name', '')
        kind, p = kinds.get(base, ('boss' if base.startswith('Boss') else 'enemy', {'index': seed(base) % 6}))
        for element in enum_names('ELEMENT')[1:]:  # past NORMAL
            add('%s_%s' % (base, element), kind, index=p['index'], element=element, base=base)
    for name in [enemies.get('fxExploDefault')] + sorted(set(enemies.get('dicFxExplo', {}).values())):
        add(name, 'effect')
    for item in load(genout.config_path('ItemSystemConfig')).get('ListItems', []):
        add(item.get('CodeName'), 'icon', rarity=item.get('BoxRarity', 'NONE'), element=item.get('BoxElement', 'NONE'))
    zones = load(genout.config_path('CampaignConfig')).get('ZoneList', [])
    for z, zone in enumerate(zones):
        for layer in range(3):
            add('Bg_%s_%d' % (zone, layer), 'background', zone=zone, layer=layer, index=z)
    # Bullets: a hero's take its element, a novice's its tier, an enemy's the element in its name.
    codes = {h.get('CodeName', ''): h for h in heroes.values()}
    for b in load(os.path.join(ASSETS, 'shots', 'Bullets.json')).get('Bullets', []) if os.path.exists(
            os.path.join(ASSETS, 'shots', 'Bullets.json')) else []:
        sprite = b.get('Sprite')
        owner = str(sprite or '').split('_', 1)[-1]
        if b.get('Side') == 'ENEMY':
            add(sprite, 'bullet', enemy=True, element=owner if owner in ELEMENT else 'NONE', tier=1)
        elif b.get('Novice'):
            h = heroes.get(owner, {})
            add(sprite, 'bullet', enemy=False, element='NORMAL', tier=tier_of(h))
        else:
            h = codes.get(owner, {})
            add(sprite, 'bullet', enemy=False, element=h.get('Element', 'NONE'), tier=tier_of(h))
    for rarity in ('COMMON', 'RARE', 'EPIC', 'LEGENDARY'):
        add('Frame_' + rarity, 'frame', rarity=rarity)
    # Hero cards and screens: frames, rarity icons and backdrops by RARITY member, stat icons by STAT_TYPE member.
    for rarity in ('COMMON', 'RARE', 'EPIC', 'LEGENDARY'):
        add('FRAME_' + rarity, 'frame', rarity=rarity)
        add(rarity, 'icon', rarity=rarity)
        for backdrop in ('RarityBG_', 'BigBG_', 'UpgradeBG_'):
            add(backdrop + rarity, 'mergebg', rarity=rarity)
    for stat in enum_names('STAT_TYPE'):
        add(stat, 'icon')
    for shortcut in enum_names('ShortcutType'):  # shortcut buttons show their type's icon
        add(shortcut, 'shortcut')
    for emotion in enum_names('TutEmotion'):  # the tutorial guide's faces
        add('guide_' + emotion, 'guide', emotion=emotion)
    for element in enum_names('ELEMENT'):  # element icons, named by the member
        add(element, 'element', element=element)
    # The training editor's rows by rarity, and the team tactics' icons (their elements joined by "_").
    for rarity in ('COMMON', 'RARE', 'EPIC', 'LEGENDARY'):
        add('BG_Hero_' + rarity, 'frame', rarity=rarity)
    for tactic in load(genout.config_path('HeroSystemConfig')).get('TeamTacticCfgs', []):
        types = [str(t) for t in tactic.get('ElementTypes', [])]
        if types:
            add('_'.join(types), 'element', element=types[0])
    rarities = [r for r in enum_names('RARITY')]
    for rarity in rarities:
        add('STAR_' + rarity, 'star', rarity=rarity)  # one star of a hero's star bar
        add('MergeBg_' + rarity, 'mergebg', rarity=rarity)  # the new-hero popup's box
    # Past 7 stars the bar shows a badge (rarity, "_", step) and the group's number.
    for level in enum_names('EVOLVE_LEVEL'):
        m = re.match(r'SUPER_EVO(\d+)_(\d+)$', level)
        if m:
            add('Number_' + m.group(1), 'number', value=int(m.group(1)))
            for rarity in rarities:
                add('%s_%s' % (rarity, m.group(2)), 'badge', rarity=rarity, step=int(m.group(2)))
    for state in enum_names('NotiType', 'game/ui'):  # the red dot's states
        add('NOTIFY_' + state, 'notify', state=state)
    for i, name in enumerate(code_strings('game/ui/UIShortcutButtonAds.h', 'sprButton')):
        add(name, 'adsbutton', video=i == 1)  # 0: no video left, 1: videos left
    # Named in the unit builder's code: a unit's health bar (the fill is scaled along x).
    add('HealthBarBackground', 'bar', fill=(30, 30, 36), rim=(10, 10, 12))
    add('HealthBarFill', 'bar', fill=(245, 245, 245), rim=(170, 170, 170))  # tinted by the bar's colour
    add('Panel', 'panel')
    add('Button', 'button')
    add('ProductionShip', 'ship')  # the production ship over the field (MainField.cpp)
    # The ranking groups' icons (RankingGroupItem): a group's last digit, and "<digit>_1" in its preview.
    for digit in range(10):
        add(str(digit), 'number', value=digit)
        add('%d_1' % digit, 'number', value=digit)
    # Every other sprite, effect or explosion a table or template names.
    for path in sorted(glob.glob(os.path.join(ASSETS, '**', '*.json'), recursive=True)):
        if os.path.commonpath([path, OUT]) == OUT:
            continue
        walk(load(path), add)
    return sprites


def code_strings(header, field):
    """The strings of a field's braced default in a game header."""
    with open(os.path.join(ROOT, header), encoding='utf-8') as f:
        m = re.search(r'\b%s\s*\{([^}]*)\}' % re.escape(field), f.read())
    return re.findall(r'"([^"]+)"', m.group(1)) if m else []


def enum_names(enum, folder='game/config/enums'):
    """The value names of <folder>/<enum>.h, NONE and TOTAL left out."""
    path = os.path.join(ROOT, folder, enum + '.h')
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        text = f.read()
    body = text[text.index('#define MS_ENUM_' + enum):]
    body = body[:body.index('// clang-format on')] if '// clang-format on' in body else body
    return [n for n in re.findall(r'X\((\w+)', body) if n not in ('NONE', 'TOTAL')]


def tier_of(h):
    level = str(h.get('RarityLevel', ''))
    if level.startswith('NOVICE'):
        return int(level[6:] or 1)
    return {'RARE': 12, 'EPIC': 13, 'LEGENDARY': 14}.get(level, 1)


def walk(node, add, key=''):
    if isinstance(node, dict):
        for k, v in node.items():
            walk(v, add, k)
    elif isinstance(node, list):
        for v in node:
            walk(v, add, key)
    elif isinstance(node, str) and node:
        k = key.lower()
        if k.endswith('sprite') or k.endswith('effect') or 'fx' in k or k.endswith('iconname'):
            add(node, 'effect' if ('fx' in node.lower() or 'glow' in node.lower() or 'effect' in k or 'fx' in k)
                else 'misc')


# ---- drawing -----------------------------------------------------------

def canvas(w, h):
    img = Image.new('RGBA', (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def done(img):
    return img.resize((img.width // SS, img.height // SS), Image.LANCZOS)


def poly(n, cx, cy, r, rot=0.0, inner=None):
    pts = []
    steps = n * 2 if inner else n
    for i in range(steps):
        a = rot + math.pi * 2 * i / steps
        rr = (inner if i % 2 else r) if inner else r
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return pts


def silhouette(d, element, cx, cy, r, fill, rim, width):
    """The element's body shape."""
    if element == 'THUNDER':
        pts = [(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]
    elif element == 'WOOD':
        pts = poly(6, cx, cy, r, math.pi / 6)
    elif element == 'FIRE':
        pts = [(cx, cy - r), (cx + r * 0.9, cy + r * 0.75), (cx - r * 0.9, cy + r * 0.75)]
    elif element == 'WATER':
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill, outline=rim, width=width)
        return
    else:
        pts = [(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.8),
               (cx - r * 0.8, cy + r * 0.8)]
    d.polygon(pts, fill=fill, outline=rim, width=width)


def emblem(d, name, cx, cy, r, colour):
    """A mark from the name, so that heroes of one element differ at a glance."""
    s = seed(name)
    n = 3 + s % 5
    rot = (s >> 8) % 360 * math.pi / 180
    if (s >> 16) & 1:
        d.polygon(poly(n, cx, cy, r, rot, inner=r * 0.45), fill=colour)
    else:
        d.polygon(poly(n, cx, cy, r, rot), fill=colour)


def draw_unit(name, p, rarities, frame):
    size = 64
    img, d = canvas(size, size)
    k = SS
    tier = p['tier']
    r = (13 + tier * 1.3) * k  # size by tier
    cx, cy = size / 2 * k, (size / 2 + (1 if frame else 0)) * k  # the second frame bobs
    fill = ELEMENT.get(p['element'], ELEMENT['NONE'])
    rim = rarities.get(p['rarity'], RARITY['NONE'])
    # Facing right: a gun barrel toward the muzzle.
    d.rectangle([cx + r * 0.4, cy - 3 * k, cx + r * 1.15 + (2 * k if frame else 0), cy + 3 * k], fill=shade(rim, 0.8))
    silhouette(d, p['element'], cx, cy, r, fill, rim, max(2, int((2 + (p['rarity'] != 'COMMON') * 2) * k)))
    emblem(d, name, cx, cy, r * 0.42, shade(fill, 0.45))
    if not p.get('hero'):
        for i in range(min(tier, 11)):  # tier pips under the body
            x = cx - (min(tier, 11) - 1) * 2.5 * k + i * 5 * k
            d.ellipse([x - 1.8 * k, size * k - 6 * k, x + 1.8 * k, size * k - 2.4 * k], fill=(255, 255, 255))
    else:
        d.polygon(poly(5, cx, cy - r - 3 * k, 4 * k, -math.pi / 2, inner=1.8 * k), fill=rim)  # a hero's star
    return done(img)


def draw_avatar(name, p, rarities):
    size = 64
    img, d = canvas(size, size)
    k = SS
    rim = rarities.get(p['rarity'], RARITY['NONE'])
    d.rounded_rectangle([1 * k, 1 * k, (size - 1) * k, (size - 1) * k], 8 * k, fill=shade(rim, 0.35), outline=rim,
                        width=3 * k)
    fill = ELEMENT.get(p['element'], ELEMENT['NONE'])
    r = (12 + p['tier'] * 1.0) * k
    silhouette(d, p['element'], size / 2 * k, size / 2 * k, r, fill, shade(fill, 0.6), 2 * k)
    emblem(d, name.replace('Avatar_', ''), size / 2 * k, size / 2 * k, r * 0.42, shade(fill, 0.45))
    return done(img)


def draw_enemy(name, p, frame):
    boss = p['kind'] == 'boss'
    mini = p['kind'] == 'miniboss'
    size = 128 if boss else 96 if mini else 56
    img, d = canvas(size, size)
    k = SS
    s = seed(p.get('base', name))
    base = shade(ELEMENT[p['element']], 0.85) if 'element' in p else hue(name, 0.65, 0.8)
    cx, cy = size / 2 * k, size / 2 * k
    r = size * 0.36 * k
    n = 3 + p['index'] % 6
    rot = math.pi + frame * math.pi / n / 2  # facing left; frames turn the spikes
    # Spiked hull: hostile at a glance.
    d.polygon(poly(n + 3, cx, cy, r * 1.2, rot, inner=r * 0.8), fill=shade(base, 0.5))
    d.polygon(poly(n, cx, cy, r, rot), fill=base, outline=(40, 10, 10), width=2 * k)
    eye = r * (0.3 if boss else 0.25)
    d.ellipse([cx - r * 0.35 - eye, cy - eye, cx - r * 0.35 + eye, cy + eye], fill=(255, 60, 50))
    d.ellipse([cx - r * 0.35 - eye * 0.4, cy - eye * 0.4, cx - r * 0.35 + eye * 0.4, cy + eye * 0.4],
              fill=(255, 240, 200))
    if boss or mini:
        c = (255, 200, 40) if boss else (220, 220, 230)
        d.polygon([(cx - r * 0.5, cy - r * 0.75), (cx - r * 0.3, cy - r * 1.15), (cx, cy - r * 0.85),
                   (cx + r * 0.3, cy - r * 1.15), (cx + r * 0.5, cy - r * 0.75)], fill=c)  # crown or horns
    if (s >> 4) & 1:
        d.rectangle([cx + r * 0.2, cy + r * 0.2, cx + r * 0.6, cy + r * 0.4], fill=shade(base, 0.35))
    return done(img)


def draw_effect(name, frame, frames):
    size = 64
    img, d = canvas(size, size)
    k = SS
    lname = name.lower()
    c = hue(name, 0.7, 1.0)
    if 'explosion' in lname:
        c = (255, 150, 40)
        if 'boss' in lname or 'large' in lname:
            size_k = 1.0
        else:
            size_k = 0.7
    else:
        size_k = 0.85
    t = (frame + 1) / frames
    cx = cy = size / 2 * k
    r = size * 0.45 * k * size_k * (0.4 + 0.6 * t)
    alpha = int(255 * (1.0 - 0.6 * t))
    if 'glow' in lname:
        for i in range(6, 0, -1):
            rr = r * i / 6
            d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=c + (int(alpha * (1 - i / 7)),))
    else:
        d.polygon(poly(8, cx, cy, r, frame * 0.3, inner=r * 0.55), fill=c + (alpha,))
        d.ellipse([cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45], fill=(255, 250, 220, alpha))
    return done(img)


def draw_bullet(name, p):
    """Player bullets point right, enemy bullets are round; shape and length vary by owner."""
    k = SS
    if p['enemy']:
        img, d = canvas(20, 20)
        rim = ELEMENT.get(p['element'], ELEMENT['NONE']) if p['element'] != 'NONE' else (255, 70, 90)
        d.ellipse([1 * k, 1 * k, 19 * k, 19 * k], fill=(255, 60, 80), outline=rim, width=3 * k)
        d.ellipse([7 * k, 7 * k, 13 * k, 13 * k], fill=(255, 230, 235))
        return done(img)
    s = seed(name)
    w = 20 + min(p['tier'], 14) * 1  # longer for higher tiers
    img, d = canvas(w, 12)
    c = ELEMENT.get(p['element'], ELEMENT['NONE']) if p['element'] != 'NONE' else hue(name)
    style = s % 3
    if style == 0:  # a dart
        d.polygon([(0, 4 * k), ((w - 6) * k, 2 * k), (w * k, 6 * k), ((w - 6) * k, 10 * k), (0, 8 * k)], fill=c + (220,))
    elif style == 1:  # a bolt
        d.rounded_rectangle([0, 3 * k, w * k, 9 * k], 3 * k, fill=c + (220,))
    else:  # an orb with a tail
        d.polygon([(0, 5 * k), ((w - 8) * k, 1 * k), ((w - 8) * k, 11 * k), (0, 7 * k)], fill=c + (150,))
        d.ellipse([(w - 12) * k, 0, w * k, 12 * k], fill=c + (240,))
    d.ellipse([(w - 9) * k, 3 * k, (w - 3) * k, 9 * k], fill=(255, 255, 255))
    return done(img)


def draw_ship():
    """The production ship: a hull with a hatch, facing right."""
    k = SS
    img, d = canvas(96, 72)
    d.polygon([(4 * k, 30 * k), (20 * k, 14 * k), (70 * k, 14 * k), (92 * k, 36 * k), (70 * k, 58 * k),
               (20 * k, 58 * k), (4 * k, 42 * k)], fill=(150, 170, 190), outline=(40, 50, 64), width=3 * k)
    d.rectangle([28 * k, 24 * k, 62 * k, 48 * k], fill=(70, 90, 112), outline=(30, 38, 48), width=2 * k)
    d.ellipse([68 * k, 28 * k, 84 * k, 44 * k], fill=(120, 220, 255), outline=(30, 38, 48), width=2 * k)
    d.rectangle([0, 32 * k, 8 * k, 40 * k], fill=(255, 170, 60))
    return done(img)


def draw_icon(name, p, rarities):
    size = 48
    img, d = canvas(size, size)
    k = SS
    n = name.upper()
    m = 4 * k
    box = [m, m, size * k - m, size * k - m]
    element = p.get('element', 'NONE')
    for e in ELEMENT:
        if n.startswith(e + '_'):
            element = e
    colour = ELEMENT.get(element, ELEMENT['NONE']) if element not in ('NONE', 'NORMAL') else hue(name)
    rim = rarities.get(p.get('rarity', 'NONE'), RARITY['NONE'])
    cx = cy = size / 2 * k
    if 'BOX' in n or 'POUCH' in n:  # a chest
        d.rectangle([box[0], cy - 6 * k, box[2], box[3]], fill=shade(colour, 0.8), outline=rim, width=2 * k)
        d.rectangle([box[0], box[1] + 6 * k, box[2], cy - 2 * k], fill=colour, outline=rim, width=2 * k)
        d.rectangle([cx - 3 * k, cy - 6 * k, cx + 3 * k, cy + 2 * k], fill=(255, 230, 120))
    elif 'TICKET' in n or 'CARD' in n:
        d.rounded_rectangle([box[0], cy - 10 * k, box[2], cy + 10 * k], 3 * k, fill=colour, outline=(255, 255, 255),
                            width=2 * k)
        d.ellipse([box[0] - 3 * k, cy - 3 * k, box[0] + 3 * k, cy + 3 * k], fill=(0, 0, 0, 0))
        digits = ''.join(ch for ch in n if ch.isdigit())
        for i in range(int(digits or 0) % 4):
            d.ellipse([cx - 8 * k + i * 7 * k, cy - 2 * k, cx - 4 * k + i * 7 * k, cy + 2 * k], fill=(255, 255, 255))
    elif 'GEM' in n or 'DIAMOND' in n or 'STONE' in n:
        d.polygon([(cx, box[1]), (box[2], cy - 4 * k), (cx, box[3]), (box[0], cy - 4 * k)], fill=colour,
                  outline=shade(colour, 0.5), width=2 * k)
        d.polygon([(cx, box[1]), (cx + 6 * k, cy - 4 * k), (cx, cy + 6 * k), (cx - 6 * k, cy - 4 * k)],
                  fill=shade(colour, 1.3))
    elif 'POINT' in n or 'STAR' in n:
        d.polygon(poly(5, cx, cy, 19 * k, -math.pi / 2, inner=8 * k), fill=colour, outline=shade(colour, 0.5))
    elif 'DRONE' in n:
        d.ellipse([cx - 10 * k, cy - 6 * k, cx + 10 * k, cy + 6 * k], fill=colour, outline=(40, 40, 40), width=2 * k)
        for sx in (-1, 1):
            d.line([cx + sx * 8 * k, cy - 6 * k, cx + sx * 16 * k, cy - 14 * k], fill=(40, 40, 40), width=2 * k)
            d.ellipse([cx + sx * 16 * k - 5 * k, cy - 16 * k, cx + sx * 16 * k + 5 * k, cy - 12 * k],
                      fill=(220, 220, 220))
    elif 'PIECE' in n:
        d.polygon(poly(6, cx, cy, 18 * k, 0), fill=colour, outline=shade(colour, 0.5), width=2 * k)
        d.line([cx - 10 * k, cy - 10 * k, cx + 10 * k, cy + 10 * k], fill=shade(colour, 0.5), width=2 * k)
    else:  # coins and tokens
        d.ellipse(box, fill=colour, outline=shade(colour, 0.55), width=3 * k)
        emblem(d, name, cx, cy, 9 * k, shade(colour, 0.6))
    return done(img)


def draw_shortcut(name):
    """A round button with a mark from the name."""
    size = 48
    img, d = canvas(size, size)
    k = SS
    c = hue(name, 0.5, 0.85)
    d.ellipse([2 * k, 2 * k, (size - 2) * k, (size - 2) * k], fill=shade(c, 0.55), outline=c, width=3 * k)
    emblem(d, name, size / 2 * k, size / 2 * k, 13 * k, (250, 250, 250))
    return done(img)


def draw_guide(emotion):
    """The guide's face: eyes and mouth by expression."""
    size = 96
    img, d = canvas(size, size)
    k = SS
    c = size / 2 * k
    d.ellipse([6 * k, 6 * k, (size - 6) * k, (size - 6) * k], fill=(250, 214, 170), outline=(120, 80, 50), width=3 * k)
    d.pieslice([6 * k, 2 * k, (size - 6) * k, 60 * k], 180, 360, fill=(70, 110, 200))  # a helmet
    for sx in (-1, 1):
        ex = c + sx * 16 * k
        if emotion in ('happy', 'hi'):
            d.arc([ex - 7 * k, c - 6 * k, ex + 7 * k, c + 6 * k], 200, 340, fill=(40, 30, 30), width=3 * k)
        else:
            d.ellipse([ex - 5 * k, c - 5 * k, ex + 5 * k, c + 5 * k], fill=(40, 30, 30))
    mouth = [c - 14 * k, c + 10 * k, c + 14 * k, c + 30 * k]
    if emotion == 'fighting':
        d.line([mouth[0], c + 20 * k, mouth[2], c + 20 * k], fill=(120, 30, 30), width=4 * k)
        for sx in (-1, 1):  # frowning brows
            d.line([c + sx * 8 * k, c - 12 * k, c + sx * 24 * k, c - 18 * k], fill=(40, 30, 30), width=3 * k)
    elif emotion == 'request':
        d.ellipse([c - 6 * k, c + 14 * k, c + 6 * k, c + 26 * k], fill=(120, 30, 30))
    else:
        d.chord(mouth, 0, 180, fill=(180, 50, 50))
    if emotion in ('hi', 'invite'):  # a raised hand
        d.ellipse([(size - 26) * k, (size - 34) * k, (size - 4) * k, (size - 12) * k], fill=(250, 214, 170),
                  outline=(120, 80, 50), width=2 * k)
    if emotion == 'guide':
        d.polygon([(c + 30 * k, c - 10 * k), (c + 44 * k, c), (c + 30 * k, c + 10 * k)], fill=hue(emotion))
    return done(img)


def draw_element(element):
    """The element's body shape on a dark disc."""
    size = 48
    img, d = canvas(size, size)
    k = SS
    fill = ELEMENT.get(element, ELEMENT['NONE'])
    d.ellipse([1 * k, 1 * k, (size - 1) * k, (size - 1) * k], fill=shade(fill, 0.3), outline=fill, width=2 * k)
    silhouette(d, element, size / 2 * k, size / 2 * k, 15 * k, fill, (250, 250, 250), 2 * k)
    return done(img)


def star(d, cx, cy, r, fill, rim, k):
    d.polygon(poly(5, cx, cy, r, -math.pi / 2, inner=r * 0.45), fill=fill, outline=rim, width=max(1, int(1.5 * k)))


def draw_star(rarity, rarities):
    size = 32
    img, d = canvas(size, size)
    k = SS
    rim = rarities.get(rarity, RARITY['NONE'])
    star(d, size / 2 * k, (size / 2 + 1) * k, 15 * k, rim, shade(rim, 0.45), k)
    return done(img)


def draw_badge(rarity, step, rarities):
    """A super-evolution badge: a shield rimmed by rarity with one star per step."""
    size = 64
    img, d = canvas(size, size)
    k = SS
    rim = rarities.get(rarity, RARITY['NONE'])
    cx, cy = size / 2 * k, size / 2 * k
    d.polygon(poly(6, cx, cy, 30 * k, -math.pi / 2), fill=shade(rim, 0.3), outline=rim, width=4 * k)
    for i in range(step):
        x = cx + (i - (step - 1) / 2) * 17 * k
        star(d, x, cy + 12 * k, 9 * k, rim, shade(rim, 0.5), k)
    return done(img)


SEGMENTS = {  # seven-segment digits: top, upper right, lower right, bottom, lower left, upper left, middle
    '0': 'abcdef', '1': 'bc', '2': 'abdeg', '3': 'abcdg', '4': 'bcfg', '5': 'acdfg', '6': 'acdefg',
    '7': 'abc', '8': 'abcdefg', '9': 'abcdfg'}


def draw_number(value):
    """The super-evolution group's number, drawn as segments (no font from outside)."""
    digits = str(value)
    w, h = 10 + 16 * len(digits), 32
    img, d = canvas(w, h)
    k = SS
    for i, ch in enumerate(digits):
        x0, y0, sw, sh, t = (6 + 16 * i) * k, 4 * k, 12 * k, 12 * k, 3 * k
        bars = {'a': (x0, y0, x0 + sw, y0 + t), 'b': (x0 + sw - t, y0, x0 + sw, y0 + sh),
                'c': (x0 + sw - t, y0 + sh, x0 + sw, y0 + 2 * sh), 'd': (x0, y0 + 2 * sh - t, x0 + sw, y0 + 2 * sh),
                'e': (x0, y0 + sh, x0 + t, y0 + 2 * sh), 'f': (x0, y0, x0 + t, y0 + sh),
                'g': (x0, y0 + sh - t / 2, x0 + sw, y0 + sh + t / 2)}
        for seg in SEGMENTS[ch]:
            x1, y1, x2, y2 = bars[seg]
            d.rectangle([x1 - k, y1 - k, x2 + k, y2 + k], fill=(40, 30, 20))  # dark edge, readable on any badge
        for seg in SEGMENTS[ch]:
            d.rectangle(bars[seg], fill=(255, 236, 150))
    return done(img)


def draw_notify(state):
    """The red dot over a shortcut: an up arrow, three dots or a bang by state."""
    size = 32
    img, d = canvas(size, size)
    k = SS
    c = {'Upgradeable': (70, 190, 90), 'Processing': (70, 140, 230)}.get(state, (230, 50, 50))
    d.ellipse([1 * k, 1 * k, (size - 1) * k, (size - 1) * k], fill=c, outline=(255, 255, 255), width=2 * k)
    m = size / 2 * k
    white = (255, 255, 255)
    if state == 'Upgradeable':
        d.polygon([(m, 6 * k), (m + 9 * k, m), (m - 9 * k, m)], fill=white)
        d.rectangle([m - 3 * k, m, m + 3 * k, 25 * k], fill=white)
    elif state == 'Processing':
        for i in (-1, 0, 1):
            d.ellipse([m + i * 8 * k - 2.5 * k, m - 2.5 * k, m + i * 8 * k + 2.5 * k, m + 2.5 * k], fill=white)
    else:
        d.rectangle([m - 2.5 * k, 6 * k, m + 2.5 * k, 19 * k], fill=white)
        d.ellipse([m - 2.5 * k, 22 * k, m + 2.5 * k, 27 * k], fill=white)
    return done(img)


def draw_ads_button(video):
    """The gem video button: a play mark, greyed when no video is left."""
    w, h = 96, 48
    img, d = canvas(w, h)
    k = SS
    c = (60, 170, 230) if video else (110, 110, 120)
    d.rounded_rectangle([0, 0, w * k - 1, h * k - 1], 10 * k, fill=c, outline=shade(c, 0.5), width=3 * k)
    d.polygon([(40 * k, 12 * k), (60 * k, 24 * k), (40 * k, 36 * k)], fill=(255, 255, 255) if video else (170, 170, 175))
    return done(img)


def draw_merge_bg(rarity, rarities):
    """The new-hero popup's box: dark, rimmed and rayed by rarity (sliced)."""
    size = 64
    img, d = canvas(size, size)
    k = SS
    rim = rarities.get(rarity, RARITY['NONE'])
    d.rounded_rectangle([0, 0, size * k - 1, size * k - 1], 12 * k, fill=shade(rim, 0.22) + (245,), outline=rim,
                        width=5 * k)
    d.rounded_rectangle([8 * k, 8 * k, (size - 8) * k, (size - 8) * k], 6 * k, outline=shade(rim, 0.6), width=2 * k)
    return done(img)


def draw_background(p, tw=128, th=256):
    """A tileable layer: far (sky), middle (hills), near (sparse debris)."""
    img = Image.new('RGBA', (tw, th), (0, 0, 0, 0))
    px = img.load()
    zone = p['zone']
    base = ELEMENT.get(zone, hue(zone))
    layer = p['layer']
    s = seed(zone)
    for y in range(th):
        for x in range(tw):
            fx, fy = x / tw * 2 * math.pi, y / th * 2 * math.pi
            if layer == 0:
                v = 0.22 + 0.06 * math.sin(fy) + 0.03 * math.sin(fx + fy * 2)
                px[x, y] = shade(base, v) + (255,)
            elif layer == 1:
                edge = 0.5 + 0.18 * math.sin(fy * 2 + s % 7) + 0.08 * math.sin(fy * 5)
                if x / tw < edge * 0.5:
                    px[x, y] = shade(base, 0.42) + (255,)
    if layer == 2:
        d = ImageDraw.Draw(img)
        rnd = s
        for i in range(7):
            rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
            x, y = rnd % (tw - 16) + 8, (rnd >> 8) % (th - 16) + 8
            r = 2 + (rnd >> 4) % 5
            d.polygon(poly(3 + i % 3, x, y, r, i), fill=shade(base, 0.65) + (220,))
    if layer == 0:
        d = ImageDraw.Draw(img)
        rnd = s + 1
        for _ in range(24):  # stars
            rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
            x, y = rnd % tw, (rnd >> 8) % th
            d.point((x, y), fill=(255, 255, 255, 200))
    return img


def draw_frame(rarity, rarities, panel=False, button=False):
    size = 48
    img, d = canvas(size, size)
    k = SS
    if panel:
        d.rounded_rectangle([0, 0, size * k - 1, size * k - 1], 10 * k, fill=(34, 44, 70, 240),
                            outline=(150, 170, 210), width=3 * k)
    elif button:
        d.rounded_rectangle([0, 0, size * k - 1, size * k - 1], 10 * k, fill=(70, 170, 90), outline=(30, 80, 40),
                            width=3 * k)
        d.rectangle([6 * k, 6 * k, size * k - 6 * k, 14 * k], fill=(120, 210, 130))
    else:
        rim = rarities[rarity]
        d.rounded_rectangle([0, 0, size * k - 1, size * k - 1], 8 * k, fill=shade(rim, 0.3) + (255,), outline=rim,
                            width=4 * k)
    return done(img)


def pictures():
    """(name, [frames], extra index fields) in name order."""
    rarities = rarity_colours()
    out = []
    for name, (kind, p) in sorted(collect().items()):
        extra = {}
        if kind == 'unit':
            frames = [draw_unit(name, p, rarities, f) for f in range(2)]
            extra['fps'] = 3
        elif kind == 'avatar':
            frames = [draw_avatar(name, p, rarities)]
        elif kind in ('enemy', 'miniboss', 'boss'):
            frames = [draw_enemy(name, dict(p, kind=kind), f) for f in range(2)]
            extra['fps'] = 4
        elif kind == 'effect':
            frames = [draw_effect(name, f, 4) for f in range(4)]
            extra['fps'] = 12
        elif kind == 'bullet':
            frames = [draw_bullet(name, p)]
        elif kind == 'icon':
            frames = [draw_icon(name, p, rarities)]
        elif kind == 'background':
            frames = [draw_background(p)]
            extra['tiled'] = True
        elif kind == 'bar':
            img, d = canvas(64, 8)
            d.rectangle([0, 0, 64 * SS - 1, 8 * SS - 1], fill=p['fill'], outline=p['rim'], width=SS)
            frames = [done(img)]
        elif kind == 'shortcut':
            frames = [draw_shortcut(name)]
        elif kind == 'ship':
            frames = [draw_ship()]
        elif kind == 'guide':
            frames = [draw_guide(p['emotion'])]
        elif kind in ('frame', 'panel', 'button'):
            frames = [draw_frame(p.get('rarity'), rarities, kind == 'panel', kind == 'button')]
            extra['border'] = [12, 12, 12, 12]
        elif kind == 'element':
            frames = [draw_element(p['element'])]
        elif kind == 'star':
            frames = [draw_star(p['rarity'], rarities)]
        elif kind == 'badge':
            frames = [draw_badge(p['rarity'], p['step'], rarities)]
        elif kind == 'number':
            frames = [draw_number(p['value'])]
        elif kind == 'notify':
            frames = [draw_notify(p['state'])]
        elif kind == 'adsbutton':
            frames = [draw_ads_button(p['video'])]
            extra['border'] = [14, 14, 14, 14]
        elif kind == 'mergebg':
            frames = [draw_merge_bg(p['rarity'], rarities)]
            extra['border'] = [20, 20, 20, 20]
        else:
            frames = [draw_icon(name, {}, rarities)]
        out.append((name, frames, extra))
    return out


def pack(pics):
    """Shelf packing of each sprite's frame strip, tallest first, into
    PAGE-wide pages (1px gutters); a sprite's frames share a page."""
    strips = [(name, frames) for name, frames, _ in pics]
    strips.sort(key=lambda c: (-c[1][0].height, -sum(f.width + 1 for f in c[1]), c[0]))
    pages, where = [], {}
    x = y = shelf = 0
    for name, frames in strips:
        w = sum(f.width + 1 for f in frames) - 1
        h = max(f.height for f in frames)
        if not pages or x + w > PAGE:
            x, y, shelf = 0, y + shelf + 1, 0
        if not pages or y + h > PAGE:
            pages.append(Image.new('RGBA', (PAGE, PAGE), (0, 0, 0, 0)))
            x = y = shelf = 0
        rects = []
        for f in frames:
            pages[-1].paste(f, (x, y))
            rects.append([x, y, f.width, f.height])
            x += f.width + 1
        where[name] = (len(pages) - 1, rects)
        shelf = max(shelf, h)
    # Crop the last page to what it uses.
    last = len(pages) - 1
    used = max(r[1] + r[3] for p, rects in where.values() if p == last for r in rects)
    pages[-1] = pages[-1].crop((0, 0, PAGE, used))
    return pages, where


def main(argv):
    pics = pictures()
    pages, where = pack(pics)
    index = {'pages': ['atlas_%d.png' % i for i in range(len(pages))], 'sprites': {}}
    for name, frames, extra in pics:
        page, rects = where[name]
        entry = {'page': page, 'rect': rects[0]}
        if len(rects) > 1:
            entry['frames'] = rects
        entry.update(extra)
        index['sprites'][name] = entry
    outputs = []
    for i, page in enumerate(pages):
        buf = io.BytesIO()
        page.save(buf, 'PNG', optimize=True)
        outputs.append((os.path.join(OUT, 'atlas_%d.png' % i), buf.getvalue()))
    outputs.append((os.path.join(OUT, 'atlas.json'), genout.json_text(index)))
    # Pages left from a bigger set would ship unused: gone on a write, stale on a check.
    extra = sorted(set(glob.glob(os.path.join(OUT, 'atlas_*.png'))) - {path for path, _ in outputs})
    for path in extra:
        if '--check' in argv:
            sys.stderr.write('%s is no longer made by tools/gen/sprites.py; run it and commit the result\n'
                             % os.path.relpath(path, ROOT))
        else:
            os.remove(path)
    status = genout.write_or_check(outputs, argv, __file__)
    return 1 if extra and '--check' in argv else status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
