"""A shortest way to order a board, for playing a deal to its win by clicks:
iterative deepening A* on the sum of the tiles' distances from home, quick
for the short scrambles of the first level."""

SIDE = 4


def solve(board, limit=40):
    """The cells, as (row, col), to click one after another to order the
    board (texts as on the page, "" for the free cell); None past limit."""
    tiles = [int(text) if text else 0 for text in board]
    home = {n: divmod(n - 1, SIDE) for n in range(1, SIDE * SIDE)}

    def distance(cells):
        return sum(abs(r - home[n][0]) + abs(c - home[n][1])
                   for i, n in enumerate(cells) if n for r, c in [divmod(i, SIDE)])

    path = []

    def search(cells, free, cost, bound, previous):
        estimate = distance(cells)
        if estimate == 0:
            return True
        if cost + estimate > bound:
            return cost + estimate
        least = None
        row, col = divmod(free, SIDE)
        for r, c in ((row - 1, col), (row + 1, col), (row, col - 1), (row, col + 1)):
            if not (0 <= r < SIDE and 0 <= c < SIDE) or r * SIDE + c == previous:
                continue
            cell = r * SIDE + c
            cells[free], cells[cell] = cells[cell], 0
            path.append((r + 1, c + 1))
            found = search(cells, cell, cost + 1, bound, free)
            if found is True:
                return True
            path.pop()
            cells[cell], cells[free] = cells[free], 0
            if least is None or found < least:
                least = found
        return least if least is not None else float("inf")

    bound = distance(tiles)
    while bound <= limit:
        found = search(list(tiles), tiles.index(0), 0, bound, None)
        if found is True:
            return path
        bound = found
    return None
