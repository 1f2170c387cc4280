// Read by the sanitizers' runtime in every program of a sanitizing build. The environment may add to them.
//
// These libraries of the system keep what they allocate for the life of the process; none of it is ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n"
         "leak:libX11.so\n";
}

// What the suppressions matched is no news, and would spoil the output that tests read.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
