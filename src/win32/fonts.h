// The fonts of the form: the platform's default face, the system's message
// font, at the form's character heights, bold where the form says so.
#pragma once

#include "systemscale.h"

#include <windows.h>

#include <vector>

class TFonts {
public:
    explicit TFonts(const TDesignScale &Scale);
    ~TFonts();
    TFonts(const TFonts &) = delete;
    TFonts &operator=(const TFonts &) = delete;

    // One font for each height and weight, made when it is first asked for;
    // it lives as long as this.
    HFONT Font(int DesignHeight, bool Bold);

private:
    struct TMade {
        int DesignHeight;
        bool Bold;
        HFONT Handle;
    };

    TDesignScale Scale;
    LOGFONTW Face{};
    std::vector<TMade> Made;
};
