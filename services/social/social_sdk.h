#pragma once
#include <functional>

namespace services::social {

// The social network's SDK: initialised once per run of the app, told when the app is
// activated (its install and engagement reports count these).
class SocialSdk {
  public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; `onInitComplete` runs once it is ready (possibly later, on the main thread).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Reports one activation of the app.
    virtual void ActivateApp() = 0;

    // The SDK in use: the installed one, else the desktop stand-in.
    static SocialSdk& Get();
    // Installs `sdk` (not owned; null restores the desktop stand-in); returns the previous one.
    static SocialSdk* Install(SocialSdk* sdk);
};

}  // namespace services::social
