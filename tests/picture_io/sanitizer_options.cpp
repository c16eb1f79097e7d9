// Settings for the sanitizer build of these tests (unused otherwise). No picture may need more
// than a few hundred megabytes; a decoder asking for gigabytes is a fault to stop at, not an
// allocation to attempt.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2048"; }
