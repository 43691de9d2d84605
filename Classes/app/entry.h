// The library's exports: all that the program around it needs.
#pragma once

struct VantorelOptions {
    int windowWidth;
    int windowHeight;
    bool verbose;  // print the traces
    const char* writableFolder;
};

#pragma GCC visibility push(default)
extern "C" {

// Runs the game until it ends and returns the process's exit status. A failure is reported by one
// line on standard error.
int vantorel_main(const VantorelOptions* options);

// The consent answer and the start of crash reporting, for a host that has such services.
void vantorel_consent_callback(bool granted);
void Java_com_xxx_lib_MyNativeActivity_jniCrashlyticsInit();
}
#pragma GCC visibility pop
