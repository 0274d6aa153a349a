/*
 * Hands the whole program to RunGame and exits with its result.
 */
#include "flow/main_routine.h"

int main() { return RunGame(); }
