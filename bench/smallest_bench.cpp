// Rows of the smallest system against "Garantiesystem".

#include <benchmark/benchmark.h>

#include "core/compute/smallest.h"

BENCHMARK_MAIN();
