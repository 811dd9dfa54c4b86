#pragma once

#include <memory>
#include <vector>

class SalvixBullet;

// The live bullets handed to every pass: enabled order; an entry is null once
// its bullet left during this step (passes skip null entries).
using BulletList = std::vector<SalvixBullet*>;

// One pass of the fixed-step bullet pipeline. A pass creates its buffers on
// its first Update; OnDestroy releases them, and a pass whose buffers were
// released creates them again at its next Update.
class IUpdateBullet {
  public:
    virtual ~IUpdateBullet() = default;
    // Creates the persistent buffers.
    virtual void Init() = 0;
    // Runs the pass once over the live bullets (main thread; any job it starts
    // is finished before it returns).
    virtual void Update(BulletList& bullets) = 0;
    // Releases the persistent buffers when they exist.
    virtual void OnDestroy() = 0;
};

// A mode's pass list, in run order; shared by the builder that made it and
// the manager that runs it.
using BulletUpdateList = std::vector<std::shared_ptr<IUpdateBullet>>;
