// Test programs run without leak detection: system libraries (fontconfig
// under Qt's font database) keep allocations to the end of the process.
// The ENVIRONMENT test property cannot carry this beside
// QT_QPA_PLATFORM, as test discovery splits its list.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
