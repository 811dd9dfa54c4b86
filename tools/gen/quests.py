#!/usr/bin/env python3
"""Builds assets/config/QuestSystemConfig.json: every quest row, the weekly
templates and the chain templates, from the compact description below.

    tools/gen/quests.py           write the table
    tools/gen/quests.py --check   exit 1 when the committed table differs

Balance notes are in assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


# Gold is paid in "stage golds": the gold of one passed stage (207 + 2 * (stage / 20))
# at the stage where the quest is met, so quest gold keeps pace with the campaign.
def stage_gold(stage):
    return 207 + 2 * (stage // 20)


def gold_for(stages_worth, stage):
    """Gold worth `stages_worth` passed stages at `stage`, rounded to 100."""
    g = stages_worth * stage_gold(stage)
    return max(100, int(round(g / 100.0)) * 100)


def quest(code, qtype, require, reward, shortcut="NONE", action="NONE", loop=False):
    code_name, quantity = reward
    return {
        "CodeName": code,
        "Type": qtype,
        "Require": list(require),
        "Loop": loop,
        "RewardCodeName": [code_name],
        "RewardQuantity": [quantity],
        "Shortcut": shortcut,
        "Action": action,
    }


# ---- Daily quests: reset every day. Looping dailies pay their reward times
# (player level / 10 + 1), so their base is sized for a level-1 player.
# (action, target(s), reward, shortcut, loop)
DAILY = [
    ("COMPLETE_DAILY_QUEST", [3, 6, 9], ("GEM", 30), "NONE", False),  # Daily1: the master quest of the popup
    ("COMBINE_NOVICE", [100], ("GOLD", 4000), "NONE", True),
    ("DISPATCH_NOVICE", [200], ("GOLD", 4000), "NONE", True),
    ("COLLECT_SUPPLY", [5], ("GEM", 10), "NONE", False),
    ("USE_PRODUCTION_BOOST", [1], ("GEM", 20), "ProductionBoost", False),
    ("COMBINE_NOVICE10", [3], ("NOVICE_PIECE", 5), "NONE", True),
    ("RUSH", [2], ("GOLD", 6000), "Rush", True),
    ("RETURN", [1], ("GEM", 30), "Return", False),
    ("LEVELUP_HERO", [10], ("GOLD", 5000), "HeroList", True),
    ("UPGRADE_HERO", [5], ("GOLD", 5000), "HeroList", True),
    ("SEND_DRONE", [1], ("GEM", 20), "Radar", False),
    ("COMPLETE_SEARCH", [3], ("GOLD", 6000), "Radar", True),
    ("COMPLETE_MISSION", [2], ("GEM", 30), "Mission", False),
    ("ELEMENT_BATTLE", [3], ("GOLD", 8000), "Element", True),
    ("COLLECT_ALPHABET", [1], ("GEM", 20), "Alphabet", False),
    ("DISMISS", [1], ("EXPERT_PIECE", 2), "HeroList", True),
    ("STAGE_COMPLETE", [40], ("GOLD", 10000), "NONE", True),  # Daily17: its target follows the highest stage
    ("COMBINE_NOVICE8", [30], ("GOLD", 5000), "NONE", True),
    ("COMBINE_NOVICE9", [15], ("GOLD", 6000), "NONE", True),
    ("COLLECT_RARE", [3], ("EVO_STONE", 1), "NONE", True),
    ("RUSH", [5], ("GEM", 20), "Rush", False),
    ("COMBINE_NOVICE", [300], ("GEM", 20), "NONE", False),
    ("DISPATCH_NOVICE", [600], ("ACADEMY_COIN", 100), "Academy", True),
]

# ---- Achievements: looping ones never end, target Require[0] x (stage + 1).
ACHIEVEMENTS = [
    ("STAGE_COMPLETE", 50, ("GEM", 50), "NONE"),
    ("PASS_THUNDER_STAGE", 100, ("GEM", 40), "NONE"),
    ("PASS_WOOD_STAGE", 100, ("GEM", 40), "NONE"),
    ("PASS_FIRE_STAGE", 100, ("GEM", 40), "NONE"),
    ("PASS_WATER_STAGE", 100, ("GEM", 40), "NONE"),
    ("COMBINE_NOVICE", 1000, ("GEM", 30), "NONE"),
    ("COMBINE_NOVICE10", 50, ("GEM", 50), "NONE"),
    ("DISPATCH_NOVICE", 2000, ("GEM", 30), "NONE"),
    ("COLLECT_SUPPLY", 50, ("GEM", 30), "NONE"),
    ("RETURN", 10, ("GEM", 50), "Return"),
    ("RUSH", 20, ("GEM", 30), "Rush"),
    ("LEVELUP_HERO", 200, ("GEM", 30), "HeroList"),
    ("UPGRADE_HERO", 100, ("GEM", 30), "HeroList"),
    ("COLLECT_EPIC", 10, ("GEM", 60), "NONE"),
    ("COLLECT_LEGEND", 5, ("GEM", 100), "NONE"),
    ("COLLECT_THUNDER", 20, ("GEM", 30), "NONE"),
    ("COLLECT_WOOD", 20, ("GEM", 30), "NONE"),
    ("COLLECT_FIRE", 20, ("GEM", 30), "NONE"),
    ("COLLECT_WATER", 20, ("GEM", 30), "NONE"),
    ("COMPLETE_MISSION", 20, ("GEM", 50), "Mission"),
    ("COMPLETE_SEARCH", 20, ("GEM", 50), "Radar"),
    ("ELEMENT_BATTLE", 30, ("GEM", 50), "Element"),
]

# ---- Chains: one step open at a time, a finish bonus per chain. Steps are
# (action, target); stage steps are absolute (the stage reached), the others
# count from the moment the step opens. Each chain climbs to its last stage.
SHORTCUT_OF = {
    "RETURN": "Return", "RETURN_THUNDER": "Return", "RUSH": "Rush",
    "LEVELUP_HERO": "HeroList", "UPGRADE_HERO": "HeroList", "UPGRADE_HERO_EPIC5": "HeroList",
    "UPGRADE_HERO_500ABOVE": "HeroList", "UPGRADE_HERO_600ABOVE": "HeroList", "EVOLVE_LISA": "HeroList",
    "DISMISS": "HeroList", "SEND_DRONE": "Radar", "SEND_DRONE_1": "Radar", "SEND_DRONE_2": "Radar",
    "SEND_DRONE_3": "Radar", "COMPLETE_SEARCH": "Radar", "COMPLETE_MISSION": "Mission",
    "START_MISSION_4": "Mission", "START_MISSION_5": "Mission", "START_MISSION_6": "Mission",
    "START_MISSION_7": "Mission", "ELEMENT_BATTLE": "Element", "USE_PRODUCTION_BOOST": "ProductionBoost",
    "COLLECT_ALPHABET": "Alphabet",
}

STAGE_ACTIONS = {"STAGE_COMPLETE", "PASS_THUNDER_STAGE", "PASS_WOOD_STAGE", "PASS_FIRE_STAGE", "PASS_WATER_STAGE"}

CHAINS = [
    # chain 0: the first session
    [("STAGE_COMPLETE", 5), ("COMBINE_NOVICE", 10), ("DISPATCH_NOVICE", 20), ("STAGE_COMPLETE", 15),
     ("COMBINE_NOVICE10", 1), ("LEVELUP_HERO", 10), ("STAGE_COMPLETE", 25), ("COLLECT_SUPPLY", 3),
     ("USE_PRODUCTION_BOOST", 1), ("STAGE_COMPLETE", 40)],
    # chain 1: return and rush
    [("RETURN", 1), ("STAGE_COMPLETE", 50), ("RUSH", 1), ("LEVELUP_HERO", 30), ("UPGRADE_HERO", 10),
     ("STAGE_COMPLETE", 70), ("COMBINE_NOVICE10", 5), ("COLLECT_RARE", 3), ("COMBINE_NOVICE8", 10),
     ("COLLECT_SUPPLY", 5), ("STAGE_COMPLETE", 100)],
    # chain 2: growing the squad
    [("COLLECT_RARE", 5), ("STAGE_COMPLETE", 110), ("USE_PRODUCTION_BOOST", 2), ("LEVELUP_HERO", 50),
     ("RETURN", 2), ("STAGE_COMPLETE", 130), ("UPGRADE_HERO", 20), ("COMBINE_NOVICE8", 20),
     ("RUSH", 3), ("STAGE_COMPLETE", 150), ("COMBINE_NOVICE10", 10), ("COLLECT_EPIC", 1),
     ("DISMISS", 1), ("STAGE_COMPLETE", 180)],
    # chain 3: the second zone, missions and the element boss
    [("PASS_WOOD_STAGE", 20), ("COMBINE_NOVICE9", 20), ("LEVELUP_HERO", 80), ("RETURN", 3),
     ("STAGE_COMPLETE", 200), ("UPGRADE_HERO", 40), ("COMPLETE_MISSION", 1), ("STAGE_COMPLETE", 220),
     ("ELEMENT_BATTLE", 3), ("COMBINE_NOVICE10", 15), ("COMPLETE_MISSION", 3), ("RUSH", 5),
     ("COLLECT_RARE", 10), ("STAGE_COMPLETE", 250)],
]

# Chains 4..12 follow one pattern of 16 steps (chain 4 uses the first 15),
# with targets growing chain by chain up to its last stage.
CHAIN_LAST_STAGE = [40, 100, 180, 250, 320, 400, 480, 570, 660, 760, 870, 990, 1120]
CHAIN_STEPS = [10, 11, 14, 14, 15, 16, 16, 16, 16, 16, 16, 16, 16]
ZONES = ["THUNDER", "WOOD", "FIRE", "WATER"]


def patterned_chain(k):
    last = CHAIN_LAST_STAGE[k]
    first = CHAIN_LAST_STAGE[k - 1]
    span = last - first
    g = k - 3  # 1 for chain 4, 9 for chain 12
    zone = ZONES[k % 4]
    late = k >= 9
    steps = [
        ("STAGE_COMPLETE", first + span // 4),
        ("LEVELUP_HERO", 60 + 20 * g),
        ("COMBINE_NOVICE10", 10 + 5 * g),
        ("RETURN", 3 + g // 2),
        ("PASS_%s_STAGE" % zone, first // 2 + span // 2),
        ("UPGRADE_HERO", 40 + 15 * g),
        ("COMPLETE_MISSION", 3 + g // 2),
        ("STAGE_COMPLETE", first + span // 2),
        ("ELEMENT_BATTLE", 3 + g // 3),
        ("UPGRADE_HERO_EPIC5", 20 + 10 * g),
        ("COMPLETE_SEARCH", 3 + g // 2),
        ("STAGE_COMPLETE", first + 3 * span // 4),
        ("COLLECT_LEGEND" if late else "COLLECT_EPIC", 1 + g // 6),
        ("RUSH", 5 + g),
        ("EVOLVE_LISA" if k == 12 else "DISMISS", 1 if k == 12 else 1 + g // 3),
        ("STAGE_COMPLETE", last),
    ]
    if CHAIN_STEPS[k] == 15:
        del steps[12]
    return steps[: CHAIN_STEPS[k]]


for k in range(4, 13):
    CHAINS.append(patterned_chain(k))

# Finish bonus of each chain.
CHAIN_FINISH = [("RARE_HERO_BOX", 1), ("GEM", 200), ("EPIC_HERO_BOX", 1), ("GEM", 300),
                ("EPIC_HERO_BOX", 1), ("GEM", 400), ("EPIC_HERO_BOX", 2), ("GEM", 500),
                ("LEGEND_HERO_BOX", 1), ("GEM", 600), ("EPIC_HERO_BOX", 3), ("GEM", 800),
                ("LEGEND_HERO_BOX", 2)]


def chain_step_reward(k, n, action, target):
    """Alternates gold, gems and growth items along a chain."""
    stage = CHAIN_LAST_STAGE[k]
    kind = n % 4
    if kind == 0:
        return ("GOLD", gold_for(100 + 40 * k, stage))
    if kind == 1:
        return ("GEM", 20 + 5 * k)
    if kind == 2:
        return ("EVO_STONE", 2 + k)
    return ("ACADEMY_COIN", 100 + 50 * k) if k % 2 else ("HIRE_TICKET", 1 + k // 4)


# ---- Weekly sets. The last quest of each set counts the set's special action
# (one per claimed quest of the set); it asks for most of the set, not all of
# it, so one quest that the week's luck (mission stars, drones held) keeps out
# of reach does not lock the set's top reward.
# (code prefix, special action, [(action, target, reward)], shortcut)
WEEKLY = [
    ("WeeklyDrone", "WEEKLY_DRONE", [
        ("SEND_DRONE", 3, ("GEM", 30)), ("SEND_DRONE", 6, ("DRONE1", 2)),
        ("SEND_DRONE_1", 3, ("GOLD", 20000)), ("SEND_DRONE_2", 2, ("DRONE2", 1)),
        ("SEND_DRONE_3", 1, ("GEM", 50)), ("COMPLETE_SEARCH", 5, ("EVO_STONE", 5)),
        ("COMPLETE_SEARCH", 10, ("DRONE3", 1)), ("WEEKLY_DRONE", 6, ("EPIC_HERO_BOX", 1))], "Radar"),
    ("WeeklyMission57_", "WEEKLY_MISSION_57", [
        ("START_MISSION_5", 1, ("GEM", 30)), ("START_MISSION_5", 3, ("MISSION_CARD_2", 1)),
        ("START_MISSION_7", 1, ("GEM", 60)), ("COMPLETE_MISSION", 5, ("GOLD", 20000)),
        ("COMPLETE_MISSION", 10, ("EVO_STONE", 5)), ("COMPLETE_MISSION", 15, ("GEM", 80)),
        ("COMPLETE_MISSION", 20, ("MISSION_CARD_3", 1)), ("WEEKLY_MISSION_57", 6, ("EPIC_HERO_BOX", 1))], "Mission"),
    ("WeeklyDroneByLevel", "WEEKLY_DRONE_BY_LEVEL", [
        ("SEND_DRONE_1", 2, ("GOLD", 15000)), ("SEND_DRONE_1", 4, ("DRONE1", 2)),
        ("SEND_DRONE_1", 6, ("GEM", 40)), ("SEND_DRONE_2", 1, ("GOLD", 20000)),
        ("SEND_DRONE_2", 2, ("DRONE2", 1)), ("SEND_DRONE_2", 3, ("GEM", 50)),
        ("SEND_DRONE_3", 1, ("EVO_STONE", 5)), ("COMPLETE_SEARCH", 5, ("GOLD", 30000)),
        ("COMPLETE_SEARCH", 10, ("GEM", 60)), ("COMPLETE_SEARCH", 15, ("DRONE3", 1)),
        ("COMPLETE_SEARCH", 20, ("EVO_STONE", 10)), ("WEEKLY_DRONE_BY_LEVEL", 9, ("EPIC_HERO_BOX", 1))], "Radar"),
    ("WeeklyReturn", "WEEKLY_RETURN", [
        ("RETURN", 3, ("GEM", 30)), ("RETURN", 5, ("EVO_STONE", 5)), ("RETURN", 7, ("GEM", 60)),
        ("RETURN_THUNDER", 2, ("GOLD", 20000)), ("RETURN_THUNDER", 4, ("HIRE_TICKET", 2)),
        ("RUSH", 5, ("GOLD", 20000)), ("RUSH", 10, ("GEM", 50)),
        ("WEEKLY_RETURN", 6, ("EPIC_HERO_BOX", 1))], "Return"),
    ("WeeklyCombine", "WEEKLY_COMBINE", [
        ("COMBINE_NOVICE", 500, ("GOLD", 20000)), ("COMBINE_NOVICE", 1000, ("GEM", 50)),
        ("COMBINE_NOVICE8", 50, ("NOVICE_PIECE", 20)), ("COMBINE_NOVICE9", 25, ("EVO_STONE", 5)),
        ("COMBINE_NOVICE10", 10, ("GEM", 40)), ("COMBINE_NOVICE10", 20, ("EXPERT_PIECE", 10)),
        ("DISPATCH_NOVICE", 2000, ("GOLD", 30000)), ("WEEKLY_COMBINE", 6, ("EPIC_HERO_BOX", 1))], "NONE"),
    ("WeeklyCollectEpic", "WEEKLY_COLLECT_EPIC", [
        ("COLLECT_EPIC", 1, ("GEM", 40)), ("COLLECT_EPIC", 3, ("EVO_STONE", 10)),
        ("COLLECT_EPIC", 5, ("GEM", 80)), ("COLLECT_RARE", 5, ("GOLD", 20000)),
        ("COLLECT_RARE", 10, ("HIRE_TICKET", 2)), ("UPGRADE_HERO_EPIC5", 10, ("GOLD", 30000)),
        ("UPGRADE_HERO_EPIC5", 30, ("EVO_STONE", 10)), ("WEEKLY_COLLECT_EPIC", 6, ("EPIC_HERO_BOX", 2))], "HeroList"),
    ("WeeklyMission46_", "WEEKLY_MISSION_46", [
        ("START_MISSION_4", 2, ("GEM", 30)), ("START_MISSION_4", 4, ("MISSION_CARD_1", 2)),
        ("START_MISSION_6", 1, ("GEM", 50)), ("COMPLETE_MISSION", 5, ("GOLD", 20000)),
        ("COMPLETE_MISSION", 10, ("EVO_STONE", 5)), ("COMPLETE_MISSION", 15, ("GEM", 80)),
        ("COMPLETE_MISSION", 20, ("MISSION_CARD_2", 1)), ("WEEKLY_MISSION_46", 6, ("EPIC_HERO_BOX", 1))], "Mission"),
    # The late-game set: legends and heroes past level 500.
    ("WeeklyCollectLegend", "WEEKLY_COLLECT_LEGEND", [
        ("COLLECT_LEGEND", 1, ("GEM", 60)), ("COLLECT_EPIC", 3, ("EVO_STONE", 15)),
        ("UPGRADE_HERO_EPIC5", 50, ("GEM", 60)), ("UPGRADE_HERO_500ABOVE", 50, ("GOLD", 50000)),
        ("UPGRADE_HERO_600ABOVE", 50, ("EVO_STONE", 20)), ("EVOLVE_LISA", 1, ("GEM", 100)),
        ("WEEKLY_COLLECT_LEGEND", 3, ("LEGEND_HERO_BOX", 1))], "HeroList"),
]

# Template of each set: (weekly index 0..3 in the four-week cycle, duration in weeks).
# Sets of the same week sit side by side; the newbie set rides on week 0 and
# lasts two weeks (the first refresh holds week 0 and week 1 together).
WEEKLY_SLOTS = {
    "WeeklyDrone": (0, 1), "WeeklyMission57": (1, 1), "WeeklyDroneByLevel": (2, 1), "WeeklyReturn": (3, 1),
    "WeeklyCombine": (0, 1), "WeeklyCollectEpic": (1, 1), "WeeklyMission46": (2, 1), "WeeklyCollectLegend": (3, 1),
    "NewbieQuest": (0, 2),
}

# ---- Newbie quests: the first week (the template is dropped at day 7), paid
# in newbie coins for the newbie trade shop. Only features a player opens in
# the first days (up to player level 10, stage 100).
NEWBIE = [
    ("STAGE_COMPLETE", 20, ("NEWBIE_COIN", 20)), ("COMBINE_NOVICE", 100, ("NEWBIE_COIN", 20)),
    ("COMBINE_NOVICE10", 5, ("NEWBIE_COIN", 20)), ("LEVELUP_HERO", 30, ("NEWBIE_COIN", 20)),
    ("STAGE_COMPLETE", 50, ("NEWBIE_COIN", 30)), ("COLLECT_SUPPLY", 10, ("NEWBIE_COIN", 20)),
    ("USE_PRODUCTION_BOOST", 3, ("NEWBIE_COIN", 20)), ("RETURN", 1, ("NEWBIE_COIN", 30)),
    ("RUSH", 3, ("NEWBIE_COIN", 30)), ("STAGE_COMPLETE", 80, ("NEWBIE_COIN", 40)),
    ("UPGRADE_HERO", 20, ("NEWBIE_COIN", 30)), ("COMBINE_NOVICE", 300, ("NEWBIE_COIN", 30)),
    ("DISPATCH_NOVICE", 500, ("NEWBIE_COIN", 30)), ("COLLECT_RARE", 5, ("NEWBIE_COIN", 40)),
    ("STAGE_COMPLETE", 120, ("NEWBIE_COIN", 50)), ("COMBINE_NOVICE8", 30, ("NEWBIE_COIN", 40)),
    ("COMBINE_NOVICE10", 15, ("NEWBIE_COIN", 40)), ("LEVELUP_HERO", 100, ("NEWBIE_COIN", 50)),
    ("RETURN", 3, ("NEWBIE_COIN", 50)), ("STAGE_COMPLETE", 150, ("NEWBIE_COIN", 60)),
    ("NEWBIE_QUEST", 16, ("EPIC_HERO_BOX", 1)),
]

NEWBIE_SHORTCUT = {"STAGE_COMPLETE": "NONE", "COMBINE_NOVICE": "NONE", "COMBINE_NOVICE10": "NONE",
                   "COLLECT_SUPPLY": "NONE", "NEWBIE_QUEST": "NONE"}


def build():
    quests = []
    for i, (action, req, reward, shortcut, loop) in enumerate(DAILY, start=1):
        quests.append(quest("Daily%d" % i, "Daily", req, reward, shortcut, action, loop))
    for i, (action, req, reward, shortcut) in enumerate(ACHIEVEMENTS, start=1):
        quests.append(quest("Achievement%d" % i, "Achievement", [req], reward, shortcut, action, loop=True))

    chains = []
    assert [len(c) for c in CHAINS] == CHAIN_STEPS
    for k, steps in enumerate(CHAINS):
        codes = []
        for n, (action, target) in enumerate(steps):
            code = "ChainQuest%d_Stage%d" % (k, n)
            codes.append(code)
            shortcut = "NONE" if action in STAGE_ACTIONS else SHORTCUT_OF.get(action, "NONE")
            quests.append(quest(code, "ChainQuest", [target], chain_step_reward(k, n, action, target), shortcut,
                                action))
        name, qty = CHAIN_FINISH[k]
        chains.append({"Index": k, "ListQuest": codes, "FinishRewardName": name, "FinishRewardQuantity": qty})

    templates = []
    weekly_quests = {}
    for prefix, special, rows, shortcut in WEEKLY:
        template = prefix.rstrip("_")
        codes = []
        for n, (action, target, reward) in enumerate(rows, start=1):
            code = "%s%d" % (prefix, n)
            codes.append(code)
            sc = "NONE" if action == special else shortcut
            weekly_quests[code] = quest(code, "Weekly", [target], reward, sc, action)
        index, duration = WEEKLY_SLOTS[template]
        templates.append({"CodeName": template, "ListQuest": codes, "WeeklyIndex": index, "Duration": duration,
                          "SpecialAction": special})
    # Quest rows go in QUEST order: the weekly sets are numbered in this order.
    for prefix in ["WeeklyDrone", "WeeklyMission57_", "WeeklyDroneByLevel", "WeeklyReturn", "WeeklyCombine",
                   "WeeklyCollectEpic", "WeeklyMission46_", "WeeklyCollectLegend"]:
        n = 1
        while "%s%d" % (prefix, n) in weekly_quests:
            quests.append(weekly_quests["%s%d" % (prefix, n)])
            n += 1
    codes = []
    for n, (action, target, reward) in enumerate(NEWBIE, start=1):
        code = "NewbieQuest%d" % n
        codes.append(code)
        quests.append(quest(code, "Weekly", [target], reward, NEWBIE_SHORTCUT.get(action, SHORTCUT_OF.get(action, "NONE")),
                            action))
    index, duration = WEEKLY_SLOTS["NewbieQuest"]
    templates.append({"CodeName": "NewbieQuest", "ListQuest": codes, "WeeklyIndex": index, "Duration": duration,
                      "SpecialAction": "NEWBIE_QUEST"})

    assert len(quests) == 325, len(quests)
    return {"AllQuests": quests, "WeeklyTemplates": templates, "ChainQuestTemplates": chains}


def main(argv):
    return genout.run_tables([('QuestSystemConfig', build)], argv, __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
