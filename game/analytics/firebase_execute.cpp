/*
 * Brings up analytics, messaging and remote config in a chain of callbacks. Awake creates
 * RemoteData and asks for the dependency check; only an Available answer leads to
 * InitializeFirebase, which subscribes to messages, starts a fetch and sets isFirebaseInitialized.
 * FetchComplete later activates the fetched values. Callbacks hold a scene handle, so an answer
 * that comes after this object is gone is ignored, and a failure on the way leaves the game
 * running without the service.
 */
#include "game/analytics/firebase_execute.h"

#include <ctime>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/handle.h"
#include "services/dispatch/provider.h"

namespace game::analytics {

using services::analytics::AnalyticsSdk;
using services::analytics::DependencyStatus;
using services::dispatch::Provider;
using services::messaging::MessagingSdk;
using services::remote_config::RemoteConfigSdk;

namespace {

// Gives the time in UTC to the whole second: the epoch reads 1970-01-01 00:00:00 UTC. That is 23
// characters, well within the buffer. gmtime_r fills the local tm and not a buffer shared with
// other callers.
std::string DateTimeText(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

void FirebaseExecute::Awake() {
    MonoBase::Awake();
    // Done before the dependency check, so RemoteData does not depend on the SDK being present.
    InitRemote();
    try {
        AnalyticsSdk* sdk = Provider<AnalyticsSdk>::Get();
        if (!sdk) {
            // A device without the SDK answers as one whose SDK is missing.
            OnDependencies(DependencyStatus::UnavailableMissing);
            return;
        }
        sdk->CheckAndFixDependenciesAsync(
            [self = engine::scene::Handle<FirebaseExecute>(this)](DependencyStatus s) {
                if (FirebaseExecute* me = self.Get()) me->OnDependencies(s);
            });
    } catch (const std::exception&) {
        // A check that cannot even start leaves the analytics off for this run.
    }
}

void FirebaseExecute::InitRemote() {
    try {
        // If the constructor throws, the assignment does not happen and RemoteData keeps what it
        // held; the error is logged and Awake goes on.
        RemoteData = std::make_unique<game::analytics::RemoteData>();
    } catch (const std::exception& e) {
        engine::core::Log(e.what());
    }
}

void FirebaseExecute::OnDependencies(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the chain here: no collection, no messaging, no fetch, and
    // isFirebaseInitialized is not set.
    if (status == DependencyStatus::Available) {
        InitializeFirebase();
    } else {
        engine::core::Log(std::string("Could not resolve all Firebase dependencies: ") +
                          services::analytics::ToString(status));
    }
}

void FirebaseExecute::InitializeFirebase() {
    try {
        engine::core::Log("Enabling data collection.");
        if (AnalyticsSdk* sdk = Provider<AnalyticsSdk>::Get()) sdk->SetAnalyticsCollectionEnabled(true);

        engine::core::Log("Firebase Messaging Initialized");
        // Messaging is optional; without it the fetch and the flag below still follow.
        if (MessagingSdk* messaging = Provider<MessagingSdk>::Get()) {
            const engine::scene::Handle<FirebaseExecute> self(this);
            // The connection is kept in a member so that the subscription belongs to this object
            // and not to this call.
            messageConnection_ = messaging->OnMessageReceived([self](const services::messaging::Message& m) {
                if (FirebaseExecute* me = self.Get()) me->OnMessageReceived(m);
            });
            tokenConnection_ = messaging->OnTokenReceived([self](const std::string& token) {
                if (FirebaseExecute* me = self.Get()) me->OnTokenReceived(token);
            });
        }

        FetchDataAsync();
        // NOTE: set at once; the guarded events need the SDK, not the fetched values.
        isFirebaseInitialized = true;
    } catch (const std::exception&) {
        // Leaves isFirebaseInitialized false: the guarded events stay off for this run.
    }
}

void FirebaseExecute::FetchDataAsync() {
    engine::core::Log("Fetching data...");
    RemoteConfigSdk* remote = Provider<RemoteConfigSdk>::Get();
    // Returning quietly lets InitializeFirebase go on to set its flag, so events work without
    // remote config.
    if (!remote) return;
    // A cache age of zero: every start fetches fresh values.
    remote->FetchAsync(std::chrono::seconds(0), [self = engine::scene::Handle<FirebaseExecute>(this)](
                                                    services::remote_config::TaskStatus t) {
        if (FirebaseExecute* me = self.Get()) me->FetchComplete(t);
    });
}

void FirebaseExecute::FetchComplete(services::remote_config::TaskStatus task) {
    using services::remote_config::FetchFailureReason;
    using services::remote_config::LastFetchStatus;
    using services::remote_config::TaskStatus;
    // The task's outcome is only logged. A canceled or faulted task also goes on to the status
    // below, which alone decides whether values are activated.
    switch (task) {
        case TaskStatus::Canceled:
            engine::core::Log("Fetch canceled.");
            break;
        case TaskStatus::Faulted:
            engine::core::Log("Fetch encountered an error.");
            break;
        case TaskStatus::Completed:
            engine::core::Log("Fetch completed successfully!");
            break;
    }
    RemoteConfigSdk* remote = Provider<RemoteConfigSdk>::Get();
    if (!remote) return;
    const services::remote_config::ConfigInfo info = remote->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // Fetched values do not take effect until they are activated, so without this call the
            // game would keep reading the earlier ones.
            remote->ActivateAsync({});
            engine::core::Log("Remote data loaded and ready (last fetch time " +
                              DateTimeText(info.fetchTime) + ").");
            break;
        // Nothing is activated after a failure, so the values already in force stay. A throttled
        // fetch logs the time until which the service refuses new ones.
        case LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case FetchFailureReason::Throttled:
                    engine::core::Log("Fetch throttled until " + DateTimeText(info.throttledEndTime));
                    break;
                case FetchFailureReason::Error:
                    engine::core::Log("Fetch failed for unknown reason");
                    break;
                case FetchFailureReason::Invalid:
                    break;
            }
            break;
        case LastFetchStatus::Pending:
            engine::core::Log("Latest Fetch call still pending.");
            break;
    }
}

void FirebaseExecute::OnMessageReceived(const services::messaging::Message&) {}

void FirebaseExecute::OnTokenReceived(const std::string&) {}

}  // namespace game::analytics
