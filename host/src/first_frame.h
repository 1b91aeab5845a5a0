#pragma once

// Benchmark builds only: the process ends once the first document is painted.
#ifndef VENTOLA_MEDICION
#error "the first-frame hook is for the benchmark build only"
#endif

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gobject_ref.h"

namespace ventola {

// Injects the benchmark's first-frame script; when the page reports its
// first painted frame, prints the process tree's peak RSS and quits.
SignalConnection quitOnFirstFrame(WebKitUserContentManager* content, GtkApplication* app);

}  // namespace ventola
