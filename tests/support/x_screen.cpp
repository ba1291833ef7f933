#include "support/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>

#include "platform/graphics/picture.h"

namespace ember {
namespace {

// The share of a channel in a pixel of the screen, from its mask.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

XScreen::XScreen(const std::string& display)
    : _display(XOpenDisplay(display.c_str()), XCloseDisplay) {
  if (!_display) throw std::runtime_error("cannot open the display " + display);
  // By default Xlib ends the process on a window that has gone: here the call only fails.
  XSetErrorHandler([](::Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
}

std::optional<XScreen::Placement> XScreen::Framed(unsigned long window) const {
  ::Display* display = _display.get();
  XWindowAttributes inside{};
  if (!XGetWindowAttributes(display, window, &inside) || inside.map_state != IsViewable) {
    return std::nullopt;
  }
  Placement placement;
  Window child = 0;
  XTranslateCoordinates(display, window, inside.root, 0, 0, &placement.inside.corner.x,
                        &placement.inside.corner.y, &child);
  placement.inside.size = {inside.width, inside.height};

  // The frame is the window's ancestor that lies directly on the root.
  Window frame = window;
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, frame, &root, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    if (parent == root) break;
    frame = parent;
  }
  if (frame == window) return std::nullopt;
  XWindowAttributes outside{};
  XGetWindowAttributes(display, frame, &outside);
  const int border = outside.border_width;
  placement.frame = {{outside.x, outside.y},
                     {outside.width + 2 * border, outside.height + 2 * border}};
  return placement;
}

void XScreen::Save(const std::filesystem::path& file) const {
  ::Display* display = _display.get();
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
      destroy);
  if (!image) throw std::runtime_error("cannot read the screen");
  Picture picture({attributes.width, attributes.height});
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const unsigned long pixel = XGetPixel(image.get(), x, y);
      picture.At(x, y) = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                          Channel(pixel, image->blue_mask), 255};
    }
  }
  if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ember
