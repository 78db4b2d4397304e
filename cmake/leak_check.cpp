// Linked into sanitized programs only, so that LeakSanitizer reports our leaks and no others.

// The graphics driver keeps its caches in globals, which the check can no longer see once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL connects to the desktop's message bus once and never lets go. Pango sorts fonts on threads that may still run
// at exit, and fontconfig links what they hold by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so"; }

// What a program says last is its own line, not a count of what these hid.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
