/*
 * Wraps SDL's window, renderer and event queue. Building a Window opens the video subsystem, then
 * a hidden window, then its renderer, and showFitted sizes and shows it. From then on pollEvents
 * turns SDL's events into calls on InputWrapper, with positions converted to pixels of the
 * renderer's output, and keeps a request to close as a flag. The members are destroyed in reverse
 * order, so the renderer goes before the window and SDL shuts down last.
 */
#include "host/Window.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/plat/Layout.h"
#include "app/plat/WindowIcon.h"
#include "app/vis/Image.h"
#include "host/InputWrapper.h"

namespace kestrova {
namespace {

constexpr const char* kTitle = "Kestrova";
constexpr int kDefaultRefreshRate = 60;
/// The height of the title bar is not known until the window is shown.
constexpr int kTitleBarAllowance = 40;

// SDL keeps only its latest error, so this has to be called before any other SDL call.
[[noreturn]] void fail(const std::string& what) {
    throw Failure(what + ": " + SDL_GetError());
}

// Letters go by the symbol, so they follow the keyboard layout. A key without a use here gives
// nothing, and handleEvent drops it.
std::optional<Key> toKey(const SDL_Keysym& key) {
    // The tilde moves about between keyboard layouts; its usual place does not.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::DEVMENU;
    switch (key.sym) {
        case SDLK_TAB: return Key::TAB;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_RETURN: return Key::ENTER;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_ESCAPE: return Key::ESCAPE;
        case SDLK_t: return Key::T;
        case SDLK_l: return Key::AUTOPLAY_ABORT;
        case SDLK_p: return Key::AUTOPLAY_PAUSE;
        case SDLK_o: return Key::SCREENSHOT;
        default: return std::nullopt;
    }
}

void setIcon(SDL_Window* window, const Image& icon) {
    // The surface borrows these pixels instead of copying them, so the vector has to outlive it.
    // SDL_SetWindowIcon makes its own copy, and both can go afterwards.
    std::vector<Pixel> pixels(icon.pixels().begin(), icon.pixels().end());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // With these two hints off, SDL does not repeat a touch as a mouse event or the reverse, which
    // would give one press to the input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isRequested = requested && *requested;
    // Left to look for a Wayland display that is not there, its library prints a complaint of its own.
    if (!isRequested && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    const bool isOpen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Copied now, because SDL_Quit runs before the message is put together.
    const std::string reason = isOpen ? "none was found" : SDL_GetError();
    const std::string_view driver = isOpen ? SDL_GetCurrentVideoDriver() : "";
    isHeadless = driver == "dummy" || driver == "offscreen";

    // Lacking a display, SDL falls back on a window that nobody can see, and the game would seem to hang.
    if (!isOpen || (isHeadless && !isRequested)) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw Failure("There is no display to open the window on (" + reason + "). Is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : window_(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Layout::kDesktopPixelWidth,
                               Layout::kDesktopPixelHeight,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow),
      renderer_(nullptr, SDL_DestroyRenderer) {
    // If this or the next check throws, the members already built are still destroyed, and video_
    // shuts SDL down.
    if (!window_) fail("Cannot open the window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) fail("Cannot draw into the window");
    setIcon(window_.get(), *makeWindowIcon());
    // Otherwise holding a letter could bring up an input method, and a touch screen its keyboard.
    SDL_StopTextInput();
}

void Window::showFitted(int canvasWidth, int canvasHeight) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    // If the query for the bounds fails, the canvas's own size stands, and the zoom comes to 1.
    SDL_Rect usable{0, 0, canvasWidth, canvasHeight};
    SDL_GetDisplayUsableBounds(display, &usable);
    // Integer division rounds down: a canvas of 400x300 in 1920x1040 fits 4 times across and 1000
    // / 300 = 3 times down, so the window is 1200x900. A display too small gives 0, raised to 1.
    // Neither side of the canvas may be 0.
    const int zoom = std::max(1, std::min(usable.w / canvasWidth, (usable.h - kTitleBarAllowance) / canvasHeight));

    SDL_SetWindowMinimumSize(window_.get(), canvasWidth, canvasHeight);
    SDL_SetWindowSize(window_.get(), canvasWidth * zoom, canvasHeight * zoom);
    // Set after the size, since SDL works out the centre from the size the window has at that
    // moment.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowPosition(window_.get(), centred, centred);
    SDL_ShowWindow(window_.get());
    isShown_ = true;
}

void Window::pollEvents(InputWrapper& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event, input);
}

void Window::waitForEvent(double seconds) const {
    // Given no place to put it, SDL leaves the event in the queue, where pollEvents finds it.
    SDL_WaitEventTimeout(nullptr, Num::toInt(seconds * 1000));
}

void Window::handleEvent(const SDL_Event& event, InputWrapper& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_QUIT: wantClose_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events marked as repeats; skipping them leaves one
            // change for each press.
            if (const auto key = toKey(event.key.keysym); key && !event.key.repeat) {
                input.onKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEMOTION: input.onMouseMove(unitsToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.onMouseButton(unitsToPixels(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
            // Some systems report the fingers on a touch pad too, and those point at nothing.
            if (SDL_GetTouchDeviceType(finger.touchId) <= SDL_TOUCH_DEVICE_DIRECT) {
                input.onFingerDown(finger.fingerId, fractionToPixels(finger.x, finger.y));
            }
            break;
        case SDL_FINGERMOTION: input.onFingerMove(finger.fingerId, fractionToPixels(finger.x, finger.y)); break;
        case SDL_FINGERUP: input.onFingerUp(finger.fingerId); break;
        default: break;
    }
}

Point Window::fractionToPixels(double x, double y) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::floor(x * width), std::floor(y * height)};
}

Point Window::unitsToPixels(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Half a unit aims at the middle of the unit, so rounding down cannot slip into the pixel
    // before. With 400 units over 800 pixels, unit 10 gives 10.5 / 400 * 800 = 21.
    return fractionToPixels((x + 0.5) / width, (y + 0.5) / height);
}

bool Window::hasFocus() const {
    return video_.isHeadless || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    if (fullscreen == isFullscreen()) return;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP, which setFullscreen uses, contains this bit, so the test
    // holds for it too.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setVerticalSync(bool on) {
    SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0);
}

void Window::setKeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::setSystemCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

ScreenDetails Window::screenDetails() const {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(display, &bounds);
    ScreenDetails details{bounds.w, bounds.h};
    // The horizontal density, as deviceWidthInInches divides the width by it. When it is unknown,
    // the default of the field stays.
    if (float dpi = 0; SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0) details.dpi = dpi;

    const std::string_view system = SDL_GetPlatform();
    if (system == "Android" || system == "iOS") details.deviceType = ScreenDetails::DeviceType::Handheld;
    details.isAndroid = system == "Android";
    // Handhelds that name their model at all give it as the name of the machine.
    if (utsname names{}; uname(&names) == 0) details.model = names.machine;
    return details;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &mode);
    // SDL gives 0 for a rate it does not know.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefreshRate;
}

void Window::showMessage(const std::string& text) const {
    if (video_.isHeadless) return;
    // Before the window is shown, the box stands on its own.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, text.c_str(), isShown_ ? window_.get() : nullptr);
}

void Window::present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace kestrova

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps for itself looks leaked once it is unloaded, so under the sanitizer it stays loaded.
// A block that D-Bus allocates on behalf of SDL is never freed either.
extern "C" int dlclose(void*) {
    // Reports success, so callers carry on as if the library had been unloaded.
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
