#pragma once

#include <functional>

namespace engine {

// Where the platform stand-ins deliver their answers, as the phone's services
// do: later, on the main thread. The application sets the queue and its real
// clock when it comes up; without one an answer runs at once and the clock
// reads 0. Post is safe from any thread once set.
class ServiceQueue {
  public:
    using Poster = std::function<void(std::function<void()>)>;
    static void Set(Poster poster, std::function<double()> realtime);
    static void Clear();
    // Runs fn on the main thread's next pass (at once without a queue).
    static void Post(std::function<void()> fn);
    // Real seconds since start-up, unaffected by the time scale.
    static double Realtime();
    // Runs fn once Realtime() has moved `seconds` on (checked on every pass;
    // at once without a queue).
    static void After(double seconds, std::function<void()> fn);
};

}  // namespace engine
