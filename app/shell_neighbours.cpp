/*
 * Holds one shared set of hooks, built on first call.
 */
#include "app/shell_neighbours.h"

Shell_Neighbours& Shell_Services() {
    static Shell_Neighbours services;
    return services;
}
