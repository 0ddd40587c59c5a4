// x11_ping: asks an X11 window, as a window manager does, whether its
// program is still alive, and measures how long the answers take.
//
//   x11_ping (--window ID | --name TITLE) [--log FILE] [--interval-ms N]
//            [--for-ms N]
//
// It sends the window a _NET_WM_PING (a WM_PROTOCOLS client message) and
// reads the answer the program sends back to the root window; one ping is
// out at a time, the next one follows the answer after the interval (10 ms
// unless told). --name waits (30 s at most) for a top-level window of that
// title. It ends after --for-ms, on SIGTERM or SIGINT, or when the window
// is gone, and prints
//   pings <sent> answered <answered> longest_ms <longest unanswered time>
// where a ping still out at the end counts until then. --log gets one line
// per answer, "<sent ns> <answered ns>" on the system's monotonic clock
// (std::chrono::steady_clock in another program of this machine), written
// at once, and for a ping still out at the end "<sent ns> <end ns>
// unanswered".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stop = 0;
bool window_gone = false;

void OnSignal(int) { stop = 1; }

int OnXError(Display*, XErrorEvent* e) {
  if (e->error_code == BadWindow) window_gone = true;
  return 0;
}

long long Ns(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

std::string TitleOf(Display* display, Window w) {
  const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(display, w, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

// A window of that title among the root's children and theirs.
Window Find(Display* display, Window parent, const std::string& title, int depth) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (TitleOf(display, children[i]) == title) found = children[i];
  }
  for (unsigned int i = 0; i < count && !found && depth > 0; ++i) {
    found = Find(display, children[i], title, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  Window window = 0;
  std::string name;
  const char* log_path = nullptr;
  long interval_ms = 10;
  long for_ms = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--window") {
      window = std::strtoul(argv[i + 1], nullptr, 0);
    } else if (option == "--name") {
      name = argv[i + 1];
    } else if (option == "--log") {
      log_path = argv[i + 1];
    } else if (option == "--interval-ms") {
      interval_ms = std::strtol(argv[i + 1], nullptr, 10);
    } else if (option == "--for-ms") {
      for_ms = std::strtol(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr, "x11_ping: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (!window && name.empty()) {
    std::fprintf(stderr, "usage: x11_ping (--window ID | --name TITLE) [--log FILE] [--interval-ms N] [--for-ms N]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_ping: no X display\n");
    return 2;
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  XSetErrorHandler(OnXError);
  const Window root = DefaultRootWindow(display);
  const Clock::time_point started = Clock::now();
  while (!window && !stop) {
    window = Find(display, root, name, 3);
    if (window) break;
    if (Clock::now() - started > std::chrono::seconds(30)) {
      std::fprintf(stderr, "x11_ping: no window \"%s\"\n", name.c_str());
      return 2;
    }
    poll(nullptr, 0, 20);
  }
  std::FILE* log = log_path ? std::fopen(log_path, "w") : nullptr;
  if (log_path && !log) {
    std::fprintf(stderr, "x11_ping: cannot write %s\n", log_path);
    return 2;
  }
  // The answers come to the root window, sent to the clients that select
  // its structure or its children's (programs differ in the mask they
  // send with).
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

  long sent = 0, answered = 0;
  long stamp = 0;
  Clock::duration longest{};
  bool out = false;
  Clock::time_point sent_at{}, next = Clock::now();
  const auto deadline = for_ms >= 0 ? started + std::chrono::milliseconds(for_ms) : Clock::time_point::max();
  while (!stop && !window_gone && Clock::now() < deadline) {
    const Clock::time_point now = Clock::now();
    if (!out && now >= next) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = window;
      e.xclient.message_type = protocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = static_cast<long>(ping);
      e.xclient.data.l[1] = ++stamp;  // stands for the server time a manager would give
      e.xclient.data.l[2] = static_cast<long>(window);
      XSendEvent(display, window, False, NoEventMask, &e);
      XSync(display, False);
      if (window_gone) break;
      sent_at = Clock::now();
      out = true;
      ++sent;
    }
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type != ClientMessage || e.xclient.window != root || e.xclient.message_type != protocols) continue;
      if (static_cast<Atom>(e.xclient.data.l[0]) != ping || e.xclient.data.l[1] != stamp || !out) continue;
      const Clock::time_point back = Clock::now();
      if (back - sent_at > longest) longest = back - sent_at;
      out = false;
      ++answered;
      next = back + std::chrono::milliseconds(interval_ms);
      if (log) {
        std::fprintf(log, "%lld %lld\n", Ns(sent_at), Ns(back));
        std::fflush(log);
      }
    }
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    const auto wait = out ? std::chrono::milliseconds(5)
                          : std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
    poll(&fd, 1, static_cast<int>(std::max<long long>(0, std::min<long long>(wait.count(), 50))));
  }
  if (out) {
    const Clock::time_point end = Clock::now();
    if (end - sent_at > longest) longest = end - sent_at;
    if (log) std::fprintf(log, "%lld %lld unanswered\n", Ns(sent_at), Ns(end));
  }
  if (log) std::fclose(log);
  std::printf("pings %ld answered %ld longest_ms %.1f\n", sent, answered,
              std::chrono::duration<double, std::milli>(longest).count());
  XCloseDisplay(display);
  return 0;
}
