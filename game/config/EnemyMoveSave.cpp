#include "game/config/EnemyMoveSave.h"

#include "game/config/ConfigReader.h"

EnemyMoveSave EnemyMoveSave::Read(ConfigObject& o) {
    EnemyMoveSave g;
    g.m_delayStart = o.Get<float>("m_delayStart", 0.0f);
    g.m_timeOffset = o.Get<float>("m_timeOffset", 0.0f);
    g.m_timeDelayShoot = o.Get<float>("m_timeDelayShoot", 0.0f);
    g.speedMoving = o.Get<float>("speedMoving", 5.0f);
    g.rotate = o.Get<bool>("rotate", false);
    g.enemyMoveType = o.Get<EnemyMove>("enemyMoveType", EnemyMove::GO_HOUSE);
    if (g.m_delayStart < 0) o.Error("m_delayStart", "must not be negative");
    if (g.m_timeOffset < 0) o.Error("m_timeOffset", "must not be negative");
    if (!(g.speedMoving > 0)) o.Error("speedMoving", "must be above 0");
    g.enemyConfig = o.GetRows("enemyConfig", [](ConfigObject& e) {
        EnemyConfig c;
        c.enemyID = e.Get<int>("enemyID");
        c.houseID = e.Get<int>("houseID");
        return c;
    });
    g.startMoveNodesData =
        o.GetObject("startMoveNodesData", [](ConfigObject& p) { return PathData::Read(p); });
    return g;
}
