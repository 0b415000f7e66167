// What the sanitizers need to be told about the libraries that the engine loads. Only they call these functions.

extern "C" const char* __asan_default_options() {
    // The leak checker crashes on the thread-local storage of a Java machine that was loaded late.
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libdbus-1\n";
}

extern "C" const char* __tsan_default_suppressions() {
    // Opening an archive calls mktime, which guards the time zone with a lock that the sanitizer cannot see. The
    // software renderer's and the sound server client's threads wait on futexes of their own, which it cannot see
    // either.
    return "race:libzip.so\n"
           "race:swrast_dri.so\n"
           "race:libpulse\n";
}
