/*
 * Creates each font on first request and keeps it in Made, so equal requests share one handle. The
 * destructor deletes them all, so callers must neither delete a handle nor use it after this
 * object is gone.
 */
#include "fonts.h"

TFonts::TFonts(const TDesignScale &Scale) : Scale(Scale) {
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0))
        Face = Metrics.lfMessageFont;
    else
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof Face, &Face);
}

TFonts::~TFonts() {
    for (const TMade &Each : Made)
        DeleteObject(Each.Handle);
}

HFONT TFonts::Font(int DesignHeight, bool Bold) {
    for (const TMade &Each : Made)
        if (Each.DesignHeight == DesignHeight && Each.Bold == Bold)
            return Each.Handle;
    // Only the face and the character set come from the message font.
    LOGFONTW Wanted = Face;
    Wanted.lfHeight = WindowsFontHeight(Scale, DesignHeight);
    // Zero lets Windows pick a width that suits the new height, instead of the message font's.
    Wanted.lfWidth = 0;
    Wanted.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
    Wanted.lfItalic = FALSE;
    Wanted.lfUnderline = FALSE;
    Wanted.lfStrikeOut = FALSE;
    HFONT Handle = CreateFontIndirectW(&Wanted);
    Made.push_back({DesignHeight, Bold, Handle});
    return Handle;
}
