#!/usr/bin/env python3
"""Builds the live-feature tables of assets/config/ from the compact
description below: check-ins, items, equipment, drone searches, missions,
the battle pass, training floors, element boss stages and ranking rewards.

    tools/gen/live_features.py           write the tables
    tools/gen/live_features.py --check   exit 1 when a committed table differs

Balance notes are in assets/config/README.md.
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


# Heroes by rarity, as HeroSystemConfig.json sets them (a test checks it).
RARE = ["LISA", "GON", "AGENT_K", "JOY", "MAKI", "JEEN", "MONK", "KLARA", "LEE", "NINA", "FIRECAT", "TUYU"]
EPIC = ["BLACKHOLE", "PIKA", "MIDORI", "BLADEDANCER", "REDEYES", "V", "SAKURA", "JUGGERNAUT", "SHINOBI", "PENI"]
LEGEND = ["AKASHA", "DOOMFIST", "JOKER", "HORUS", "RAZE", "WARMACHINE", "IRIS", "WANDA"]
ELEMENTS = ["THUNDER", "WOOD", "FIRE", "WATER"]


def rows(*pairs):
    """[(code, quantity), ...] -> (codes, quantities)."""
    return [c for c, _ in pairs], [q for _, q in pairs]


def round_to(x, step):
    return int(max(step, round(x / step) * step))


# ---- Check-ins (one entry per day) -----------------------------------------
def checkin():
    daily = [("GOLD", 20000), ("GEM", 30), ("EVO_STONE", 5), ("PRODUCTION_BOOST_TICKET", 1),
             ("GOLD", 50000), ("GEM", 50), ("RARE_HERO_BOX", 1)]
    newbie = [("GEM", 100), ("AUTO_PLAY_TICKET", 2), ("EVO_STONE", 20), ("HIRE_TICKET", 3),
              ("GEM", 200), ("DRONE1", 2), ("EPIC_HERO_BOX", 1)]
    returned = [("GOLD", 100000), ("GEM", 100), ("PRODUCTION_BOOST_TICKET", 3), ("EVO_STONE", 30),
                ("GEM", 200), ("AUTO_PLAY_TICKET", 3), ("EPIC_HERO_BOX", 1)]
    # The newbie event lasts two weeks (the NewbieQuest template's Duration).
    event = []
    for day in range(14):
        if day == 13:
            event.append(("EPIC_HERO_BOX", 2))
        elif day == 6:
            event.append(("EPIC_HERO_BOX", 1))
        elif day % 3 == 2:
            event.append(("NEWBIE_COIN", 60))
        else:
            event.append(("NEWBIE_COIN", 30))
    out = {}
    for (code_key, qty_key), series in [(("DailyRewardCodeName", "DailyRewardQuantity"), daily),
                                        (("NewbieCodeName", "NewbieQuantity"), newbie),
                                        (("ReturnPlayerCodeName", "ReturnPlayerQuantity"), returned),
                                        (("NewbieEventCodename", "NewbieEventQuantity"), event)]:
        out[code_key], out[qty_key] = rows(*series)
    return out


# ---- Items: one row per RESOURCE member -------------------------------------
RESOURCES = ["GOLD", "GEM", "DIAMOND", "ACADEMY_COIN", "THUNDER_POINT", "FIRE_POINT", "WATER_POINT", "WOOD_POINT",
             "EVO_STONE", "MOJO", "NOVICE_PIECE", "EXPERT_PIECE", "PRODUCTION_BOOST_TICKET", "AUTO_PLAY_TICKET",
             "HIRE_TICKET", "HIRE_TICKET_POUCH", "STAR_POINT", "SUPER_STAR_POINT", "SILVER_ARTIFACT_COIN",
             "GOLD_ARTIFACT_COIN", "BATTLE_PASS_COIN", "UNION_COIN", "MISSION_CARD_1", "MISSION_CARD_2",
             "MISSION_CARD_3", "ARTIFACT_EVO_STONE", "RARE_HERO_BOX", "EPIC_HERO_BOX", "LEGEND_HERO_BOX",
             "NEWBIE_COIN", "DRONE1", "DRONE2", "DRONE3", "GEM_BOX", "GOLD_BOX", "FIRE_POINT_BOX",
             "THUNDER_POINT_BOX", "WOOD_POINT_BOX", "WATER_POINT_BOX", "RARE_LEGEND_HERO_BOX",
             "EPIC_LEGEND_HERO_BOX", "ELEMENT_POINT_SELECT_500K", "ELEMENT_POINT_SELECT_1M",
             "ELEMENT_POINT_SELECT_2M", "EVO_STONE_BOX", "GOLD_TOKEN", "SILVER_TOKEN", "ELEMENT_POINT_SELECT_100K"]

# Ticket effects in minutes, as ProductConfig's TICKET boost and auto-play card.
TICKET_MINUTES = {"PRODUCTION_BOOST_TICKET": 60, "AUTO_PLAY_TICKET": 60}


def info_item(code, duration=0):
    row = {"CodeName": code, "Useable": False, "MaxCountPerUse": 0, "IsRandom": False, "Selectable": False,
           "RewardCodeName": [], "RewardQuantity": [], "RewardRatio": [], "Duration": duration,
           "BoxRarity": "NONE", "BoxElement": "NONE"}
    return row


def random_box(code, entries, box_rarity="NONE", box_element="NONE", per_use=10):
    return {"CodeName": code, "Useable": True, "MaxCountPerUse": per_use, "IsRandom": True, "Selectable": False,
            "RewardCodeName": [c for c, _, _ in entries], "RewardQuantity": [q for _, q, _ in entries],
            "RewardRatio": [r for _, _, r in entries], "Duration": 0, "BoxRarity": box_rarity,
            "BoxElement": box_element}


def choice_box(code, entries, box_rarity="NONE", per_use=10):
    return {"CodeName": code, "Useable": True, "MaxCountPerUse": per_use, "IsRandom": False, "Selectable": True,
            "RewardCodeName": [c for c, _ in entries], "RewardQuantity": [q for _, q in entries],
            "RewardRatio": [], "Duration": 0, "BoxRarity": box_rarity, "BoxElement": "NONE"}


def items():
    special = {
        "HIRE_TICKET_POUCH": random_box("HIRE_TICKET_POUCH", [("HIRE_TICKET", 5, 1)]),
        "RARE_HERO_BOX": random_box("RARE_HERO_BOX", [(h, 1, 1) for h in RARE], "RARE"),
        "EPIC_HERO_BOX": random_box("EPIC_HERO_BOX", [(h, 1, 1) for h in EPIC], "EPIC"),
        "LEGEND_HERO_BOX": random_box("LEGEND_HERO_BOX", [(h, 1, 1) for h in LEGEND], "LEGENDARY"),
        # Mostly a rare hero, with a one-in-six chance of a legend.
        "RARE_LEGEND_HERO_BOX": random_box("RARE_LEGEND_HERO_BOX",
                                           [(h, 1, 10) for h in RARE] + [(h, 1, 3) for h in LEGEND], "RARE_LEGEND"),
        # The player picks any epic or legendary hero (sold above a random legend box).
        "EPIC_LEGEND_HERO_BOX": choice_box("EPIC_LEGEND_HERO_BOX", [(h, 1) for h in EPIC + LEGEND], "EPIC_LEGEND",
                                           per_use=1),
        "GEM_BOX": random_box("GEM_BOX", [("GEM", 20, 50), ("GEM", 50, 30), ("GEM", 100, 15), ("GEM", 300, 5)]),
        "GOLD_BOX": random_box("GOLD_BOX", [("GOLD", 10000, 50), ("GOLD", 30000, 30), ("GOLD", 100000, 15),
                                            ("GOLD", 300000, 5)]),
        "EVO_STONE_BOX": random_box("EVO_STONE_BOX", [("EVO_STONE", 5, 50), ("EVO_STONE", 10, 30),
                                                      ("EVO_STONE", 20, 15), ("EVO_STONE", 50, 5)]),
    }
    for element in ELEMENTS:
        code = element + "_POINT_BOX"
        point = element + "_POINT"
        special[code] = random_box(code, [(point, 5000, 50), (point, 20000, 30), (point, 50000, 15),
                                          (point, 200000, 5)], box_element=element)
    for code, amount in [("ELEMENT_POINT_SELECT_100K", 100000), ("ELEMENT_POINT_SELECT_500K", 500000),
                         ("ELEMENT_POINT_SELECT_1M", 1000000), ("ELEMENT_POINT_SELECT_2M", 2000000)]:
        special[code] = choice_box(code, [(e + "_POINT", amount) for e in ELEMENTS])
    out = []
    for code in RESOURCES:
        out.append(special.get(code) or info_item(code, TICKET_MINUTES.get(code, 0)))
    return {"ListItems": out}


# ---- Equipment: carried for the equipment store -------------------------------
def equipment():
    def opt(kind, lo, hi, apply, rate):
        return {"type": kind, "minValue": lo, "maxValue": hi, "applyType": apply, "rateRandom": rate}
    attack = [opt("DMG", 2, 6, "SINGLE", 40), opt("CRIT_RATE", 1, 3, "SINGLE", 30),
              opt("CRIT_DMG", 5, 15, "SINGLE", 20), opt("AMOR_PEN", 2, 5, "SINGLE", 10)]
    defence = [opt("HP", 2, 6, "SINGLE", 40), opt("AMOR", 2, 6, "SINGLE", 35),
               opt("REDUCE_RECEIVED_DMG_PERCENT", 1, 3, "SINGLE", 25)]
    team = [opt("EXTRA_DMG_PERCENT", 1, 3, "ELEMENT", 30), opt("BONUS_GOLD_STAGE", 2, 5, "ALL_TEAM", 25),
            opt("BONUS_RETURN", 2, 5, "ALL_TEAM", 20), opt("OFFILINE_REWARD_EFF_UP", 2, 5, "ALL_TEAM", 15),
            opt("REDUCE_RUSH_COOLDOWN", 1, 3, "ALL_TEAM", 5), opt("OFFILINE_SPEEDUP", 1, 3, "ALL_TEAM", 3),
            opt("BONUS_STAGE_RUSH", 1, 2, "ALL_TEAM", 2)]
    out = []
    for i, element in enumerate(ELEMENTS, start=1):
        out.append({"id": i, "Opts": [attack, defence, team], "element": element})
    return {"ListItems": out}


# ---- Drone searches --------------------------------------------------------
# (reward, quantity, shown chance in percent). PercentCalculate is the running
# sum of the shown chances.
DRONES = [
    ("DRONE1", "Scout drone", 1800, 3, [
        ("GOLD", 15000, 30), ("NOVICE_PIECE", 15, 20), ("ACADEMY_COIN", 400, 15), ("EVO_STONE", 4, 15),
        ("GEM", 30, 10), ("STAR_POINT", 8, 7), ("HIRE_TICKET", 1, 2), ("RARE_HERO_BOX", 1, 1)]),
    ("DRONE2", "Cargo drone", 3600, 4, [
        ("GOLD", 40000, 25), ("EVO_STONE", 10, 18), ("EXPERT_PIECE", 6, 15), ("GEM", 60, 12),
        ("MOJO", 40, 10), ("STAR_POINT", 15, 10), ("HIRE_TICKET", 2, 5), ("RARE_HERO_BOX", 1, 4),
        ("EPIC_HERO_BOX", 1, 1)]),
    ("DRONE3", "Strike drone", 7200, 5, [
        ("GOLD", 80000, 26), ("EVO_STONE", 15, 20), ("GEM", 80, 15), ("EXPERT_PIECE", 12, 12),
        ("MOJO", 60, 10), ("SUPER_STAR_POINT", 2, 9), ("RARE_HERO_BOX", 1, 5), ("EPIC_HERO_BOX", 1, 2.5),
        ("LEGEND_HERO_BOX", 1, 0.5)]),
]


def drones():
    out = []
    for code, name, seconds, count, entries in DRONES:
        view = [c for _, _, c in entries]
        sums, total = [], 0.0
        for c in view:
            total = round(total + c, 4)
            sums.append(total)
        assert abs(total - 100) < 1e-6, code
        out.append({"CodeName": code, "Name": name, "TimeSearch": seconds, "CountSearch": count,
                    "RewardType": [r for r, _, _ in entries], "RewardCount": [q for _, q, _ in entries],
                    "PercentView": view, "PercentCalculate": sums})
    return {"listDroneSearch": out}


# ---- Missions --------------------------------------------------------------
# Seconds a mission of each star runs.
MISSION_TIME = {1: 1800, 2: 3600, 3: 7200, 4: 10800, 5: 14400, 6: 21600, 7: 28800}
# Name keys by reward kind (localization keys of the mission names).
MISSION_NAME = {
    "GOLD": "Mission_GoldConvoy", "NOVICE_PIECE": "Mission_TrainingCamp", "ACADEMY_COIN": "Mission_AcademyEscort",
    "EVO_STONE": "Mission_StoneQuarry", "GEM": "Mission_GemVault", "HIRE_TICKET": "Mission_Recruiting",
    "STAR_POINT": "Mission_StarWatch", "DRONE1": "Mission_DroneSalvage", "DRONE2": "Mission_DroneSalvage",
    "DRONE3": "Mission_DroneSalvage", "EXPERT_PIECE": "Mission_ExpertDrill", "MOJO": "Mission_MojoRitual",
    "RARE_HERO_BOX": "Mission_HeroRescue", "EPIC_HERO_BOX": "Mission_HeroRescue",
    "LEGEND_HERO_BOX": "Mission_LegendHunt",
    "SUPER_STAR_POINT": "Mission_StarWatch", "UNION_COIN": "Mission_UnionAid",
}
# (star, reward, quantity, weight) per list.
MISSION_LISTS = {
    "listRewardRandom": (1, [
        (1, "GOLD", 10000, 20), (1, "NOVICE_PIECE", 10, 15), (1, "ACADEMY_COIN", 200, 10),
        (2, "GOLD", 20000, 15), (2, "EVO_STONE", 3, 12), (2, "GEM", 20, 10),
        (3, "GEM", 40, 10), (3, "EVO_STONE", 6, 8), (3, "HIRE_TICKET", 1, 6), (3, "STAR_POINT", 10, 6),
        (4, "GEM", 60, 6), (4, "DRONE1", 1, 5), (4, "EXPERT_PIECE", 5, 5), (4, "MOJO", 30, 4),
        (5, "GEM", 100, 3), (5, "DRONE2", 1, 3), (5, "EVO_STONE", 15, 3), (5, "RARE_HERO_BOX", 1, 2),
        (6, "GEM", 150, 3), (6, "DRONE3", 1, 2), (6, "SUPER_STAR_POINT", 2, 2),
        (7, "EPIC_HERO_BOX", 1, 2), (7, "GEM", 250, 2)]),
    # Card 1 (sold at 100 gems): three- and four-star missions.
    "listReward1": (101, [
        (3, "GEM", 80, 25), (3, "EVO_STONE", 15, 20), (3, "HIRE_TICKET", 2, 15), (4, "GEM", 150, 15),
        (4, "DRONE1", 1, 10), (4, "UNION_COIN", 200, 10), (4, "RARE_HERO_BOX", 1, 5)]),
    # Card 2 (250 gems): five- and six-star missions.
    "listReward2": (201, [
        (5, "GEM", 250, 25), (5, "EVO_STONE", 50, 20), (5, "DRONE2", 1, 15), (5, "RARE_HERO_BOX", 1, 15),
        (6, "GEM", 300, 10), (6, "SUPER_STAR_POINT", 5, 10), (6, "EPIC_HERO_BOX", 1, 5)]),
    # Card 3 (500 gems): six- and seven-star missions.
    "listReward3": (301, [
        (6, "GEM", 450, 25), (6, "DRONE3", 1, 20), (6, "EVO_STONE", 80, 20), (7, "EPIC_HERO_BOX", 1, 22),
        (7, "GEM", 800, 10), (7, "LEGEND_HERO_BOX", 1, 3)]),
}
ANY = ["NONE"]
ONE_ELEMENT = ["THUNDER", "WOOD", "FIRE", "WATER"]
# Requirement candidates by star: heroes to send, star, element, lowest rarity.
MISSION_REQUIRE = {
    1: ([1], [4], ANY, ["RARE"]),
    2: ([1, 2], [4], ANY, ["RARE"]),
    3: ([2], [4, 5], ANY + ANY + ONE_ELEMENT, ["RARE"]),
    4: ([2, 3], [5], ANY + ONE_ELEMENT, ["RARE", "EPIC"]),
    5: ([3], [5, 6], ONE_ELEMENT, ["EPIC"]),
    6: ([3, 4], [6], ONE_ELEMENT, ["EPIC"]),
    7: ([4], [6, 7], ONE_ELEMENT, ["EPIC", "LEGENDARY"]),
}


def missions():
    out = {}
    for name in ["listReward1", "listReward2", "listReward3", "listRewardRandom"]:
        first_id, entries = MISSION_LISTS[name]
        rows_out, total = [], 0
        for n, (star, reward, qty, weight) in enumerate(entries):
            total += weight
            rows_out.append({"STT": first_id + n, "Content": MISSION_NAME[reward], "Star": star,
                             "Time": MISSION_TIME[star], "RewardType": reward, "RewardCount": qty, "Chance": weight,
                             "Type": 0, "ChanceCalculate": total})
        out[name] = rows_out
    out["listRequire"] = [{"STT": star, "MissionStar": star, "SlotHero": slots, "StarRequire": stars,
                           "ElementRequire": elements, "RarityRequire": rarity}
                          for star, (slots, stars, elements, rarity) in sorted(MISSION_REQUIRE.items())]
    out["listReward"] = []
    return out


# ---- Battle pass -------------------------------------------------------------
BP_LEVELS = 30


def battle_pass():
    free_cycle = [("GEM", 30), ("EVO_STONE", 5), ("BATTLE_PASS_COIN", 20), ("DRONE1", 1), ("MISSION_CARD_1", 1),
                  ("HIRE_TICKET", 1), ("PRODUCTION_BOOST_TICKET", 1), ("STAR_POINT", 20)]
    premium_cycle = [("GEM", 100), ("BATTLE_PASS_COIN", 50), ("EVO_STONE", 20), ("DRONE2", 1), ("MOJO", 50),
                     ("SUPER_STAR_POINT", 2), ("MISSION_CARD_2", 1), ("BATTLE_PASS_COIN", 60)]
    free, premium = [], []
    for lvl in range(BP_LEVELS):
        if lvl % 10 == 9:
            free.append(("RARE_HERO_BOX", 1))
        elif lvl % 3 == 0:
            free.append(("GOLD", 20000 + 5000 * lvl))
        else:
            free.append(free_cycle[lvl % len(free_cycle)])
        if lvl == BP_LEVELS - 1:
            premium.append(("LEGEND_HERO_BOX", 1))
        elif lvl % 5 == 4:
            premium.append(("EPIC_HERO_BOX", 1))
        elif lvl == 19:
            premium.append(("DRONE3", 1))
        elif lvl % 4 == 2:
            premium.append(("GOLD", 100000 + 10000 * lvl))
        else:
            premium.append(premium_cycle[lvl % len(premium_cycle)])
    out = {"PurchaseLevelCost": 100,
           # Exp per counted action (the actions the game reports to the pass).
           "Actions": ["COMPLETE_DAILY_QUEST", "ELEMENT_BATTLE", "COLLECT_ALPHABET", "COMBINE_NOVICE10",
                       "COMBINE_NOVICE11"],
           "Points": [20, 20, 30, 5, 10]}
    out["FreeReward"], out["FreeQuantity"] = rows(*free)
    out["PremiumReward"], out["PremiumQuantity"] = rows(*premium)
    out["ExpPerLevel"] = [200 + 10 * lvl for lvl in range(BP_LEVELS)]
    out["DayDurations"] = 28
    return out


# ---- Training floors -----------------------------------------------------------
TRAINING_FLOORS = 100
# Opponent slots on the 5 x 5 grid, front column first.
TRAINING_SLOTS = [10, 5, 15, 11, 6, 16]


def training():
    out = []
    for f in range(TRAINING_FLOORS):
        count = min(6, 1 + f // 8)
        if f < 20:
            pool = RARE
        elif f < 50:
            pool = EPIC + RARE
        else:
            pool = LEGEND + EPIC
        heroes = [pool[(f * 7 + k * 5) % len(pool)] for k in range(count)]
        # No hero twice on one floor.
        seen = []
        for h in heroes:
            while h in seen:
                h = pool[(pool.index(h) + 1) % len(pool)]
            seen.append(h)
        atk = 3000 * 1.055 ** f
        star = 4 + min(3, f // 25)
        rewards = [("GOLD", round_to(20000 * 1.04 ** f, 1000)), ("GEM", 20 + 2 * (f // 10))]
        if f % 5 == 4:
            rewards.append(("EVO_STONE", 10 + f // 5))
        if f % 25 == 24:
            rewards.append(("EPIC_HERO_BOX", 1))
        elif f % 10 == 9:
            rewards.append(("RARE_HERO_BOX", 1))
        out.append({"ID": f + 1, "CodeName": seen, "Star": [star] * count, "Slot": TRAINING_SLOTS[:count],
                    "ATK": round(atk), "DEF": round(atk * 0.12), "HP": round(atk * 10),
                    "CritRate": 5 + f // 5, "CritDamage": 50 + f, "ArmorNegation": f // 10,
                    "DamageReduce": f // 10, "ExtraDamage": f // 5,
                    "RewardName": [c for c, _ in rewards], "RewardQuality": [q for _, q in rewards]})
    return {"listData": out}


# ---- Element boss stages ---------------------------------------------------------
ELEMENT_STAGES = 30


def element():
    out = []
    for i in range(ELEMENT_STAGES):
        out.append({"Stage": i + 1,
                    "RewardGold": round_to(10000 * 1.13 ** i, 1000),
                    "RewardElement": round_to(3000 * 1.15 ** i, 100),
                    # Matched to the campaign boss of stage 150 + 50 * i (LevelDesign).
                    "ATK": round_to(9000 * 1.11 ** i, 10),
                    "HP": round_to(400000 * 1.22 ** i, 1000),
                    "DEF": round_to(150 * 1.12 ** i, 1)})
    # The boss walks in to (3, 0), waits, then circles its home at (4, 0) while the fight runs.
    boss_move = {
        "houseMove": {"moveOnHouseRule": 0, "moveOnHouseEase": "InOutSine", "moveOnHouseTime": 1.6,
                      "v3_MoveOnStartOffset": [0.0, 0.0, 0.0], "v3_MoveOnEndOffset": [0.0, 0.0, 0.0]},
        "pathMove": {"delay": 0.0,
                     "pathArray": [[3.0, 0.0, 0.0], [3.6, 1.6, 0.0], [4.4, 0.0, 0.0], [3.6, -1.6, 0.0],
                                   [3.0, 0.0, 0.0]],
                     "isClosePath": False, "pathType": "CatmullRom"},
        "speedMove": 1.2,
    }
    return {"listData": out, "bossMove": boss_move}


# ---- Ranking rewards ---------------------------------------------------------
RANK_BANDS = [99, 95, 90, 80, 70, 50, 30, 10, 0]


def ranking():
    # Band rewards of the 3-day newbie ranking; longer rankings pay more.
    base = {
        99: [("GEM", 500), ("GOLD_TOKEN", 5), ("SILVER_TOKEN", 30)],
        95: [("GEM", 400), ("GOLD_TOKEN", 2), ("SILVER_TOKEN", 20)],
        90: [("GEM", 300), ("SILVER_TOKEN", 20)],
        80: [("GEM", 250), ("SILVER_TOKEN", 15)],
        70: [("GEM", 200), ("SILVER_TOKEN", 10)],
        50: [("GEM", 150), ("SILVER_TOKEN", 5)],
        30: [("GEM", 100), ("UNION_COIN", 100)],
        10: [("GEM", 60), ("UNION_COIN", 50)],
        0: [("GEM", 30), ("UNION_COIN", 20)],
    }
    out = {}
    for t, factor in enumerate([1, 1.5, 2, 2.5]):
        lst = []
        for p in RANK_BANDS:
            rewards = [(c, int(round(q * factor))) for c, q in base[p]]
            lst.append({"Percent": p, "RewardCodeName": [c for c, _ in rewards],
                        "RewardQuantity": [q for _, q in rewards], "Type": t})
        out["listRanking%d" % (t + 1)] = lst
    return out


TABLES = {
    "CheckinRewardConfig": checkin,
    "ItemSystemConfig": items,
    "EquipmentSystemConfig": equipment,
    "ConfigDroneSearchManager": drones,
    "ConfigMissionManager": missions,
    "BattlePassConfig": battle_pass,
    "TrainingModeConfig": training,
    "ElementModeConfig": element,
    "RankingRewardManager": ranking,
}


def main(argv):
    return genout.run_tables(TABLES.items(), argv, __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
