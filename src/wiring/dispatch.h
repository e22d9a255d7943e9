// The form's events, each to the game's handler that the form names for it,
// for every front end: built once from the form's table, its connections and
// its timer. A front end only turns its own event into the event's key, the
// sender's name and signal (or the event's place among Routes(), for a page
// that numbers what it wires), and hands it here.
//
// A room of its own above the game and the form's table: the game is built
// without the table, and the form's room knows nothing of the game.
#pragma once

#include "form/formdescription.h"
#include "game/kavelingame.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// One event of the form and the handler it runs.
struct TRoute {
    const char *Sender;
    TSignal Signal;
    TKavelinGame::THandler Handler;
};

class TDispatch {
public:
    // Every handler is looked up here, so that a form that names one the game
    // lacks stops the program at start-up (TKavelinGame::HandlerNamed).
    explicit TDispatch(const TFormDescription &Form);

    // The form's connections in the form's order, the timer's tick last.
    std::span<const TRoute> Routes() const { return Table; }
    std::size_t TickRoute() const { return Table.size() - 1; }

    // The handler of an event; nullptr for an event that the form wires to
    // nothing, which the front end leaves alone.
    TKavelinGame::THandler Find(std::string_view Sender, TSignal Signal) const;
    TKavelinGame::THandler Find(std::size_t Route) const;

    // Runs the handler of an event on Game; whether there was one.
    bool Run(TKavelinGame &Game, std::string_view Sender, TSignal Signal) const {
        return Call(Game, Find(Sender, Signal));
    }
    bool Run(TKavelinGame &Game, std::size_t Route) const { return Call(Game, Find(Route)); }

private:
    static bool Call(TKavelinGame &Game, TKavelinGame::THandler Handler) {
        if (!Handler)
            return false;
        (Game.*Handler)();
        return true;
    }

    std::vector<TRoute> Table;
};
