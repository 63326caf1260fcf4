// Test tool for the real window under an X server (Xvfb in the tests): finds
// windows by title, asks one to close the way a window manager does, and
// captures one as a PNG.
//
// usage: x11_probe find TITLE        ids of mapped windows titled TITLE, one a line
//        x11_probe close ID          sends ID the window manager's close request
//        x11_probe shot ID FILE.png  writes the window's picture; prints "W H COLOURS"
// Exit code 0 on success, 1 when nothing was found or done, 2 for bad usage.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Prefers the UTF-8 title in _NET_WM_NAME and falls back to the older WM_NAME when that is
// missing, of another type or empty. The result is an empty string when the window has neither.
std::string TitleOf(Display* display, Window window) {
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of a title are read.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr && type == utf8) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    // Xlib can hand back a buffer even when the type did not match, so it is freed outside the
    // branch above.
    if (data) XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Walks the tree depth first, adding a window before its descendants. The recursion matters
// because a window manager may put a program's window inside a frame of its own. The title must
// match exactly, byte for byte, and IsViewable also requires that every ancestor is mapped.
void FindWindows(Display* display, Window window, const std::string& title, std::vector<Window>& out) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        TitleOf(display, window) == title) {
        out.push_back(window);
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window destroyed since its parent was queried fails here and is skipped with its subtree;
    // the rest of the search goes on.
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) FindWindows(display, children[i], title, out);
    if (children) XFree(children);
}

// Ids are printed in hex with 0x, a form that main reads back for close and shot.
int Find(Display* display, const char* title) {
    std::vector<Window> found;
    FindWindows(display, DefaultRootWindow(display), title, found);
    for (Window w : found) std::printf("0x%lx\n", static_cast<unsigned long>(w));
    return found.empty() ? 1 : 0;
}

// A result of 0 means the request was sent, not that the window has closed: the program that owns
// it decides what to do.
int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    if (!XSendEvent(display, window, False, NoEventMask, &event)) return 1;
    XSync(display, False);
    return 0;
}

int Shot(Display* display, Window window, const char* path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    int width = attributes.width, height = attributes.height;
    // The server refuses this for a window that is not viewable or lies partly off the screen; the
    // result is then null.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return 1;
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3u);
    std::unordered_set<unsigned long> colours;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            // The top byte is dropped so that padding or alpha does not split a colour: 0xFF102030
            // and 0x00102030 count as one.
            colours.insert(p & 0xFFFFFFu);
            unsigned char* out = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3u];
            // Each mask's trailing zero count is the channel's shift. With a red mask of 0xFF0000
            // the shift is 16, so pixel 0x102030 gives red 0x10, then green 0x20 and blue 0x30.
            out[0] = static_cast<unsigned char>((p & image->red_mask) >> __builtin_ctzl(image->red_mask));
            out[1] = static_cast<unsigned char>((p & image->green_mask) >> __builtin_ctzl(image->green_mask));
            out[2] = static_cast<unsigned char>((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    }
    XDestroyImage(image);

    FILE* file = std::fopen(path, "wb");
    if (!file) return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in any later call jumps back to this setjmp, which then returns nonzero and
    // enters the cleanup. The destroy call accepts null pointers, so it also serves when creation
    // failed.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return 1;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3u]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show only here; the size line is printed
    // only after that succeeds.
    if (std::fclose(file) != 0) return 1;
    std::printf("%d %d %zu\n", width, height, colours.size());
    return 0;
}

// Xlib's default handler ends the process on an error. Returning instead lets the failed call
// report zero or null to its caller.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows may vanish while we look

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_probe find TITLE | close ID | shot ID FILE.png\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    std::string command = argv[1];
    // Base 0 accepts hex with 0x as well as decimal. For find the argument is a title and this
    // value goes unused.
    Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    // Stays 2, the bad usage code, when the command is unknown or shot lacks its file name.
    int result = 2;
    if (command == "find") result = Find(display, argv[2]);
    else if (command == "close") result = Close(display, window);
    else if (command == "shot" && argc == 4) result = Shot(display, window, argv[3]);
    XCloseDisplay(display);
    return result;
}
