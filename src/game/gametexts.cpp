/*
 * Joins two separately translated texts, with CR LF breaks as ShowMessage takes them.
 */
#include "game/gametexts.h"

std::u16string AboutText(const std::function<std::u16string(const TText &)> &Translate) {
    return Translate(AboutGame) + u"\r\n\r\n" + Translate(AboutVersion);
}
