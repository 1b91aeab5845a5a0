#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include "gobject_ref.h"

namespace ventola {

// The app's mark at size × size pixels: a rounded navy square with the amber
// check, drawn from the same geometry as the front end's favicon.svg.
GRef<GdkPixbuf> renderWindowIcon(int size);

// The icon theme's `name` when the theme has it (an installed Ventola), so the
// desktop gets every size it ships; else the mark drawn at 32 × 32.
void applyWindowIcon(GtkWindow* window, const char* name);

}  // namespace ventola
