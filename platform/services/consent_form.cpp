/*
 * Shows the privacy policy in a dialog over the stage, with the choice that stands now below it,
 * and hands a new choice to the caller's callback. The start-up request has nothing to ask, so it
 * just leaves a line in the log and drops its callback.
 */
#include "services/consent_form.h"

#include "base/catalogue.h"
#include "base/trace.h"
#include "engine/dialog.h"
#include "engine/stage.h"

namespace services {
namespace {

constexpr char kPolicy[] =
    "This version shows no advertisements and sends nothing about you to us or to advertisers. "
    "Names, settings, statistics and game logs stay on this computer. In a network game, your "
    "name and your moves are shared over the local network.";
constexpr char kPersonalized[] = "Personalized ads";
constexpr char kNonpersonalized[] = "Non-personalized ads";

}  // namespace

void requestConsent(const ConsentAnswer&) {
    base::trace("consent: there is no advertising to ask about");
}

void showConsentForm(bool nonpersonalized, const ConsentAnswer& answer) {
    using base::tr;
    const std::string text = fmt::format("{}\n\n{}\n{}", tr(kPolicy),
                                         tr("Your choice, should a later version show ads:"),
                                         tr(nonpersonalized ? kNonpersonalized : kPersonalized));
    // Each button keeps its own copy of `answer`, since it is pressed after this function has
    // returned and the caller's reference may be gone.
    const std::vector<engine::Dialog::Choice> choices{
        {tr(kPersonalized), [answer] { answer(false); }},
        {tr(kNonpersonalized), [answer] { answer(true); }}};
    engine::stage().overlay().add<engine::Dialog>(tr("Privacy Policy"), text, choices);
}

}  // namespace services
