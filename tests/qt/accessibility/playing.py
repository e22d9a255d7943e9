"""What the two players of the real program share besides the check every
front end's tests raise (tests/shared/checks.py): how far a game got is
said."""


def step(what):
    """Says how far the game got, so that a run that hangs shows where."""
    print("-", what, flush=True)
