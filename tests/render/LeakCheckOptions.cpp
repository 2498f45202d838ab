// The leak checker's suppressions for the system libraries behind SDL's windows (see the
// file for what each one is). The checker asks for this at start, before any test runs.
extern "C" const char* __lsan_default_options() { return "suppressions=" FEATHERSTORM_SOURCE_DIR "/tests/lsan.supp"; }
