// Asking for the consent to personalised advertising, and storing the answer.
#pragma once

#include <functional>
#include <mutex>

// Guards the consent row of the database.
extern std::mutex cmutex_;

// The request made at start-up. `callback` hears any later answer on the engine thread, so it must
// hold its screen weakly.
void askForConsent(const std::function<void(int)>& callback);
// Opens the privacy form, on which the user can change the answer.
void askForConsentChange();
void getConsentChange();

// Takes the platform's answer, on any thread.
void consentCallback(bool granted);
// Stores the flag as the row's `nonpersonalized`.
void returnFromJava(bool flag);
