#pragma once

#include <memory>
#include <string>

#include "app/Geometry.h"
#include "host/ScreenDetails.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace kestrova {

class InputWrapper;

/// The game's window with its renderer and its events. It stays hidden until it is given a canvas to fit. There can be
/// only one at a time.
class Window {
public:
    /// Throws when there is no display.
    Window();

    /// Takes the largest whole multiple of the canvas that fits the display, and shows itself.
    void showFitted(int canvasWidth, int canvasHeight);

    /// Hands the waiting events to `input`.
    void pollEvents(InputWrapper& input);
    /// Sleeps until there is an event, or for at most this long.
    void waitForEvent(double seconds) const;

    bool hasFocus() const;
    /// The window was closed, or the process was asked to end.
    bool wantClose() const { return wantClose_; }

    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    void setVerticalSync(bool on);
    void setKeepScreenAwake(bool awake);
    void setSystemCursorVisible(bool visible);

    /// Of the display that the window is on.
    ScreenDetails screenDetails() const;
    int refreshRate() const;

    /// Waits for the player to dismiss it. Does nothing unless the window is on a real display.
    void showMessage(const std::string& text) const;

    SDL_Renderer& renderer() const { return *renderer_; }
    void present();

private:
    /// Keeps the video subsystem open for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        /// A driver without a display was asked for, as on a build server.
        bool isHeadless = false;
    };

    void handleEvent(const SDL_Event& event, InputWrapper& input);
    /// From a fraction of the window's size, and from its own units, which a dense display makes larger than pixels.
    Point fractionToPixels(double x, double y) const;
    Point unitsToPixels(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    bool isShown_ = false;
    bool wantClose_ = false;
};

}  // namespace kestrova
