#include "engine/jobs/JobScope.h"

#include <tbb/task_arena.h>

#include "engine/jobs/JobTeam.h"

namespace engine {

JobScope::JobScope() {
    const int width = tbb::this_task_arena::max_concurrency();
    if (width < 2) return;
    JobTeam* team = JobTeam::Get();
    if (team && team->Open(width)) m_team = team;
}

JobScope::~JobScope() {
    // A forked child has none of its parent's team: nothing to close.
    if (m_team && m_team == JobTeam::Current()) m_team->Close();
}

}  // namespace engine
