"""What the two players of the real program share: how a failure is raised
and how far a game got is said."""


class Failure(Exception):
    pass


def step(what):
    """Says how far the game got, so that a run that hangs shows where."""
    print("-", what, flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)
