// The game in a web page: the page is already on the screen, laid out from the
// form; the game takes its elements as its controls and answers their events.
#include "webform.h"

#include <emscripten/emscripten.h>

namespace {

TWebForm *Page = nullptr;

} // namespace

// Called by the page for every event of the form it has wired, and for each
// tick of the timer.
extern "C" EMSCRIPTEN_KEEPALIVE void kavelin_event(int Index) {
    if (Page)
        Page->Raise(Index);
}

int main() {
    // Lives as long as the page: the runtime is kept when main returns.
    static TWebForm Form;
    Page = &Form;
    return 0;
}
