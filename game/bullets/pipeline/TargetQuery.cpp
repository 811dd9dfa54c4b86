#include "game/bullets/pipeline/TargetQuery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/find/TargetList.h"
#include "game/bullets/pipeline/CheckColliderWithObject.h"
#include "game/bullets/pipeline/OverlapBox.h"

namespace {
// Beyond this the float rounding of a box edge could pass a unit the walk
// would see: such a list is walked in full.
constexpr float kGridReach = 1e4f;
constexpr float kSlack = 0.01f;
// A step's first searches of a list read its copy through: building the grid
// pays only for more of them.
constexpr int kSearchesBeforeGrid = 4;

// The grid over one list's step pack.
struct Copy {
    const IObjectList* list = nullptr;
    const engine::Ref<IObject>* data = nullptr;
    std::size_t size = 0;
    std::uint64_t step = 0;
    std::vector<std::uint8_t> canCheck;  // packed with a finite position
    std::vector<OverlapBox> points;
    CheckColliderWithObject grid;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float startReach = 1.0f;
    bool gridSafe = true;
    bool gridBuilt = false;
    int searches = 0;

    void Take(const IObjectList& from, const TargetList& pack, std::uint64_t stepNow);
};

struct Steps {
    std::uint64_t step = 0;
    bool useCopies = true;
    std::optional<TargetList::StepScope> packs;  // held while a step is open
    std::vector<std::unique_ptr<Copy>> copies;
};

Steps& State() {
    static Steps s;
    return s;
}

bool Finite(engine::Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Near(engine::Vector3 p) {
    return std::fabs(p.x) < kGridReach && std::fabs(p.y) < kGridReach;
}

void Copy::Take(const IObjectList& from, const TargetList& pack, std::uint64_t stepNow) {
    list = &from;
    data = from.data();
    size = from.size();
    step = stepNow;
    canCheck.resize(size);
    points.resize(size);
    bool any = false;
    gridSafe = true;
    std::size_t live = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const engine::Vector3 p = pack.Position(i);
        canCheck[i] = pack.Present(i) && Finite(p) ? 1 : 0;
        points[i] = {p.x, p.y, 0.0f, 0.0f};
        if (!canCheck[i]) continue;
        if (!Near(p)) gridSafe = false;
        if (!any) {
            minX = maxX = p.x, minY = maxY = p.y;
            any = true;
        } else {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        ++live;
    }
    gridBuilt = false;
    searches = 0;
    const float w = std::max(maxX - minX, 1e-3f), h = std::max(maxY - minY, 1e-3f);
    startReach = live ? std::max(std::sqrt(w * h / static_cast<float>(live)), kSlack * 10.0f) : 1.0f;
}

// The step's copy of list, made on first use.
Copy& CopyOf(const IObjectList& list, const TargetList& pack) {
    Steps& s = State();
    Copy* spare = nullptr;
    for (auto& c : s.copies) {
        if (c->step == s.step && c->list == &list) {
            if (c->data == list.data() && c->size == list.size()) return *c;
            spare = c.get();  // changed within the step: copy it again
            break;
        }
        if (!spare && c->step != s.step) spare = c.get();
    }
    if (!spare) spare = s.copies.emplace_back(std::make_unique<Copy>()).get();
    spare->Take(list, pack, s.step);
    return *spare;
}

}  // namespace

TargetQuery::StepScope::StepScope() {
    Steps& s = State();
    ++s.step;
    if (!s.useCopies) return;
    s.packs.emplace();
    TargetWalk::Install(&TargetQuery::Nearest, nullptr);
}

TargetQuery::StepScope::~StepScope() {
    Steps& s = State();
    s.packs.reset();
    TargetWalk::Install(nullptr, nullptr);
}

bool TargetQuery::InStep() {
    return State().packs.has_value();
}

void TargetQuery::SetCopies(bool on) {
    State().useCopies = on;
}

IObject* TargetQuery::Nearest(const IObjectList& list, engine::Vector3 from, float minSq, float maxSq,
                              TargetWalk::Test test) {
    const TargetList* pack = InStep() ? TargetList::Of(list) : nullptr;
    if (!pack) return TargetWalk::PlainNearest(list, from, minSq, maxSq, test);
    Copy& c = CopyOf(list, *pack);
    if (++c.searches > kSearchesBeforeGrid && !c.gridBuilt) {
        c.grid.Build(c.points.data(), c.canCheck.data(), c.size, CheckColliderWithObject::Search::Auto);
        c.gridBuilt = true;
    }
    if (!c.gridBuilt || !c.grid.usesGrid() || !c.gridSafe || !Finite(from) || !Near(from))
        return TargetWalk::PackedNearest(list, from, minSq, maxSq, test);
    IObject* best = nullptr;
    float limit = maxSq;
    // Entries in ascending order, as the plain walk meets them: the first of equal ones stays.
    auto visit = [&](std::size_t j) {
        const engine::Vector3 q = pack->Position(j);
        const float s = TargetWalk::SqrDistance(from, q);
        if (!(s > minSq && s < limit)) return;
        IObject* u = pack->UnitAt(j);
        if (u && test(*u, q)) {
            best = u;
            limit = s;
        }
    };
    // Boxes growing around `from` until the nearest found is nearer than any unit left out.
    for (float r = c.startReach;; r *= 2.0f) {
        best = nullptr;
        limit = maxSq;
        const OverlapBox box{from.x, from.y, r, r};
        c.grid.ForEachHit(box, visit);
        if (box.left() <= c.minX && box.right() >= c.maxX && box.bottom() <= c.minY && box.top() >= c.maxY)
            return best;
        const float reach = r * 0.999f - kSlack;
        if (reach > 0.0f && limit < reach * reach) return best;
    }
}

IObject* TargetQuery::NearestCompetitor(const IObject& owner, engine::Vector3 from, bool skipDead) {
    if (!owner.Competitor) return nullptr;
    const auto takes = [skipDead](IObject& u, engine::Vector3) { return !skipDead || !u.IsDie(); };
    return TargetWalk::Nearest(*owner.Competitor, from, -1.0f, std::numeric_limits<float>::infinity(),
                               TargetWalk::Of(takes));
}
