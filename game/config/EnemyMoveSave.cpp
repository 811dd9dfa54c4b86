/*
 * Fills one wave group from its JSON object, with fallback values matching the struct's own
 * initialisers. Range faults are reported on the object and reading continues, so the caller still
 * gets a filled group.
 */
#include "game/config/EnemyMoveSave.h"

#include "game/config/ConfigReader.h"

EnemyMoveSave EnemyMoveSave::Read(ConfigObject& o) {
    EnemyMoveSave g;
    o.Field("m_delayStart", g.m_delayStart, 0.0f);
    o.Field("m_timeOffset", g.m_timeOffset, 0.0f);
    o.Field("m_timeDelayShoot", g.m_timeDelayShoot, 0.0f);
    o.Field("speedMoving", g.speedMoving, 5.0f);
    o.Field("rotate", g.rotate, false);
    o.Field("enemyMoveType", g.enemyMoveType, EnemyMove::GO_HOUSE);
    if (g.m_delayStart < 0) o.Error("m_delayStart", "must not be negative");
    if (g.m_timeOffset < 0) o.Error("m_timeOffset", "must not be negative");
    // The negated comparison rejects zero and negatives, and would reject NaN as well.
    if (!(g.speedMoving > 0)) o.Error("speedMoving", "must be above 0");
    g.enemyConfig = o.GetRows("enemyConfig", [](ConfigObject& e) {
        EnemyConfig c;
        e.Field("enemyID", c.enemyID);
        e.Field("houseID", c.houseID);
        return c;
    });
    g.startMoveNodesData =
        o.GetObject("startMoveNodesData", [](ConfigObject& p) { return PathData::Read(p); });
    return g;
}
