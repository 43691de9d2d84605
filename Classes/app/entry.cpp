/*
 * Runs the game behind one exception barrier, and passes a host's calls on to the consent and
 * crash reporting code.
 */
#include "app/entry.h"

#include <cstdlib>
#include <exception>

#include "app/vantorel_app.h"
#include "base/files.h"
#include "base/trace.h"
#include "consent/consent.h"
#include "engine/window.h"
#include "services/crash_reports.h"

// `options` is read unconditionally, so it must not be null.
int vantorel_main(const VantorelOptions* options) {
    // Comes first so that the traces of the start-up are printed too.
    if (options->verbose) base::setTraceSink(base::traceToStandardOutput);
    base::trace("main: entering the library");
    try {
        services::crash_reports::initialize();
        base::setWritableFolder(options->writableFolder);
        // Local to the try block, so its destructor has already run when the failure box opens.
        VantorelApp application;
        engine::run(application, {float(options->windowWidth), float(options->windowHeight)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        base::warn("{}", error.what());
        // A player who started the game from a launcher has no terminal to read the line on.
        engine::showFailureBox(VantorelApp::kTitle, error.what());
        return EXIT_FAILURE;
    }
}

void vantorel_consent_callback(bool granted) {
    consentCallback(granted);
}

void Java_com_xxx_lib_MyNativeActivity_jniCrashlyticsInit() {
    services::crash_reports::initialize();
}
