#pragma once

// The hook library's two calls. The trainer loads the library at run time and resolves them by
// these names; both may be called any number of times, in any order.
#define KELTOLIB_EXPORT __attribute__((visibility("default")))

extern "C" {
// Starts watching the text the user selects in any program.
KELTOLIB_EXPORT void sethook();
// Stops watching.
KELTOLIB_EXPORT void removehook();
}
