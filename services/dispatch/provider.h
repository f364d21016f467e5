#pragma once

namespace services::dispatch {

// The one instance of an SDK interface for this run: the desktop implementation installed by
// the app at start-up, or a recording fake installed by a test. Null when none is installed;
// callers then behave as on a device where the SDK is missing.
template <class Sdk>
class Provider {
  public:
    static Sdk* Get() { return current_; }
    static void Set(Sdk* sdk) { current_ = sdk; }

  private:
    static inline Sdk* current_ = nullptr;
};

// Installs an SDK for the life of a scope (tests, the app's run) and puts back what was there.
template <class Sdk>
class ScopedProvider {
  public:
    explicit ScopedProvider(Sdk* sdk) : previous_(Provider<Sdk>::Get()) { Provider<Sdk>::Set(sdk); }
    ~ScopedProvider() { Provider<Sdk>::Set(previous_); }
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;

  private:
    Sdk* previous_;
};

}  // namespace services::dispatch
