#pragma once
#include <string>

#include "game/base/mono_base.h"
#include "services/attribution/attribution_sdk.h"

namespace game::analytics {

// Starts the install-attribution SDK when it first becomes active. It receives the SDK's
// conversion callbacks and handles none of them.
class AppflyerManager : public frame::MonoBase, public services::attribution::ConversionListener {
  public:
    std::string Key;       // the developer key (a setting; never logged)
    std::string IOSAppID;  // another platform's application identifier; not used here

    void Start() override;
};

}  // namespace game::analytics
