// The contents of a window as the X server holds them, to tell when a window
// shows its finished picture.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

struct WindowImage {
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint8_t Depth = 0;
    std::vector<uint8_t> Pixels;
};

// Empty when the window is gone or not wholly on the screen.
std::optional<WindowImage> GrabWindow(xcb_connection_t *Connection, xcb_window_t Window);

bool SamePicture(const WindowImage &A, const WindowImage &B);

// True while every pixel still has the same value, as a window does before its
// program has drawn anything into it.
bool IsUniform(const WindowImage &Image);

bool SaveImage(const WindowImage &Image, const char *Path);
std::optional<WindowImage> LoadImage(const char *Path);
