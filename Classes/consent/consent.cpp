/*
 * Sends every consent answer down one path: consentCallback stores it under the mutex, then hands
 * it to the listener on the engine thread.
 */
#include "consent/consent.h"

#include "base/engine_thread.h"
#include "base/trace.h"
#include "db/sqlite_manager.h"
#include "services/consent_form.h"

std::mutex cmutex_;

namespace {

std::function<void(int)> listener;  // engine thread only

// Releases the lock on return, which getConsentChange relies on: it goes on into returnFromJava,
// which takes the same non-recursive mutex.
bool storedFlag() {
    const std::lock_guard lock(cmutex_);
    return SQLiteManager::getInstance()->nonpersonalized() != 0;
}

}  // namespace

void askForConsent(const std::function<void(int)>& callback) {
    listener = callback;
    services::requestConsent(consentCallback);
}

void askForConsentChange() {
    services::showConsentForm(storedFlag(), consentCallback);
}

// On the desktop the answer changes on the form alone, so the stored one is the latest.
void getConsentChange() {
    consentCallback(storedFlag());
}

void consentCallback(bool granted) {
    base::trace("Callback called - granted: {}", granted);
    returnFromJava(granted);
    // Posted after the answer is stored. The listener is read inside the task because it belongs
    // to the engine thread.
    base::runOnEngineThread([granted] {
        if (listener) listener(granted);
    });
}

void returnFromJava(bool flag) {
    SQLiteManager* const database = SQLiteManager::getInstance();
    const std::lock_guard lock(cmutex_);
    // An unchanged answer costs no write.
    if (database->nonpersonalized() != int{flag}) database->updateGDPRSettings(flag);
}
