/*
 * Draws the app's mark with cairo and turns it into a pixbuf, or lets a window use the icon
 * theme's named icon instead. Shapes are laid out in grid units and scaled once, which keeps the
 * geometry independent of the pixel size.
 */
#include "window_icon.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include <numbers>

namespace ventola {
namespace {

// favicon.svg's 64-unit grid.
constexpr double kGrid = 64;
// The square runs from 6 to 58 on both axes, leaving a 6-unit margin inside the 64-unit grid.
constexpr double kSquareOrigin = 6, kSquareSize = 52, kCornerRadius = 14;
constexpr double kCheckWidth = 6.5;
constexpr double kCheck[3][2] = {{19, 33}, {28, 42}, {45, 23}};

constexpr int kFallbackSize = 32;

void setRgb(cairo_t* cr, int r, int g, int b) {
  cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

// Cairo joins each arc to the end of the previous one with a straight line, so the four corners,
// taken clockwise from the top right, give the whole outline.
void roundedSquare(cairo_t* cr, double x, double y, double side, double radius) {
  constexpr double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + side - radius, y + radius, radius, -quarter, 0);
  cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, quarter);
  cairo_arc(cr, x + radius, y + side - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

}  // namespace

GRef<GdkPixbuf> renderWindowIcon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // At size 32 the factor is 0.5, so the 6.5-unit stroke comes out 3.25 pixels wide.
  cairo_scale(cr, size / kGrid, size / kGrid);

  roundedSquare(cr, kSquareOrigin, kSquareOrigin, kSquareSize, kCornerRadius);
  setRgb(cr, 12, 35, 64);  // #0c2340
  cairo_fill(cr);

  cairo_move_to(cr, kCheck[0][0], kCheck[0][1]);
  cairo_line_to(cr, kCheck[1][0], kCheck[1][1]);
  cairo_line_to(cr, kCheck[2][0], kCheck[2][1]);
  setRgb(cr, 0xb4, 0x53, 0x09);  // #b45309
  cairo_set_line_width(cr, kCheckWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  cairo_destroy(cr);
  // The pixbuf holds its own copy of the pixels, so the surface can be destroyed right after.
  GRef<GdkPixbuf> icon(gdk_pixbuf_get_from_surface(surface, 0, 0, size, size));
  cairo_surface_destroy(surface);
  return icon;
}

void applyWindowIcon(GtkWindow* window, const char* name) {
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name)) {
    gtk_window_set_icon_name(window, name);
    return;
  }
  auto icon = renderWindowIcon(kFallbackSize);
  gtk_window_set_icon(window, icon.get());
}

}  // namespace ventola
