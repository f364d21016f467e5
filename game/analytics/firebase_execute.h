#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/analytics/remote_data.h"
#include "game/base/singleton_game.h"
#include "services/analytics/analytics_sdk.h"
#include "services/messaging/messaging_sdk.h"
#include "services/remote_config/remote_config_sdk.h"

namespace game::analytics {

// Starts the analytics SDK, its push messaging and its remote configuration when created,
// and raises the flag that lets the guarded analytics events through. Every start fetches
// the remote configuration afresh and activates it; no value is read from it yet.
class FirebaseExecute : public frame::SingletonGame<FirebaseExecute> {
  public:
    // Until the dependency check answers: unavailable for another reason.
    services::analytics::DependencyStatus dependencyStatus =
        services::analytics::DependencyStatus::UnavailableOther;

    // One value for the whole process; written once, on the main thread.
    static inline bool isFirebaseInitialized = false;
    // The capping interval (seconds) from the remote side; nothing raises it yet.
    static inline engine::core::Signal<std::int32_t> OnTimeCappingInter;
    static inline std::unique_ptr<game::analytics::RemoteData> RemoteData;

    void Awake() override;

    void InitRemote();
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(services::remote_config::TaskStatus task);
    void OnMessageReceived(const services::messaging::Message& message);
    void OnTokenReceived(const std::string& token);
    void DisplayData() {}

  private:
    void OnDependencies(services::analytics::DependencyStatus status);

    engine::core::Connection messageConnection_;
    engine::core::Connection tokenConnection_;
};

}  // namespace game::analytics
