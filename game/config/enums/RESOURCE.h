#pragma once

#include "game/config/enums/EnumTraits.h"

// The resources GOLD..ELEMENT_POINT_SELECT_100K, numbered on from the member before
// them (RESOURCE and REWARD: 1..48). The element points are the ELEMENT/ZONE name
// plus "_POINT" (THUNDER_POINT 5 .. WOOD_POINT 8); features build them that way.
// clang-format off
#define MS_ENUM_RESOURCE_ITEMS(X)                                                             \
    X(GOLD) X(GEM) X(DIAMOND) X(ACADEMY_COIN)                                                 \
    X(THUNDER_POINT) X(FIRE_POINT) X(WATER_POINT) X(WOOD_POINT)                               \
    X(EVO_STONE) X(MOJO) X(NOVICE_PIECE) X(EXPERT_PIECE) X(PRODUCTION_BOOST_TICKET)           \
    X(AUTO_PLAY_TICKET) X(HIRE_TICKET) X(HIRE_TICKET_POUCH) X(STAR_POINT) X(SUPER_STAR_POINT) \
    X(SILVER_ARTIFACT_COIN) X(GOLD_ARTIFACT_COIN) X(BATTLE_PASS_COIN) X(UNION_COIN)           \
    X(MISSION_CARD_1) X(MISSION_CARD_2) X(MISSION_CARD_3) X(ARTIFACT_EVO_STONE)               \
    X(RARE_HERO_BOX) X(EPIC_HERO_BOX) X(LEGEND_HERO_BOX) X(NEWBIE_COIN)                       \
    X(DRONE1) X(DRONE2) X(DRONE3) X(GEM_BOX) X(GOLD_BOX) X(FIRE_POINT_BOX)                    \
    X(THUNDER_POINT_BOX) X(WOOD_POINT_BOX) X(WATER_POINT_BOX) X(RARE_LEGEND_HERO_BOX)         \
    X(EPIC_LEGEND_HERO_BOX)                                                                   \
    X(ELEMENT_POINT_SELECT_500K) X(ELEMENT_POINT_SELECT_1M) X(ELEMENT_POINT_SELECT_2M)        \
    X(EVO_STONE_BOX) X(GOLD_TOKEN) X(SILVER_TOKEN) X(ELEMENT_POINT_SELECT_100K)
// clang-format on

// Every currency, ticket, box and token; the NAME is the saved key and reward code.
// clang-format off
#define MS_ENUM_RESOURCE(X)   \
    X(NONE, 0)                \
    MS_ENUM_RESOURCE_ITEMS(X) \
    X(TOTAL)
// clang-format on
MS_DEFINE_ENUM(RESOURCE, MS_ENUM_RESOURCE)
