#include "game/battle/find/FE_PurpleLightningNearest.h"

#include "engine/objects/Transform.h"
#include "game/battle/ScenePlayController.h"

IObject* FE_PurpleLightningNearest::Find(const IObjectList& objects, engine::Vector3 posStart,
                                         const std::vector<int>& lsExcept) {
    const ScenePlayController* field = ScenePlayController::Instance();
    if (!field) return nullptr;  // no bounds, nowhere inside them
    IObject* choice = nullptr;
    float best = 10000.0f;
    for (const auto& entry : objects) {
        IObject* u = Candidate(entry, &lsExcept);
        if (!u) continue;
        engine::Vector3 q = u->transform()->position();
        float s = SqrDistance2D(posStart, q);
        bool inside = field->boundDamageL < q.x && q.x < field->boundDamageR && field->boundDamageD < q.y &&
                      q.y < field->boundDamageT;
        if (1.0f < s && s < best && inside) {
            choice = u;
            best = s;
        }
    }
    return choice;
}
