/*
 * Copies what each call passes into public fields, which a test reads directly or through Count.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "services/attribution/attribution_sdk.h"

namespace services::attribution {

// An attribution SDK for tests: records initialisation, start and every event; can be told
// to throw from SendEvent.
class RecordingAttribution final : public AttributionSdk {
  public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };

    void InitSdk(std::string_view key, std::string_view app, ConversionListener* receiver) override {
        // Copied into strings because the views may dangle once the caller returns. A second call
        // overwrites these, while inits keeps counting.
        devKey = std::string(key);
        appId = std::string(app);
        listener = receiver;
        ++inits;
    }
    void StartSdk() override { ++starts; }
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
        // Thrown before the push, so a refused event is absent from events and from Count.
        if (throwOnSend) throw std::runtime_error("attribution refused " + std::string(name));
        events.push_back(Event{std::string(name), values});
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name ? 1 : 0;
        return n;
    }

    std::vector<Event> events;
    std::string devKey;
    // Differs from an empty id, so a test can tell an InitSdk with an empty app id from none at
    // all.
    std::string appId = "unset";
    ConversionListener* listener = nullptr;
    int inits = 0;
    int starts = 0;
    bool throwOnSend = false;
};

}  // namespace services::attribution
