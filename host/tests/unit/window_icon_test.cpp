#include "window_icon.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Rgba {
  int r, g, b, a;
};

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
      EXPECT_NEAR(pixel.r, 0xb4, 12);
      EXPECT_NEAR(pixel.g, 0x53, 12);
      EXPECT_NEAR(pixel.b, 0x09, 12);
      break;
  }
}

class window_icon_test : public testing::TestWithParam<int> {};

TEST_P(window_icon_test, draws_the_check_on_the_navy_square) {
  const auto icon = ventola::renderWindowIcon(GetParam());
  ASSERT_TRUE(icon);
  ASSERT_EQ(gdk_pixbuf_get_width(icon.get()), GetParam());
  ASSERT_EQ(gdk_pixbuf_get_height(icon.get()), GetParam());
  for (const Probe& probe : kProbes) {
    SCOPED_TRACE(testing::Message() << "at (" << probe.x << ", " << probe.y << ")");
    expectPaint(pixelAt(icon.get(), probe.x, probe.y), probe.paint);
  }
}

INSTANTIATE_TEST_SUITE_P(sizes, window_icon_test, testing::Values(32, 128));

}  // namespace
