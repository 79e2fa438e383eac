/*
 * Keeps F_Kiri.h out of the callers by wrapping its Show.
 */
#include "pleats/pleat_window_link.h"

#include "pleats/F_Kiri.h"

void Show_Pleat_Window() { F_Kiri().Show(); }
