#ifdef __SANITIZE_ADDRESS__

// These libraries keep their settings until the process ends, in ways that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
