/*
 * Packs opponent lists into parallel columns and reuses them for the length of a step. Opening a
 * StepScope advances a shared step number, which outdates every earlier pack without touching it;
 * Of then finds or refills a pack through PackOf and Take. Hit points age separately, by a write
 * counter that Hp compares before handing out its column.
 */
#include "game/battle/find/TargetList.h"

#include <limits>
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace {
constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
}  // namespace

struct TargetListSteps {
    std::uint64_t step = 0;
    // Starts above the 0 in a new pack's hpSeen_, so hit points not yet read count as stale.
    std::uint64_t hpWrites = 1;
    bool open = false;
    TargetList* last = nullptr;  // the pack asked for last: most steps search one list
    // Held by pointer, so growth of the vector leaves last and the packs already handed out where
    // they are.
    std::vector<std::unique_ptr<TargetList>> packs;

    static TargetListSteps& Get() {
        static TargetListSteps s;
        return s;
    }

    TargetList& PackOf(const IObjectList& list) {
        if (last && last->list_ == &list && last->step_ == step && Same(*last, list)) return *last;
        TargetList* spare = nullptr;
        for (auto& p : packs) {
            if (p->step_ == step && p->list_ == &list) {
                if (Same(*p, list)) return *(last = p.get());
                spare = p.get();  // changed within the step: packed again
                break;
            }
            // A pack from an earlier step can be refilled, but the loop goes on, since this list's
            // own pack may still follow.
            if (!spare && p->step_ != step) spare = p.get();
        }
        if (!spare) spare = packs.emplace_back(std::make_unique<TargetList>()).get();
        spare->Take(list, step);
        return *(last = spare);
    }

    // Compares storage address and length only; an entry replaced in place passes here and is
    // caught by UnitAt.
    static bool Same(const TargetList& p, const IObjectList& list) {
        return p.data_ == list.data() && p.size_ == list.size();
    }
};

TargetList::StepScope::StepScope() {
    TargetListSteps& s = TargetListSteps::Get();
    ++s.step;
    s.open = true;
}

TargetList::StepScope::~StepScope() {
    TargetListSteps& s = TargetListSteps::Get();
    s.open = false;
    s.last = nullptr;
}

bool TargetList::InStep() {
    return TargetListSteps::Get().open;
}

const TargetList* TargetList::Of(const IObjectList& list) {
    TargetListSteps& s = TargetListSteps::Get();
    return s.open ? &s.PackOf(list) : nullptr;
}

void TargetList::NoteHpWrite() {
    ++TargetListSteps::Get().hpWrites;
}

const double* TargetList::Hp() const {
    // However many writes lie between two searches, they cost one reread: if the counter went from
    // 5 to 8, ReadHp stores 8 and later calls skip it until the next write.
    if (hpSeen_ != TargetListSteps::Get().hpWrites) ReadHp();
    return hp_.data();
}

void TargetList::Take(const IObjectList& from, std::uint64_t step) {
    list_ = &from;
    data_ = from.data();
    size_ = from.size();
    step_ = step;
    units_.resize(size_);
    for (auto* column : {&x_, &y_, &z_, &hx_, &hy_}) column->resize(size_);
    hp_.resize(size_);
    ids_.resize(size_);
    sides_.resize(size_);
    present_.resize(size_);
    box_.resize(size_);
    for (std::size_t i = 0; i < size_; ++i) {
        IObject* u = from[i].get();
        engine::Transform* t = u ? u->transform() : nullptr;
        // An entry without a unit lies nowhere: every distance to it is NaN.
        const engine::Vector3 p = t ? t->position() : engine::Vector3{kNowhere, kNowhere, kNowhere};
        engine::Vector3 half{};
        const bool box = t && u->mBoxs;
        // The bounds give the full size, so a box 2 wide is kept as 1.
        if (box) half = u->mBoxs->bounds().size * 0.5f;
        units_[i] = t ? u : nullptr;
        present_[i] = t ? 1 : 0;
        x_[i] = p.x, y_[i] = p.y, z_[i] = p.z;
        hx_[i] = half.x, hy_[i] = half.y;
        box_[i] = box ? 1 : 0;
        ids_[i] = t && u->gameObject() ? u->gameObject()->GetInstanceID() : 0;
        sides_[i] = t ? u->IdGroup : 0;
        hp_[i] = t ? u->HpCurrent() : 0.0;
    }
    hpSeen_ = TargetListSteps::Get().hpWrites;
}

void TargetList::ReadHp() const {
    for (std::size_t i = 0; i < size_; ++i) {
        // Null for an entry destroyed or replaced since packing, which then reads as 0.
        const IObject* u = UnitAt(i);
        hp_[i] = u ? u->HpCurrent() : 0.0;
    }
    hpSeen_ = TargetListSteps::Get().hpWrites;
}
