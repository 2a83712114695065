#ifdef __SANITIZE_ADDRESS__

// These libraries keep their settings until the process ends, in ways that the leak check cannot follow. The others
// hold theirs in thread-local storage, which the check does not scan (see below).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libSDL2-2.0.so\n"
         "leak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\n"
         "leak:_dlerror_run\n"
         "leak:_dl_exception_create\n";
}

// The leak check of this toolchain reads the size of a thread-local block that the dynamic loader made from a header
// that is not there, and crashes where the block happens to lie on one offset of a page: whether a run is hit depends
// on nothing but where the files lie. Our own code keeps nothing in thread-local storage, so skipping it costs nothing.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:use_tls=0"; }

#endif
