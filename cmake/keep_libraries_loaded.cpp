// Linked into sanitized programs only. The graphics driver keeps its caches in globals; once it is unloaded,
// LeakSanitizer can no longer see those and would report the caches as leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }
