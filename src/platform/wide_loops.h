// Loops written for the compiler to turn into vector code get one copy for
// each vector width the processor may offer, picked when the program starts.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#define ZV_WIDE_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define ZV_WIDE_LOOP
#endif
