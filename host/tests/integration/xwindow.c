// Small X11 helper for the windowed tests: find the app's window, read and
// change its size, read its icon, send the close request a window manager
// would send, and type keys or turn the wheel through XTest.
//
//   xwindow find <title>            prints the ids of the visible windows, one a line
//   xwindow size <id>               prints "width height"
//   xwindow resize <id> <w> <h>
//   xwindow icon <id>               prints "width height" then ARGB words
//   xwindow icon-sizes <id>         prints "width height" of every icon, one a line
//   xwindow class <id>              prints WM_CLASS: instance, then class
//   xwindow colours <id>            prints how many distinct colours the window shows
//   xwindow close <id>              WM_DELETE_WINDOW, as the close button
//   xwindow ctrl-key <id> <keysym>  e.g. "equal", "minus", "0", "KP_Add"
//   xwindow wheel <id> up|down
//   xwindow ctrl-wheel <id> up|down
//   xwindow click <id>              primary button in the middle of the window
//   xwindow click-at <id> <x> <y>   primary button there, in window pixels
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int usage(void) {
  fprintf(stderr,
          "usage: xwindow find|size|resize|icon|icon-sizes|class|colours|close|key|ctrl-key|wheel|"
          "ctrl-wheel|click|click-at|pixel ...\n");
  return 2;
}

static int titleIs(Display* display, Window window, const char* title) {
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = NULL;
  int same = 0;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &value) == Success &&
      value) {
    same = strcmp((const char*)value, title) == 0;
    XFree(value);
  }
  return same;
}

static int find(Display* display, const char* title) {
  Window root, parent, *children = NULL;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  int found = 0;
  // Every match: a test that stopped at the first could never see a second window.
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && titleIs(display, children[i], title)) {
      printf("%lu\n", children[i]);
      found = 1;
    }
  }
  if (children) XFree(children);
  return found ? 0 : 1;
}

static int icon(Display* display, Window window) {
  Atom netIcon = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = NULL;
  if (XGetWindowProperty(display, window, netIcon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                         &count, &after, &value) != Success ||
      !value || count < 2) {
    return 1;
  }
  // Format-32 properties come back as longs; the first icon is enough.
  const unsigned long* words = (const unsigned long*)value;
  const unsigned long width = words[0], height = words[1];
  printf("%lu %lu\n", width, height);
  for (unsigned long i = 0; i < width * height && 2 + i < count; ++i)
    printf("%08lx\n", words[2 + i] & 0xffffffffUL);
  XFree(value);
  return 0;
}

static int iconSizes(Display* display, Window window) {
  Atom netIcon = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = NULL;
  if (XGetWindowProperty(display, window, netIcon, 0, 1 << 22, False, XA_CARDINAL, &type, &format,
                         &count, &after, &value) != Success ||
      !value || count < 2) {
    return 1;
  }
  const unsigned long* words = (const unsigned long*)value;
  for (unsigned long at = 0; at + 2 <= count;) {
    const unsigned long width = words[at], height = words[at + 1];
    printf("%lu %lu\n", width, height);
    at += 2 + width * height;
  }
  XFree(value);
  return 0;
}

static int windowClass(Display* display, Window window) {
  XClassHint hint = {0};
  if (!XGetClassHint(display, window, &hint)) return 1;
  printf("%s\n%s\n", hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "");
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return 0;
}

static int compareColours(const void* a, const void* b) {
  const unsigned long x = *(const unsigned long*)a, y = *(const unsigned long*)b;
  return x < y ? -1 : x > y;
}

// A blank or half-drawn page shows a handful of colours; text and icons,
// with their antialiased edges, show hundreds.
static int colours(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return 1;
  const size_t total = (size_t)attributes.width * attributes.height;
  unsigned long* pixels = malloc(total * sizeof *pixels);
  if (!pixels) {
    XDestroyImage(image);
    return 1;
  }
  size_t n = 0;
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) pixels[n++] = XGetPixel(image, x, y) & 0xffffff;
  qsort(pixels, n, sizeof *pixels, compareColours);
  size_t distinct = n > 0;
  for (size_t i = 1; i < n; ++i) distinct += pixels[i] != pixels[i - 1];
  printf("%zu\n", distinct);
  free(pixels);
  XDestroyImage(image);
  return 0;
}

