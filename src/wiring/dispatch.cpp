/*
 * Resolves the form's handler names once into a flat table, which lookups then scan by signal and
 * sender or index by position.
 */
#include "wiring/dispatch.h"

TDispatch::TDispatch(const TFormDescription &Form) {
    Table.reserve(Form.Connections.size() + 1);
    for (const TConnection &Connection : Form.Connections)
        Table.push_back(
            {Connection.Sender, Connection.Signal, TKavelinGame::HandlerNamed(Connection.Slot)});
    // Must stay the last entry, because TickRoute() returns the final index.
    Table.push_back(
        {Form.Timer.Name, TSignal::Timeout, TKavelinGame::HandlerNamed(Form.Timer.Handler)});
}

TKavelinGame::THandler TDispatch::Find(std::string_view Sender, TSignal Signal) const {
    for (const TRoute &Route : Table)
        if (Route.Signal == Signal && Route.Sender == Sender)
            return Route.Handler;
    return nullptr;
}

TKavelinGame::THandler TDispatch::Find(std::size_t Route) const {
    return Route < Table.size() ? Table[Route].Handler : nullptr;
}
