// Keeps a window from being maximised. Where the window manager reads the
// window's hints (X11) the title bar offers no maximise; a Wayland title bar
// drawn by Qt, a double click on it or a compositor's own key still can, and
// the window then goes straight back to its normal state.
#pragma once

class QWidget;

void KeepFromMaximising(QWidget &Window);