static void focusAndPointAt(Display* display, Window window, int x, int y) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  // Warped rather than faked through XTest: the web view drops a wheel turn
  // that arrives before it has seen the pointer inside it.
  XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
  XSync(display, False);
  usleep(200 * 1000);
}

static void focusAndPoint(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  focusAndPointAt(display, window, attributes.width / 2, attributes.height / 2);
}

// Each event is flushed and given a moment, as a hand on the keyboard would:
// GTK merges or drops input that arrives in one burst.
static void settle(Display* display) {
  XSync(display, False);
  usleep(30 * 1000);
}

static void withCtrl(Display* display, int press) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Control_L), press, CurrentTime);
  settle(display);
}

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "xwindow: cannot open the display\n");
    return 3;
  }
  const char* command = argv[1];
  int status = 0;
  if (strcmp(command, "find") == 0) {
    status = find(display, argv[2]);
  } else {
    const Window window = strtoul(argv[2], NULL, 0);
    if (strcmp(command, "size") == 0) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, window, &attributes)) return 1;
      printf("%d %d\n", attributes.width, attributes.height);
    } else if (strcmp(command, "resize") == 0 && argc == 5) {
      XResizeWindow(display, window, atoi(argv[3]), atoi(argv[4]));
    } else if (strcmp(command, "icon") == 0) {
      status = icon(display, window);
    } else if (strcmp(command, "icon-sizes") == 0) {
      status = iconSizes(display, window);
    } else if (strcmp(command, "class") == 0) {
      status = windowClass(display, window);
    } else if (strcmp(command, "colours") == 0) {
      status = colours(display, window);
    } else if (strcmp(command, "close") == 0) {
      XEvent event = {0};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
      event.xclient.format = 32;
      event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display, window, False, NoEventMask, &event);
    } else if (strcmp(command, "ctrl-key") == 0 && argc == 4) {
      const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
      if (key == 0) return usage();
      focusAndPoint(display, window);
      withCtrl(display, True);
      XTestFakeKeyEvent(display, key, True, CurrentTime);
      settle(display);
      XTestFakeKeyEvent(display, key, False, CurrentTime);
      settle(display);
      withCtrl(display, False);
    } else if ((strcmp(command, "ctrl-wheel") == 0 || strcmp(command, "wheel") == 0) && argc == 4) {
      const int ctrl = strcmp(command, "ctrl-wheel") == 0;
      const unsigned int button = strcmp(argv[3], "up") == 0 ? 4 : 5;
      focusAndPoint(display, window);
      if (ctrl) withCtrl(display, True);
      XTestFakeButtonEvent(display, button, True, CurrentTime);
      settle(display);
      XTestFakeButtonEvent(display, button, False, CurrentTime);
      settle(display);
      if (ctrl) withCtrl(display, False);
    } else if (strcmp(command, "key") == 0 && argc == 4) {
      const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
      if (key == 0) return usage();
      focusAndPoint(display, window);
      XTestFakeKeyEvent(display, key, True, CurrentTime);
      settle(display);
      XTestFakeKeyEvent(display, key, False, CurrentTime);
      settle(display);
    } else if (strcmp(command, "pixel") == 0 && argc == 5) {
      // What is on screen there now, as rrggbb.
      XImage* image =
          XGetImage(display, window, atoi(argv[3]), atoi(argv[4]), 1, 1, AllPlanes, ZPixmap);
      if (!image) return 1;
      printf("%06lx\n", XGetPixel(image, 0, 0) & 0xffffffUL);
      XDestroyImage(image);
    } else if (strcmp(command, "click") == 0 || (strcmp(command, "click-at") == 0 && argc == 5)) {
      if (argc == 5)
        focusAndPointAt(display, window, atoi(argv[3]), atoi(argv[4]));
      else
        focusAndPoint(display, window);
      XTestFakeButtonEvent(display, 1, True, CurrentTime);
      settle(display);
      XTestFakeButtonEvent(display, 1, False, CurrentTime);
      settle(display);
    } else {
      return usage();
    }
  }
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
