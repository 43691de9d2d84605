// The desktop's side of the consent to personalised advertising. Engine thread only.
#pragma once

#include <functional>

namespace services {

using ConsentAnswer = std::function<void(bool nonpersonalized)>;

// For start-up. This build has no advertising to consent to, so it neither asks nor answers.
void requestConsent(const ConsentAnswer& answer);

// Says what this build does with the user's data and offers the choice, which stands at
// `nonpersonalized` now. Closing the form with the back key gives no answer.
void showConsentForm(bool nonpersonalized, const ConsentAnswer& answer);

}  // namespace services
