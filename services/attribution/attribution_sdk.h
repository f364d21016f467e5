#pragma once
#include <map>
#include <string>
#include <string_view>

namespace services::attribution {

// Receives the attribution SDK's conversion callbacks (install source and deep links).
class ConversionListener {
  public:
    virtual ~ConversionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& /*conversionData*/) {}
    virtual void OnConversionDataFail(const std::string& /*error*/) {}
    virtual void OnAppOpenAttribution(const std::string& /*attributionData*/) {}
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
};

// The install-attribution SDK as the game uses it. SendEvent may throw; callers catch.
class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;

    // NOTE: the developer key is a secret of the account; implementations never log it.
    virtual void InitSdk(std::string_view devKey, std::string_view appId, ConversionListener* listener) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace services::attribution
