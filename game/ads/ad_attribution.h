#pragma once

namespace game::ads {

// Sends an ad event with the value map "af_currency" = "USD" to the attribution SDK, when
// there is one. The SDK's errors are caught and logged ("AppflyersError: ..."): an ad
// report never breaks the ad flow.
void SendAdAttribution(const char* event);

}  // namespace game::ads
