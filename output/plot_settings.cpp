/*
 * Resets the plotter's settings by offset: entry 484 takes text 0, entry 507 text 23.
 */
#include "output/plot_settings.h"

#include "app/options.h"

void Plotter_Factory_Options() {
    for (int entry = plot_window::Entry_Port; entry <= plot_window::Entry_Last; ++entry)
        Options[entry] = plot_window::Factory_Texts[entry - plot_window::Entry_Port];
}
