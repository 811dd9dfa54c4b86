/*
 * Picks a team for a mission by trying the smallest cover first: one hero meeting rarity, star and
 * element, then two heroes sharing them, then three with one each. On success the free slots are
 * filled from the front of the remaining list; otherwise a partial team comes back with flags for
 * what it covers. Positions in the candidate list are passed around rather than heroes, so the
 * caller's order decides ties.
 */
#include "game/features/MissionAutoSelect.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Candidate = MissionAutoSelect::Candidate;
using Test = std::function<bool(const Candidate&)>;

}  // namespace

MissionAutoSelect::Pick MissionAutoSelect::Select(const MissionRequire& require,
                                                  const std::vector<Candidate>& candidates) {
    const Test rarity = [&](const Candidate& c) { return c.rarity >= require.rarityRequire; };
    const Test star = [&](const Candidate& c) { return c.star >= require.starRequire; };
    const Test element = [&](const Candidate& c) { return c.element == require.elementRequire; };
    const Test elementOrNone = [&](const Candidate& c) {
        return require.elementRequire == ELEMENT::NONE || element(c);
    };
    auto both = [](const Test& a, const Test& b) {
        // Both tests are copied in, since an inner both(...) is a temporary that is gone by the
        // time the result runs.
        return Test([a, b](const Candidate& c) { return a(c) && b(c); });
    };
    // The first candidate passing, by position in the list as given.
    auto first = [&](const Test& t) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (t(candidates[i])) return i;
        return std::nullopt;
    };

    const int slots = require.slotHero;
    Pick pick;
    std::vector<std::size_t> left;  // the working copy, as positions
    for (std::size_t i = 0; i < candidates.size(); ++i) left.push_back(i);
    auto take = [&](std::size_t i) {
        auto at = std::find(left.begin(), left.end(), i);
        if (at == left.end()) return;
        pick.selected.push_back(candidates[i].code);
        left.erase(at);
    };
    auto fillFrom = [&](int j) {
        // j counts the slots already used: with 4 slots and j at 1, up to three more heroes are
        // taken.
        for (int k = j; k < slots && !left.empty(); ++k) take(left.front());
    };
    auto complete = [&] {
        pick.rarityMet = pick.starMet = pick.elementMet = true;
        // Too few heroes to fill the slots leaves this false even though all three requirements
        // are met.
        pick.isPassAllRequire = static_cast<int>(pick.selected.size()) == slots;
        return pick;
    };

    if (auto full = first(both(both(rarity, star), elementOrNone))) {
        take(*full);
        fillFrom(1);
        return complete();
    }
    if (slots < 2) {
        pick.notEnoughHeroes = true;
        return pick;
    }
    const std::pair<Test, Test> pairs[] = {
        {both(rarity, star), element},
        {both(rarity, elementOrNone), star},
        {both(star, elementOrNone), rarity},
    };
    for (const auto& [a, b] : pairs) {
        // The two cannot be the same hero, as one passing both tests would have been the full
        // match above.
        std::optional<std::size_t> ha = first(a), hb = first(b);
        if (!ha || !hb) continue;
        take(*ha);
        take(*hb);
        fillFrom(2);
        return complete();
    }

    const std::optional<std::size_t> h = first(rarity), m = first(star), r = first(element);
    if (h && m && r && slots >= 3) {
        std::vector<std::size_t> three = {*h, *m, *r};
        // The three differ here, since an overlap would have matched a pair; positions 1, 4 and 2
        // are taken as 4, 2, 1.
        std::sort(three.rbegin(), three.rend());
        for (std::size_t i : three) take(i);
        fillFrom(3);
        return complete();
    }
    // A partial team: what it covers shows, and it cannot start.
    const bool mCovered = m && m == h;
    const bool rCovered = r && (r == h || (!mCovered && r == m));
    if (h) take(*h);
    pick.rarityMet = h.has_value();
    pick.starMet = mCovered;
    if (m && !mCovered) {
        take(*m);
        pick.starMet = static_cast<int>(pick.selected.size()) <= slots;
    }
    pick.elementMet = rCovered;
    if (r && !rCovered) {
        take(*r);
        // With 2 slots a third hero is still listed, but its requirement counts as unmet.
        pick.elementMet = static_cast<int>(pick.selected.size()) <= slots;
    }
    return pick;
}
