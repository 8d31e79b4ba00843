#pragma once

// The looking tool for the program's window (not shipped, not a test):
//
//   windowshots OUTDIR [--lang CODE] [--view NAME] [--minimum-size]
//
// builds the main window as the program does, over a fixture home in a sandbox of its own, on a 1440 x 900 offscreen
// screen, and writes one picture per view in the light and the dark palette and in both looks (the win look runs in
// a second process), as OUTDIR/<view>-<look>-<palette>.png.
//
// A view is a function that puts a freshly built window (and its model) into the state to show; the window is
// shown when it runs. Any windowshots_*.cpp file in this folder adds its own with
// DV_WINDOW_VIEW(order, "name", function); views are shot by ascending order, then name.

#include <QString>

class AppState;

namespace ui {
class MainWindow;
}

namespace windowshots {

using Setup = void (*)(ui::MainWindow *window, AppState *state);

// Registers a view; used through DV_WINDOW_VIEW at static-initialisation time.
bool addView(int order, const QString &name, Setup setup);

// Runs the event loop for `ms`, so animations and deferred work end before a picture is taken.
void settle(int ms);

} // namespace windowshots

#define DV_WINDOW_VIEW_CONCAT2(a, b) a##b
#define DV_WINDOW_VIEW_CONCAT(a, b) DV_WINDOW_VIEW_CONCAT2(a, b)
#define DV_WINDOW_VIEW(order, name, setup)                                                                            \
    static const bool DV_WINDOW_VIEW_CONCAT(dvWindowView, __LINE__) =                                                 \
        windowshots::addView(order, QStringLiteral(name), setup)
