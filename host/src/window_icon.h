#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "gobject_ref.h"

namespace ventola {

// The app's mark at size × size pixels: a rounded navy square with the amber
// check, drawn from the same geometry as the front end's favicon.svg.
GRef<GdkPixbuf> renderWindowIcon(int size);

}  // namespace ventola
