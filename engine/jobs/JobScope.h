#pragma once

namespace engine {

class JobTeam;

// While one is open on a thread, that thread's parallel runs (ParallelFor,
// ParallelForRange) go to a team of workers that stay awake between them:
// for a stretch of work made of several runs with short serial parts
// between, such as one battle step. The team is as wide as the task arena
// the scope is opened in (a one-thread arena runs everything on the caller).
// Runs from other threads, and runs nested inside a run, go to the task
// scheduler as outside a scope. Workers spin a bounded time between runs,
// then sleep; after the scope none of them spins. Scopes nest (the outer one
// holds the team); a scope opened while another thread holds the team does
// nothing.
class JobScope {
  public:
    JobScope();
    ~JobScope();
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

    // True when this scope holds the team.
    bool holds() const { return m_team != nullptr; }

  private:
    JobTeam* m_team = nullptr;
};

}  // namespace engine
