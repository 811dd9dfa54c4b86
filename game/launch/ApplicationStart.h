#pragma once

// The two plain services, the backend client and the saved-data services,
// registered once at start-up. The executable calls it when the splash scene
// stands, before the first frame, after the backend override is known; a
// screenshot run never calls it, so it never connects. Tests leave it out
// and run offline. (The engine's scene unload resets the service registry
// and the message router itself.)
class ApplicationStart {
  public:
    ApplicationStart() = delete;
    static void RegisterServices();
    // Initialises the plain singleton T (its Init) and returns it.
    template <typename T>
    static T& RegisterService() {
        T& service = T::Instance();
        service.Init();
        return service;
    }
};
