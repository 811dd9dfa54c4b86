#!/usr/bin/env python3
"""Builds assets/config/TutSystemConfig.json, the step rows of the fourteen
tutorials, from the compact description below.

    tools/gen/tutorials.py           write the table
    tools/gen/tutorials.py --check   exit 1 when the committed table differs

A step is (type, emotion, targets, rewards, progress):
- type: Full (full-screen guide with text), Popup (small guide with text
  that blocks the screen but its raised targets), PopupNoBlock (the same
  without the blocker, for steps that wait for a move on the battle field,
  whose targets are not raised), Arrow (arrow only: the step waits for the player's action),
  NONE (passes at once). Only the steps that have a text in the text table
  are Full or Popup; the others wait as Arrow steps.
- targets: the TutObj ids the step points at, in order.
- rewards: (code, quantity) granted when the step is finished.
- progress: C saves the step as a checkpoint (every step that grants
  something is one, so a restart never grants it twice), D saves the
  tutorial as done (its last step).
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lib'))
import genout  # noqa: E402


ARROW_UP = 1.2     # arrow above its target
ARROW_DOWN = -1.2  # arrow below its target (drawn flipped)


def S(kind, emotion="NONE", targets=(), rewards=(), progress="", arrow=ARROW_UP):
    return (kind, emotion, list(targets), list(rewards), progress, arrow)


TUTORIALS = {
    "DispatchAndMerge": [
        S("Full", "hi"),                                          # 0 welcome
        S("Full", "guide"),                                       # 1 the squad and the ship
        S("PopupNoBlock", "guide", ["Ship"], arrow=ARROW_DOWN),   # 2 tap the ship: a novice drops
        S("Arrow"),                                               # 3 the new unit popup closes
        S("Popup", "happy"),                                      # 4
        S("PopupNoBlock", "guide", ["Ship"], arrow=ARROW_DOWN),   # 5 fill the field
        S("Popup", "guide"),                                      # 6 merging explained
        S("PopupNoBlock", "guide", ["Novice1_1", "Novice1_2"]),   # 7 merge two NOVICE1
        S("Arrow"),                                               # 8 merge result closes
        S("Popup", "happy"),                                      # 9
        S("PopupNoBlock", "guide"),                               # 10 merge two NOVICE3
        S("Arrow", rewards=[("GOLD", 1000)], progress="C"),       # 11 merge result closes
        S("Arrow"),                                               # 12 reward popup closes
        S("PopupNoBlock", "fighting"),                            # 13 merge two NOVICE4
        S("Arrow", rewards=[("GEM", 50)], progress="C"),          # 14 merge result closes
        S("Arrow"),                                               # 15 reward popup closes
        S("Full", "happy", progress="D"),                         # 16
    ],
    "LevelUpAcademy": [
        S("Full", "guide"),                                       # 0
        S("Popup", "guide", ["Menu"]),                            # 1 open the menu
        S("Popup", "guide", ["ShortcutAcademy"]),                 # 2 open the academy
        S("Popup", "happy", rewards=[("ACADEMY_COIN", 100)], progress="C"),  # 3
        S("Arrow"),                                               # 4 reward popup closes
        S("Arrow", targets=["ReduceProductButton"]),              # 5 research faster production
        S("Popup", "happy", ["AcademyBackButton"]),               # 6
        S("Arrow", targets=["AcademyBackButton"], progress="D"),  # 7 leave the academy
    ],
    "DoubleTapMerge": [
        S("PopupNoBlock", "guide"),                               # 0 merge NOVICE5
        S("Arrow", rewards=[("GOLD", 2000)], progress="C"),       # 1 merge result closes
        S("Arrow"),                                               # 2 reward popup closes
        S("PopupNoBlock", "guide"),                               # 3 merge NOVICE6
        S("Arrow", rewards=[("GEM", 30)], progress="C"),          # 4 merge result closes
        S("Arrow"),                                               # 5 reward popup closes
        S("PopupNoBlock", "guide"),                               # 6 merge NOVICE7
        S("Arrow", rewards=[("GOLD", 5000)], progress="C"),       # 7 merge result closes
        S("Arrow"),                                               # 8 reward popup closes
        S("Popup", "happy", rewards=[("PRODUCTION_BOOST_TICKET", 1)], progress="C"),  # 9
        S("Arrow"),                                               # 10 reward popup closes
        S("Popup", "guide"),                                      # 11 double tap explained
        S("PopupNoBlock", "guide", ["Novice2_1"]),                # 12 double-tap a NOVICE2
        S("Popup", "happy"),                                      # 13
        S("PopupNoBlock", "guide"),                               # 14 merge NOVICE8
        S("Arrow", rewards=[("GEM", 50)], progress="C"),          # 15 merge result closes
        S("Arrow"),                                               # 16 reward popup closes
        S("PopupNoBlock", "fighting"),                            # 17 merge NOVICE9
        S("Arrow", rewards=[("GOLD", 10000)], progress="C"),      # 18 merge result closes
        S("Arrow", progress="D"),                                 # 19 reward popup closes
    ],
    "FirstHero": [
        S("Full", "hi"),                                          # 0
        S("Full", "guide"),                                       # 1
        S("Arrow", targets=["Novice10_1", "Novice10_2"]),         # 2 merge two NOVICE10
        # Gold for MIDORI's levels 2 to 50 (EPIC level-up costs).
        S("Arrow", rewards=[("GOLD", 125000)], progress="C"),     # 3 the hero popup closes
        S("Arrow"),                                               # 4 reward popup closes
        S("Full", "happy"),                                       # 5
        S("Arrow", targets=["Menu"]),                             # 6 open the menu
        S("Arrow", targets=["ShortcutHero"]),                     # 7 open the heroes
        S("Popup", "guide", ["MidoriLevelUpBtn"]),                # 8
        S("Arrow", targets=["MidoriLevelUpBtn"], progress="C"),   # 9 MIDORI to level 50
        S("Popup", "happy", ["HeroBackBtn"]),                     # 10
        S("Arrow", targets=["HeroBackBtn"], progress="D"),        # 11 leave the hero screen
    ],
    "FirstReturn": [
        S("Full", "guide"),                                       # 0 stage 40 reached
        S("Popup", "guide", ["Menu"]),                            # 1
        S("Popup", "guide", ["ShortcutReturn"]),                  # 2
        S("Arrow", targets=["ButtonReturn"]),                     # 3
        S("Arrow", targets=["ButtonReturn"]),                     # 4 the return popup
        S("Arrow", targets=["ThunderZoneButton"]),                # 5 the zone map
        S("Arrow", targets=["ConfirmReturnButton"], progress="D"),  # 6 the zone confirmation
    ],
    "FirstUpgrade": [
        S("Full", "guide"),                                       # 0
        S("Arrow", targets=["Menu"]),                             # 1
        S("Arrow", targets=["ShortcutHero"]),                     # 2
        S("Arrow", targets=["AvatarMidori"]),                     # 3 the hero detail
        S("Arrow", targets=["UpgradeButton"]),                    # 4 the upgrade tab
        # Wood points for MIDORI's first slot up to level 50 (EPIC upgrade costs).
        S("Popup", "guide", ["AtkUpgradeButton"], rewards=[("WOOD_POINT", 30000)], progress="C"),  # 5
        S("Arrow", targets=["AtkUpgradeButton"]),                 # 6 slot 0 to level 50
        S("Popup", "happy", progress="D"),                        # 7
    ],
    "FirstAutoPlay": [
        S("Popup", "guide"),                                      # 0
        S("Arrow", targets=["ShortcutAutoPlay"]),                 # 1 the auto play popup
        S("Arrow", targets=["FreeAutoPlay"]),                     # 2 choose a kind
        S("Popup", "happy", rewards=[("AUTO_PLAY_TICKET", 2)], progress="D"),  # 3
    ],
    "SetupName": [
        S("Full", "request"),                                     # 0
        S("Arrow"),                                               # 1 the name change
        S("Full", "happy", rewards=[("GEM", 50)], progress="D"),  # 2
    ],
    "FirstEvo": [
        S("Full", "guide"),                                       # 0
        S("Popup", "guide", ["Menu"]),                            # 1
        S("Arrow", targets=["Menu"]),                             # 2
        S("Arrow", targets=["ShortcutHero"]),                     # 3
        S("Arrow", targets=["AvatarMidori"]),                     # 4 the hero detail
        # A MIDORI copy plus the gold and stones of an EPIC star-4 evolve.
        S("Popup", "happy", rewards=[("MIDORI", 1), ("GOLD", 40000), ("EVO_STONE", 10)], progress="C"),  # 5
        S("Arrow"),                                               # 6 reward popup closes
        S("Arrow", targets=["EvoButton"]),                        # 7 the evolve popup
        S("Arrow", targets=["ConfirmEvoButton"]),                 # 8 evolve
        S("Full", "happy", progress="D"),                         # 9
    ],
    "TrainingTut": [
        S("Full", "fighting"),                                    # 0
        S("Arrow", targets=["Menu"]),                             # 1
        S("Arrow", targets=["TrainingShortcutBtn"]),              # 2 the floor list
        S("Full", "guide"),                                       # 3
        S("Popup", "guide", ["ChallengeBtn"]),                    # 4
        S("Arrow", targets=["ChallengeBtn"]),                     # 5 challenge
        S("Popup", "guide", ["EditDeckBtn"]),                     # 6
        S("Arrow", targets=["EditDeckBtn"]),                      # 7 edit the team
        S("Popup", "guide", ["FirstHeroInFormation"]),            # 8
        S("Arrow", targets=["FirstHeroInFormation"]),             # 9 choose a hero
        S("Arrow", targets=["SaveDeckBtn"]),                      # 10 close the team
        S("Arrow", targets=["StartChallengeBtn"]),                # 11 start the fight
        S("Arrow", progress="C"),                                 # 12 back at the floor list
        S("Full", "happy"),                                       # 13
        S("Arrow"),                                               # 14 reward popup closes
        S("Full", "happy", progress="D"),                         # 15
    ],
    "SecretaryTut": [
        S("Full", "hi"),                                          # 0
        S("Popup", "guide", ["Menu"]),                            # 1
        S("Arrow", targets=["Menu"]),                             # 2
        S("Arrow", targets=["SecretaryShortcutBtn"]),             # 3 the commander screen
        S("Full", "guide"),                                       # 4
        S("Full", "happy", rewards=[("GEM", 50)], progress="C"),  # 5
        S("Full", "invite", progress="D"),                        # 6
    ],
    "DroneTut": [
        S("Full", "guide"),                                       # 0
        S("Popup", "guide", ["Menu"]),                            # 1
        S("Arrow", targets=["Menu"]),                             # 2
        S("Arrow", targets=["DroneShortcutBtn"]),                 # 3 the drone screen
        S("Full", "guide"),                                       # 4
        S("Popup", "happy", rewards=[("DRONE1", 1)], progress="C"),  # 5
        S("Arrow"),                                               # 6 reward popup closes
        S("Arrow", targets=["Drone1Btn"]),                        # 7 the drone info
        S("Arrow", targets=["StartSearchBtn"]),                   # 8 start: the reward list opens
        S("Arrow", targets=["SearchConfirmBtn"]),                 # 9 confirm it
        S("Full", "happy", progress="D"),                         # 10
    ],
    "HireTut": [
        S("Full", "hi"),                                          # 0
        S("Popup", "guide", ["Menu"]),                            # 1
        S("Arrow", targets=["Menu"]),                             # 2
        S("Arrow", targets=["HireShortcutBtn"]),                  # 3 the hire screen
        S("Popup", "guide", rewards=[("HIRE_TICKET", 2)], progress="C"),  # 4
        S("Popup", "guide"),                                      # 5
        S("Full", "happy", progress="D"),                         # 6
    ],
    "AlphabetTut": [
        S("Full", "hi"),                                          # 0
        S("Popup", "guide"),                                      # 1
        S("Popup", "guide", ["AlphabetShortcutBtn"]),             # 2
        S("Arrow", targets=["AlphabetShortcutBtn"], progress="D"),  # 3 the alphabet popup
    ],
}

PROGRESS = {"": "NONE", "C": "Checkpoint", "D": "Done"}


def build():
    rows = []
    for tut, steps in TUTORIALS.items():
        assert steps[-1][4] == "D", tut
        for n, (kind, emotion, targets, rewards, progress, arrow) in enumerate(steps):
            rows.append({
                "Tutorial": tut,
                "Step": n,
                "Type": kind,
                "Emotion": emotion,
                "RewardCodeName": [c for c, _ in rewards],
                "RewardQuantity": [q for _, q in rewards],
                "ListObject": targets,
                "ArrowOffsetY": arrow if targets else 0,
                "ProgressType": PROGRESS[progress],
            })
    return {"AllTuts": rows}


def main(argv):
    return genout.run_tables([('TutSystemConfig', build)], argv, __file__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
