/*
 * Checks the window icon by its pixels, both as renderWindowIcon draws it and as installed PNG
 * files. The same probe points are read from either source through pixelAt and judged by
 * expectPaint. The installed files are then also compared with a fresh drawing of equal size,
 * value by value, which catches differences that fall between the probes.
 */
#include "window_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

struct Rgba {
  int r, g, b, a;
};

// Scales a point on the 64-unit grid to a pixel and truncates: 28.5 becomes column 14 at size 32
// and 57 at size 128. Coordinates must stay below 64 and the image must be square, since the width
// scales both axes. Rows are stepped by rowstride because they may end in padding.
Rgba pixelAt(GdkPixbuf* pixbuf, double gridX, double gridY) {
  const int size = gdk_pixbuf_get_width(pixbuf);
  const int x = static_cast<int>(gridX * size / 64);
  const int y = static_cast<int>(gridY * size / 64);
  const guchar* p = gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) +
                    x * gdk_pixbuf_get_n_channels(pixbuf);
  return {p[0], p[1], p[2], gdk_pixbuf_get_has_alpha(pixbuf) ? p[3] : 255};
}

enum class Paint { clear, navy, amber };

struct Probe {
  double x, y;  // on favicon.svg's 64-unit grid
  Paint paint;
};

// Sampled away from edges, where antialiasing blends the colours.
constexpr std::array kProbes{
    Probe{1, 1, Paint::clear},       Probe{62, 62, Paint::clear},
    Probe{7, 7, Paint::clear},  // rounded corner
    Probe{32, 12, Paint::navy},      Probe{12, 50, Paint::navy},
    Probe{50, 50, Paint::navy},      Probe{28.5, 41.5, Paint::amber},  // the check's lowest point
    Probe{36.5, 32.5, Paint::amber}, Probe{44, 24.5, Paint::amber},
};

void expectPaint(const Rgba& pixel, Paint paint) {
  switch (paint) {
    case Paint::clear:
      // Colour is not compared here, as it cannot be seen at zero alpha.
      EXPECT_EQ(pixel.a, 0);
      break;
    case Paint::navy:
      EXPECT_EQ(pixel.a, 255);
      EXPECT_NEAR(pixel.r, 12, 2);
      EXPECT_NEAR(pixel.g, 35, 2);
      EXPECT_NEAR(pixel.b, 64, 2);
      break;
    case Paint::amber:
      EXPECT_EQ(pixel.a, 255);
      // Red may run from 168 to 192 and green from 71 to 95, a wider band than the navy one.
      EXPECT_NEAR(pixel.r, 0xb4, 12);
      EXPECT_NEAR(pixel.g, 0x53, 12);
      EXPECT_NEAR(pixel.b, 0x09, 12);
      break;
  }
}

class window_icon_test : public testing::TestWithParam<int> {};

TEST_P(window_icon_test, draws_the_check_on_the_navy_square) {
  const auto icon = ventola::renderWindowIcon(GetParam());
  // These assertions end the test on failure, so the probes never read a null image or one whose
  // size does not fit the scaling.
  ASSERT_TRUE(icon);
  ASSERT_EQ(gdk_pixbuf_get_width(icon.get()), GetParam());
  ASSERT_EQ(gdk_pixbuf_get_height(icon.get()), GetParam());
  for (const Probe& probe : kProbes) {
    SCOPED_TRACE(testing::Message() << "at (" << probe.x << ", " << probe.y << ")");
    expectPaint(pixelAt(icon.get(), probe.x, probe.y), probe.paint);
  }
}

INSTANTIATE_TEST_SUITE_P(sizes, window_icon_test, testing::Values(32, 128));

// The installed bitmaps are rendered from favicon.svg at build time; the window
// falls back to the cairo drawing. Both must show the same mark.
class installed_icon_test : public testing::TestWithParam<std::pair<const char*, int>> {};

// Premultiplied, so the colour of a nearly transparent edge pixel weighs little.
double premultiplied(const guchar* p, int channel) {
  // A channel of 200 at alpha 51 weighs 200 * 51 / 255 = 40. Alpha itself is returned unscaled.
  return channel == 3 ? p[3] : p[channel] * p[3] / 255.0;
}

TEST_P(installed_icon_test, is_the_mark_the_window_draws) {
  const auto [folder, size] = GetParam();
  const std::string path = std::string(VENTOLA_ICONOS) + "/" + folder + "/ec.ventola.Ventola.png";
  GError* error = nullptr;
  ventola::GRef<GdkPixbuf> installed(gdk_pixbuf_new_from_file(path.c_str(), &error));
  ASSERT_TRUE(installed) << path << ": " << (error ? error->message : "");
  ASSERT_EQ(gdk_pixbuf_get_width(installed.get()), size);
  ASSERT_EQ(gdk_pixbuf_get_height(installed.get()), size);
  // The comparison below steps four bytes per pixel and reads the fourth as alpha, so an image
  // without alpha must stop here.
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(installed.get()));
  for (const Probe& probe : kProbes) {
    SCOPED_TRACE(testing::Message() << "at (" << probe.x << ", " << probe.y << ")");
    expectPaint(pixelAt(installed.get(), probe.x, probe.y), probe.paint);
  }

  const auto drawn = ventola::renderWindowIcon(size);
  double total = 0, worst = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const guchar* a = gdk_pixbuf_get_pixels(installed.get()) +
                        y * gdk_pixbuf_get_rowstride(installed.get()) + x * 4;
      // Each image uses its own rowstride, since the padding of the two may differ.
      const guchar* b =
          gdk_pixbuf_get_pixels(drawn.get()) + y * gdk_pixbuf_get_rowstride(drawn.get()) + x * 4;
      for (int c = 0; c < 4; ++c) {
        const double difference = std::abs(premultiplied(a, c) - premultiplied(b, c));
        total += difference;
        worst = std::max(worst, difference);
      }
    }
  }
  // Averaged over channel values, not pixels: at size 32 there are 4096, so the differences must
  // total less than 2048.
  const double mean = total / (size * size * 4.0);
  // Both are cairo today and agree exactly; the slack is for another
  // renderer's antialiasing, far below what a moved or recoloured shape costs.
  EXPECT_LT(mean, 0.5);
  // The two limits catch different faults. One value off by 100 at size 32 moves the mean by about
  // 0.02 but breaks this limit; a shift of 1 everywhere passes here and fails the mean.
  EXPECT_LE(worst, 48);
}

// The number is the real width in pixels, so the "128x128@2" folder is expected to hold a
// 256-pixel image.
INSTANTIATE_TEST_SUITE_P(sizes, installed_icon_test,
                         testing::Values(std::pair{"32x32", 32}, std::pair{"128x128", 128},
                                         std::pair{"128x128@2", 256}));

}  // namespace
